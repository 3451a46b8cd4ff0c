/*
 * Reads and writes the RFID reader's two settings as single bytes at fixed offsets from the
 * section's base.
 */
#include "eeprom__section_rfid_reader_settings.h"

// eeprom__base is a virtual base, so this initializer only takes effect when this class is the
// most derived one. The call below points the shared base at the image in every case.
eeprom__section_rfid_reader_settings::eeprom__section_rfid_reader_settings(unsigned char *image, uint32_t size,
                                                                           uint32_t base)
    : eeprom__base(image, size), base(base)
{
    Set_EepromImagePointer(image, size);
}

bool eeprom__section_rfid_reader_settings::Get_RfidReaderSettings__Enabled() const
{
    // Any nonzero byte counts as enabled; the setter only ever writes 1 or 0.
    return Get_ByteOnEEPROM(base + OFFSET_ENABLED) != 0;
}

void eeprom__section_rfid_reader_settings::Set_RfidReaderSettings__Enabled(bool enabled)
{
    Set_ByteOnEEPROM(base + OFFSET_ENABLED, enabled ? 1 : 0);
}

uint8_t eeprom__section_rfid_reader_settings::Get_RfidReaderSettings__NumberOfBytesPerKey() const
{
    return Get_ByteOnEEPROM(base + OFFSET_BYTES_PER_KEY);
}

void eeprom__section_rfid_reader_settings::Set_RfidReaderSettings__NumberOfBytesPerKey(uint8_t bytes)
{
    Set_ByteOnEEPROM(base + OFFSET_BYTES_PER_KEY, bytes);
}
