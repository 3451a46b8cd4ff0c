/*
 * Maps each built-in camera picture setting between a level from 0 to 10 and the byte stored at
 * the section's base plus a fixed offset. On model codes 25 and 26 the byte is the level itself.
 * On the other models it is the table entry at the level's position: setters write table[level],
 * and getters search the table for the stored byte. Saturation is held as a V byte and a U byte
 * that share one table. Getters turn any unmapped byte into level 0, which the Is_..Known checks
 * tell apart, and Keep copies a field's bytes from another image.
 */
#include "eeprom__section_camera_advanced_settings.h"

#include <algorithm>
#include <iterator>

#include <QDebug>

// Entry i is the byte written for level i on table-based models; reading returns the first
// position whose entry matches.
const eeprom__section_camera_advanced_settings::LevelTable eeprom__section_camera_advanced_settings::BRIGHTNESS_TABLE
    = {0xFB, 0x00, 0x0A, 0x14, 0x19, 0x20, 0x31, 0x42, 0x53, 0x64, 0x75};
const eeprom__section_camera_advanced_settings::LevelTable eeprom__section_camera_advanced_settings::CONTRAST_TABLE
    = {0x1E, 0x23, 0x2D, 0x32, 0x37, 0x3E, 0x61, 0x84, 0xA7, 0xCA, 0xED};
const eeprom__section_camera_advanced_settings::LevelTable eeprom__section_camera_advanced_settings::SATURATION_TABLE
    = {0x0F, 0x19, 0x28, 0x37, 0x46, 0x60, 0x7E, 0x9C, 0xBA, 0xD8, 0xF6};

eeprom__section_camera_advanced_settings::eeprom__section_camera_advanced_settings(unsigned char *image,
                                                                                   uint32_t size, uint32_t base)
    : eeprom__base(image, size), base(base)
{
    // eeprom__base is a virtual base, so when a more-derived class builds this section, its own
    // initializer constructs the base and the one above is skipped. This call binds the shared
    // view to this image and size either way.
    Set_EepromImagePointer(image, size);
}

bool eeprom__section_camera_advanced_settings::LevelsAreIndexes() const
{
    const uint16_t model = Get_BaseSettings__ModelID();
    // Every other model code, whatever it is, takes the table path.
    return model == 25 || model == 26;
}

uint8_t eeprom__section_camera_advanced_settings::GetLevel(uint32_t offset, const LevelTable &table,
                                                           const char *errorLine) const
{
    const uint8_t stored = Get_ByteOnEEPROM(base + offset);
    // Index models clamp silently, so a stored 12 reads as 0 with no log. Table models search
    // positions 0 to 10: a byte equal to the entry at position 3 gives 3, and a byte found nowhere
    // is logged and read as 0, the same as a real level 0.
    if (LevelsAreIndexes())
        return stored <= MAX_LEVEL ? stored : 0;
    for (uint8_t level = 0; level <= MAX_LEVEL; ++level) {
        if (table[level] == stored)
            return level;
    }
    qDebug() << errorLine;
    return 0;
}

bool eeprom__section_camera_advanced_settings::IsKnownLevel(uint32_t offset, const LevelTable &table) const
{
    const uint8_t stored = Get_ByteOnEEPROM(base + offset);
    // Makes the same decision as GetLevel but without logging: index models accept 0 to 10, and
    // table models accept any byte that appears in the table.
    if (LevelsAreIndexes())
        return stored <= MAX_LEVEL;
    return std::find(std::begin(table), std::end(table), stored) != std::end(table);
}

bool eeprom__section_camera_advanced_settings::Is_AdvancedCameraSettings_OnboardCameraBrightnessLevelKnown() const
{
    return IsKnownLevel(OFFSET_BRIGHTNESS, BRIGHTNESS_TABLE);
}

bool eeprom__section_camera_advanced_settings::Is_AdvancedCameraSettings_OnboardCameraContrastLevelKnown() const
{
    return IsKnownLevel(OFFSET_CONTRAST, CONTRAST_TABLE);
}

bool eeprom__section_camera_advanced_settings::Is_AdvancedCameraSettings_OnboardCameraSaturationULevelKnown() const
{
    return IsKnownLevel(OFFSET_SATURATION_U, SATURATION_TABLE);
}

// Returns the raw byte with no mapping, so a value that GetLevel would turn into 0 can still be
// shown or kept.
uint8_t eeprom__section_camera_advanced_settings::Get_AdvancedCameraSettings_OnboardCameraBrightnessByte() const
{
    return Get_ByteOnEEPROM(base + OFFSET_BRIGHTNESS);
}

uint8_t eeprom__section_camera_advanced_settings::Get_AdvancedCameraSettings_OnboardCameraContrastByte() const
{
    return Get_ByteOnEEPROM(base + OFFSET_CONTRAST);
}

