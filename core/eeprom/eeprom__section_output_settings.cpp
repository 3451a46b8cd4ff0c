/*
 * Reads and writes the settings of one relay output: mode, closing time, pulse count,
 * close-calling delay, name and remote trigger target. Each sits at a fixed offset from base in
 * the shared EEPROM image. Plain numbers go through the base class byte, word and dword helpers
 * with no range checks. The name is handed to eeprom__contact_name together with this object and
 * an absolute address. The remote trigger is a remotized flag plus a device ID, its IP and a
 * 32-bit relay ID.
 */
#include "eeprom__section_output_settings.h"
#include "eeprom__contact_name.h"

eeprom__section_output_settings::eeprom__section_output_settings(unsigned char *image, uint32_t size,
                                                                 uint32_t base)
    : eeprom__base(image, size), base(base)
{
    // The virtual base's initializer is ignored when a larger class builds this one, so the image
    // is set explicitly here too.
    Set_EepromImagePointer(image, size);
}

uint8_t eeprom__section_output_settings::Get_OutputSettings__Mode() const
{
    return Get_ByteOnEEPROM(base + OFFSET_MODE);
}

void eeprom__section_output_settings::Set_OutputSettings__Mode(uint8_t mode)
{
    // Any byte is accepted; this class does no range check on the mode.
    Set_ByteOnEEPROM(base + OFFSET_MODE, mode);
}

uint16_t eeprom__section_output_settings::Get_OutputSettings__ClosingTime() const
{
    return Get_WordOnEEPROM(base + OFFSET_CLOSING_TIME);
}

void eeprom__section_output_settings::Set_OutputSettings__ClosingTime(uint16_t time)
{
    Set_WordOnEEPROM(base + OFFSET_CLOSING_TIME, time);
}

uint16_t eeprom__section_output_settings::Get_OutputSettings__RingToneRepeaterModeNumberOfPulses() const
{
    return Get_WordOnEEPROM(base + OFFSET_PULSES);
}

void eeprom__section_output_settings::Set_OutputSettings__RingToneRepeaterModeNumberOfPulses(uint16_t pulses)
{
    Set_WordOnEEPROM(base + OFFSET_PULSES, pulses);
}

uint16_t eeprom__section_output_settings::Get_OutputSettings__CloseCallingAfterRelayActivationTime() const
{
    return Get_WordOnEEPROM(base + OFFSET_CLOSE_CALLING_TIME);
}

void eeprom__section_output_settings::Set_OutputSettings__CloseCallingAfterRelayActivationTime(uint16_t seconds)
{
    Set_WordOnEEPROM(base + OFFSET_CLOSE_CALLING_TIME, seconds);
}

QString eeprom__section_output_settings::Get_OutputSettings__Name() const
{
    // eeprom__contact_name gets this object and the absolute address base + 0x06, so the name is
    // read from the same image as the other fields.
    return eeprom__contact_name::Read(*this, base + OFFSET_NAME);
}

void eeprom__section_output_settings::Get_OutputSettings__Name_Raw(unsigned char *buffer) const
{
    // buffer must hold as many raw name bytes as eeprom__contact_name writes; this class does not
    // check its size.
    eeprom__contact_name::Read_Raw(*this, base + OFFSET_NAME, buffer);
}

void eeprom__section_output_settings::Set_OutputSettings__Name(const QString &name)
{
    eeprom__contact_name::Write(*this, base + OFFSET_NAME, name);
}

bool eeprom__section_output_settings::Get_OutputSettings__IsRemotized() const
{
    // Only a byte equal to 1 reads as remotized; 0, 0xFF and every other value read as false.
    return Get_ByteOnEEPROM(base + OFFSET_IS_REMOTIZED) == 1;
}

void eeprom__section_output_settings::Set_OutputSettings__IsRemotized(bool remotized)
{
    // Writes only 0 or 1, matching the strict check in the getter.
    Set_ByteOnEEPROM(base + OFFSET_IS_REMOTIZED, remotized ? 1 : 0);
}

uint16_t eeprom__section_output_settings::Get_OutputSettings__RemoteDeviceToTrigId() const
{
    return Get_WordOnEEPROM(base + OFFSET_REMOTE_DEVICE_ID);
}

void eeprom__section_output_settings::Set_OutputSettings__RemoteDeviceToTrigId(uint16_t deviceId)
{
    Set_WordOnEEPROM(base + OFFSET_REMOTE_DEVICE_ID, deviceId);
}

void eeprom__section_output_settings::Get_OutputSettings__RemoteDeviceToTrigIp(unsigned char *ip) const
{
    Get_IpAddressOnEEPROM(base + OFFSET_REMOTE_DEVICE_IP, ip);
}

void eeprom__section_output_settings::Set_OutputSettings__RemoteDeviceToTrigIp(const unsigned char *ip)
{
    Set_IpAddressOnEEPROM(base + OFFSET_REMOTE_DEVICE_IP, ip);
}

QString eeprom__section_output_settings::Get_OutputSettings__RemoteDeviceToTrigIp_Str() const
{
    // Text form of the same 4 bytes as the byte-array getter; there is no text setter, so writes
    // go through the byte form.
    return Get_IpAddressOnEEPROM_Str(base + OFFSET_REMOTE_DEVICE_IP);
}

uint32_t eeprom__section_output_settings::Get_OutputSettings__RemoteDeviceToTrigRelayId() const
{
    // A full 32-bit value here, unlike the one-byte remote relay IDs of the two-relay section.
    return Get_DwordOnEEPROM(base + OFFSET_REMOTE_RELAY_ID);
}

void eeprom__section_output_settings::Set_OutputSettings__RemoteDeviceToTrigRelayId(uint32_t relayId)
{
    Set_DwordOnEEPROM(base + OFFSET_REMOTE_RELAY_ID, relayId);
}
