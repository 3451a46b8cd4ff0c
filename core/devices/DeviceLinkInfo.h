#ifndef DEVICELINKINFO_H
#define DEVICELINKINFO_H

#include <QString>
#include <QVector>

// One entry of the device lists offered to the settings panels for links to other devices.
struct DeviceLinkInfo
{
    quint16 DeviceID = 0;
    unsigned char IpAddress[4] = {};
    QString Description;
    QString OutputName[16];
    qint32 NumberOfOutputs = 0;   // 0 in lists of devices, 2 in lists of relays and outputs
};

#endif
