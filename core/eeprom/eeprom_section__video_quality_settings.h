#ifndef EEPROM_SECTION__VIDEO_QUALITY_SETTINGS_H
#define EEPROM_SECTION__VIDEO_QUALITY_SETTINGS_H

#include "eeprom_section.h"

#include <QString>

// Video quality block of the IP interface (16 bytes): the WAN and LAN levels, 1 (very low) to 5 (very high).
class eeprom_section__video_quality_settings : public eeprom_section
{
public:
    explicit eeprom_section__video_quality_settings(unsigned char *block);

    uint8_t Get_WanVideoQuality() const;
    void Set_WanVideoQuality(uint8_t level);
    uint8_t Get_LanVideoQuality() const;
    void Set_LanVideoQuality(uint8_t level);

    // The level's name in the program's language.
    static QString VideoQualityToString(uint8_t level);
    static bool IsVideoQuality(uint8_t level) { return level >= LEVEL_LOWEST && level <= LEVEL_HIGHEST; }

    static constexpr uint16_t BLOCK_SIZE = 16;
    static constexpr uint8_t LEVEL_LOWEST = 1;
    static constexpr uint8_t LEVEL_HIGHEST = 5;

private:
    static constexpr uint32_t OFFSET_WAN_LEVEL = 0;
    static constexpr uint32_t OFFSET_LAN_LEVEL = 1;
};

#endif
