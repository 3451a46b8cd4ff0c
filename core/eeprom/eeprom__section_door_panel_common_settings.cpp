#include "eeprom__section_door_panel_common_settings.h"

eeprom__section_door_panel_common_settings::eeprom__section_door_panel_common_settings(unsigned char *image,
                                                                                       uint32_t size,
                                                                                       uint32_t base)
    : eeprom__base(image, size), base(base)
{
    Set_EepromImagePointer(image, size);
}

eeprom__section_door_panel_common_settings::~eeprom__section_door_panel_common_settings() = default;

bool eeprom__section_door_panel_common_settings::Is_VideoQualityDisabled() const
{
    return Get_EepromImagePointer() != nullptr && Get_EepromImageSize() > ADDRESS_MODEL_ID + 1
           && Get_BaseSettings__ModelID() == ModelWithoutVideoQuality;
}

uint32_t eeprom__section_door_panel_common_settings::Get_VideoQuality__ToZqMonitor() const
{
    return Get_VideoQuality(VideoQualityToZqMonitor);
}

uint32_t eeprom__section_door_panel_common_settings::Get_VideoQuality__ToLanVoipClient() const
{
    return Get_VideoQuality(VideoQualityToLanVoipClient);
}

uint32_t eeprom__section_door_panel_common_settings::Get_VideoQuality__ToWanVoipClient() const
{
    return Get_VideoQuality(VideoQualityToWanVoipClient);
}

void eeprom__section_door_panel_common_settings::Set_VideoQuality__ToZqMonitor(uint32_t level)
{
    Set_VideoQuality(VideoQualityToZqMonitor, level);
}

void eeprom__section_door_panel_common_settings::Set_VideoQuality__ToLanVoipClient(uint32_t level)
{
    Set_VideoQuality(VideoQualityToLanVoipClient, level);
}

void eeprom__section_door_panel_common_settings::Set_VideoQuality__ToWanVoipClient(uint32_t level)
{
    Set_VideoQuality(VideoQualityToWanVoipClient, level);
}

bool eeprom__section_door_panel_common_settings::Get_NoiseAttenuation() const
{
    return Get_ByteOnEEPROM(base + NoiseAttenuation) == 1;
}

void eeprom__section_door_panel_common_settings::Set_NoiseAttenuation(bool enabled)
{
    Set_ByteOnEEPROM(base + NoiseAttenuation, enabled ? 1 : 0);
}

bool eeprom__section_door_panel_common_settings::Get_VoiceAnnunciations() const
{
    return Get_ByteOnEEPROM(base + VoiceAnnunciations) == 1;
}

void eeprom__section_door_panel_common_settings::Set_VoiceAnnunciations(bool enabled)
{
    Set_ByteOnEEPROM(base + VoiceAnnunciations, enabled ? 1 : 0);
}

uint8_t eeprom__section_door_panel_common_settings::Get_VoiceAnnunciations_Relay1_MessageIdx() const
{
    return Get_ByteOnEEPROM(base + Relay1_MessageIdx);
}

void eeprom__section_door_panel_common_settings::Set_VoiceAnnunciations_Relay1_MessageIdx(uint8_t index)
{
    Set_ByteOnEEPROM(base + Relay1_MessageIdx, index);
}

uint8_t eeprom__section_door_panel_common_settings::Get_VoiceAnnunciations_Relay2_MessageIdx() const
{
    return Get_ByteOnEEPROM(base + Relay2_MessageIdx);
}

void eeprom__section_door_panel_common_settings::Set_VoiceAnnunciations_Relay2_MessageIdx(uint8_t index)
{
    Set_ByteOnEEPROM(base + Relay2_MessageIdx, index);
}

uint8_t eeprom__section_door_panel_common_settings::Get_VoiceAnnunciations_LanguageIdx() const
{
    return Get_ByteOnEEPROM(base + VoiceLanguageIdx);
}

void eeprom__section_door_panel_common_settings::Set_VoiceAnnunciations_LanguageIdx(uint8_t index)
{
    Set_ByteOnEEPROM(base + VoiceLanguageIdx, index);
}

uint8_t eeprom__section_door_panel_common_settings::Get_RingtoneVolume() const
{
    return Get_ByteOnEEPROM(base + RingtoneVolume);
}

void eeprom__section_door_panel_common_settings::Set_RingtoneVolume(uint8_t index)
{
    Set_ByteOnEEPROM(base + RingtoneVolume, index);
}

uint8_t eeprom__section_door_panel_common_settings::Get_MicrophoneGain() const
{
    return Get_ByteOnEEPROM(base + MicrophoneGain);
}

void eeprom__section_door_panel_common_settings::Set_MicrophoneGain(uint8_t index)
{
    Set_ByteOnEEPROM(base + MicrophoneGain, index);
}

uint8_t eeprom__section_door_panel_common_settings::Get_LoudspeakerGain() const
{
    return Get_ByteOnEEPROM(base + LoudspeakerGain);
}

void eeprom__section_door_panel_common_settings::Set_LoudspeakerGain(uint8_t index)
{
    Set_ByteOnEEPROM(base + LoudspeakerGain, index);
}

uint8_t eeprom__section_door_panel_common_settings::Get_DeviceLanguageIdx() const
{
    return Get_ByteOnEEPROM(base + DeviceLanguageIdx);
}

void eeprom__section_door_panel_common_settings::Set_DeviceLanguageIdx(uint8_t index)
{
    Set_ByteOnEEPROM(base + DeviceLanguageIdx, index);
}

uint32_t eeprom__section_door_panel_common_settings::Get_VideoQuality(uint32_t offset) const
{
    return Is_VideoQualityDisabled() ? 0 : Get_DwordOnEEPROM(base + offset);
}

void eeprom__section_door_panel_common_settings::Set_VideoQuality(uint32_t offset, uint32_t level)
{
    if (!Is_VideoQualityDisabled())
        Set_DwordOnEEPROM(base + offset, level);
}
