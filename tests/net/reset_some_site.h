/*
 * Describes a simulated site for tests that reset chosen devices and predicts the images those
 * tests should find. The device constants make up the site list. siteJson takes the JSON built by
 * SiteReportSite for that list and adds a "memory" array to each entry, which holds patches of the
 * device's image. Those patches come from two places: cross-device references, which patchesOf
 * derives by running model-class setters, and cloud identities for the linked devices.
 * withoutReferences then runs each model's own clean-up on an image, so a test can compare it
 * against what the reset left.
 */
#ifndef RESET_SOME_SITE_H
#define RESET_SOME_SITE_H

// A site of simulated devices for the reset of chosen devices: one device of every model, door
// panels and audio intercoms on both sides of the firmware that takes command 604, devices still
// linked to the cloud, and devices whose images refer to others (relays, ringtone repeaters).
#include "cloud_link_site.h"

#include "Eeprom_Audio_Intercom.h"
#include "Eeprom_IO_Module_Bilo.h"
#include "Eeprom_OutdoorPanel__Pado.h"

#include <functional>

namespace ResetSomeSite {

using CloudLinkSite::Device;

// Fields go in the order model, ID, firmware, description. Every ID differs, and the old and
// linked entries reuse their model's number under their own ID.
const Device Pado = {16, 10, "2.4.0", "Pado"};
const Device PemoV = {18, 11, "2.1.0", "PemoV"};
const Device Pafe = {25, 12, "1.0.0", "Pafe"};
const Device Pava = {28, 13, "1.0.0", "Pava"};
const Device Mesk = {17, 14, "2.1.0", "Mesk"};
const Device Mavo = {19, 15, "2.1.0", "Mavo"};
const Device Moru = {21, 16, "1.0.0", "Moru"};
const Device Kenu = {24, 17, "1.3.9", "Kenu"};
const Device Corv = {22, 18, "1.2.0", "Corv"};
const Device Bilo = {20, 19, "1.0.0", "Bilo"};
const Device Tarm = {23, 20, "1.0.0", "Tarm"};
const Device Kebo = {27, 21, "1.0.0", "Kebo"};
const Device Pilk = {26, 22, "1.0.0", "Pilk"};
const Device OldPado = {16, 30, "2.3.9", "Pado 2.3.9"};
const Device OldCorv = {22, 31, "1.0.9", "Corv 1.0.9"};
const Device Corv110 = {22, 32, "1.1.0", "Corv 1.1.0"};
const Device LinkedPava = {28, 40, "1.0.0", "Pava linked"};
const Device LinkedMesk = {17, 41, "2.1.0", "Mesk linked"};
const Device LinkedCorv = {22, 42, "1.2.0", "Corv linked"};

// siteJson pairs the devices with the site's JSON entries by index, so this order matters.
inline QList<Device> everyDevice()
{
    return {Pado, PemoV, Pafe, Pava, Mesk, Mavo, Moru, Kenu, Corv, Bilo, Tarm, Kebo, Pilk,
            OldPado, OldCorv, Corv110, LinkedPava, LinkedMesk, LinkedCorv};
}

inline Device byId(quint16 id)
{
    for (const Device &device : everyDevice())
        if (device.id == id)
            return device;
    // An unknown ID gives a default-constructed Device.
    return {};
}

inline QString uniqueCodeOf(const Device &device)
{
    // The ID is zero-padded to six decimal digits, so ID 40 gives "UNIQUECODE000040".
    return QStringLiteral("UNIQUECODE%1").arg(device.id, 6, 10, QLatin1Char('0'));
}

inline uint32_t cloudBaseOf(const Device &device)
{
    switch (device.model) {
    // Model 22 gets 0x1100, and any model not listed falls through to 0x2700.
    case 17: case 19: case 21: case 24: case 27: return 0x2E50;
    case 20: return 0x940;
    case 22: return 0x1100;
    default: return 0x2700;
    }
}

// The bytes a change made through a model class puts into its image, as patches of the site.
template <class Model>
QJsonArray patchesOf(const std::function<void(Model &)> &change)
{
    const auto plain = std::make_unique<Model>();
    const auto changed = std::make_unique<Model>();
    // Both images start zeroed, so any byte that differs afterwards comes only from the change and
    // not from constructor defaults.
    std::memset(plain->Get_EepromImagePointer(), 0, Model::EEPROM_SIZE);
    std::memset(changed->Get_EepromImagePointer(), 0, Model::EEPROM_SIZE);
    change(*changed);
    QJsonArray patches;
    // Each byte that changed becomes one patch. For example, a flag set to true becomes {"at":
    // address, "hex": "01"}.
    for (uint32_t at = 0; at < Model::EEPROM_SIZE; ++at) {
        const unsigned char byte = changed->Get_EepromImagePointer()[at];
        if (byte != plain->Get_EepromImagePointer()[at])
            patches.append(QJsonObject{{"at", int(at)}, {"hex", QString::fromLatin1(QByteArray(1, char(byte)).toHex())}});
    }
    return patches;
}

// The old Pado's relays trigger the Pado's and the Mesk's; the old Corv's and the Bilo's ringtone
// repeaters trigger a relay of the Corv and of the Pado.
inline QJsonArray referencesOf(const Device &device)
{
    // Both ringtone repeaters below use this mode, which triggers a relay on another device.
    constexpr uint8_t remoteRelay = eeprom__section_ringtone_repeater_settings::RINGTONE_REPEATER__MODE2__TRIG_REMOTE_RELAY;
    if (device.id == OldPado.id)
        return patchesOf<Eeprom_OutdoorPanel__Pado>([](Eeprom_OutdoorPanel__Pado &image) {
            image.Set_OutputsSettings__Relay1_IsRemotized(true);
            image.Set_OutputsSettings__Relay1_RemoteDeviceToTrigId(Pado.id);
            image.Set_OutputsSettings__Relay2_IsRemotized(true);
            image.Set_OutputsSettings__Relay2_RemoteDeviceToTrigId(Mesk.id);
        });
    if (device.id == OldCorv.id)
        return patchesOf<Eeprom_Audio_Intercom>([](Eeprom_Audio_Intercom &image) {
            image.Set_RingtoneRepeaterSettings__Mode(remoteRelay);
            image.Set_RingtoneRepeaterSettings__DeviceId(Corv.id);
        });
    if (device.id == Bilo.id)
        return patchesOf<Eeprom_IO_Module_Bilo>([](Eeprom_IO_Module_Bilo &image) {
            image.Set_RingtoneRepeaterSettings__Mode(remoteRelay);
            image.Set_RingtoneRepeaterSettings__DeviceId(Pado.id);
        });
    return {};
}

inline QJsonArray memoryOf(const Device &device)
{
    // The reference patches come first. For the three linked devices, four bytes 00000309 go at
    // the cloud base and the unique code goes at base + 16. For LinkedCorv (model 22) that is 4352
    // and 4368 "UNIQUECODE000042".
    QJsonArray memory = referencesOf(device);
    if (device.id == LinkedPava.id || device.id == LinkedMesk.id || device.id == LinkedCorv.id) {
        const int base = int(cloudBaseOf(device));
        memory.append(QJsonObject{{"at", base}, {"hex", "00000309"}});
        memory.append(QJsonObject{{"at", base + 16}, {"text", uniqueCodeOf(device)}});
    }
    return memory;
}

inline QByteArray siteJson(const QList<Device> &devices = everyDevice())
{
    QJsonObject site = QJsonDocument::fromJson(SiteReportSite::siteJson(devices)).object();
    QJsonArray list = site["devices"].toArray();
    // This needs the base JSON to list exactly these devices in the same order. Otherwise
    // devices.at(index) pairs the wrong memory or runs out of range.
    for (int index = 0; index < list.size(); ++index) {
        QJsonObject object = list[index].toObject();
        object["memory"] = memoryOf(devices.at(index));
        list[index] = object;
    }
    site["devices"] = list;
    return QJsonDocument(site).toJson(QJsonDocument::Compact);
}

inline bool cleanedByImage(const Device &device)
{
    // These are the devices whose images carry references to other devices: the old Pado, the old
    // Corv and every model 20.
    return device.id == OldPado.id || device.id == OldCorv.id || device.model == 20;
}

// The image with the references to the IDs removed by the model's own clean-up.
template <class Model>
QByteArray withoutReferencesAs(QByteArray image, const QList<unsigned short> &ids)
{
    const auto model = std::make_unique<Model>();
    // At most EEPROM_SIZE bytes are copied, so a shorter image leaves the rest of the model's
    // image as constructed.
    std::memcpy(model->Get_EepromImagePointer(), image.constData(), size_t(qMin<int>(image.size(), Model::EEPROM_SIZE)));
    for (unsigned short id : ids)
        model->Remove_RemoteDeviceReferences(id);
    // The result is always EEPROM_SIZE bytes long, whatever the input size.
    return QByteArray(reinterpret_cast<const char *>(model->Get_EepromImagePointer()), int(Model::EEPROM_SIZE));
}

inline QByteArray withoutReferences(const Device &device, const QByteArray &image, const QList<unsigned short> &ids)
{
    switch (device.model) {
    case 16: return withoutReferencesAs<Eeprom_OutdoorPanel__Pado>(image, ids);
    case 20: return withoutReferencesAs<Eeprom_IO_Module_Bilo>(image, ids);
    // Every other model, model 22 included, is cleaned as an audio intercom.
    default: return withoutReferencesAs<Eeprom_Audio_Intercom>(image, ids);
    }
}

inline int imageSizeOf(const Device &device)
{
    // Model 20 takes the Bilo's size, and every other model takes the audio intercom's.
    return device.model == 20 ? int(Eeprom_IO_Module_Bilo::EEPROM_SIZE) : int(Eeprom_Audio_Intercom::EEPROM_SIZE);
}

} // namespace ResetSomeSite

#endif
