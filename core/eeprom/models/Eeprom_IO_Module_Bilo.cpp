/*
 * Builds the Bilo I/O module model over one image member; the inherited sections, the input and
 * output pairs and the two action entries all address bytes of that array. Plain accessors cover
 * the MQTT client at fixed addresses. The reference methods walk each place that can name a remote
 * device to rewrite or drop that device: outputs, ringtone repeater, both Lurvane books and, from
 * firmware 1.2.0, the action entries. Copy and assignment move bytes only.
 */
#include "Eeprom_IO_Module_Bilo.h"

#include "eeprom__outdoor_panel_fields.h"
#include "eeprom__remote_relay_links.h"
#include "genlib_codepage.h"
#include "genlib_devicereferences.h"
#include "genlib_versions.h"

#include <QtEndian>

#include <cstring>

// Outdoor-panel book: 8-byte entries, with the device ID at byte 0 and the address at bytes 2 to
// 5.
const Eeprom_IO_Module_Bilo::LurvaneBookLayout Eeprom_IO_Module_Bilo::LURVANE_OUTDOOR_PANELS_LAYOUT = { 8, 0, 2 };
// Outputs book: 10-byte entries, with the address at bytes 4 to 7 and the device ID at bytes 8 and
// 9.
const Eeprom_IO_Module_Bilo::LurvaneBookLayout Eeprom_IO_Module_Bilo::LURVANE_OUTPUTS_LAYOUT = { 10, 8, 4 };
// Get_ActionEntry maps indexes 0 and 1 to these image addresses.
const uint32_t Eeprom_IO_Module_Bilo::ACTION_ENTRY_ADDRESSES[ACTION_ENTRY_COUNT] = { ADDRESS_ACTION_ENTRY1,
                                                                                     ADDRESS_ACTION_ENTRY2 };

// The virtual eeprom__base is set up here. eeprom_image is initialized after the bases and both
// pairs, so they receive its address before its bytes are zeroed.
Eeprom_IO_Module_Bilo::Eeprom_IO_Module_Bilo()
    : eeprom__base(eeprom_image, EEPROM_SIZE),
      eeprom__section_quelt_cloud_settings(eeprom_image, EEPROM_SIZE, BASE_QUELT_CLOUD),
      eeprom__section_network_advanced_settings(eeprom_image, EEPROM_SIZE, BASE_NETWORK_ADVANCED),
      eeprom__section_http_server_settings(eeprom_image, EEPROM_SIZE, BASE_HTTP_SERVER),
      eeprom__section_lurvane_settings(eeprom_image, EEPROM_SIZE, BASE_LURVANE),
      eeprom__section_ringtone_repeater_settings(eeprom_image, EEPROM_SIZE, BASE_RINGTONE_REPEATER),
      input_settings(eeprom_image, EEPROM_SIZE, BASE_INPUT1, BASE_INPUT2),
      output_settings(eeprom_image, EEPROM_SIZE, BASE_OUTPUT1, BASE_OUTPUT2)
{
}

Eeprom_IO_Module_Bilo::Eeprom_IO_Module_Bilo(const Eeprom_IO_Module_Bilo &other)
    : Eeprom_IO_Module_Bilo()
{
    Load_EepromImage(other.eeprom_image);
}

Eeprom_IO_Module_Bilo &Eeprom_IO_Module_Bilo::operator=(const Eeprom_IO_Module_Bilo &other)
{
    // Bytes only: the sections, inputs and outputs keep pointing at this object's image.
    std::memmove(eeprom_image, other.eeprom_image, EEPROM_SIZE);
    return *this;
}

Eeprom_IO_Module_Bilo::~Eeprom_IO_Module_Bilo() = default;

uint16_t Eeprom_IO_Module_Bilo::Get_CallingMaxTime() const
{
    // Delegated to the shared door-panel field code, which is passed this object.
    return eeprom__outdoor_panel_fields::Get_CallingMaxTime(*this);
}

uint16_t Eeprom_IO_Module_Bilo::Get_RingingMaxTime() const
{
    return eeprom__outdoor_panel_fields::Get_RingingMaxTime(*this);
}

bool Eeprom_IO_Module_Bilo::Get_MqttClientIsEnabled() const
{
    return Get_ByteOnEEPROM(ADDRESS_MQTT_ENABLED) != 0;
}

