#ifndef EEPROM__SECTION_CAMERA_ADVANCED_SETTINGS_H
#define EEPROM__SECTION_CAMERA_ADVANCED_SETTINGS_H

#include "eeprom__base.h"

// Picture levels 0 to 10 of a door panel's built-in camera. Pafe and Pilk store the level itself,
// the other models the camera register value of the level.
class eeprom__section_camera_advanced_settings : protected virtual eeprom__base
{
public:
    eeprom__section_camera_advanced_settings(unsigned char *image, uint32_t size, uint32_t base);

    uint8_t Get_AdvancedCameraSettings_OnboardCameraBrightnessLevel() const;
    uint8_t Get_AdvancedCameraSettings_OnboardCameraContrastLevel() const;
    uint8_t Get_AdvancedCameraSettings_OnboardCameraSaturationVLevel() const;
    uint8_t Get_AdvancedCameraSettings_OnboardCameraSaturationULevel() const;
    void Set_AdvancedCameraSettings_OnboardCameraBrightnessLevel(uint8_t level);
    void Set_AdvancedCameraSettings_OnboardCameraContrastLevel(uint8_t level);
    void Set_AdvancedCameraSettings_OnboardCameraSaturationVLevel(uint8_t level);
    void Set_AdvancedCameraSettings_OnboardCameraSaturationULevel(uint8_t level);
    // Whether the stored byte stands for a level: the getters read any other byte as level 0.
    bool Is_AdvancedCameraSettings_OnboardCameraBrightnessLevelKnown() const;
    bool Is_AdvancedCameraSettings_OnboardCameraContrastLevelKnown() const;
    bool Is_AdvancedCameraSettings_OnboardCameraSaturationULevelKnown() const;
    // The stored byte itself, level or not.
    uint8_t Get_AdvancedCameraSettings_OnboardCameraBrightnessByte() const;
    uint8_t Get_AdvancedCameraSettings_OnboardCameraContrastByte() const;
    uint8_t Get_AdvancedCameraSettings_OnboardCameraSaturationUByte() const;

    static constexpr uint8_t MAX_LEVEL = 10;

    // Saturation is one level in two bytes, U and V.
    enum Field { FIELD_BRIGHTNESS, FIELD_CONTRAST, FIELD_SATURATION };
    // Every byte of the field back as held holds it.
    void Keep_AdvancedCameraSettings__Field(const eeprom__section_camera_advanced_settings &held, Field field);

private:
    typedef uint8_t LevelTable[MAX_LEVEL + 1];

    // Decided from the image's model code at each access: a model object builds its sections
    // before its image is loaded, so a value taken at construction could be stale.
    bool LevelsAreIndexes() const;
    uint8_t GetLevel(uint32_t offset, const LevelTable &table, const char *errorLine) const;
    bool IsKnownLevel(uint32_t offset, const LevelTable &table) const;
    void SetLevel(uint32_t offset, uint8_t level, const LevelTable &table, const char *errorLine);

    static const LevelTable BRIGHTNESS_TABLE;
    static const LevelTable CONTRAST_TABLE;
    static const LevelTable SATURATION_TABLE;

    static constexpr uint32_t OFFSET_BRIGHTNESS = 0;
    static constexpr uint32_t OFFSET_CONTRAST = 1;
    static constexpr uint32_t OFFSET_SATURATION_V = 2;
    static constexpr uint32_t OFFSET_SATURATION_U = 3;

    uint32_t base;
};

#endif
