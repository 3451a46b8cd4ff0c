#include "widget_action__send_dtmf_settings.h"

#include "genlib_codepage.h"
#include "ui_widget_action__send_dtmf_settings.h"
#include "widget_sip_settings_dtmf.h"

namespace {

const int DTMF_TEXT_MAX_CHARS = 126;

} // namespace

widget_action__send_dtmf_settings::widget_action__send_dtmf_settings(QWidget *parent)
    : ActionPanel(parent), ui(new Ui::widget_action__send_dtmf_settings)
{
    ui->setupUi(this);
    FinishActionForm();
    ui->txtDtmf->setMaxLength(DTMF_TEXT_MAX_CHARS);
    ui->txtDtmfDescription->setMaxLength(DTMF_TEXT_MAX_CHARS);
    AddFieldEdit(ui->txtDtmf, &QLineEdit::textChanged, [this] { ComposeSection(); });
    AddFieldEdit(ui->txtDtmfDescription, &QLineEdit::textChanged, [this] { ComposeSection(); });
}

widget_action__send_dtmf_settings::~widget_action__send_dtmf_settings()
{
    delete ui;
}

void widget_action__send_dtmf_settings::SetWidgetParameters(action_params__send_dtmf *editedEntry,
                                                            action_params__send_dtmf *storedEntry)
{
    edited = editedEntry;
    stored = storedEntry;
    TakeLoadedEntry(edited);
    {
        LoadScope scope(this);
        ui->txtDtmf->setText(FieldText::Read(edited->DtmfString, ACTION_TEXT_SIZE));
        ui->txtDtmfDescription->setText(FieldText::Read(edited->Description, ACTION_TEXT_SIZE));
    }
    // Shown as the field takes them, but the stored bytes stay until the digits are edited.
    invalid = !CheckDigits();
    TakeLoadedShown();
    ValidateParameters();
}

// Keeps the DTMF characters of the shown digits, shows the warning and answers whether they are taken.
bool widget_action__send_dtmf_settings::CheckDigits()
{
    const QString dtmf = widget_sip_settings_dtmf::DtmfCodeCharacters(ui->txtDtmf->text());
    SetTextQuietly(ui->txtDtmf, dtmf, true);
    ShowWarning(ui->lblDtmf__Warnings, dtmf.isEmpty());
    return !dtmf.isEmpty();
}

// A description with a character the device's code page lacks is refused: it has no warning of its
// own, so the entry reports itself invalid while it is shown.
void widget_action__send_dtmf_settings::ComposeSection()
{
    const bool digitsTaken = CheckDigits();
    const bool descriptionTaken = GENLIB__TextFitsCodePage(ui->txtDtmfDescription->text());
    ComposeText(edited, edited->DtmfString, ui->txtDtmf, digitsTaken);
    ComposeText(edited, edited->Description, ui->txtDtmfDescription, descriptionTaken);
    invalid = !digitsTaken || !descriptionTaken;
    ValidateParameters();
}

void widget_action__send_dtmf_settings::ValidateParameters()
{
    bool changed = MarkChange(ui->txtDtmf, !FieldText::Same(edited->DtmfString, stored->DtmfString, ACTION_TEXT_SIZE));
    changed = MarkChange(ui->txtDtmfDescription, !FieldText::Same(edited->Description, stored->Description, ACTION_TEXT_SIZE))
              || changed;
    changed = changed || edited->TypeId != stored->TypeId;
    emit ActionParameters_Changed(invalid || changed, !invalid);
}
