/*
 * Edits an action that triggers a numbered output on a remote device, picked from two combo boxes
 * fed by a device list. SetWidgetParameters snapshots the entry into loaded and fills offered and
 * the device list in step, so each item index is also an offered index; it also records the item
 * of the stored target in loadedDevice. Each pick goes through WriteDevice or WriteRelay, which
 * write the target into the edited entry and then run ValidateParameters to compare it with the
 * stored one. Inside WriteDevice, the relay list is refilled and reselected with its edit
 * connection off.
 */
#include "widget_action__trig_remote_relay_settings.h"

#include "DeviceListText.h"
#include "ui_widget_action__trig_remote_relay_settings.h"

#include <QDebug>
#include <algorithm>
#include <cstring>

widget_action__trig_remote_relay_settings::widget_action__trig_remote_relay_settings(QWidget *parent)
    : ActionPanel(parent), ui(new Ui::widget_action__trig_remote_relay_settings)
{
    ui->setupUi(this);
    FinishForm(WarningLabelRules({QStringLiteral("lblFixRelayName")}));
    ui->cmbActionDummy->hide();
    // Each list's int overload of currentIndexChanged goes through AddFieldEdit; the index it
    // passes is the offered index for devices and the zero-based output for relays.
    AddFieldEdit(ui->cmbChooseDevice, QOverload<int>::of(&QComboBox::currentIndexChanged),
                 [this](int item) { WriteDevice(item); });
    AddFieldEdit(ui->cmbChooseRelay, QOverload<int>::of(&QComboBox::currentIndexChanged),
                 [this](int item) { WriteRelay(item); });
}

widget_action__trig_remote_relay_settings::~widget_action__trig_remote_relay_settings()
{
    delete ui;
}

// A device is the target only when its ID, all four address bytes and its description all match
// the edited entry; at load time, edited still equals loaded.
bool widget_action__trig_remote_relay_settings::IsTarget(const DeviceLinkInfo &device) const
{
    return device.DeviceID == edited->RemoteDeviceId && std::memcmp(device.IpAddress, edited->RemoteDeviceIp, 4) == 0
           && device.Description == FieldText::Read(edited->RemoteDeviceDescription, ACTION_TEXT_SIZE);
}

bool widget_action__trig_remote_relay_settings::ConfirmsOutput(const DeviceLinkInfo &device) const
{
    // OutputId is one-based and must name an output the device lists, at most 16, whose name
    // equals the entry's; for example, OutputId 3 on a two-output device, or OutputId 0, is never
    // confirmed.
    const quint32 output = edited->OutputId;
    return output >= 1 && output <= quint32(qMin(device.NumberOfOutputs, 16))
           && device.OutputName[output - 1] == FieldText::Read(edited->OutputName, ACTION_TEXT_SIZE);
}

DeviceLinkInfo widget_action__trig_remote_relay_settings::MissingTarget() const
{
    // Example: OutputId 2 named Gate gives the outputs Relay 1 and Gate; with OutputId 5, both
    // slots get the Relay N names.
    DeviceLinkInfo missing;
    missing.DeviceID = edited->RemoteDeviceId;
    std::memcpy(missing.IpAddress, edited->RemoteDeviceIp, 4);
    missing.Description = FieldText::Read(edited->RemoteDeviceDescription, ACTION_TEXT_SIZE);
    missing.NumberOfOutputs = 2;
    for (int output = 1; output <= 2; ++output)
        missing.OutputName[output - 1] = edited->OutputId == quint32(output)
                                             ? FieldText::Read(edited->OutputName, ACTION_TEXT_SIZE)
                                             : Translated(QT_TRANSLATE_NOOP("ActionPanel", "Relay ")) + QString::number(output);
    return missing;
}

void widget_action__trig_remote_relay_settings::AddDevice(const DeviceLinkInfo &device, bool found)
{
    offered.append(device);
    ui->cmbChooseDevice->addItem(found ? device.Description : NotFoundItemText(device.Description));
    ui->cmbChooseDevice->setItemData(ui->cmbChooseDevice->count() - 1,
                                     DeviceToolTip(found, device.DeviceID, device.IpAddress, device.Description),
                                     Qt::ToolTipRole);
}

