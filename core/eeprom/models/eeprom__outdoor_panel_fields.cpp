/*
 * Keeps the fields every door panel shares as static functions taking the model's eeprom__base
 * view, so any model can use them without inheriting. Call times are little-endian words at fixed
 * addresses, and the MQTT fields go through the base's IP, word and string accessors. The relay
 * rules walk a table of member-function pointers, one row per relay. The same removal and
 * replacement loops therefore serve both relays of an outputs section.
 */
#include "eeprom__outdoor_panel_fields.h"

#include "eeprom__base.h"
#include "eeprom__section_outputs_settings.h"
#include "genlib_ipaddress.h"

#include <cstring>

// Row 0 drives relay 1 and row 1 drives relay 2. Every pointer in a row must name the same relay,
// or a check on one relay would rewrite the other.
const eeprom__outdoor_panel_fields::RelayAccess eeprom__outdoor_panel_fields::Relays[2] = {
    { &eeprom__section_outputs_settings::Get_OutputsSettings__Relay1_IsRemotized,
      &eeprom__section_outputs_settings::Set_OutputsSettings__Relay1_IsRemotized,
      &eeprom__section_outputs_settings::Get_OutputsSettings__Relay1_RemoteDeviceToTrigId,
      &eeprom__section_outputs_settings::Set_OutputsSettings__Relay1_RemoteDeviceToTrigId,
      &eeprom__section_outputs_settings::Get_OutputsSettings__Relay1_RemoteDeviceToTrigIp,
      &eeprom__section_outputs_settings::Set_OutputsSettings__Relay1_RemoteDeviceToTrigIp,
      &eeprom__section_outputs_settings::Set_OutputsSettings__Relay1_RemoteDeviceToTrigRelayId },
    { &eeprom__section_outputs_settings::Get_OutputsSettings__Relay2_IsRemotized,
      &eeprom__section_outputs_settings::Set_OutputsSettings__Relay2_IsRemotized,
      &eeprom__section_outputs_settings::Get_OutputsSettings__Relay2_RemoteDeviceToTrigId,
      &eeprom__section_outputs_settings::Set_OutputsSettings__Relay2_RemoteDeviceToTrigId,
      &eeprom__section_outputs_settings::Get_OutputsSettings__Relay2_RemoteDeviceToTrigIp,
      &eeprom__section_outputs_settings::Set_OutputsSettings__Relay2_RemoteDeviceToTrigIp,
      &eeprom__section_outputs_settings::Set_OutputsSettings__Relay2_RemoteDeviceToTrigRelayId },
};

uint16_t eeprom__outdoor_panel_fields::GetLittleEndianWord(const eeprom__base &view, uint32_t address)
{
    // Built byte by byte, so the order does not depend on the host: 0x3C then 0x00 read as 60.
    return static_cast<uint16_t>(view.Get_ByteOnEEPROM(address) | (view.Get_ByteOnEEPROM(address + 1) << 8));
}

void eeprom__outdoor_panel_fields::SetLittleEndianWord(eeprom__base &view, uint32_t address, uint16_t value)
{
    view.Set_ByteOnEEPROM(address, static_cast<uint8_t>(value));
    // The high byte goes to the next address, so 300 is stored as 0x2C then 0x01.
    view.Set_ByteOnEEPROM(address + 1, static_cast<uint8_t>(value >> 8));
}

uint16_t eeprom__outdoor_panel_fields::Get_CallingMaxTime(const eeprom__base &view)
{
    return GetLittleEndianWord(view, ADDRESS_CALLING_MAX_TIME);
}

void eeprom__outdoor_panel_fields::Set_CallingMaxTime(eeprom__base &view, uint16_t seconds)
{
    SetLittleEndianWord(view, ADDRESS_CALLING_MAX_TIME, seconds);
}

uint16_t eeprom__outdoor_panel_fields::Get_RingingMaxTime(const eeprom__base &view)
{
    return GetLittleEndianWord(view, ADDRESS_RINGING_MAX_TIME);
}

void eeprom__outdoor_panel_fields::Set_RingingMaxTime(eeprom__base &view, uint16_t seconds)
{
    SetLittleEndianWord(view, ADDRESS_RINGING_MAX_TIME, seconds);
}

bool eeprom__outdoor_panel_fields::Get_MqttClientIsEnabled(const eeprom__base &view)
{
    // Any nonzero byte reads as enabled, while the setter only ever stores 0 or 1.
    return view.Get_ByteOnEEPROM(ADDRESS_MQTT_ENABLED) != 0;
}

void eeprom__outdoor_panel_fields::Set_MqttClientIsEnabled(eeprom__base &view, bool enabled)
{
    view.Set_ByteOnEEPROM(ADDRESS_MQTT_ENABLED, enabled ? 1 : 0);
}

