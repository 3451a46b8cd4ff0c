/*
 * Lets the user pick, from a list of other devices, the target that an entry with the
 * camera-recall layout names, and reports whether the entry then differs from the stored one.
 * BindDeviceList must run before Load, because Load fills the list that it binds. Load copies the
 * entry and finds the item for its target. It then fills the list together with offered, so that
 * item i is offered[i]. WriteTarget writes the picked device, or the loaded target, into the
 * edited entry, and ValidateParameters compares that entry with the stored one.
 */
#include "ActionDeviceTargetPanel.h"

#include <QComboBox>
#include <QDebug>
#include <algorithm>
#include <cstring>

namespace {

// Byte limit handed to FieldText::Write for the description of a newly picked device; restoring
// the loaded target copies all ACTION_TEXT_SIZE bytes instead.
const int DESCRIPTION_MAX_BYTES = 31;

} // namespace

ActionDeviceTargetPanel::ActionDeviceTargetPanel(QWidget *parent) : ActionPanel(parent) {}

void ActionDeviceTargetPanel::BindDeviceList(QComboBox *list)
{
    deviceList = list;
    AddFieldEdit(deviceList, QOverload<int>::of(&QComboBox::currentIndexChanged), [this](int item) { WriteTarget(item); });
}

bool ActionDeviceTargetPanel::IsTarget(const DeviceLinkInfo &device) const
{
    // A device counts as the target only when its id, all four IP bytes and its description match;
    // the same id and IP with another description does not count.
    return device.DeviceID == edited->DoorPanelId && std::memcmp(device.IpAddress, edited->DoorPanelIp, 4) == 0
           && FieldText::Holds(edited->DoorPanelDescription, ACTION_TEXT_SIZE, device.Description);
}

void ActionDeviceTargetPanel::AddDevice(const DeviceLinkInfo &device, bool found)
{
    // offered grows in step with the list, one entry per item, which lets WriteTarget map an index
    // straight to a device.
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
    loaded = *edited;
    {
        LoadScope scope(this);
        deviceList->clear();
        offered.clear();
        // The item of the stored target: the last device it names, else a "(Not Found)" item put first.
        loadedItem = -1;
        // Devices keep their own indices as items here, so matches at indices 1 and 3 select item
        // 3.
        for (int i = 0; i < devices.size(); ++i)
            if (IsTarget(devices.at(i)))
                loadedItem = i;
        // The missing target is rebuilt from the entry's own fields and added first, so the
        // devices move to items 1 through n.
        if (loadedItem < 0) {
            DeviceLinkInfo missing;
            missing.DeviceID = edited->DoorPanelId;
            std::memcpy(missing.IpAddress, edited->DoorPanelIp, 4);
            missing.Description = FieldText::Read(edited->DoorPanelDescription, ACTION_TEXT_SIZE);
            AddDevice(missing, false);
            loadedItem = 0;
        }
        for (const DeviceLinkInfo &device : devices)
            AddDevice(device, true);
        deviceList->setCurrentIndex(loadedItem);
    }
    ValidateParameters();
}

void ActionDeviceTargetPanel::WriteTarget(int item)
{
    qDebug().noquote() << QStringLiteral("%1::WriteTarget()").arg(metaObject()->className());
    // Clearing the list reports index -1, which is ignored, as is any index past the end of
    // offered.
    if (item < 0 || item >= offered.size())
        return;
    // The loaded item gives back the target as loaded, byte for byte.
    if (item == loadedItem) {
        edited->DoorPanelListenPort = loaded.DoorPanelListenPort;
        edited->DoorPanelId = loaded.DoorPanelId;
        std::memcpy(edited->DoorPanelIp, loaded.DoorPanelIp, 4);
        std::memcpy(edited->DoorPanelDescription, loaded.DoorPanelDescription, ACTION_TEXT_SIZE);
        ValidateParameters();
        return;
    }
    const DeviceLinkInfo &device = offered.at(item);
    // Every other pick takes the default listen port, which is why the loaded item puts back the
    // loaded port instead.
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
    // A change of kind alone also counts as a change; the target itself is never reported as
    // invalid.
    emit ActionParameters_Changed(targetDiffers || edited->TypeId != stored->TypeId, true);
}
