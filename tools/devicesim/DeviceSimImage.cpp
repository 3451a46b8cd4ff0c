/*
 * Builds the starting memory image of a simulated device from its site description and reads or
 * writes its base fields. The model decides the image size and the default device type; build
 * zero-fills the image, writes the fixed fields, then lays the description's memory blocks over
 * it. The MAC and submodel sit at fixed distances from the image's end, so they move with the
 * size.
 */
#include "DeviceSimImage.h"

#include <QTextCodec>

bool DeviceSimImage::isKnownModel(quint16 model)
{
    // Models 16 to 28 inclusive are known; every other value is not.
    return model >= 16 && model <= 28;
}

quint32 DeviceSimImage::imageSize(quint16 model)
{
    // Model 20 gets 8 KiB, model 23 1 KiB, models 24 to 28 128 KiB, and every other model 32 KiB.
    if (model == 20)
        return 8 * 1024;
    if (model == 23)
        return 1024;
    if (model >= 24 && model <= 28)
        return 128 * 1024;
    return 32 * 1024;
}

quint8 DeviceSimImage::deviceType(quint16 model)
{
    switch (model) {
    case 16: case 18: case 25: case 26: case 28:
        return 0xBB;
    case 20:
        return 0xCC;
    case 22:
        return 0xDD;
    case 23:
        return 0xEE;
    default:
        return 0xAA;
    }
}

bool DeviceSimImage::servesFilesOverFtp(quint16 model)
{
    return model == 24 || model == 27;
}

QByteArray DeviceSimImage::build(const DeviceSimSpec &spec)
{
    const quint32 size = imageSize(spec.model);
    QByteArray image(int(size), '\0');
    // A type given in the spec (0 or above) wins over the model's default.
    image[DeviceType] = char(spec.type >= 0 ? spec.type : deviceType(spec.model));
    // Model 24 (0x0018) is stored as bytes 00 18.
    image[ModelCode] = char(spec.model >> 8);
    image[ModelCode + 1] = char(spec.model & 0xFF);
    image[Firmware] = char(spec.firmwarePatch);
    image[Firmware + 1] = char(spec.firmwareMinor);
    image[Firmware + 2] = char(spec.firmwareMajor);
    setIpAddress(image, spec.ip);
    setDeviceId(image, spec.id);
    static QTextCodec *const codec = QTextCodec::codecForName("Windows-1252");
    // At most 31 characters, one byte each in Windows-1252, so at least the last of the 32
    // zero-filled bytes stays zero.
    place(image, Description, codec->fromUnicode(spec.description.left(DescriptionSize - 1)));
    // In a 32 KiB image the MAC starts at 0x7F80 and the submodel byte lies at 0x7F89.
    place(image, size - MacFromEnd, spec.mac.left(6));
    image[int(size - SubmodelFromEnd)] = char(spec.submodel);
    // Placed last, so a block that overlaps a base field overrides it.
    for (const auto &block : spec.memory)
        place(image, block.first, block.second);
    return image;
}

quint16 DeviceSimImage::deviceId(const QByteArray &image)
{
    return quint16(quint8(image.at(DeviceId)) | (quint8(image.at(DeviceId + 1)) << 8));
}

void DeviceSimImage::setDeviceId(QByteArray &image, quint16 id)
{
    image[DeviceId] = char(id & 0xFF);
    image[DeviceId + 1] = char(id >> 8);
}

quint32 DeviceSimImage::ipAddress(const QByteArray &image)
{
    quint32 ip = 0;
    for (int i = 0; i < 4; ++i)
        ip = (ip << 8) | quint8(image.at(IpAddress + i));
    return ip;
}

void DeviceSimImage::setIpAddress(QByteArray &image, quint32 ip)
{
    for (int i = 0; i < 4; ++i)
        image[IpAddress + i] = char(ip >> (24 - 8 * i));
}

QByteArray DeviceSimImage::mac(const QByteArray &image)
{
    return image.mid(image.size() - int(MacFromEnd), 6);
}

void DeviceSimImage::place(QByteArray &image, quint32 address, const QByteArray &bytes)
{
    // An address at or past the end writes nothing; in a 1 KiB image, 8 bytes at 1020 copy only
    // the first 4.
    if (address >= quint32(image.size()))
        return;
    const int count = qMin(bytes.size(), image.size() - int(address));
    image.replace(int(address), count, bytes.left(count));
}
