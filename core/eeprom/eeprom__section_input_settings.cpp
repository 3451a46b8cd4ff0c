/*
 * Reads and writes one input's mode byte and name at fixed offsets from base in the shared EEPROM
 * image; the name is written through eeprom__contact_name.
 */
#include "eeprom__section_input_settings.h"
#include "eeprom__contact_name.h"

eeprom__section_input_settings::eeprom__section_input_settings(unsigned char *image, uint32_t size,
                                                               uint32_t base)
    : eeprom__base(image, size), base(base)
{
    Set_EepromImagePointer(image, size);
}

eeprom__section_input_settings::~eeprom__section_input_settings() = default;

uint8_t eeprom__section_input_settings::Get_InputSettings__Mode() const
{
    return Get_ByteOnEEPROM(base + OFFSET_MODE);
}

void eeprom__section_input_settings::Set_InputSettings__Mode(uint8_t mode)
{
    Set_ByteOnEEPROM(base + OFFSET_MODE, mode);
}

QString eeprom__section_input_settings::Get_InputSettings__Name() const
{
    return Get_StringOnEEPROM(base + OFFSET_NAME);
}

void eeprom__section_input_settings::Set_InputSettings__Name(const QString &name)
{
    // Writing passes this section and the absolute address to eeprom__contact_name::Write, while
    // reading uses Get_StringOnEEPROM directly.
    eeprom__contact_name::Write(*this, base + OFFSET_NAME, name);
}
