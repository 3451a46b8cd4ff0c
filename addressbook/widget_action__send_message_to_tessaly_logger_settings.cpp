/*
 * Edits a message action: the message text plus four logger targets, each with a switch, an IP
 * address and a listen port. FieldsOf maps a target index to the entry's fields, and targets holds
 * the matching widgets at the same index. Every edit runs ComposeSection, which writes the shown
 * values into the edited entry. ComposeSection then calls Revalidate, which shows warnings and
 * sets invalid, and Revalidate calls ValidateParameters, which marks changed fields and emits
 * ActionParameters_Changed. SetWidgetParameters must run before any edit, because each of these
 * steps reads the edited and stored entries.
 */
#include "widget_action__send_message_to_tessaly_logger_settings.h"

#include "genlib_ipaddress.h"
#include "ui_widget_action__send_message_to_tessaly_logger_settings.h"

#include <cstring>

namespace {

// The message field holds 127 bytes and its terminator.
const int MESSAGE_MAX_CHARS = ACTION_TEXT_SIZE - 1;
// This port is shown when a target is switched on while its entry holds port 0.
const char NEW_TARGET_PORT[] = "50010";

} // namespace

widget_action__send_message_to_tessaly_logger_settings::widget_action__send_message_to_tessaly_logger_settings(
    QWidget *parent)
    : ActionPanel(parent), ui(new Ui::widget_action__send_message_to_tessaly_logger_settings)
{
    ui->setupUi(this);
    FinishActionForm();
    ui->txtMessageToSend->setMaxLength(MESSAGE_MAX_CHARS);
    // The rows follow target indexes 0 to 3, the same order FieldsOf uses for the entry's Sw1 to
    // Sw4 fields.
    targets = {{{ui->chkEnable_Sw1, ui->txtSw1_IpAddress, ui->txtSw1_ListenPort, ui->lblSw1_IpOrPort__Warnings},
                {ui->chkEnable_Sw2, ui->txtSw2_IpAddress, ui->txtSw2_ListenPort, ui->lblSw2_IpOrPort__Warnings},
                {ui->chkEnable_Sw3, ui->txtSw3_IpAddress, ui->txtSw3_ListenPort, ui->lblSw3_IpOrPort__Warnings},
                {ui->chkEnable_Sw4, ui->txtSw4_IpAddress, ui->txtSw4_ListenPort, ui->lblSw4_IpOrPort__Warnings}}};
    AddFieldEdit(ui->txtMessageToSend, &QLineEdit::textChanged, [this] { ComposeSection(); });
    for (int target = 0; target < TARGETS; ++target) {
        const TargetWidgets &widgets = targets.at(size_t(target));
        AddFieldEdit(widgets.address, &QLineEdit::textChanged, [this] { ComposeSection(); });
        AddFieldEdit(widgets.port, &QLineEdit::textChanged, [this] { ComposeSection(); });
        // QCheckBox::clicked fires on user clicks but not on setChecked. So ShowTarget can set the
        // switches during a load without calling SwitchTarget.
        AddFieldEdit(widgets.enabled, &QCheckBox::clicked, [this, target](bool on) { SwitchTarget(target, on); });
    }
}

widget_action__send_message_to_tessaly_logger_settings::~widget_action__send_message_to_tessaly_logger_settings()
{
    delete ui;
}

widget_action__send_message_to_tessaly_logger_settings::TargetFields
widget_action__send_message_to_tessaly_logger_settings::FieldsOf(action_params__send_message *entry, int target)
{
    // Each field is picked by target index, which must be 0 to 3. The address arrays decay to
    // pointers to their first byte, while the switches and ports are addresses of single values.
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
    // The address and port fields are editable only while the target is on.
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
    TakeLoadedEntry(edited);
    {
        LoadScope scope(this);
        ui->txtMessageToSend->setText(FieldText::Read(edited->MessageToSend, ACTION_TEXT_SIZE));
        for (int target = 0; target < TARGETS; ++target) {
            const TargetFields fields = FieldsOf(edited, target);
            // Only the exact value 1 shows as on. Any other value, such as 2, shows the target off
            // with empty fields.
            if (*fields.enabled == 1)
                ShowTarget(target, true, GENLIB__IpAddressToString(fields.address), QString::number(*fields.port));
            else
                ShowTarget(target, false, QString(), QString());
        }
    }
    TakeLoadedShown();
    // The load runs Revalidate rather than ComposeSection, so it sets warnings and change marks
    // without writing anything into the entry.
    Revalidate();
}

bool widget_action__send_message_to_tessaly_logger_settings::IsTargetAccepted(int target) const
{
    const TargetWidgets &widgets = targets.at(size_t(target));
    // A target is accepted only when its address and its port are both valid.
    return GENLIB__IsValidIpAddress(widgets.address->text(), true) && GENLIB__IsValidPortNumber(widgets.port->text());
}

