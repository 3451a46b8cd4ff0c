#ifndef UPDATE_DIALOG_SUPPORT_H
#define UPDATE_DIALOG_SUPPORT_H

#include "QueltDevices.h"
#include "appsettings.h"

#include <QHostAddress>
#include <QStringList>
#include <QTemporaryDir>
#include <cstring>

// A registry of test devices and a Settings.ini of the test's own.
class UpdateDialogRegistry
{
public:
    UpdateDialogRegistry() { AppSettings::Set_StoreDirectory(settingsDir.path()); }
    ~UpdateDialogRegistry() { AppSettings::Set_StoreDirectory(QString()); }

    // A device with MAC 02:00:00:00:00:<macTail> at the given address.
    void add(unsigned char macTail, quint16 id, quint16 model, const QString &ip, const QString &description)
    {
        QueltDevice device;
        const unsigned char mac[6] = {0x02, 0, 0, 0, 0, macTail};
        std::memcpy(device.MacAddress, mac, 6);
        const quint32 address = QHostAddress(ip).toIPv4Address();
        for (int i = 0; i < 4; ++i)
            device.IpAddress[i] = uchar(address >> (24 - 8 * i));
        device.DeviceID = id;
        device.ModelID = model;
        device.Description = description;
        registry.AddDevice(device);
    }

    // The IDs of the registry's devices in its own iteration order.
    QList<unsigned short> idsInHashOrder()
    {
        QList<unsigned short> ids;
        for (const QueltDevice &device : *registry.GetDevicesHash())
            ids << device.DeviceID;
        return ids;
    }

    QueltDevices registry;
    QTemporaryDir settingsDir;
};

#endif