QString eeprom__outdoor_panel_fields::Get_MqttBrokerIp(const eeprom__base &view)
{
    return view.Get_IpAddressOnEEPROM_Str(ADDRESS_MQTT_BROKER_IP);
}

void eeprom__outdoor_panel_fields::Set_MqttBrokerIp(eeprom__base &view, const QString &text)
{
    view.Set_IpAddressOnEEPROM_Str(ADDRESS_MQTT_BROKER_IP, text);
}

uint16_t eeprom__outdoor_panel_fields::Get_MqttBrokerListenPort(const eeprom__base &view)
{
    return view.Get_WordOnEEPROM(ADDRESS_MQTT_BROKER_PORT);
}

void eeprom__outdoor_panel_fields::Set_MqttBrokerListenPort(eeprom__base &view, const QString &text)
{
    // A failed parse gives 0, and the cast keeps the low 16 bits: "70000" stores 4464 and "-1"
    // stores 65535.
    view.Set_WordOnEEPROM(ADDRESS_MQTT_BROKER_PORT, static_cast<uint16_t>(text.toLongLong(nullptr, 10)));
}

QString eeprom__outdoor_panel_fields::Get_MqttTopic(const eeprom__base &view)
{
    return view.Get_StringOnEEPROM(ADDRESS_MQTT_TOPIC);
}

void eeprom__outdoor_panel_fields::Set_MqttTopic(eeprom__base &view, const QString &text)
{
    view.Set_StringOnEEPROM(ADDRESS_MQTT_TOPIC, text);
}

bool eeprom__outdoor_panel_fields::Read_FieldText(const eeprom__base &view, uint32_t address, uint32_t fieldSize,
                                                  QString *text)
{
    // A plain pass-through to the base's field reader, kept here so callers holding only this
    // class can read a field.
    return view.Get_FieldTextOnEEPROM(address, fieldSize, text);
}

bool eeprom__outdoor_panel_fields::Is_MqttBrokerUnreachable(const eeprom__base &view, bool mqttEnabled,
                                                            const QString &brokerIp, bool hasGateway)
{
    unsigned char device[4];
    unsigned char broker[4];
    unsigned char mask[4];
    // All three conversions run before the enabled check; their results are used only when the
    // client is enabled.
    GENLIB__IpAddressStringToBytes(view.Get_BaseSettings__IpAddress_Str(), device);
    GENLIB__IpAddressStringToBytes(brokerIp, broker);
    // A mask is no device address: it needs the mask conversion to keep its bytes.
    GENLIB__SubnetMaskStringToBytes(view.Get_BaseSettings__SubnetMask_Str(), mask);
    if (!mqttEnabled)
        return false;
    // A broker in the panel's own subnet is reached directly, so the gateway does not matter.
    if (GENLIB__AreIpAddressesInSameSubnet(device, broker, mask))
        return false;
    // Outside the subnet, the broker is unreachable only when no gateway is set.
    return !hasGateway;
}

bool eeprom__outdoor_panel_fields::Is_SameDevice(uint16_t oldId, const unsigned char *oldIp, uint16_t newId,
                                                 const unsigned char *newIp)
{
    // Both parts must match: a new ID at the same address, or the same ID at a new address, counts
    // as a different device. Each pointer must reach 4 bytes.
    return oldId == newId && std::memcmp(oldIp, newIp, 4) == 0;
}

void eeprom__outdoor_panel_fields::Remove_RelayReferences(eeprom__section_outputs_settings &outputs,
                                                          uint16_t deviceId)
{
    // The address written in place of the removed device's address.
    static const unsigned char noAddress[4] = { 0, 0, 0, 0 };
    for (const RelayAccess &relay : Relays) {
        if (!(outputs.*relay.isRemotized)() || (outputs.*relay.getId)() != deviceId)
            continue;
        (outputs.*relay.setRemotized)(false);
        (outputs.*relay.setId)(0);
        (outputs.*relay.setIp)(noAddress);
        (outputs.*relay.setRelayId)(1);
    }
}

bool eeprom__outdoor_panel_fields::Replace_RelayReferences(eeprom__section_outputs_settings &outputs,
                                                           uint16_t oldId, const unsigned char *oldIp,
                                                           uint16_t newId, const unsigned char *newIp)
{
    // Set by either relay, so a rewrite of relay 1 alone still returns true.
    bool changed = false;
    for (const RelayAccess &relay : Relays) {
        unsigned char ip[4];
        (outputs.*relay.getIp)(ip);
        // Unlike removal, this needs the remotized flag, the ID and the address to match. The
        // remote relay ID is kept, so the new device's relay with the same number is triggered.
        if (!(outputs.*relay.isRemotized)() || (outputs.*relay.getId)() != oldId || std::memcmp(ip, oldIp, 4) != 0)
            continue;
        (outputs.*relay.setId)(newId);
        (outputs.*relay.setIp)(newIp);
        changed = true;
    }
    return changed;
}
