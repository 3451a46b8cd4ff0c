/*
 * Reads and writes the WAN and LAN video-quality bytes of a 16-byte block and turns a level into
 * its translated name. The setters pass through eeprom_section's change check. The getters return
 * the raw byte, which may lie outside 1 to 5.
 */
#include "eeprom_section__video_quality_settings.h"

#include <QCoreApplication>

eeprom_section__video_quality_settings::eeprom_section__video_quality_settings(unsigned char *block)
    : eeprom_section(block, BLOCK_SIZE)
{
}

uint8_t eeprom_section__video_quality_settings::Get_WanVideoQuality() const
{
    return GetByte(OFFSET_WAN_LEVEL);
}

void eeprom_section__video_quality_settings::Set_WanVideoQuality(uint8_t level)
{
    SetByte(OFFSET_WAN_LEVEL, level);
}

uint8_t eeprom_section__video_quality_settings::Get_LanVideoQuality() const
{
    return GetByte(OFFSET_LAN_LEVEL);
}

void eeprom_section__video_quality_settings::Set_LanVideoQuality(uint8_t level)
{
    SetByte(OFFSET_LAN_LEVEL, level);
}

QString eeprom_section__video_quality_settings::VideoQualityToString(uint8_t level)
{
    // QT_TRANSLATE_NOOP only marks these texts for extraction under this context; translate below
    // looks them up under the same context at run time.
    static const char *const names[] = {QT_TRANSLATE_NOOP("eeprom_section__video_quality_settings", "VERY LOW"),
                                        QT_TRANSLATE_NOOP("eeprom_section__video_quality_settings", "LOW"),
                                        QT_TRANSLATE_NOOP("eeprom_section__video_quality_settings", "MEDIUM"),
                                        QT_TRANSLATE_NOOP("eeprom_section__video_quality_settings", "HIGH"),
                                        QT_TRANSLATE_NOOP("eeprom_section__video_quality_settings", "VERY HIGH")};
    if (!IsVideoQuality(level))
        return QStringLiteral("** Unknown Video Quality");
    // The guard above keeps the index between 0 and 4: level 3 gives names[2], MEDIUM. The
    // unknown-level text is returned untranslated.
    return QCoreApplication::translate("eeprom_section__video_quality_settings", names[level - LEVEL_LOWEST]);
}
