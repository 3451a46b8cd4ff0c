/*
 * Reads and writes the settings of a door panel's two relays. Each relay has a mode, closing time,
 * name, ring-tone pulse count and remote trigger (flag, device ID, IP and relay ID), and both
 * share one close-calling delay. Every accessor works at a fixed offset from base in the shared
 * EEPROM image. The Relay1 and Relay2 methods differ only in the offset constant they use. Numbers
 * have no range checks, and names go through eeprom__contact_name with this object and an absolute
 * address.
 */
#include "eeprom__section_outputs_settings.h"
#include "eeprom__contact_name.h"

eeprom__section_outputs_settings::eeprom__section_outputs_settings(unsigned char *image, uint32_t size,
                                                                   uint32_t base)
    : eeprom__base(image, size), base(base)
{
    // The virtual base's initializer is skipped when a larger class builds it, so the image is set
    // here as well.
    Set_EepromImagePointer(image, size);
}

uint8_t eeprom__section_outputs_settings::Get_OutputsSettings__Relay1_Mode() const
{
    // The modes are one byte each, at 0x62 and 0x63; any value is accepted in both directions.
    return Get_ByteOnEEPROM(base + OFFSET_RELAY1_MODE);
}

uint8_t eeprom__section_outputs_settings::Get_OutputsSettings__Relay2_Mode() const
{
    return Get_ByteOnEEPROM(base + OFFSET_RELAY2_MODE);
}

void eeprom__section_outputs_settings::Set_OutputsSettings__Relay1_Mode(uint8_t mode)
{
    Set_ByteOnEEPROM(base + OFFSET_RELAY1_MODE, mode);
}

void eeprom__section_outputs_settings::Set_OutputsSettings__Relay2_Mode(uint8_t mode)
{
    Set_ByteOnEEPROM(base + OFFSET_RELAY2_MODE, mode);
}

uint16_t eeprom__section_outputs_settings::Get_OutputsSettings__Relay1_ClosingTime() const
{
    // Relay 1's closing time is a word at 0x51 to 0x52 and relay 2's is at 0x60 to 0x61, so the
    // two are not adjacent the way the modes are.
    return Get_WordOnEEPROM(base + OFFSET_RELAY1_CLOSING_TIME);
}

uint16_t eeprom__section_outputs_settings::Get_OutputsSettings__Relay2_ClosingTime() const
{
    return Get_WordOnEEPROM(base + OFFSET_RELAY2_CLOSING_TIME);
}

void eeprom__section_outputs_settings::Set_OutputsSettings__Relay1_ClosingTime(uint16_t time)
{
    Set_WordOnEEPROM(base + OFFSET_RELAY1_CLOSING_TIME, time);
}

void eeprom__section_outputs_settings::Set_OutputsSettings__Relay2_ClosingTime(uint16_t time)
{
    Set_WordOnEEPROM(base + OFFSET_RELAY2_CLOSING_TIME, time);
}

uint16_t eeprom__section_outputs_settings::Get_OutputsSettings__CloseCallingAfterRelayActivationTime() const
{
    // One value serves both relays; this section has no per-relay close-calling time.
    return Get_WordOnEEPROM(base + OFFSET_CLOSE_CALLING_TIME);
}

void eeprom__section_outputs_settings::Set_OutputsSettings__CloseCallingAfterRelayActivationTime(uint16_t seconds)
{
    Set_WordOnEEPROM(base + OFFSET_CLOSE_CALLING_TIME, seconds);
}

QString eeprom__section_outputs_settings::Get_OutputsSettings__Relay1_Name() const
{
    // The two names lie 0x30 (48) bytes apart, at base + 0xD0 and base + 0x100.
    return eeprom__contact_name::Read(*this, base + OFFSET_RELAY1_NAME);
}

QString eeprom__section_outputs_settings::Get_OutputsSettings__Relay2_Name() const
{
    return eeprom__contact_name::Read(*this, base + OFFSET_RELAY2_NAME);
}

void eeprom__section_outputs_settings::Get_OutputsSettings__Relay1_Name_Raw(unsigned char *buffer) const
{
    // buffer must hold as many bytes as eeprom__contact_name reads raw; this class does not check
    // its size.
    eeprom__contact_name::Read_Raw(*this, base + OFFSET_RELAY1_NAME, buffer);
}

void eeprom__section_outputs_settings::Get_OutputsSettings__Relay2_Name_Raw(unsigned char *buffer) const
{
    eeprom__contact_name::Read_Raw(*this, base + OFFSET_RELAY2_NAME, buffer);
}

void eeprom__section_outputs_settings::Set_OutputsSettings__Relay1_Name(const QString &name)
{
    eeprom__contact_name::Write(*this, base + OFFSET_RELAY1_NAME, name);
}

void eeprom__section_outputs_settings::Set_OutputsSettings__Relay2_Name(const QString &name)
{
    eeprom__contact_name::Write(*this, base + OFFSET_RELAY2_NAME, name);
}

bool eeprom__section_outputs_settings::Get_OutputsSettings__Relay1_IsRemotized() const
{
    // Only a stored 1 reads as remotized; 0xFF, for example, reads false.
    return Get_ByteOnEEPROM(base + OFFSET_RELAY1_IS_REMOTIZED) == 1;
}

bool eeprom__section_outputs_settings::Get_OutputsSettings__Relay2_IsRemotized() const
{
    return Get_ByteOnEEPROM(base + OFFSET_RELAY2_IS_REMOTIZED) == 1;
}

void eeprom__section_outputs_settings::Set_OutputsSettings__Relay1_IsRemotized(bool remotized)
{
    // Writing only 1 or 0 keeps the flag in the one form the getters accept as true or false.
    Set_ByteOnEEPROM(base + OFFSET_RELAY1_IS_REMOTIZED, remotized ? 1 : 0);
}

