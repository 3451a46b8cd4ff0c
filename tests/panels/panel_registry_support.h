/*
 * Adds devices to a registry from short records. The IP tail fixes both the last address byte and
 * the last MAC byte, and the model picks the device type.
 */
#ifndef PANEL_REGISTRY_SUPPORT_H
#define PANEL_REGISTRY_SUPPORT_H

#include "QueltDevices.h"

#include <QByteArray>
#include <QString>
#include <cstring>

// Records of the device registry for the panels that list other devices: own address
// 192.168.1.<ipTail>, MAC 00:1A:FF:00:00:<ipTail>.
namespace PanelRegistry {

struct Record
{
    quint16 id;
    quint16 model;
    unsigned char ipTail;
    QString description;
    QString relay1 = QStringLiteral("Gate");
    QString relay2 = QStringLiteral("Door");
};

// Models 16, 18, 25, 26 and 28 are door panels, 20 is an I/O module and 22 an audio intercom; any
// other model, such as 24, falls to video intercom.
inline quint8 TypeOf(quint16 model)
{
    switch (model) {
    case 16: case 18: case 25: case 26: case 28:
        return QueltDevices::TYPE_DOOR_PANEL;
    case 20:
        return QueltDevices::TYPE_IO_MODULE;
    case 22:
        return QueltDevices::TYPE_AUDIO_INTERCOM;
    default:
        return QueltDevices::TYPE_VIDEO_INTERCOM;
    }
}

inline void Add(QueltDevices &registry, const Record &record)
{
    QueltDevice device;
    const unsigned char mac[6] = {0x00, 0x1A, 0xFF, 0x00, 0x00, record.ipTail};
    const unsigned char ip[4] = {192, 168, 1, record.ipTail};
    std::memcpy(device.MacAddress, mac, 6);
    std::memcpy(device.IpAddress, ip, 4);
    device.DeviceID = record.id;
    device.ModelID = record.model;
    device.TypeOfDevice = TypeOf(record.model);
    device.Description = record.description;
    device.Relay1_Name = record.relay1;
    device.Relay2_Name = record.relay2;
    registry.AddDevice(device);
}

} // namespace PanelRegistry

#endif
