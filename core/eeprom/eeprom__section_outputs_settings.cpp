#include "eeprom__section_outputs_settings.h"
#include "eeprom__contact_name.h"

eeprom__section_outputs_settings::eeprom__section_outputs_settings(unsigned char *image, uint32_t size,
                                                                   uint32_t base)
    : eeprom__base(image, size), base(base)
{
    Set_EepromImagePointer(image, size);
}

uint8_t eeprom__section_outputs_settings::Get_OutputsSettings__Relay1_Mode() const
{
    return Get_ByteOnEEPROM(base + Relay1_Mode);
}

uint8_t eeprom__section_outputs_settings::Get_OutputsSettings__Relay2_Mode() const
{
    return Get_ByteOnEEPROM(base + Relay2_Mode);
}

void eeprom__section_outputs_settings::Set_OutputsSettings__Relay1_Mode(uint8_t mode)
{
    Set_ByteOnEEPROM(base + Relay1_Mode, mode);
}

void eeprom__section_outputs_settings::Set_OutputsSettings__Relay2_Mode(uint8_t mode)
{
    Set_ByteOnEEPROM(base + Relay2_Mode, mode);
}

uint16_t eeprom__section_outputs_settings::Get_OutputsSettings__Relay1_ClosingTime() const
{
    return Get_WordOnEEPROM(base + Relay1_ClosingTime);
}

uint16_t eeprom__section_outputs_settings::Get_OutputsSettings__Relay2_ClosingTime() const
{
    return Get_WordOnEEPROM(base + Relay2_ClosingTime);
}

void eeprom__section_outputs_settings::Set_OutputsSettings__Relay1_ClosingTime(uint16_t time)
{
    Set_WordOnEEPROM(base + Relay1_ClosingTime, time);
}

void eeprom__section_outputs_settings::Set_OutputsSettings__Relay2_ClosingTime(uint16_t time)
{
    Set_WordOnEEPROM(base + Relay2_ClosingTime, time);
}

uint16_t eeprom__section_outputs_settings::Get_OutputsSettings__CloseCallingAfterRelayActivationTime() const
{
    return Get_WordOnEEPROM(base + CloseCallingTime);
}

void eeprom__section_outputs_settings::Set_OutputsSettings__CloseCallingAfterRelayActivationTime(uint16_t seconds)
{
    Set_WordOnEEPROM(base + CloseCallingTime, seconds);
}

QString eeprom__section_outputs_settings::Get_OutputsSettings__Relay1_Name() const
{
    return eeprom__contact_name::Read(*this, base + Relay1_Name);
}

QString eeprom__section_outputs_settings::Get_OutputsSettings__Relay2_Name() const
{
    return eeprom__contact_name::Read(*this, base + Relay2_Name);
}

void eeprom__section_outputs_settings::Get_OutputsSettings__Relay1_Name_Raw(unsigned char *buffer) const
{
    eeprom__contact_name::Read_Raw(*this, base + Relay1_Name, buffer);
}

void eeprom__section_outputs_settings::Get_OutputsSettings__Relay2_Name_Raw(unsigned char *buffer) const
{
    eeprom__contact_name::Read_Raw(*this, base + Relay2_Name, buffer);
}

void eeprom__section_outputs_settings::Set_OutputsSettings__Relay1_Name(const QString &name)
{
    eeprom__contact_name::Write(*this, base + Relay1_Name, name);
}

void eeprom__section_outputs_settings::Set_OutputsSettings__Relay2_Name(const QString &name)
{
    eeprom__contact_name::Write(*this, base + Relay2_Name, name);
}

bool eeprom__section_outputs_settings::Get_OutputsSettings__Relay1_IsRemotized() const
{
    return Get_ByteOnEEPROM(base + Relay1_IsRemotized) == 1;
}

bool eeprom__section_outputs_settings::Get_OutputsSettings__Relay2_IsRemotized() const
{
    return Get_ByteOnEEPROM(base + Relay2_IsRemotized) == 1;
}

void eeprom__section_outputs_settings::Set_OutputsSettings__Relay1_IsRemotized(bool remotized)
{
    Set_ByteOnEEPROM(base + Relay1_IsRemotized, remotized ? 1 : 0);
}

void eeprom__section_outputs_settings::Set_OutputsSettings__Relay2_IsRemotized(bool remotized)
{
    Set_ByteOnEEPROM(base + Relay2_IsRemotized, remotized ? 1 : 0);
}

