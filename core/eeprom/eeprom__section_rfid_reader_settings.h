/*
 * Declares the reader's enable flag and key length, stored as one byte each at the start of the
 * section.
 */
#ifndef EEPROM__SECTION_RFID_READER_SETTINGS_H
#define EEPROM__SECTION_RFID_READER_SETTINGS_H

#include "eeprom__base.h"

// Built-in RFID reader of a door panel.
class eeprom__section_rfid_reader_settings : protected virtual eeprom__base
{
public:
    eeprom__section_rfid_reader_settings(unsigned char *image, uint32_t size, uint32_t base);

    bool Get_RfidReaderSettings__Enabled() const;
    void Set_RfidReaderSettings__Enabled(bool enabled);

    uint8_t Get_RfidReaderSettings__NumberOfBytesPerKey() const;
    void Set_RfidReaderSettings__NumberOfBytesPerKey(uint8_t bytes);

private:
    // The flag is the section's first byte and the key length is the byte after it.
    static constexpr uint32_t OFFSET_ENABLED = 0x00;
    static constexpr uint32_t OFFSET_BYTES_PER_KEY = 0x01;

    // Start of the section in the image, added to each offset.
    uint32_t base;
};

#endif
