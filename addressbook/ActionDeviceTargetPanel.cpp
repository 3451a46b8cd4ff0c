#include "ActionDeviceTargetPanel.h"

#include <QComboBox>
#include <QDebug>
#include <algorithm>
#include <cstring>

namespace {

const int DESCRIPTION_MAX_BYTES = 31;

} // namespace

ActionDeviceTargetPanel::ActionDeviceTargetPanel(QWidget *parent) : ActionPanel(parent) {}

void ActionDeviceTargetPanel::BindDeviceList(QComboBox *list)
{
    deviceList = list;
    AddEditConnection(deviceList, SIGNAL(currentIndexChanged(int)), SLOT(OnComboBoxParameter_CurrentIndexChanged(int)));
}

bool ActionDeviceTargetPanel::IsTarget(const DeviceLinkInfo &device) const
{
    return device.DeviceID == edited->DoorPanelId && std::memcmp(device.IpAddress, edited->DoorPanelIp, 4) == 0
           && FieldText::Holds(edited->DoorPanelDescription, ACTION_TEXT_SIZE, device.Description);
}

void ActionDeviceTargetPanel::AddDevice(const DeviceLinkInfo &device, bool found)
{
    offered.append(device);
    deviceList->addItem(found ? device.Description : NotFoundItemText(device.Description));
    deviceList->setItemData(deviceList->count() - 1,
                            DeviceToolTip(found, device.DeviceID, device.IpAddress, device.Description),
                            Qt::ToolTipRole);
}

void ActionDeviceTargetPanel::Load(action_params__start_camera_recall *editedEntry,
                                   action_params__start_camera_recall *storedEntry,
                                   const QVector<DeviceLinkInfo> &devices)
{
    edited = editedEntry;
    stored = storedEntry;
    {
        LoadScope scope(this);
        deviceList->clear();
        offered.clear();
        if (std::none_of(devices.begin(), devices.end(), [this](const DeviceLinkInfo &d) { return IsTarget(d); })) {
            DeviceLinkInfo missing;
            missing.DeviceID = edited->DoorPanelId;
            std::memcpy(missing.IpAddress, edited->DoorPanelIp, 4);
            missing.Description = FieldText::Read(edited->DoorPanelDescription, ACTION_TEXT_SIZE);
            AddDevice(missing, false);
        }
        for (const DeviceLinkInfo &device : devices)
            AddDevice(device, true);
        for (int i = 0; i < offered.size(); ++i)
            if (IsTarget(offered.at(i)))
                deviceList->setCurrentIndex(i);
    }
    ValidateParameters();
}

void ActionDeviceTargetPanel::OnComboBoxParameter_CurrentIndexChanged(int)
{
    qDebug().noquote() << QStringLiteral("%1::OnComboBoxParameter_CurrentIndexChanged()").arg(metaObject()->className());
    const int index = deviceList->currentIndex();
    if (index < 0 || index >= offered.size())
        return;
    const DeviceLinkInfo &device = offered.at(index);
    edited->DoorPanelListenPort = ACTION_DEVICE_LISTEN_PORT;
    edited->DoorPanelId = device.DeviceID;
    std::memcpy(edited->DoorPanelIp, device.IpAddress, 4);
    FieldText::Write(edited->DoorPanelDescription, ACTION_TEXT_SIZE, device.Description, DESCRIPTION_MAX_BYTES);
    ValidateParameters();
}

void ActionDeviceTargetPanel::ValidateParameters()
{
    const bool targetDiffers = edited->DoorPanelId != stored->DoorPanelId
                               || std::memcmp(edited->DoorPanelIp, stored->DoorPanelIp, 4) != 0
                               || !FieldText::Same(edited->DoorPanelDescription, stored->DoorPanelDescription, ACTION_TEXT_SIZE)
                               || edited->DoorPanelListenPort != stored->DoorPanelListenPort;
    MarkChange(deviceList, targetDiffers);
    emit ActionParameters_Changed(targetDiffers || edited->TypeId != stored->TypeId, true);
}
