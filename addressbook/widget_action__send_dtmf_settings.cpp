#include "widget_action__send_dtmf_settings.h"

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
    AddFieldEdit(ui->txtDtmf, &QLineEdit::textChanged, [this] { WriteDigits(); });
    AddFieldEdit(ui->txtDtmfDescription, &QLineEdit::textChanged, [this] { WriteDescription(); });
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
    CheckDigits();
    ValidateParameters();
}

// Keeps the DTMF characters of the shown digits and shows the warning; the digits when accepted,
// else empty.
QString widget_action__send_dtmf_settings::CheckDigits()
{
    const QString dtmf = widget_sip_settings_dtmf::DtmfCodeCharacters(ui->txtDtmf->text());
    SetTextQuietly(ui->txtDtmf, dtmf, true);
    invalid = dtmf.isEmpty();
    ShowWarning(ui->lblDtmf__Warnings, invalid);
    return dtmf;
}

void widget_action__send_dtmf_settings::WriteDigits()
{
    const QString dtmf = CheckDigits();
    if (!invalid)
        FieldText::Write(edited->DtmfString, ACTION_TEXT_SIZE, dtmf);
    else
        KeepLoaded(edited, edited->DtmfString, ACTION_TEXT_SIZE);
    ValidateParameters();
}

void widget_action__send_dtmf_settings::WriteDescription()
{
    FieldText::Write(edited->Description, ACTION_TEXT_SIZE, ui->txtDtmfDescription->text());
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
