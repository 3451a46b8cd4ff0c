#include "widget_action__call_apt_id_settings.h"

#include "genlib_apartments.h"
#include "genlib_text.h"
#include "ui_widget_action__call_apt_id_settings.h"

widget_action__call_apt_id_settings::widget_action__call_apt_id_settings(QWidget *parent)
    : ActionPanel(parent), ui(new Ui::widget_action__call_apt_id_settings)
{
    ui->setupUi(this);
    FinishActionForm();
    AddFieldEdit(ui->txtAptID_ToCall, &QLineEdit::textChanged, [this] { ComposeNumber(); });
}

widget_action__call_apt_id_settings::~widget_action__call_apt_id_settings()
{
    delete ui;
}

void widget_action__call_apt_id_settings::SetWidgetParameters(action_params__call_apt_id *editedEntry,
                                                              action_params__call_apt_id *storedEntry)
{
    edited = editedEntry;
    stored = storedEntry;
    TakeLoadedEntry(edited);
    {
        LoadScope scope(this);
        ui->txtAptID_ToCall->setText(FieldText::Read(edited->AptId, ACTION_TEXT_SIZE));
    }
    // Shown as the field takes it, but the stored bytes stay while it shows that.
    CheckNumber();
    TakeLoadedShown();
    ValidateParameters();
}

// Cuts and filters the shown number and shows its warning; true when the number may be stored.
bool widget_action__call_apt_id_settings::CheckNumber()
{
    warningShown = false;
    ShowWarning(ui->lblApt_ID__Warnings, false);
    // Cut first, then filtered: the result may be shorter than six characters.
    QString number = ui->txtAptID_ToCall->text().left(NUMBER_MAX_CHARS).toUpper();
    GENLIB__KeepOnlyHexDigits(number);
    SetTextQuietly(ui->txtAptID_ToCall, number, true);

    QString message;
    if (GENLIB__IsApartmentNumberValid(number, true, message, nullptr, 0) == 0)
        return true;
    ui->lblApt_ID__Warnings->setText(message);
    ShowWarning(ui->lblApt_ID__Warnings, true);
    warningShown = true;
    return false;
}

void widget_action__call_apt_id_settings::ComposeNumber()
{
    const bool accepted = CheckNumber();
    ComposeText(edited, edited->AptId, ui->txtAptID_ToCall, accepted);
    ValidateParameters();
}

void widget_action__call_apt_id_settings::ValidateParameters()
{
    if (MarkChange(ui->txtAptID_ToCall, !FieldText::Same(edited->AptId, stored->AptId, ACTION_TEXT_SIZE)))
        emit ActionParameters_Changed(true, !warningShown);
    else if (warningShown)
        emit ActionParameters_Changed(true, false);
    else
        emit ActionParameters_Changed(edited->TypeId != stored->TypeId, true);
}