uint16_t eeprom__section_outputs_settings::Get_OutputsSettings__Relay1_RemoteDeviceToTrigId() const
{
    return Get_WordOnEEPROM(base + Relay1_RemoteDeviceId);
}

uint16_t eeprom__section_outputs_settings::Get_OutputsSettings__Relay2_RemoteDeviceToTrigId() const
{
    return Get_WordOnEEPROM(base + Relay2_RemoteDeviceId);
}

void eeprom__section_outputs_settings::Set_OutputsSettings__Relay1_RemoteDeviceToTrigId(uint16_t deviceId)
{
    Set_WordOnEEPROM(base + Relay1_RemoteDeviceId, deviceId);
}

void eeprom__section_outputs_settings::Set_OutputsSettings__Relay2_RemoteDeviceToTrigId(uint16_t deviceId)
{
    Set_WordOnEEPROM(base + Relay2_RemoteDeviceId, deviceId);
}

void eeprom__section_outputs_settings::Get_OutputsSettings__Relay1_RemoteDeviceToTrigIp(unsigned char *ip) const
{
    Get_IpAddressOnEEPROM(base + Relay1_RemoteDeviceIp, ip);
}

void eeprom__section_outputs_settings::Get_OutputsSettings__Relay2_RemoteDeviceToTrigIp(unsigned char *ip) const
{
    Get_IpAddressOnEEPROM(base + Relay2_RemoteDeviceIp, ip);
}

void eeprom__section_outputs_settings::Set_OutputsSettings__Relay1_RemoteDeviceToTrigIp(const unsigned char *ip)
{
    Set_IpAddressOnEEPROM(base + Relay1_RemoteDeviceIp, ip);
}

void eeprom__section_outputs_settings::Set_OutputsSettings__Relay2_RemoteDeviceToTrigIp(const unsigned char *ip)
{
    Set_IpAddressOnEEPROM(base + Relay2_RemoteDeviceIp, ip);
}

QString eeprom__section_outputs_settings::Get_OutputsSettings__Relay1_RemoteDeviceToTrigIp_Str() const
{
    return Get_IpAddressOnEEPROM_Str(base + Relay1_RemoteDeviceIp);
}

QString eeprom__section_outputs_settings::Get_OutputsSettings__Relay2_RemoteDeviceToTrigIp_Str() const
{
    return Get_IpAddressOnEEPROM_Str(base + Relay2_RemoteDeviceIp);
}

uint8_t eeprom__section_outputs_settings::Get_OutputsSettings__Relay1_RemoteDeviceToTrigRelayId() const
{
    return Get_ByteOnEEPROM(base + Relay1_RemoteRelayId);
}

uint8_t eeprom__section_outputs_settings::Get_OutputsSettings__Relay2_RemoteDeviceToTrigRelayId() const
{
    return Get_ByteOnEEPROM(base + Relay2_RemoteRelayId);
}

void eeprom__section_outputs_settings::Set_OutputsSettings__Relay1_RemoteDeviceToTrigRelayId(uint8_t relayId)
{
    Set_ByteOnEEPROM(base + Relay1_RemoteRelayId, relayId);
}

void eeprom__section_outputs_settings::Set_OutputsSettings__Relay2_RemoteDeviceToTrigRelayId(uint8_t relayId)
{
    Set_ByteOnEEPROM(base + Relay2_RemoteRelayId, relayId);
}

uint8_t eeprom__section_outputs_settings::Get_OutputsSettings__Relay1_RingToneRepeaterModeNumberOfPulses() const
{
    return Get_ByteOnEEPROM(base + Relay1_Pulses);
}

uint8_t eeprom__section_outputs_settings::Get_OutputsSettings__Relay2_RingToneRepeaterModeNumberOfPulses() const
{
    return Get_ByteOnEEPROM(base + Relay2_Pulses);
}

void eeprom__section_outputs_settings::Set_OutputsSettings__Relay1_RingToneRepeaterModeNumberOfPulses(uint8_t pulses)
{
    Set_ByteOnEEPROM(base + Relay1_Pulses, pulses);
}

void eeprom__section_outputs_settings::Set_OutputsSettings__Relay2_RingToneRepeaterModeNumberOfPulses(uint8_t pulses)
{
    Set_ByteOnEEPROM(base + Relay2_Pulses, pulses);
}
