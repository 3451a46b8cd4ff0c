#include "widget_action__send_message_to_tessaly_logger_settings.h"

#include "genlib_ipaddress.h"
#include "ui_widget_action__send_message_to_tessaly_logger_settings.h"

#include <cstring>

namespace {

// The message field holds 127 bytes and its terminator.
const int MESSAGE_MAX_CHARS = ACTION_TEXT_SIZE - 1;
const char NEW_TARGET_ADDRESS[] = "0.0.0.0";
const char NEW_TARGET_PORT[] = "50010";

} // namespace

widget_action__send_message_to_tessaly_logger_settings::widget_action__send_message_to_tessaly_logger_settings(
    QWidget *parent)
    : ActionPanel(parent), ui(new Ui::widget_action__send_message_to_tessaly_logger_settings)
{
    ui->setupUi(this);
    FinishActionForm();
    ui->txtMessageToSend->setMaxLength(MESSAGE_MAX_CHARS);
    targets = {{{ui->chkEnable_Sw1, ui->txtSw1_IpAddress, ui->txtSw1_ListenPort, ui->lblSw1_IpOrPort__Warnings},
                {ui->chkEnable_Sw2, ui->txtSw2_IpAddress, ui->txtSw2_ListenPort, ui->lblSw2_IpOrPort__Warnings},
                {ui->chkEnable_Sw3, ui->txtSw3_IpAddress, ui->txtSw3_ListenPort, ui->lblSw3_IpOrPort__Warnings},
                {ui->chkEnable_Sw4, ui->txtSw4_IpAddress, ui->txtSw4_ListenPort, ui->lblSw4_IpOrPort__Warnings}}};
    AddEditConnection(ui->txtMessageToSend, SIGNAL(textChanged(QString)), SLOT(OnTextBoxParameterChanged(QString)));
    for (const TargetWidgets &target : targets) {
        AddEditConnection(target.address, SIGNAL(textChanged(QString)), SLOT(OnTextBoxParameterChanged(QString)));
        AddEditConnection(target.port, SIGNAL(textChanged(QString)), SLOT(OnTextBoxParameterChanged(QString)));
        AddEditConnection(target.enabled, SIGNAL(clicked(bool)), SLOT(OnCheckBoxParameter_Changed(bool)));
    }
}

widget_action__send_message_to_tessaly_logger_settings::~widget_action__send_message_to_tessaly_logger_settings()
{
    delete ui;
}

widget_action__send_message_to_tessaly_logger_settings::TargetFields
widget_action__send_message_to_tessaly_logger_settings::FieldsOf(action_params__send_message *entry, int target)
{
    quint8 *enabled[TARGETS] = {&entry->TessalyLoggerSw1Enabled, &entry->TessalyLoggerSw2Enabled,
                                &entry->TessalyLoggerSw3Enabled, &entry->TessalyLoggerSw4Enabled};
    quint16 *ports[TARGETS] = {&entry->TessalyLoggerSw1ListenPort, &entry->TessalyLoggerSw2ListenPort,
                               &entry->TessalyLoggerSw3ListenPort, &entry->TessalyLoggerSw4ListenPort};
    quint8 *addresses[TARGETS] = {entry->TessalyLoggerSw1IpAddress, entry->TessalyLoggerSw2IpAddress,
                                  entry->TessalyLoggerSw3IpAddress, entry->TessalyLoggerSw4IpAddress};
    return {enabled[target], ports[target], addresses[target]};
}

void widget_action__send_message_to_tessaly_logger_settings::ShowTarget(int target, bool enabled,
                                                                        const QString &address, const QString &port)
{
    const TargetWidgets &widgets = targets.at(size_t(target));
    widgets.enabled->setChecked(enabled);
    widgets.address->setEnabled(enabled);
    widgets.port->setEnabled(enabled);
    widgets.address->setText(address);
    widgets.port->setText(port);
}

