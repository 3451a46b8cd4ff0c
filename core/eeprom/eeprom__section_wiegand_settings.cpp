/*
 * Reads and writes the Wiegand block that starts at base in a shared EEPROM image: an enable byte,
 * two 32-bit timings and three single-byte settings. Each accessor adds its fixed offset to base
 * and calls the eeprom__base byte or dword helpers. No range check is made on any value.
 */
#include "eeprom__section_wiegand_settings.h"

eeprom__section_wiegand_settings::eeprom__section_wiegand_settings(unsigned char *image, uint32_t size,
                                                                   uint32_t base)
    : eeprom__base(image, size), base(base)
{
    // Needed because eeprom__base is virtual: when a model class owns this section, that class's
    // initializer wins, so this call passes image and size to the shared base.
    Set_EepromImagePointer(image, size);
}

bool eeprom__section_wiegand_settings::Get_WiegandSettings__Enabled() const
{
    // Only the byte value 1 reads as enabled; 2 or 0xFF read as disabled even though they are
    // nonzero.
    return Get_ByteOnEEPROM(base + OFFSET_ENABLED) == 1;
}

void eeprom__section_wiegand_settings::Set_WiegandSettings__Enabled(bool enabled)
{
    Set_ByteOnEEPROM(base + OFFSET_ENABLED, enabled ? 1 : 0);
}

uint32_t eeprom__section_wiegand_settings::Get_WiegandSettings__PulseLength() const
{
    return Get_DwordOnEEPROM(base + OFFSET_PULSE_LENGTH);
}

void eeprom__section_wiegand_settings::Set_WiegandSettings__PulseLength(uint32_t microseconds)
{
    // Stored exactly as given; no unit conversion happens here.
    Set_DwordOnEEPROM(base + OFFSET_PULSE_LENGTH, microseconds);
}

uint32_t eeprom__section_wiegand_settings::Get_WiegandSettings__DistanceBetweenPulses() const
{
    return Get_DwordOnEEPROM(base + OFFSET_DISTANCE_BETWEEN_PULSES);
}

void eeprom__section_wiegand_settings::Set_WiegandSettings__DistanceBetweenPulses(uint32_t microseconds)
{
    Set_DwordOnEEPROM(base + OFFSET_DISTANCE_BETWEEN_PULSES, microseconds);
}

uint8_t eeprom__section_wiegand_settings::Get_WiegandSettings__BitsToSend() const
{
    return Get_ByteOnEEPROM(base + OFFSET_BITS_TO_SEND);
}

void eeprom__section_wiegand_settings::Set_WiegandSettings__BitsToSend(uint8_t code)
{
    Set_ByteOnEEPROM(base + OFFSET_BITS_TO_SEND, code);
}

uint8_t eeprom__section_wiegand_settings::Get_WiegandSettings__KeyLength() const
{
    return Get_ByteOnEEPROM(base + OFFSET_KEY_LENGTH);
}

void eeprom__section_wiegand_settings::Set_WiegandSettings__KeyLength(uint8_t code)
{
    Set_ByteOnEEPROM(base + OFFSET_KEY_LENGTH, code);
}

uint8_t eeprom__section_wiegand_settings::Get_WiegandSettings__LocalRelayToTrigID() const
{
    return Get_ByteOnEEPROM(base + OFFSET_LOCAL_RELAY_TO_TRIG);
}

void eeprom__section_wiegand_settings::Set_WiegandSettings__LocalRelayToTrigID(uint8_t relay)
{
    Set_ByteOnEEPROM(base + OFFSET_LOCAL_RELAY_TO_TRIG, relay);
}
