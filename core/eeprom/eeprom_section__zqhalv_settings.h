#ifndef EEPROM_SECTION__ZQHALV_SETTINGS_H
#define EEPROM_SECTION__ZQHALV_SETTINGS_H

#include "eeprom_section.h"

// ZQHalv bus block of the IP interface (16 bytes).
class eeprom_section__zqhalv_settings : public eeprom_section
{
public:
    explicit eeprom_section__zqhalv_settings(unsigned char *block);

    // true = MAIN, false = LOCAL
    bool Get_BusMode() const;
    void Set_BusMode(bool main);
    // true = BALANCED, false = COAX
    bool Get_VideoMode() const;
    void Set_VideoMode(bool balanced);

    static constexpr uint16_t BLOCK_SIZE = 16;

private:
    static constexpr uint32_t OFFSET_BUS_MODE = 0;
    static constexpr uint32_t OFFSET_VIDEO_MODE = 1;
};

#endif
