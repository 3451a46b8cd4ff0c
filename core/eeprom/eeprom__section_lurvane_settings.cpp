/*
 * Keeps two fixed-capacity address books inside the EEPROM image. Each is described by a Book
 * giving its start, entry size, capacity, where an entry keeps its 16-bit device ID and its IP,
 * and the messages to log. Entries are packed from index 0: a put fills the first free slot, and a
 * removal shifts later entries down and zeroes the last. FirstFreeIdx therefore also counts the
 * used entries. Multi-byte values are stored little-endian, one byte at a time, through
 * Get_ByteOnEEPROM and Set_ByteOnEEPROM.
 */
#include "eeprom__section_lurvane_settings.h"
#include <QDebug>

const eeprom__section_lurvane_settings::Book eeprom__section_lurvane_settings::OUTDOOR_PANELS_BOOK = {
    0x000, 8, OUTDOOR_PANELS_CAPACITY, 0, 2,
    "ERROR IN eeprom__section_lurvane_settings::Set_LurvaneSettings__Put_ElementInOutdoorPanels_AddressBook",
    "ERROR IN eeprom__section_lurvane_settings::Set_LurvaneSettings__Remove_ElementFromOutdoorPanels_AddressBook"};

const eeprom__section_lurvane_settings::Book eeprom__section_lurvane_settings::OUTPUTS_BOOK = {
    0x140, 10, OUTPUTS_CAPACITY, 8, 4,
    "ERROR IN eeprom__section_lurvane_settings::Set_LurvaneSettings__Put_ElementInOutputs_AddressBook",
    "ERROR IN eeprom__section_lurvane_settings::Set_LurvaneSettings__Remove_ElementFromOutputs_AddressBook"};

eeprom__section_lurvane_settings::eeprom__section_lurvane_settings(unsigned char *image, uint32_t size,
                                                                   uint32_t base)
    : eeprom__base(image, size), base(base)
{
    Set_EepromImagePointer(image, size);
}

unsigned char *eeprom__section_lurvane_settings::Get_LurvaneSettings__OutdoorPanels_AddressBook() const
{
    // Raw pointer into the image for callers that read entries directly. It is not checked for
    // null and stays valid only as long as the image does.
    return Get_EepromImagePointer() + base + OUTDOOR_PANELS_BOOK.start;
}

unsigned char *eeprom__section_lurvane_settings::Get_LurvaneSettings__Outputs_AddressBook() const
{
    return Get_EepromImagePointer() + base + OUTPUTS_BOOK.start;
}

uint16_t eeprom__section_lurvane_settings::Get_LurvaneSettings__OutdoorPanels_AddressBook_FirstFreeIdx() const
{
    return FirstFreeIdx(OUTDOOR_PANELS_BOOK);
}

uint16_t eeprom__section_lurvane_settings::Get_LurvaneSettings__Outputs_AddressBook_FirstFreeIdx() const
{
    return FirstFreeIdx(OUTPUTS_BOOK);
}

void eeprom__section_lurvane_settings::Set_LurvaneSettings__Put_ElementInOutdoorPanels_AddressBook(
    uint16_t deviceId, const unsigned char *ip)
{
    uint32_t entry = 0;
    // entry is filled only when there is room; this book stores nothing beyond ID and IP.
    PutEntry(OUTDOOR_PANELS_BOOK, deviceId, ip, &entry);
}

void eeprom__section_lurvane_settings::Set_LurvaneSettings__Put_ElementInOutputs_AddressBook(
    uint16_t deviceId, const unsigned char *ip, uint32_t outputNumber)
{
    uint32_t entry = 0;
    // The output number is written only after a successful put, as four little-endian bytes at
    // OFFSET_OUTPUT_NUMBER inside the new entry.
    if (PutEntry(OUTPUTS_BOOK, deviceId, ip, &entry))
        Set_LittleEndian(entry + OFFSET_OUTPUT_NUMBER, outputNumber, 4);
}

void eeprom__section_lurvane_settings::Set_LurvaneSettings__Remove_ElementFromOutdoorPanels_AddressBook(uint16_t index)
{
    RemoveEntry(OUTDOOR_PANELS_BOOK, index);
}

void eeprom__section_lurvane_settings::Set_LurvaneSettings__Remove_ElementFromOutputs_AddressBook(uint16_t index)
{
    RemoveEntry(OUTPUTS_BOOK, index);
}

void eeprom__section_lurvane_settings::Set_LurvaneSettings__Remove_DeviceFromOutdoorPanels_AddressBook(uint16_t deviceId)
{
    RemoveDevice(OUTDOOR_PANELS_BOOK, deviceId);
}

void eeprom__section_lurvane_settings::Set_LurvaneSettings__Remove_DeviceFromOutputs_AddressBook(uint16_t deviceId)
{
    RemoveDevice(OUTPUTS_BOOK, deviceId);
}

void eeprom__section_lurvane_settings::Set_LurvaneSettings__Clear_OutdoorPanels_AddressBook()
{
    ClearBook(OUTDOOR_PANELS_BOOK);
}