void Eeprom_IO_Module_Bilo::Set_MqttClientIsEnabled(bool enabled)
{
    Set_ByteOnEEPROM(ADDRESS_MQTT_ENABLED, enabled ? 1 : 0);
}

QString Eeprom_IO_Module_Bilo::Get_MqttBrokerIp() const
{
    return Get_IpAddressOnEEPROM_Str(ADDRESS_MQTT_BROKER_IP);
}

void Eeprom_IO_Module_Bilo::Set_MqttBrokerIp(const QString &text)
{
    Set_IpAddressOnEEPROM_Str(ADDRESS_MQTT_BROKER_IP, text);
}

uint16_t Eeprom_IO_Module_Bilo::Get_MqttBrokerListenPort() const
{
    return Get_WordOnEEPROM(ADDRESS_MQTT_BROKER_PORT);
}

void Eeprom_IO_Module_Bilo::Set_MqttBrokerListenPort(const QString &text)
{
    // toLongLong gives 0 for a non-number, and the cast keeps the low 16 bits: "70000" stores 4464
    // and "-1" stores 65535.
    Set_WordOnEEPROM(ADDRESS_MQTT_BROKER_PORT, uint16_t(text.toLongLong(nullptr, 10)));
}

QString Eeprom_IO_Module_Bilo::Get_MqttTopic() const
{
    return Get_StringOnEEPROM(ADDRESS_MQTT_TOPIC);
}

void Eeprom_IO_Module_Bilo::Set_MqttTopic(const QString &text)
{
    Set_StringOnEEPROM(ADDRESS_MQTT_TOPIC, text);
}

bool Eeprom_IO_Module_Bilo::Check_IpParametersAreValid() const
{
    // Feeds in the enable flag, the broker address text and the gateway flag, and returns
    // Is_MqttBrokerUnreachable's answer unchanged.
    return eeprom__outdoor_panel_fields::Is_MqttBrokerUnreachable(*this, Get_MqttClientIsEnabled(), Get_MqttBrokerIp(),
                                                                  Get_BaseSettings__GatewayIpEnabled());
}

void Eeprom_IO_Module_Bilo::Remove_RemoteDeviceReferences(uint16_t deviceId)
{
    // Below firmware 1.2.0 the action entries are skipped.
    if (Has_ActionEntries()) {
        for (int entry = 0; entry < ACTION_ENTRY_COUNT; ++entry)
            GENLIB__ClearActionEntryReferencingDevice(deviceId, Get_ActionEntry(entry));
    }
    eeprom__remote_relay_links::Remove_RingtoneRepeaterLink(*this, deviceId);
    for (int output = 0; output < eeprom__output_sections::COUNT; ++output)
        eeprom__remote_relay_links::Remove_OutputLink(*output_settings.Get(output), deviceId);
    // Both Lurvane books are purged as well, matched by device ID alone.
    Set_LurvaneSettings__Remove_DeviceFromOutdoorPanels_AddressBook(deviceId);
    Set_LurvaneSettings__Remove_DeviceFromOutputs_AddressBook(deviceId);
}

bool Eeprom_IO_Module_Bilo::Replace_RemoteDeviceReferences(uint16_t oldId, const unsigned char *oldIp,
                                                           const char *oldDescription, uint16_t newId,
                                                           const unsigned char *newIp, const char *newDescription)
{
    // The descriptions play no part in this check: the same ID at the same address means nothing
    // to rewrite, even if the description changed.
    if (oldId == newId && eeprom__remote_relay_links::IsSameAddress(oldIp, newIp))
        return false;
    // Every step runs even after an earlier match, so all links are rewritten; replaced only
    // records whether any was.
    bool replaced = false;
    for (int output = 0; output < eeprom__output_sections::COUNT; ++output) {
        if (eeprom__remote_relay_links::Replace_OutputLink(*output_settings.Get(output), oldId, oldIp, newId, newIp))
            replaced = true;
    }
    if (eeprom__remote_relay_links::Replace_RingtoneRepeaterLink(*this, oldId, oldIp, newId, newIp))
        replaced = true;
    // Only entries 0 to FirstFreeIdx - 1 of each book are scanned.
    if (Replace_LurvaneBookReferences(Get_LurvaneSettings__OutdoorPanels_AddressBook(),
                                      Get_LurvaneSettings__OutdoorPanels_AddressBook_FirstFreeIdx(),
                                      LURVANE_OUTDOOR_PANELS_LAYOUT, oldId, oldIp, newId, newIp))
        replaced = true;
    if (Replace_LurvaneBookReferences(Get_LurvaneSettings__Outputs_AddressBook(),
                                      Get_LurvaneSettings__Outputs_AddressBook_FirstFreeIdx(), LURVANE_OUTPUTS_LAYOUT,
                                      oldId, oldIp, newId, newIp))
        replaced = true;
    if (Has_ActionEntries()) {
        for (int entry = 0; entry < ACTION_ENTRY_COUNT; ++entry) {
            // DeviceText turns the raw byte strings into QString before they are compared and
            // stored.
            if (GENLIB__ReplaceDeviceInActionEntry(oldId, oldIp, DeviceText(oldDescription), newId, newIp,
                                                   DeviceText(newDescription), Get_ActionEntry(entry)))
                replaced = true;
        }
    }
    return replaced;
}