void widget_action__send_message_to_tessaly_logger_settings::Revalidate()
{
    // Every warning is hidden first, so a label stays visible only if this pass shows it again.
    HideWarningLabels();
    // invalid is rebuilt on each pass: first from the message text, then OR-ed with each enabled
    // target.
    invalid = !TakesText(ui->txtMessageToSend->text());
    ShowWarning(ui->lblMessageToSend__Warnings, invalid);
    for (int target = 0; target < TARGETS; ++target) {
        const TargetWidgets &widgets = targets.at(size_t(target));
        // A target that is off never warns and never makes the entry invalid, whatever its fields
        // hold.
        if (!widgets.enabled->isChecked())
            continue;
        const bool accepted = IsTargetAccepted(target);
        ShowWarning(widgets.warning, !accepted);
        invalid = invalid || !accepted;
    }
    ValidateParameters();
}

void widget_action__send_message_to_tessaly_logger_settings::ComposeSection()
{
    // A refused message text keeps the entry's loaded bytes instead of being written.
    ComposeText(edited, edited->MessageToSend, ui->txtMessageToSend, TakesText(ui->txtMessageToSend->text()));
    for (int target = 0; target < TARGETS; ++target)
        ComposeTarget(target);
    Revalidate();
}

void widget_action__send_message_to_tessaly_logger_settings::ComposeTarget(int target)
{
    const TargetWidgets &widgets = targets.at(size_t(target));
    const TargetFields fields = FieldsOf(edited, target);
    const bool on = widgets.enabled->isChecked();
    // While the switch shows its loaded state, the loaded byte stays, so a loaded value such as 2
    // survives. Otherwise 1 or 0 is written.
    if (ShowsLoaded(widgets.enabled))
        KeepLoaded(edited, fields.enabled, 1);
    else
        *fields.enabled = on ? 1 : 0;
    const QString address = widgets.address->text();
    // The address is written only when the target is on, differs from the loaded text and is
    // valid. Otherwise the four loaded bytes come back, so switching a target off restores its
    // loaded address instead of clearing it.
    if (on && !ShowsLoaded(widgets.address) && GENLIB__IsValidIpAddress(address, true))
        GENLIB__IpAddressStringToBytes(address, fields.address);
    else
        KeepLoaded(edited, fields.address, 4);
    const QString port = widgets.port->text();
    // The port follows the same rule as the address. For example, the text "50010" is stored as
    // 50010.
    if (on && !ShowsLoaded(widgets.port) && GENLIB__IsValidPortNumber(port))
        *fields.port = quint16(port.toUInt());
    else
        KeepLoaded(edited, fields.port, int(sizeof(quint16)));
}

// A target switched on shows the address and port its entry holds, those it was loaded with, as a
// target off keeps them; where it holds no port, the new target's. One switched off shows none.
void widget_action__send_message_to_tessaly_logger_settings::SwitchTarget(int target, bool on)
{
    const TargetWidgets &widgets = targets.at(size_t(target));
    // The edits are disconnected so that the two setText calls in ShowTarget do not each run
    // ComposeSection. A single ComposeSection runs after they are reconnected.
    DisconnectEdits(widgets.address);
    DisconnectEdits(widgets.port);
    if (on) {
        const TargetFields held = FieldsOf(edited, target);
        // A held port of 0 shows "50010"; any other port shows its own number, such as 8080.
        const QString port = *held.port == 0 ? QLatin1String(NEW_TARGET_PORT) : QString::number(*held.port);
        ShowTarget(target, true, GENLIB__IpAddressToString(held.address), port);
    } else {
        ShowTarget(target, false, QString(), QString());
    }
    ConnectEdits(widgets.address);
    ConnectEdits(widgets.port);
    ComposeSection();
}

void widget_action__send_message_to_tessaly_logger_settings::ValidateParameters()
{
    // Marks are cleared first, because the invalid branch returns before any MarkChange runs.
    ClearChangeMarks();
    if (invalid) {
        // An invalid entry is reported as changed and not acceptable.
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
        // The address and port of a target that is off are neither compared nor marked; only its
        // switch counts.
        if (!targets.at(size_t(target)).enabled->isChecked())
            continue;
        // MarkChange comes before || changed so that every field is marked, even after an earlier
        // field has already set changed.
        changed = MarkChange(targets.at(size_t(target)).address, std::memcmp(now.address, before.address, 4) != 0)
                  || changed;
        changed = MarkChange(targets.at(size_t(target)).port, *now.port != *before.port) || changed;
    }
    emit ActionParameters_Changed(changed, true);
}