void eeprom__section_lurvane_settings::Set_LurvaneSettings__Clear_Outputs_AddressBook()
{
    ClearBook(OUTPUTS_BOOK);
}

uint32_t eeprom__section_lurvane_settings::EntryAddress(const Book &book, uint16_t index) const
{
    // Absolute address of an entry; e.g. with start 0x140 and 10-byte entries, index 3 is at base
    // + 0x140 + 30.
    return base + book.start + uint32_t(index) * book.entrySize;
}

uint16_t eeprom__section_lurvane_settings::EntryDeviceId(const Book &book, uint16_t index) const
{
    return uint16_t(Get_LittleEndian(EntryAddress(book, index) + book.deviceIdOffset, 2));
}

bool eeprom__section_lurvane_settings::IsEntryFree(const Book &book, uint16_t index) const
{
    unsigned char ip[4];
    Get_IpAddressOnEEPROM(EntryAddress(book, index) + book.ipOffset, ip);
    return EntryDeviceId(book, index) == 0 && ip[0] == 0 && ip[1] == 0 && ip[2] == 0 && ip[3] == 0;
}

uint16_t eeprom__section_lurvane_settings::FirstFreeIdx(const Book &book) const
{
    for (uint16_t index = 0; index < book.capacity; ++index) {
        if (IsEntryFree(book, index))
            return index;
    }
    // Returning capacity means the book is full. Entries after the first free one are never
    // counted as used.
    return book.capacity;
}

bool eeprom__section_lurvane_settings::PutEntry(const Book &book, uint16_t deviceId, const unsigned char *ip,
                                                uint32_t *entry)
{
    const uint16_t index = FirstFreeIdx(book);
    if (index >= book.capacity) {
        // A full book logs putError and leaves both the image and *entry unchanged.
        qDebug() << book.putError;
        return false;
    }
    *entry = EntryAddress(book, index);
    Set_LittleEndian(*entry + book.deviceIdOffset, deviceId, 2);
    Set_IpAddressOnEEPROM(*entry + book.ipOffset, ip);
    return true;
}

void eeprom__section_lurvane_settings::RemoveEntry(const Book &book, uint16_t index)
{
    // used is the number of packed entries. An empty book logs removeError, while an index past
    // the last used entry is ignored with no message.
    const uint16_t used = FirstFreeIdx(book);
    if (used == 0) {
        qDebug() << book.removeError;
        return;
    }
    if (index >= used)
        return;
    // Shifts each later entry down one slot, byte by byte, then zeroes the old last slot. With 3
    // used, removing index 0 moves 1 to 0 and 2 to 1, then clears 2.
    for (uint16_t next = index + 1; next < used; ++next) {
        const uint32_t from = EntryAddress(book, next);
        const uint32_t to = EntryAddress(book, next - 1);
        for (uint32_t i = 0; i < book.entrySize; ++i)
            Set_ByteOnEEPROM(to + i, Get_ByteOnEEPROM(from + i));
    }
    ClearEntry(book, used - 1);
}

// Only the used entries are scanned: free entries also hold device ID 0.
void eeprom__section_lurvane_settings::RemoveDevice(const Book &book, uint16_t deviceId)
{
    uint16_t index = 0;
    // FirstFreeIdx is recomputed each pass because every removal shrinks the used count. index
    // stays where it is after a removal because the next entry has just moved into it.
    while (index < FirstFreeIdx(book)) {
        if (EntryDeviceId(book, index) == deviceId)
            RemoveEntry(book, index);
        else
            ++index;
    }
}

void eeprom__section_lurvane_settings::ClearBook(const Book &book)
{
    // An empty book is left alone; otherwise every slot up to capacity is zeroed, not only the
    // used ones.
    if (FirstFreeIdx(book) == 0)
        return;
    for (uint16_t index = 0; index < book.capacity; ++index)
        ClearEntry(book, index);
}

void eeprom__section_lurvane_settings::ClearEntry(const Book &book, uint16_t index)
{
    const uint32_t entry = EntryAddress(book, index);
    for (uint32_t i = 0; i < book.entrySize; ++i)
        Set_ByteOnEEPROM(entry + i, 0);
}

uint32_t eeprom__section_lurvane_settings::Get_LittleEndian(uint32_t address, int width) const
{
    uint32_t value = 0;
    // Builds the value from the highest byte down; bytes 0x34 and 0x12 at address and address+1
    // with width 2 give 0x1234. Widths above 4 lose the high bytes.
    for (int i = width - 1; i >= 0; --i)
        value = (value << 8) | Get_ByteOnEEPROM(address + uint32_t(i));
    return value;
}

void eeprom__section_lurvane_settings::Set_LittleEndian(uint32_t address, uint32_t value, int width)
{
    // Writes the lowest byte first, the inverse of Get_LittleEndian. 0x1234 with width 2 writes
    // 0x34 then 0x12, and bits beyond width bytes are dropped.
    for (int i = 0; i < width; ++i)
        Set_ByteOnEEPROM(address + uint32_t(i), uint8_t(value >> (8 * i)));
}
