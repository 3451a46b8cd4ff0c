/*
 * Declares the door panel common settings section, a view on an EEPROM image reached through a
 * virtual eeprom__base. Because the base is virtual, several sections combined into one class
 * share a single eeprom__base and its image. Each setting lives at a private offset from the base
 * given at construction. The Field enum names the same settings so they can be restored one at a
 * time.
 */
#ifndef EEPROM__SECTION_DOOR_PANEL_COMMON_SETTINGS_H
#define EEPROM__SECTION_DOOR_PANEL_COMMON_SETTINGS_H

#include "eeprom__base.h"

// Audio, video-quality and language settings of the newer button door panels.
// The Pava panel has no video-quality settings: its three levels read 0 and are not written.
// The model is taken from the image at each call, as a model object loads its image only
// after its sections are built.
class eeprom__section_door_panel_common_settings : protected virtual eeprom__base
{
public:
    // base is the section's start address within the image, and every accessor adds its offset to
    // it.
    eeprom__section_door_panel_common_settings(unsigned char *image, uint32_t size, uint32_t base);
    ~eeprom__section_door_panel_common_settings();

    // True only when an image is present, it is large enough to hold the model ID, and that ID
    // equals MODEL_WITHOUT_VIDEO_QUALITY.
    bool Is_VideoQualityDisabled() const;

    uint32_t Get_VideoQuality__ToZqMonitor() const;
    uint32_t Get_VideoQuality__ToLanVoipClient() const;
    uint32_t Get_VideoQuality__ToWanVoipClient() const;
    void Set_VideoQuality__ToZqMonitor(uint32_t level);
    void Set_VideoQuality__ToLanVoipClient(uint32_t level);
    void Set_VideoQuality__ToWanVoipClient(uint32_t level);

    bool Get_NoiseAttenuation() const;
    void Set_NoiseAttenuation(bool enabled);

    bool Get_VoiceAnnunciations() const;
    void Set_VoiceAnnunciations(bool enabled);

    uint8_t Get_VoiceAnnunciations_Relay1_MessageIdx() const;
    void Set_VoiceAnnunciations_Relay1_MessageIdx(uint8_t index);
    uint8_t Get_VoiceAnnunciations_Relay2_MessageIdx() const;
    void Set_VoiceAnnunciations_Relay2_MessageIdx(uint8_t index);
    uint8_t Get_VoiceAnnunciations_LanguageIdx() const;
    void Set_VoiceAnnunciations_LanguageIdx(uint8_t index);

    uint8_t Get_RingtoneVolume() const;
    void Set_RingtoneVolume(uint8_t index);
    uint8_t Get_MicrophoneGain() const;
    void Set_MicrophoneGain(uint8_t index);
    uint8_t Get_LoudspeakerGain() const;
    void Set_LoudspeakerGain(uint8_t index);
    uint8_t Get_DeviceLanguageIdx() const;
    void Set_DeviceLanguageIdx(uint8_t index);

    // Listed in the same order as the rows of the table in Keep_DoorPanelCommonSettings__Field,
    // one entry per get/set pair.
    enum Field {
        FIELD_VIDEO_QUALITY_TO_ZQ_MONITOR,
        FIELD_VIDEO_QUALITY_TO_LAN_VOIP_CLIENT,
        FIELD_VIDEO_QUALITY_TO_WAN_VOIP_CLIENT,
        FIELD_NOISE_ATTENUATION,
        FIELD_VOICE_ANNUNCIATIONS,
        FIELD_RELAY1_MESSAGE,
        FIELD_RELAY2_MESSAGE,
        FIELD_VOICE_LANGUAGE,
        FIELD_RINGTONE_VOLUME,
        FIELD_MICROPHONE_GAIN,
        FIELD_LOUDSPEAKER_GAIN,
        FIELD_DEVICE_LANGUAGE
    };
    // Every byte of the field back as held holds it.
    void Keep_DoorPanelCommonSettings__Field(const eeprom__section_door_panel_common_settings &held, Field field);

private:
    // Offsets are relative to base, not to the image start. ZQ to LAN is 16 bytes apart and LAN to
    // WAN is 8, though each level uses four; the bytes in the gaps are not touched here.
    static constexpr uint32_t OFFSET_VIDEO_QUALITY_TO_ZQ_MONITOR = 0x00;
    static constexpr uint32_t OFFSET_VIDEO_QUALITY_TO_LAN_VOIP_CLIENT = 0x10;
    static constexpr uint32_t OFFSET_VIDEO_QUALITY_TO_WAN_VOIP_CLIENT = 0x18;
    static constexpr uint32_t OFFSET_NOISE_ATTENUATION = 0x24;
    static constexpr uint32_t OFFSET_VOICE_ANNUNCIATIONS = 0x30;
    static constexpr uint32_t OFFSET_RELAY1_MESSAGE_IDX = 0x34;
    static constexpr uint32_t OFFSET_RELAY2_MESSAGE_IDX = 0x38;
    static constexpr uint32_t OFFSET_VOICE_LANGUAGE_IDX = 0x50;
    static constexpr uint32_t OFFSET_RINGTONE_VOLUME = 0x60;
    static constexpr uint32_t OFFSET_MICROPHONE_GAIN = 0x64;
    static constexpr uint32_t OFFSET_LOUDSPEAKER_GAIN = 0x68;
    static constexpr uint32_t OFFSET_DEVICE_LANGUAGE_IDX = 0x70;
    // Width given to Keep for the three video-quality fields, matching the four bytes a dword
    // accessor covers.
    static constexpr uint32_t VIDEO_QUALITY_SIZE = 4;
    // Compared with Get_BaseSettings__ModelID in Is_VideoQualityDisabled.
    static constexpr uint16_t MODEL_WITHOUT_VIDEO_QUALITY = 28;

    // Shared by the three public getter/setter pairs, so the disabled check is made in one place.
    uint32_t Get_VideoQuality(uint32_t offset) const;
    void Set_VideoQuality(uint32_t offset, uint32_t level);

    // Set once in the constructor.
    uint32_t base;
};

#endif
