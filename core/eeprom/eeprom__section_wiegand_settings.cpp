#include "eeprom__section_wiegand_settings.h"

eeprom__section_wiegand_settings::eeprom__section_wiegand_settings(unsigned char *image, uint32_t size,
                                                                   uint32_t base)
    : eeprom__base(image, size), base(base)
{
    Set_EepromImagePointer(image, size);
}

bool eeprom__section_wiegand_settings::Get_WiegandSettings__Enabled() const
{
    return Get_ByteOnEEPROM(base + Enabled) == 1;
}

void eeprom__section_wiegand_settings::Set_WiegandSettings__Enabled(bool enabled)
{
    Set_ByteOnEEPROM(base + Enabled, enabled ? 1 : 0);
}

uint32_t eeprom__section_wiegand_settings::Get_WiegandSettings__PulseLength() const
{
    return Get_DwordOnEEPROM(base + PulseLength);
}

void eeprom__section_wiegand_settings::Set_WiegandSettings__PulseLength(uint32_t microseconds)
{
    Set_DwordOnEEPROM(base + PulseLength, microseconds);
}

uint32_t eeprom__section_wiegand_settings::Get_WiegandSettings__DistanceBetweenPulses() const
{
    return Get_DwordOnEEPROM(base + DistanceBetweenPulses);
}

void eeprom__section_wiegand_settings::Set_WiegandSettings__DistanceBetweenPulses(uint32_t microseconds)
{
    Set_DwordOnEEPROM(base + DistanceBetweenPulses, microseconds);
}

uint8_t eeprom__section_wiegand_settings::Get_WiegandSettings__BitsToSend() const
{
    return Get_ByteOnEEPROM(base + BitsToSend);
}

void eeprom__section_wiegand_settings::Set_WiegandSettings__BitsToSend(uint8_t code)
{
    Set_ByteOnEEPROM(base + BitsToSend, code);
}

uint8_t eeprom__section_wiegand_settings::Get_WiegandSettings__KeyLength() const
{
    return Get_ByteOnEEPROM(base + KeyLength);
}

void eeprom__section_wiegand_settings::Set_WiegandSettings__KeyLength(uint8_t code)
{
    Set_ByteOnEEPROM(base + KeyLength, code);
}

uint8_t eeprom__section_wiegand_settings::Get_WiegandSettings__LocalRelayToTrigID() const
{
    return Get_ByteOnEEPROM(base + LocalRelayToTrig);
}

void eeprom__section_wiegand_settings::Set_WiegandSettings__LocalRelayToTrigID(uint8_t relay)
{
    Set_ByteOnEEPROM(base + LocalRelayToTrig, relay);
}
