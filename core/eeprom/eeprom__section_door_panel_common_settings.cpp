/*
 * Reads and writes the door panel's common settings at fixed offsets from base inside the EEPROM
 * image held by eeprom__base. On/off settings are single bytes where only a stored 1 reads as
 * true. Indexes, volume and gains are raw bytes. The three video-quality levels are dwords reached
 * only through Get_VideoQuality and Set_VideoQuality, which check Is_VideoQualityDisabled on every
 * call. Keep_DoorPanelCommonSettings__Field hands Keep_FieldOnEEPROM a held section together with
 * the offset and width of one field.
 */
#include "eeprom__section_door_panel_common_settings.h"

eeprom__section_door_panel_common_settings::eeprom__section_door_panel_common_settings(unsigned char *image,
                                                                                       uint32_t size,
                                                                                       uint32_t base)
    : eeprom__base(image, size), base(base)
{
    // The base is virtual, so the eeprom__base initializer above runs only when this class is the
    // most-derived object. This call hands the image to the base in the other case too.
    Set_EepromImagePointer(image, size);
}

eeprom__section_door_panel_common_settings::~eeprom__section_door_panel_common_settings() = default;

bool eeprom__section_door_panel_common_settings::Is_VideoQualityDisabled() const
{
    // The checks run in order. With no image, or an image too small to contain two bytes from
    // ADDRESS_MODEL_ID (size must be at least ADDRESS_MODEL_ID + 2), the model is never read and
    // video quality counts as enabled.
    return Get_EepromImagePointer() != nullptr && Get_EepromImageSize() > ADDRESS_MODEL_ID + 1
           && Get_BaseSettings__ModelID() == MODEL_WITHOUT_VIDEO_QUALITY;
}

uint32_t eeprom__section_door_panel_common_settings::Get_VideoQuality__ToZqMonitor() const
{
    // Goes through Get_VideoQuality, so on a disabled panel this is 0 whatever the image holds at
    // base+0x00.
    return Get_VideoQuality(OFFSET_VIDEO_QUALITY_TO_ZQ_MONITOR);
}

uint32_t eeprom__section_door_panel_common_settings::Get_VideoQuality__ToLanVoipClient() const
{
    return Get_VideoQuality(OFFSET_VIDEO_QUALITY_TO_LAN_VOIP_CLIENT);
}

uint32_t eeprom__section_door_panel_common_settings::Get_VideoQuality__ToWanVoipClient() const
{
    return Get_VideoQuality(OFFSET_VIDEO_QUALITY_TO_WAN_VOIP_CLIENT);
}

void eeprom__section_door_panel_common_settings::Set_VideoQuality__ToZqMonitor(uint32_t level)
{
    // On a disabled panel the write is dropped without any signal to the caller, since the method
    // returns nothing.
    Set_VideoQuality(OFFSET_VIDEO_QUALITY_TO_ZQ_MONITOR, level);
}

void eeprom__section_door_panel_common_settings::Set_VideoQuality__ToLanVoipClient(uint32_t level)
{
    Set_VideoQuality(OFFSET_VIDEO_QUALITY_TO_LAN_VOIP_CLIENT, level);
}

void eeprom__section_door_panel_common_settings::Set_VideoQuality__ToWanVoipClient(uint32_t level)
{
    Set_VideoQuality(OFFSET_VIDEO_QUALITY_TO_WAN_VOIP_CLIENT, level);
}

bool eeprom__section_door_panel_common_settings::Get_NoiseAttenuation() const
{
    // Only a stored 1 reads as enabled; 0, 0xFF or any other byte reads as disabled.
    return Get_ByteOnEEPROM(base + OFFSET_NOISE_ATTENUATION) == 1;
}

void eeprom__section_door_panel_common_settings::Set_NoiseAttenuation(bool enabled)
{
    // Writes exactly 0 or 1, so reading back gives the same answer.
    Set_ByteOnEEPROM(base + OFFSET_NOISE_ATTENUATION, enabled ? 1 : 0);
}

bool eeprom__section_door_panel_common_settings::Get_VoiceAnnunciations() const
{
    return Get_ByteOnEEPROM(base + OFFSET_VOICE_ANNUNCIATIONS) == 1;
}

void eeprom__section_door_panel_common_settings::Set_VoiceAnnunciations(bool enabled)
{
    Set_ByteOnEEPROM(base + OFFSET_VOICE_ANNUNCIATIONS, enabled ? 1 : 0);
}

uint8_t eeprom__section_door_panel_common_settings::Get_VoiceAnnunciations_Relay1_MessageIdx() const
{
    // The byte is returned raw; neither this getter nor its setter checks it against a number of
    // messages.
    return Get_ByteOnEEPROM(base + OFFSET_RELAY1_MESSAGE_IDX);
}

void eeprom__section_door_panel_common_settings::Set_VoiceAnnunciations_Relay1_MessageIdx(uint8_t index)
{
    Set_ByteOnEEPROM(base + OFFSET_RELAY1_MESSAGE_IDX, index);
}

uint8_t eeprom__section_door_panel_common_settings::Get_VoiceAnnunciations_Relay2_MessageIdx() const
{
    return Get_ByteOnEEPROM(base + OFFSET_RELAY2_MESSAGE_IDX);
}