void widget_action__trig_remote_relay_settings::FillRelays(const DeviceLinkInfo &device)
{
    ui->cmbChooseRelay->clear();
    // Item i stands for output i + 1; outputs past 16 are not listed.
    for (int output = 1; output <= qMin(device.NumberOfOutputs, 16); ++output)
        ui->cmbChooseRelay->addItem(DeviceListText::Output(quint32(output), device.OutputName[output - 1]));
}

void widget_action__trig_remote_relay_settings::ShowNameWarning(bool shown)
{
    ui->lblFixRelayName->setVisible(shown);
    ui->btnFixRelayName->setVisible(shown);
}

void widget_action__trig_remote_relay_settings::SetWidgetParameters(action_params__trig_remote_output *editedEntry,
                                                                    action_params__trig_remote_output *storedEntry,
                                                                    QVector<DeviceLinkInfo> devices)
{
    edited = editedEntry;
    stored = storedEntry;
    loaded = *edited;
    {
        LoadScope scope(this);
        ui->cmbChooseDevice->clear();
        ui->cmbChooseRelay->clear();
        offered.clear();
        // The item of the stored target: the last device it names, else a "(Not Found)" item put first.
        loadedDevice = -1;
        for (int i = 0; i < devices.size(); ++i)
            if (IsTarget(devices.at(i)))
                loadedDevice = i;
        const bool found = loadedDevice >= 0;
        // The name check can pass on any device that matches the target, not only the item in
        // loadedDevice.
        const bool confirmed = std::any_of(devices.begin(), devices.end(), [this](const DeviceLinkInfo &d) {
            return IsTarget(d) && ConfirmsOutput(d);
        });
        // The missing target is added before the real devices, so it is item 0 and they shift up
        // by one; when the target is found, nothing precedes them and loadedDevice already is
        // their item.
        if (!found) {
            AddDevice(MissingTarget(), false);
            loadedDevice = 0;
        }
        for (const DeviceLinkInfo &device : devices)
            AddDevice(device, true);
        ShowLoadedTarget();
        ShowNameWarning(found && !confirmed);
    }
    ValidateParameters();
}

// The device and relay as loaded, with the lists' connections off; a relay the device lacks
// leaves the list without a selection, naming the stored output.
void widget_action__trig_remote_relay_settings::ShowLoadedTarget()
{
    ui->cmbChooseDevice->setCurrentIndex(loadedDevice);
    FillRelays(offered.at(loadedDevice));
    // Example: OutputId 5 on a device showing two relays passes NoItem, together with the stored
    // number and name.
    const quint32 output = loaded.OutputId;
    SelectStored(ui->cmbChooseRelay,
                 output >= 1 && output <= quint32(ui->cmbChooseRelay->count()) ? output - 1 : NoItem,
                 DeviceListText::Output(output, FieldText::Read(loaded.OutputName, ACTION_TEXT_SIZE)));
}

// The loaded device gives back the target as loaded, byte for byte; another device is the target
// with its output of the relay shown (the first when none is, or the device has fewer).
void widget_action__trig_remote_relay_settings::WriteDevice(int item)
{
    qDebug().noquote() << "widget_action__trig_remote_relay_settings::WriteDevice()";
    // Index -1 comes from a cleared list; such calls write nothing.
    if (item < 0 || item >= offered.size())
        return;
    ShowNameWarning(false);
    // Back on the loaded item, every target byte is copied back from loaded, relay included, so
    // the entry again matches its state at load even if its output name no longer fits the device.
    if (item == loadedDevice) {
        edited->RemoteDeviceId = loaded.RemoteDeviceId;
        std::memcpy(edited->RemoteDeviceIp, loaded.RemoteDeviceIp, 4);
        std::memcpy(edited->RemoteDeviceDescription, loaded.RemoteDeviceDescription, ACTION_TEXT_SIZE);
        RestoreLoadedRelay();
        DisconnectEdits(ui->cmbChooseRelay);
        ShowLoadedTarget();
        ConnectEdits(ui->cmbChooseRelay);
        ValidateParameters();
        return;
    }
    // The relay position shown is kept when the new device has it. For example, the fourth relay
    // shown and a two-output device give the first; no relay shown also gives the first.
    const int shownRelay = ui->cmbChooseRelay->currentIndex();
    const DeviceLinkInfo &target = offered.at(item);
    DisconnectEdits(ui->cmbChooseRelay);
    FillRelays(target);
    ui->cmbChooseRelay->setCurrentIndex(shownRelay < ui->cmbChooseRelay->count() ? qMax(shownRelay, 0) : 0);
    ConnectEdits(ui->cmbChooseRelay);
    // With no outputs, the list stays empty and relay is 0, so OutputId becomes 1 with the
    // device's first name slot.
    const int relay = qMax(ui->cmbChooseRelay->currentIndex(), 0);

    edited->RemoteDeviceId = target.DeviceID;
    std::memcpy(edited->RemoteDeviceIp, target.IpAddress, 4);
    FieldText::Write(edited->RemoteDeviceDescription, ACTION_TEXT_SIZE, target.Description);
    StoreRelay(target, relay);
    ValidateParameters();
}