bool Eeprom_IO_Module_Bilo::Replace_RemoteDeviceReferences_InActions(uint16_t deviceId, const unsigned char *ip,
                                                                     const char *description,
                                                                     const char *relay1Name, const char *relay2Name)
{
    if (!Has_ActionEntries())
        return false;
    bool replaced = false;
    for (int entry = 0; entry < ACTION_ENTRY_COUNT; ++entry) {
        if (GENLIB__ReplaceDeviceNameInActionEntry(deviceId, ip, DeviceText(description), DeviceText(relay1Name),
                                                   DeviceText(relay2Name), Get_ActionEntry(entry)))
            replaced = true;
    }
    return replaced;
}

eeprom__section_input_settings *Eeprom_IO_Module_Bilo::Get_InputSettings(int input) const
{
    return input_settings.Get(input);
}

eeprom__section_output_settings *Eeprom_IO_Module_Bilo::Get_OutputSettings(int output) const
{
    return output_settings.Get(output);
}

unsigned char *Eeprom_IO_Module_Bilo::Get_ActionEntry(int entry)
{
    // An out-of-range index logs and returns nullptr; the loops in this class stay within 0 to
    // ACTION_ENTRY_COUNT - 1.
    if (entry < 0 || entry >= ACTION_ENTRY_COUNT) {
        qDebug() << "ERROR IN Eeprom_IO_Module_Bilo::Get_ActionEntry" << entry;
        return nullptr;
    }
    // This points into the image itself, so writes through it change the stored entry directly.
    return eeprom_image + ACTION_ENTRY_ADDRESSES[entry];
}

bool Eeprom_IO_Module_Bilo::Has_ActionEntries() const
{
    unsigned char version[3];
    Get_BaseSettings__FirmwareVersion(version);
    // The version bytes go in reverse order, version[2] first, and are compared with 1, 2, 0.
    return GENLIB__IsFirmwareVersionAtLeast(version[2], version[1], version[0], 1, 2, 0, true);
}

bool Eeprom_IO_Module_Bilo::Replace_LurvaneBookReferences(unsigned char *book, uint16_t usedEntries,
                                                          const LurvaneBookLayout &layout, uint16_t oldId,
                                                          const unsigned char *oldIp, uint16_t newId,
                                                          const unsigned char *newIp)
{
    bool replaced = false;
    for (uint16_t index = 0; index < usedEntries; ++index) {
        // Example: in the outputs book, index 3 starts at byte 30, with its address at bytes 34 to
        // 37 and its ID at bytes 38 and 39.
        unsigned char *entry = book + uint32_t(index) * layout.entrySize;
        // Both the little-endian ID and the 4-byte address must match; an entry with the same ID
        // at another address is left as it is.
        if (qFromLittleEndian<quint16>(entry + layout.deviceIdOffset) != oldId
            || !eeprom__remote_relay_links::IsSameAddress(entry + layout.ipOffset, oldIp))
            continue;
        qToLittleEndian<quint16>(newId, entry + layout.deviceIdOffset);
        std::memcpy(entry + layout.ipOffset, newIp, 4);
        replaced = true;
    }
    return replaced;
}

QString Eeprom_IO_Module_Bilo::DeviceText(const char *text)
{
    // A null pointer becomes an empty text instead of being passed to QByteArray.
    return GENLIB__CodePageToText(QByteArray(text ? text : ""));
}