void eeprom__section_door_panel_common_settings::Set_VoiceAnnunciations_Relay2_MessageIdx(uint8_t index)
{
    Set_ByteOnEEPROM(base + OFFSET_RELAY2_MESSAGE_IDX, index);
}

uint8_t eeprom__section_door_panel_common_settings::Get_VoiceAnnunciations_LanguageIdx() const
{
    return Get_ByteOnEEPROM(base + OFFSET_VOICE_LANGUAGE_IDX);
}

void eeprom__section_door_panel_common_settings::Set_VoiceAnnunciations_LanguageIdx(uint8_t index)
{
    Set_ByteOnEEPROM(base + OFFSET_VOICE_LANGUAGE_IDX, index);
}

uint8_t eeprom__section_door_panel_common_settings::Get_RingtoneVolume() const
{
    // The parameter of the setter is called index, but the byte is stored and returned unchanged,
    // with no scaling.
    return Get_ByteOnEEPROM(base + OFFSET_RINGTONE_VOLUME);
}

void eeprom__section_door_panel_common_settings::Set_RingtoneVolume(uint8_t index)
{
    Set_ByteOnEEPROM(base + OFFSET_RINGTONE_VOLUME, index);
}

uint8_t eeprom__section_door_panel_common_settings::Get_MicrophoneGain() const
{
    return Get_ByteOnEEPROM(base + OFFSET_MICROPHONE_GAIN);
}

void eeprom__section_door_panel_common_settings::Set_MicrophoneGain(uint8_t index)
{
    Set_ByteOnEEPROM(base + OFFSET_MICROPHONE_GAIN, index);
}

uint8_t eeprom__section_door_panel_common_settings::Get_LoudspeakerGain() const
{
    return Get_ByteOnEEPROM(base + OFFSET_LOUDSPEAKER_GAIN);
}

void eeprom__section_door_panel_common_settings::Set_LoudspeakerGain(uint8_t index)
{
    Set_ByteOnEEPROM(base + OFFSET_LOUDSPEAKER_GAIN, index);
}

uint8_t eeprom__section_door_panel_common_settings::Get_DeviceLanguageIdx() const
{
    return Get_ByteOnEEPROM(base + OFFSET_DEVICE_LANGUAGE_IDX);
}

void eeprom__section_door_panel_common_settings::Set_DeviceLanguageIdx(uint8_t index)
{
    Set_ByteOnEEPROM(base + OFFSET_DEVICE_LANGUAGE_IDX, index);
}

uint32_t eeprom__section_door_panel_common_settings::Get_VideoQuality(uint32_t offset) const
{
    // Reads the four bytes from base + offset through Get_DwordOnEEPROM; e.g. offset 0x18 covers
    // base+0x18 to base+0x1B.
    return Is_VideoQualityDisabled() ? 0 : Get_DwordOnEEPROM(base + offset);
}

void eeprom__section_door_panel_common_settings::Set_VideoQuality(uint32_t offset, uint32_t level)
{
    // When disabled, the dword in the image keeps whatever it held before.
    if (!Is_VideoQualityDisabled())
        Set_DwordOnEEPROM(base + offset, level);
}

void eeprom__section_door_panel_common_settings::Keep_DoorPanelCommonSettings__Field(
    const eeprom__section_door_panel_common_settings &held, Field field)
{
    // Each row gives a Field, its offset from base and its width in bytes. The video-quality rows
    // cover four bytes (the LAN row spans base+0x10 to base+0x13) and every other row covers one.
    // As a static constexpr, the table is built once.
    static constexpr FieldRange fields[] = {
        {FIELD_VIDEO_QUALITY_TO_ZQ_MONITOR, OFFSET_VIDEO_QUALITY_TO_ZQ_MONITOR, VIDEO_QUALITY_SIZE},
        {FIELD_VIDEO_QUALITY_TO_LAN_VOIP_CLIENT, OFFSET_VIDEO_QUALITY_TO_LAN_VOIP_CLIENT, VIDEO_QUALITY_SIZE},
        {FIELD_VIDEO_QUALITY_TO_WAN_VOIP_CLIENT, OFFSET_VIDEO_QUALITY_TO_WAN_VOIP_CLIENT, VIDEO_QUALITY_SIZE},
        {FIELD_NOISE_ATTENUATION, OFFSET_NOISE_ATTENUATION, 1},
        {FIELD_VOICE_ANNUNCIATIONS, OFFSET_VOICE_ANNUNCIATIONS, 1},
        {FIELD_RELAY1_MESSAGE, OFFSET_RELAY1_MESSAGE_IDX, 1},
        {FIELD_RELAY2_MESSAGE, OFFSET_RELAY2_MESSAGE_IDX, 1},
        {FIELD_VOICE_LANGUAGE, OFFSET_VOICE_LANGUAGE_IDX, 1},
        {FIELD_RINGTONE_VOLUME, OFFSET_RINGTONE_VOLUME, 1},
        {FIELD_MICROPHONE_GAIN, OFFSET_MICROPHONE_GAIN, 1},
        {FIELD_LOUDSPEAKER_GAIN, OFFSET_LOUDSPEAKER_GAIN, 1},
        {FIELD_DEVICE_LANGUAGE, OFFSET_DEVICE_LANGUAGE_IDX, 1}};
    // This section's own base is passed, so the table offsets resolve from this section's start.
    Keep_FieldOnEEPROM(held, base, fields, field);
}
