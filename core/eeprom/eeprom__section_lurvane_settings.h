#ifndef EEPROM__SECTION_LURVANE_SETTINGS_H
#define EEPROM__SECTION_LURVANE_SETTINGS_H

#include "eeprom__base.h"

// The two Lurvane address books of the I/O module: door panels and remote outputs.
// Both are packed lists: the used entries come first, the free ones (device ID and
// IP address both 0) after them. Their numbers are stored little-endian.
class eeprom__section_lurvane_settings : protected virtual eeprom__base
{
public:
    static constexpr uint16_t OUTDOOR_PANELS_CAPACITY = 32;
    static constexpr uint16_t OUTPUTS_CAPACITY = 64;

    eeprom__section_lurvane_settings(unsigned char *image, uint32_t size, uint32_t base);

    unsigned char *Get_LurvaneSettings__OutdoorPanels_AddressBook() const;
    unsigned char *Get_LurvaneSettings__Outputs_AddressBook() const;

    uint16_t Get_LurvaneSettings__OutdoorPanels_AddressBook_FirstFreeIdx() const;
    uint16_t Get_LurvaneSettings__Outputs_AddressBook_FirstFreeIdx() const;

    void Set_LurvaneSettings__Put_ElementInOutdoorPanels_AddressBook(uint16_t deviceId, const unsigned char *ip);
    void Set_LurvaneSettings__Put_ElementInOutputs_AddressBook(uint16_t deviceId, const unsigned char *ip,
                                                               uint32_t outputNumber);

    void Set_LurvaneSettings__Remove_ElementFromOutdoorPanels_AddressBook(uint16_t index);
    void Set_LurvaneSettings__Remove_ElementFromOutputs_AddressBook(uint16_t index);

    void Set_LurvaneSettings__Remove_DeviceFromOutdoorPanels_AddressBook(uint16_t deviceId);
    void Set_LurvaneSettings__Remove_DeviceFromOutputs_AddressBook(uint16_t deviceId);

    void Set_LurvaneSettings__Clear_OutdoorPanels_AddressBook();
    void Set_LurvaneSettings__Clear_Outputs_AddressBook();

private:
    // Layout of one book: where it starts in the section, its entries and their fields.
    struct Book
    {
        uint32_t start;
        uint32_t entrySize;
        uint16_t capacity;
        uint32_t deviceIdOffset;
        uint32_t ipOffset;
        const char *putError;
        const char *removeError;
    };
    static const Book OUTDOOR_PANELS_BOOK;
    static const Book OUTPUTS_BOOK;
    static constexpr uint32_t OFFSET_OUTPUT_NUMBER = 0;

    uint32_t EntryAddress(const Book &book, uint16_t index) const;
    uint16_t EntryDeviceId(const Book &book, uint16_t index) const;
    bool IsEntryFree(const Book &book, uint16_t index) const;
    uint16_t FirstFreeIdx(const Book &book) const;
    bool PutEntry(const Book &book, uint16_t deviceId, const unsigned char *ip, uint32_t *entry);
    void RemoveEntry(const Book &book, uint16_t index);
    void RemoveDevice(const Book &book, uint16_t deviceId);
    void ClearBook(const Book &book);
    void ClearEntry(const Book &book, uint16_t index);

    uint32_t Get_LittleEndian(uint32_t address, int width) const;
    void Set_LittleEndian(uint32_t address, uint32_t value, int width);

    uint32_t base;
};

#endif
