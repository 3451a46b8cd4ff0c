#ifndef DEVICELINKINFO_H
#define DEVICELINKINFO_H

#include <QString>
#include <QVector>

// One entry of the device lists offered to the settings panels for links to other devices.
struct DeviceLinkInfo
{
    // The ID of an entry that stands for a device whose image the list could not read ("ERROR 9000",
    // "ERROR 7001"): the ID of a device not yet initialised, which no listed device carries.
    static constexpr quint16 PLACEHOLDER_DEVICE_ID = 65535;

    quint16 DeviceID = 0;
    unsigned char IpAddress[4] = {};
    QString Description;
    QString OutputName[16];
    qint32 NumberOfOutputs = 0;   // 0 in lists of devices, 2 in lists of relays and outputs

    // True for an entry that names no real device: never link to it.
    bool IsPlaceholder() const { return DeviceID == PLACEHOLDER_DEVICE_ID; }
};

#endif
