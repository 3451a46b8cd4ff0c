#include "eeprom__section_rfid_reader_settings.h"

eeprom__section_rfid_reader_settings::eeprom__section_rfid_reader_settings(unsigned char *image, uint32_t size,
                                                                           uint32_t base)
    : eeprom__base(image, size), base(base)
{
    Set_EepromImagePointer(image, size);
}

bool eeprom__section_rfid_reader_settings::Get_RfidReaderSettings__Enabled() const
{
    return Get_ByteOnEEPROM(base + Enabled) != 0;
}

void eeprom__section_rfid_reader_settings::Set_RfidReaderSettings__Enabled(bool enabled)
{
    Set_ByteOnEEPROM(base + Enabled, enabled ? 1 : 0);
}

uint8_t eeprom__section_rfid_reader_settings::Get_RfidReaderSettings__NumberOfBytesPerKey() const
{
    return Get_ByteOnEEPROM(base + BytesPerKey);
}

void eeprom__section_rfid_reader_settings::Set_RfidReaderSettings__NumberOfBytesPerKey(uint8_t bytes)
{
    Set_ByteOnEEPROM(base + BytesPerKey, bytes);
}