uint8_t eeprom__section_camera_advanced_settings::Get_AdvancedCameraSettings_OnboardCameraSaturationUByte() const
{
    return Get_ByteOnEEPROM(base + OFFSET_SATURATION_U);
}

void eeprom__section_camera_advanced_settings::SetLevel(uint32_t offset, uint8_t level, const LevelTable &table,
                                                        const char *errorLine)
{
    // A level of 11 or more is logged and nothing is written, so the old byte stays. Otherwise
    // level 3 writes 3 on index models and the table's fourth entry elsewhere.
    if (level > MAX_LEVEL) {
        qDebug() << errorLine;
        return;
    }
    Set_ByteOnEEPROM(base + offset, LevelsAreIndexes() ? level : table[level]);
}

uint8_t eeprom__section_camera_advanced_settings::Get_AdvancedCameraSettings_OnboardCameraBrightnessLevel() const
{
    return GetLevel(OFFSET_BRIGHTNESS, BRIGHTNESS_TABLE,
                    "ERROR IN eeprom__section_camera_advanced_settings::"
                    "Get_AdvancedCameraSettings_OnboardCameraBrightnessLevel()");
}

uint8_t eeprom__section_camera_advanced_settings::Get_AdvancedCameraSettings_OnboardCameraContrastLevel() const
{
    return GetLevel(OFFSET_CONTRAST, CONTRAST_TABLE,
                    "ERROR IN eeprom__section_camera_advanced_settings::"
                    "Get_AdvancedCameraSettings_OnboardCameraContrastLevel()");
}

uint8_t eeprom__section_camera_advanced_settings::Get_AdvancedCameraSettings_OnboardCameraSaturationVLevel() const
{
    return GetLevel(OFFSET_SATURATION_V, SATURATION_TABLE,
                    "ERROR IN eeprom__section_camera_advanced_settings::"
                    "Get_AdvancedCameraSettings_OnboardCameraSaturationVLevel()");
}

uint8_t eeprom__section_camera_advanced_settings::Get_AdvancedCameraSettings_OnboardCameraSaturationULevel() const
{
    return GetLevel(OFFSET_SATURATION_U, SATURATION_TABLE,
                    "ERROR IN eeprom__section_camera_advanced_settings::"
                    "Get_AdvancedCameraSettings_OnboardCameraSaturationULevel()");
}

void eeprom__section_camera_advanced_settings::Set_AdvancedCameraSettings_OnboardCameraBrightnessLevel(uint8_t level)
{
    SetLevel(OFFSET_BRIGHTNESS, level, BRIGHTNESS_TABLE,
             "ERROR IN eeprom__section_camera_advanced_settings::"
             "Set_AdvancedCameraSettings_OnboardCameraBrightnessLevel");
}

void eeprom__section_camera_advanced_settings::Set_AdvancedCameraSettings_OnboardCameraContrastLevel(uint8_t level)
{
    SetLevel(OFFSET_CONTRAST, level, CONTRAST_TABLE,
             "ERROR IN eeprom__section_camera_advanced_settings::"
             "Set_AdvancedCameraSettings_OnboardCameraContrastLevel");
}

void eeprom__section_camera_advanced_settings::Set_AdvancedCameraSettings_OnboardCameraSaturationVLevel(uint8_t level)
{
    SetLevel(OFFSET_SATURATION_V, level, SATURATION_TABLE,
             "ERROR IN eeprom__section_camera_advanced_settings::"
             "Set_AdvancedCameraSettings_OnboardCameraSaturationVLevel");
}

void eeprom__section_camera_advanced_settings::Set_AdvancedCameraSettings_OnboardCameraSaturationULevel(uint8_t level)
{
    SetLevel(OFFSET_SATURATION_U, level, SATURATION_TABLE,
             "ERROR IN eeprom__section_camera_advanced_settings::"
             "Set_AdvancedCameraSettings_OnboardCameraSaturationULevel");
}

void eeprom__section_camera_advanced_settings::Keep_AdvancedCameraSettings__Field(
    const eeprom__section_camera_advanced_settings &held, Field field)
{
    // Saturation has two rows, at offsets 2 and 3, so keeping it copies both the V byte and the U
    // byte; the other fields copy one byte each. The offsets are added to this section's base for
    // both images, so held must have the section at the same address.
    static constexpr FieldRange fields[] = {{FIELD_BRIGHTNESS, OFFSET_BRIGHTNESS, 1},
                                            {FIELD_CONTRAST, OFFSET_CONTRAST, 1},
                                            {FIELD_SATURATION, OFFSET_SATURATION_V, 1},
                                            {FIELD_SATURATION, OFFSET_SATURATION_U, 1}};
    Keep_FieldOnEEPROM(held, base, fields, field);
}