void widget_action__send_message_to_tessaly_logger_settings::SetWidgetParameters(action_params__send_message *editedEntry,
                                                                                 action_params__send_message *storedEntry)
{
    edited = editedEntry;
    stored = storedEntry;
    {
        LoadScope scope(this);
        ui->txtMessageToSend->setText(FieldText::Read(edited->MessageToSend, ACTION_TEXT_SIZE));
        for (int target = 0; target < TARGETS; ++target) {
            const TargetFields fields = FieldsOf(edited, target);
            if (*fields.enabled == 1)
                ShowTarget(target, true, GENLIB__IpAddressToString(fields.address), QString::number(*fields.port));
            else
                ShowTarget(target, false, QString(), QString());
        }
    }
    OnTextBoxParameterChanged(QString());
}

bool widget_action__send_message_to_tessaly_logger_settings::CheckTarget(int target)
{
    const TargetWidgets &widgets = targets.at(size_t(target));
    const TargetFields fields = FieldsOf(edited, target);
    bool accepted = true;
    if (GENLIB__IsValidIpAddress(widgets.address->text(), true))
        GENLIB__IpAddressStringToBytes(widgets.address->text(), fields.address);
    else
        accepted = false;
    if (GENLIB__IsValidPortNumber(widgets.port->text()))
        *fields.port = quint16(widgets.port->text().toUInt());
    else
        accepted = false;
    ShowWarning(widgets.warning, !accepted);
    return accepted;
}

void widget_action__send_message_to_tessaly_logger_settings::OnTextBoxParameterChanged(QString)
{
    invalid = false;
    HideWarningLabels();
    if (ui->txtMessageToSend->text().isEmpty()) {
        ShowWarning(ui->lblMessageToSend__Warnings, true);
        invalid = true;
    } else {
        FieldText::Write(edited->MessageToSend, ACTION_TEXT_SIZE, ui->txtMessageToSend->text());
    }
    for (int target = 0; target < TARGETS; ++target)
        if (targets.at(size_t(target)).enabled->isChecked() && !CheckTarget(target))
            invalid = true;
    ValidateParameters();
}

void widget_action__send_message_to_tessaly_logger_settings::OnCheckBoxParameter_Changed(bool)
{
    DisconnectEdits();
    for (int target = 0; target < TARGETS; ++target) {
        const bool checked = targets.at(size_t(target)).enabled->isChecked();
        quint8 &enabled = *FieldsOf(edited, target).enabled;
        if (checked && enabled == 0) {
            ShowTarget(target, true, QLatin1String(NEW_TARGET_ADDRESS), QLatin1String(NEW_TARGET_PORT));
            enabled = 1;
        } else if (!checked && enabled == 1) {
            ShowTarget(target, false, QString(), QString());
            enabled = 0;
        }
    }
    ConnectEdits();
    OnTextBoxParameterChanged(QString());
}

void widget_action__send_message_to_tessaly_logger_settings::ValidateParameters()
{
    ClearChangeMarks();
    if (invalid) {
        emit ActionParameters_Changed(true, false);
        return;
    }
    bool changed = MarkChange(ui->txtMessageToSend, !FieldText::Same(edited->MessageToSend, stored->MessageToSend, ACTION_TEXT_SIZE));
    changed = changed || edited->TypeId != stored->TypeId;
    for (int target = 0; target < TARGETS; ++target) {
        const TargetFields now = FieldsOf(edited, target);
        const TargetFields before = FieldsOf(stored, target);
        // Every target's switch counts, so that clearing a target the device has on is an edit.
        changed = changed || *now.enabled != *before.enabled;
        if (!targets.at(size_t(target)).enabled->isChecked())
            continue;
        changed = MarkChange(targets.at(size_t(target)).address, std::memcmp(now.address, before.address, 4) != 0)
                  || changed;
        changed = MarkChange(targets.at(size_t(target)).port, *now.port != *before.port) || changed;
    }
    emit ActionParameters_Changed(changed, true);
}
