/*
 * Stores the ringtone repeater's mode, output ID, device ID and device IP address at fixed offsets
 * from the section's base. Each value goes through the eeprom__base helper that matches its width:
 * byte, dword, word or IP address. The IP address can be moved as raw bytes through a caller's
 * buffer or as text, and both forms use the same offset.
 */
#include "eeprom__section_ringtone_repeater_settings.h"

// The virtual base is initialized by the most derived class, so the explicit
// Set_EepromImagePointer call makes sure this section sees the image.
eeprom__section_ringtone_repeater_settings::eeprom__section_ringtone_repeater_settings(unsigned char *image,
                                                                                       uint32_t size, uint32_t base)
    : eeprom__base(image, size), base(base)
{
    Set_EepromImagePointer(image, size);
}

uint8_t eeprom__section_ringtone_repeater_settings::Get_RingtoneRepeaterSettings__Mode() const
{
    // Returns the raw byte, so a value outside the Mode enum, such as 0, comes through unchanged.
    // The setter also writes any byte without checking it.
    return Get_ByteOnEEPROM(base + OFFSET_MODE);
}

void eeprom__section_ringtone_repeater_settings::Set_RingtoneRepeaterSettings__Mode(uint8_t mode)
{
    Set_ByteOnEEPROM(base + OFFSET_MODE, mode);
}

uint32_t eeprom__section_ringtone_repeater_settings::Get_RingtoneRepeaterSettings__OutputId() const
{
    return Get_DwordOnEEPROM(base + OFFSET_OUTPUT_ID);
}

void eeprom__section_ringtone_repeater_settings::Set_RingtoneRepeaterSettings__OutputId(uint32_t outputId)
{
    Set_DwordOnEEPROM(base + OFFSET_OUTPUT_ID, outputId);
}

uint16_t eeprom__section_ringtone_repeater_settings::Get_RingtoneRepeaterSettings__DeviceId() const
{
    // A two-byte value at 0x10, though its slot runs on to the IP address at 0x18.
    return Get_WordOnEEPROM(base + OFFSET_DEVICE_ID);
}

void eeprom__section_ringtone_repeater_settings::Set_RingtoneRepeaterSettings__DeviceId(uint16_t deviceId)
{
    Set_WordOnEEPROM(base + OFFSET_DEVICE_ID, deviceId);
}

void eeprom__section_ringtone_repeater_settings::Get_RingtoneRepeaterSettings__DeviceIpAddress(unsigned char *ip) const
{
    Get_IpAddressOnEEPROM(base + OFFSET_DEVICE_IP, ip);
}

void eeprom__section_ringtone_repeater_settings::Set_RingtoneRepeaterSettings__DeviceIpAddress(const unsigned char *ip)
{
    Set_IpAddressOnEEPROM(base + OFFSET_DEVICE_IP, ip);
}

QString eeprom__section_ringtone_repeater_settings::Get_RingtoneRepeaterSettings__DeviceIpAddress_Str() const
{
    return Get_IpAddressOnEEPROM_Str(base + OFFSET_DEVICE_IP);
}

void eeprom__section_ringtone_repeater_settings::Set_RingtoneRepeaterSettings__DeviceIpAddress_Str(const QString &text)
{
    // The text and byte forms share offset 0x18, so writing one changes what the other reads.
    Set_IpAddressOnEEPROM_Str(base + OFFSET_DEVICE_IP, text);
}
