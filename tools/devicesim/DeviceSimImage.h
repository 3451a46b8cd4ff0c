#ifndef DEVICESIMIMAGE_H
#define DEVICESIMIMAGE_H

#include "DeviceSimSpec.h"

// Memory images of simulated devices: the model's size with the base fields at their addresses.
class DeviceSimImage
{
public:
    enum Address : quint32 {
        DeviceType = 0x10,
        ModelCode = 0x20,  // big-endian
        Firmware = 0x30,   // patch, minor, major
        IpAddress = 0x110, // first octet first
        DeviceId = 0x120,  // little-endian
        Description = 0x130,
        DescriptionSize = 32
    };
    static constexpr quint32 MacFromEnd = 128;
    static constexpr quint32 SubmodelFromEnd = 119;

    static bool isKnownModel(quint16 model);
    static quint32 imageSize(quint16 model);
    static quint8 deviceType(quint16 model);
    static bool servesFilesOverFtp(quint16 model);

    static QByteArray build(const DeviceSimSpec &spec);

    static quint16 deviceId(const QByteArray &image);
    static void setDeviceId(QByteArray &image, quint16 id);
    static quint32 ipAddress(const QByteArray &image);
    static void setIpAddress(QByteArray &image, quint32 ip);
    static QByteArray mac(const QByteArray &image);
    // Copies bytes into the image from the address on, cut at the image's end.
    static void place(QByteArray &image, quint32 address, const QByteArray &bytes);
};

#endif
