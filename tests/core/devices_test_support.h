#ifndef DEVICES_TEST_SUPPORT_H
#define DEVICES_TEST_SUPPORT_H

#include "QueltDevices.h"
#include "appsettings.h"
#include "eeprom__base.h"
#include "genlib_models.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <cstring>

// Records and images for the registry's tests: MAC 00:1A:FF:01:02:<macTail>,
// own address 192.168.1.<ipTail>.
namespace DevicesTestSupport {

inline QueltDevice makeDevice(unsigned char macTail, quint16 id, quint8 type, unsigned char ipTail,
                              const QString &description = QString())
{
    QueltDevice device;
    const unsigned char mac[6] = {0x00, 0x1A, 0xFF, 0x01, 0x02, macTail};
    const unsigned char ip[4] = {192, 168, 1, ipTail};
    std::memcpy(device.MacAddress, mac, 6);
    std::memcpy(device.IpAddress, ip, 4);
    device.DeviceID = id;
    device.TypeOfDevice = type;
    device.Description = description;
    return device;
}

inline QString macOf(unsigned char macTail)
{
    return QString::asprintf("00:1A:FF:01:02:%02X", macTail);
}

// A zeroed image of the model with the base settings ID, address 10.0.0.<ipTail> and description.
inline QByteArray makeImage(quint16 model, quint16 id, unsigned char ipTail, const QString &description)
{
    QByteArray image(int(GENLIB__GetEepromSizeFromModelID(model)), '\0');
    eeprom__base view(reinterpret_cast<unsigned char *>(image.data()), quint32(image.size()));
    const unsigned char ip[4] = {10, 0, 0, ipTail};
    view.Set_BaseSettings__DeviceID(id);
    view.Set_BaseSettings__IpAddress(ip);
    view.Set_BaseSettings__Description(description);
    return image;
}

inline void storeImage(QueltDevices &registry, unsigned char macTail, quint16 model, const QByteArray &image)
{
    registry.SetDeviceParameter_DeviceModel(macOf(macTail), model);
    registry.SetDeviceParameter_DeviceEepromMap(macOf(macTail), reinterpret_cast<const unsigned char *>(image.constData()));
}

// Keeps the Settings.ini that every registry opens in a folder of its own.
class SettingsInTemporaryFolder
{
public:
    SettingsInTemporaryFolder() { AppSettings::Set_StoreDirectory(folder.path()); }
    ~SettingsInTemporaryFolder() { AppSettings::Set_StoreDirectory(QString()); }
    bool isValid() const { return folder.isValid(); }

private:
    QTemporaryDir folder;
};

} // namespace DevicesTestSupport

#endif