void widget_action__trig_remote_relay_settings::WriteRelay(int item)
{
    qDebug().noquote() << "widget_action__trig_remote_relay_settings::WriteRelay()";
    const int device = ui->cmbChooseDevice->currentIndex();
    if (item < 0 || device < 0 || device >= offered.size())
        return;
    ShowNameWarning(false);
    // Choosing the loaded output on the loaded device restores its bytes rather than rewriting the
    // name from the list.
    if (device == loadedDevice && quint32(item) + 1 == loaded.OutputId)
        RestoreLoadedRelay();
    else
        StoreRelay(offered.at(device), item);
    ValidateParameters();
}

void widget_action__trig_remote_relay_settings::StoreRelay(const DeviceLinkInfo &target, int relay)
{
    // relay is zero-based and OutputId one-based, so relay 1 stores OutputId 2. Past 16 no name
    // slot exists and an empty name is written; OUTPUT_NAME_MAX_BYTES goes to FieldText::Write as
    // a further bound.
    edited->OutputId = quint32(relay + 1);
    FieldText::Write(edited->OutputName, ACTION_TEXT_SIZE, relay < 16 ? target.OutputName[relay] : QString(),
                     OUTPUT_NAME_MAX_BYTES);
}

void widget_action__trig_remote_relay_settings::RestoreLoadedRelay()
{
    edited->OutputId = loaded.OutputId;
    std::memcpy(edited->OutputName, loaded.OutputName, ACTION_TEXT_SIZE);
}

void widget_action__trig_remote_relay_settings::on_btnFixRelayName_clicked()
{
    // The name comes from the last offered device that matches the target and has the output; when
    // none does, name stays empty and that empty name is written.
    const quint32 output = edited->OutputId;
    QString name;
    for (const DeviceLinkInfo &device : qAsConst(offered))
        if (IsTarget(device) && output >= 1 && output <= quint32(qMin(device.NumberOfOutputs, 16)))
            name = device.OutputName[output - 1];
    qDebug().noquote() << "ActionSettings_OutputName: " + FieldText::Read(edited->OutputName, ACTION_TEXT_SIZE);
    qDebug().noquote() << "Device_OutputName: " + name;
    qDebug().noquote() << "FIX!!";
    FieldText::Write(edited->OutputName, ACTION_TEXT_SIZE, name);
    ValidateParameters();
    ShowNameWarning(false);
}

void widget_action__trig_remote_relay_settings::ValidateParameters()
{
    // Change marks compare edited with stored, not with loaded; the signal also counts a TypeId
    // change, and its second argument is always true here.
    const bool deviceDiffers = edited->RemoteDeviceId != stored->RemoteDeviceId
                               || std::memcmp(edited->RemoteDeviceIp, stored->RemoteDeviceIp, 4) != 0
                               || !FieldText::Same(edited->RemoteDeviceDescription, stored->RemoteDeviceDescription,
                                            ACTION_TEXT_SIZE);
    const bool relayDiffers = edited->OutputId != stored->OutputId
                              || !FieldText::Same(edited->OutputName, stored->OutputName, ACTION_TEXT_SIZE);
    MarkChange(ui->cmbChooseDevice, deviceDiffers);
    MarkChange(ui->cmbChooseRelay, relayDiffers);
    emit ActionParameters_Changed(deviceDiffers || relayDiffers || edited->TypeId != stored->TypeId, true);
}