void eeprom__section_outputs_settings::Set_OutputsSettings__Relay2_IsRemotized(bool remotized)
{
    Set_ByteOnEEPROM(base + OFFSET_RELAY2_IS_REMOTIZED, remotized ? 1 : 0);
}

uint16_t eeprom__section_outputs_settings::Get_OutputsSettings__Relay1_RemoteDeviceToTrigId() const
{
    return Get_WordOnEEPROM(base + OFFSET_RELAY1_REMOTE_DEVICE_ID);
}

uint16_t eeprom__section_outputs_settings::Get_OutputsSettings__Relay2_RemoteDeviceToTrigId() const
{
    return Get_WordOnEEPROM(base + OFFSET_RELAY2_REMOTE_DEVICE_ID);
}

void eeprom__section_outputs_settings::Set_OutputsSettings__Relay1_RemoteDeviceToTrigId(uint16_t deviceId)
{
    // Relay 1's remote target is packed as ID at 0x02, IP at 0x04 to 0x07 and relay ID at 0x08.
    // Relay 2's follows the same pattern at 0x0A, 0x0C and 0x10.
    Set_WordOnEEPROM(base + OFFSET_RELAY1_REMOTE_DEVICE_ID, deviceId);
}

void eeprom__section_outputs_settings::Set_OutputsSettings__Relay2_RemoteDeviceToTrigId(uint16_t deviceId)
{
    Set_WordOnEEPROM(base + OFFSET_RELAY2_REMOTE_DEVICE_ID, deviceId);
}

void eeprom__section_outputs_settings::Get_OutputsSettings__Relay1_RemoteDeviceToTrigIp(unsigned char *ip) const
{
    // ip must have room for the 4 IP bytes.
    Get_IpAddressOnEEPROM(base + OFFSET_RELAY1_REMOTE_DEVICE_IP, ip);
}

void eeprom__section_outputs_settings::Get_OutputsSettings__Relay2_RemoteDeviceToTrigIp(unsigned char *ip) const
{
    Get_IpAddressOnEEPROM(base + OFFSET_RELAY2_REMOTE_DEVICE_IP, ip);
}

void eeprom__section_outputs_settings::Set_OutputsSettings__Relay1_RemoteDeviceToTrigIp(const unsigned char *ip)
{
    Set_IpAddressOnEEPROM(base + OFFSET_RELAY1_REMOTE_DEVICE_IP, ip);
}

void eeprom__section_outputs_settings::Set_OutputsSettings__Relay2_RemoteDeviceToTrigIp(const unsigned char *ip)
{
    Set_IpAddressOnEEPROM(base + OFFSET_RELAY2_REMOTE_DEVICE_IP, ip);
}

QString eeprom__section_outputs_settings::Get_OutputsSettings__Relay1_RemoteDeviceToTrigIp_Str() const
{
    // Text form of the same 4 bytes; there is no text setter, so writes go through the byte form.
    return Get_IpAddressOnEEPROM_Str(base + OFFSET_RELAY1_REMOTE_DEVICE_IP);
}

QString eeprom__section_outputs_settings::Get_OutputsSettings__Relay2_RemoteDeviceToTrigIp_Str() const
{
    return Get_IpAddressOnEEPROM_Str(base + OFFSET_RELAY2_REMOTE_DEVICE_IP);
}

uint8_t eeprom__section_outputs_settings::Get_OutputsSettings__Relay1_RemoteDeviceToTrigRelayId() const
{
    // This is a single byte, so a remote relay ID above 255 cannot be stored here. The
    // single-output section stores the same ID in 32 bits.
    return Get_ByteOnEEPROM(base + OFFSET_RELAY1_REMOTE_RELAY_ID);
}

uint8_t eeprom__section_outputs_settings::Get_OutputsSettings__Relay2_RemoteDeviceToTrigRelayId() const
{
    return Get_ByteOnEEPROM(base + OFFSET_RELAY2_REMOTE_RELAY_ID);
}

void eeprom__section_outputs_settings::Set_OutputsSettings__Relay1_RemoteDeviceToTrigRelayId(uint8_t relayId)
{
    // relayId is stored as given, without checking it against anything.
    Set_ByteOnEEPROM(base + OFFSET_RELAY1_REMOTE_RELAY_ID, relayId);
}

void eeprom__section_outputs_settings::Set_OutputsSettings__Relay2_RemoteDeviceToTrigRelayId(uint8_t relayId)
{
    Set_ByteOnEEPROM(base + OFFSET_RELAY2_REMOTE_RELAY_ID, relayId);
}

uint8_t eeprom__section_outputs_settings::Get_OutputsSettings__Relay1_RingToneRepeaterModeNumberOfPulses() const
{
    // One byte per relay, at 0x12 and 0x13. Counts therefore run from 0 to 255, narrower than the
    // 16-bit count of the single-output section.
    return Get_ByteOnEEPROM(base + OFFSET_RELAY1_PULSES);
}

uint8_t eeprom__section_outputs_settings::Get_OutputsSettings__Relay2_RingToneRepeaterModeNumberOfPulses() const
{
    return Get_ByteOnEEPROM(base + OFFSET_RELAY2_PULSES);
}

void eeprom__section_outputs_settings::Set_OutputsSettings__Relay1_RingToneRepeaterModeNumberOfPulses(uint8_t pulses)
{
    Set_ByteOnEEPROM(base + OFFSET_RELAY1_PULSES, pulses);
}

void eeprom__section_outputs_settings::Set_OutputsSettings__Relay2_RingToneRepeaterModeNumberOfPulses(uint8_t pulses)
{
    Set_ByteOnEEPROM(base + OFFSET_RELAY2_PULSES, pulses);
}
