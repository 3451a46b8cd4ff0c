/*
 * Implements the panel operations the door panel models share, using the base's byte access. Plain
 * settings are single bytes read and written raw, and flags are bytes holding 1 or 0. Camera names
 * are text slots, while call times and MQTT settings go to the eeprom__outdoor_panel_fields
 * helpers along with this object. No image lives here: each address is resolved against the array
 * the model class passed to eeprom__base.
 */
#include "Eeprom_OutdoorPanel.h"

#include "eeprom__outdoor_panel_fields.h"

// Only a byte equal to 1 reads as true; 0, 2 or 0xFF all read as false.
bool Eeprom_OutdoorPanel::Get_FlagByte(uint32_t address) const
{
    return Get_ByteOnEEPROM(address) == 1;
}

void Eeprom_OutdoorPanel::Set_FlagByte(uint32_t address, bool on)
{
    // Writes exactly 1 or 0, so Get_FlagByte returns the value that was written.
    Set_ByteOnEEPROM(address, on ? 1 : 0);
}

QString Eeprom_OutdoorPanel::Get_CameraName(uint32_t address) const
{
    // Reads CAMERA_NAME_MAX_LENGTH + 1 = 32 bytes, which matches the 0x20 gap between the built-in
    // and the external name addresses.
    QString name;
    // When the helper reports failure, the caller gets a fixed marker text instead of an empty or
    // partial name.
    if (!eeprom__outdoor_panel_fields::Read_FieldText(*this, address, CAMERA_NAME_MAX_LENGTH + 1, &name))
        return QStringLiteral("ERROR_CAM_INT_NAME");
    return name;
}

bool Eeprom_OutdoorPanel::Is_MqttBrokerUnreachable(bool hasGateway) const
{
    // Passes the enabled flag and broker address as they are in the image now, so the check
    // follows the current bytes.
    return eeprom__outdoor_panel_fields::Is_MqttBrokerUnreachable(*this, Get_MqttClientIsEnabled(),
                                                                  Get_MqttBrokerIp(), hasGateway);
}

uint8_t Eeprom_OutdoorPanel::Get_VideoQuality__ToZqMonitor() const
{
    // Returns the raw byte; no range is checked on this read or on the matching write.
    return Get_ByteOnEEPROM(ADDRESS_VIDEO_QUALITY_ZQ_MONITOR);
}

uint8_t Eeprom_OutdoorPanel::Get_VideoQuality__ToLanVoipClient() const
{
    return Get_ByteOnEEPROM(ADDRESS_VIDEO_QUALITY_LAN_VOIP);
}

uint8_t Eeprom_OutdoorPanel::Get_VideoQuality__ToWanVoipClient() const
{
    return Get_ByteOnEEPROM(ADDRESS_VIDEO_QUALITY_WAN_VOIP);
}

uint8_t Eeprom_OutdoorPanel::Get_RingtoneVolume() const
{
    return Get_ByteOnEEPROM(ADDRESS_RINGTONE_VOLUME);
}

uint8_t Eeprom_OutdoorPanel::Get_MicrophoneGain() const
{
    return Get_ByteOnEEPROM(ADDRESS_MICROPHONE_GAIN);
}

uint8_t Eeprom_OutdoorPanel::Get_LoudspeakerGain() const
{
    return Get_ByteOnEEPROM(ADDRESS_LOUDSPEAKER_GAIN);
}

bool Eeprom_OutdoorPanel::Get_ExternalCameraIsConnected() const
{
    return Get_FlagByte(ADDRESS_EXTERNAL_CAMERA_CONNECTED);
}

uint8_t Eeprom_OutdoorPanel::Get_DefaultCameraId() const
{
    return Get_ByteOnEEPROM(ADDRESS_DEFAULT_CAMERA_ID);
}

uint16_t Eeprom_OutdoorPanel::Get_CallingMaxTime() const
{
    // The call and ringing times are 16-bit values whose encoding is left to the helper.
    return eeprom__outdoor_panel_fields::Get_CallingMaxTime(*this);
}

uint16_t Eeprom_OutdoorPanel::Get_RingingMaxTime() const
{
    return eeprom__outdoor_panel_fields::Get_RingingMaxTime(*this);
}

bool Eeprom_OutdoorPanel::Get_VoiceAnnunciations() const
{
    return Get_FlagByte(ADDRESS_VOICE_ANNUNCIATIONS);
}

uint8_t Eeprom_OutdoorPanel::Get_VoiceAnnunciations_Relay1_MessageIdx() const
{
    return Get_ByteOnEEPROM(ADDRESS_VOICE_RELAY1_MESSAGE);
}

uint8_t Eeprom_OutdoorPanel::Get_VoiceAnnunciations_Relay2_MessageIdx() const
{
    return Get_ByteOnEEPROM(ADDRESS_VOICE_RELAY2_MESSAGE);
}

uint8_t Eeprom_OutdoorPanel::Get_VoiceAnnunciations_LanguageIdx() const
{
    return Get_ByteOnEEPROM(ADDRESS_VOICE_LANGUAGE);
}

bool Eeprom_OutdoorPanel::Get_NoiseAttenuation() const
{
    return Get_FlagByte(ADDRESS_NOISE_ATTENUATION);
}

QString Eeprom_OutdoorPanel::Get_BuiltinCameraName() const
{
    return Get_CameraName(ADDRESS_BUILTIN_CAMERA_NAME);
}

QString Eeprom_OutdoorPanel::Get_ExternalCameraName() const
{
    return Get_CameraName(ADDRESS_EXTERNAL_CAMERA_NAME);
}

bool Eeprom_OutdoorPanel::Get_MqttClientIsEnabled() const
{
    return eeprom__outdoor_panel_fields::Get_MqttClientIsEnabled(*this);
}

QString Eeprom_OutdoorPanel::Get_MqttBrokerIp() const
{
    return eeprom__outdoor_panel_fields::Get_MqttBrokerIp(*this);
}

uint16_t Eeprom_OutdoorPanel::Get_MqttBrokerListenPort() const
{
    // Returns a number even though the setter takes text; the helpers do the conversion.
    return eeprom__outdoor_panel_fields::Get_MqttBrokerListenPort(*this);
}

QString Eeprom_OutdoorPanel::Get_MqttTopic() const
{
    return eeprom__outdoor_panel_fields::Get_MqttTopic(*this);
}

void Eeprom_OutdoorPanel::Set_CallingMaxTime(uint16_t seconds)
{
    eeprom__outdoor_panel_fields::Set_CallingMaxTime(*this, seconds);
}

void Eeprom_OutdoorPanel::Set_RingingMaxTime(uint16_t seconds)
{
    eeprom__outdoor_panel_fields::Set_RingingMaxTime(*this, seconds);
}

void Eeprom_OutdoorPanel::Set_VideoQuality__ToZqMonitor(uint8_t quality)
{
    // Stores the value as given, 0 to 255, with no clamping. The same holds for the volume, gain,
    // camera id and voice index setters.
    Set_ByteOnEEPROM(ADDRESS_VIDEO_QUALITY_ZQ_MONITOR, quality);
}

void Eeprom_OutdoorPanel::Set_VideoQuality__ToLanVoipClient(uint8_t quality)
{
    Set_ByteOnEEPROM(ADDRESS_VIDEO_QUALITY_LAN_VOIP, quality);
}

void Eeprom_OutdoorPanel::Set_VideoQuality__ToWanVoipClient(uint8_t quality)
{
    Set_ByteOnEEPROM(ADDRESS_VIDEO_QUALITY_WAN_VOIP, quality);
}

void Eeprom_OutdoorPanel::Set_RingtoneVolume(uint8_t volume)
{
    Set_ByteOnEEPROM(ADDRESS_RINGTONE_VOLUME, volume);
}

void Eeprom_OutdoorPanel::Set_BuiltinCameraName(const QString &name)
{
    // left keeps the first 31 characters, so a 40-character name is stored as its first 31;
    // shorter names pass unchanged.
    Set_StringOnEEPROM(ADDRESS_BUILTIN_CAMERA_NAME, name.left(CAMERA_NAME_MAX_LENGTH));
}

void Eeprom_OutdoorPanel::Set_ExternalCameraName(const QString &name)
{
    Set_StringOnEEPROM(ADDRESS_EXTERNAL_CAMERA_NAME, name.left(CAMERA_NAME_MAX_LENGTH));
}

void Eeprom_OutdoorPanel::Set_MicrophoneGain(uint8_t gain)
{
    Set_ByteOnEEPROM(ADDRESS_MICROPHONE_GAIN, gain);
}

void Eeprom_OutdoorPanel::Set_LoudspeakerGain(uint8_t gain)
{
    Set_ByteOnEEPROM(ADDRESS_LOUDSPEAKER_GAIN, gain);
}

void Eeprom_OutdoorPanel::Set_ExternalCameraIsConnected(bool connected)
{
    // Any true input stores 1, which Get_ExternalCameraIsConnected reads back as true.
    Set_FlagByte(ADDRESS_EXTERNAL_CAMERA_CONNECTED, connected);
}

void Eeprom_OutdoorPanel::Set_DefaultCameraId(uint8_t cameraId)
{
    Set_ByteOnEEPROM(ADDRESS_DEFAULT_CAMERA_ID, cameraId);
}

void Eeprom_OutdoorPanel::Set_VoiceAnnunciations(bool enabled)
{
    Set_FlagByte(ADDRESS_VOICE_ANNUNCIATIONS, enabled);
}

void Eeprom_OutdoorPanel::Set_VoiceAnnunciations_Relay1_MessageIdx(uint8_t index)
{
    Set_ByteOnEEPROM(ADDRESS_VOICE_RELAY1_MESSAGE, index);
}

void Eeprom_OutdoorPanel::Set_VoiceAnnunciations_Relay2_MessageIdx(uint8_t index)
{
    Set_ByteOnEEPROM(ADDRESS_VOICE_RELAY2_MESSAGE, index);
}

void Eeprom_OutdoorPanel::Set_VoiceAnnunciations_LanguageIdx(uint8_t index)
{
    Set_ByteOnEEPROM(ADDRESS_VOICE_LANGUAGE, index);
}

void Eeprom_OutdoorPanel::Set_NoiseAttenuation(bool enabled)
{
    Set_FlagByte(ADDRESS_NOISE_ATTENUATION, enabled);
}

void Eeprom_OutdoorPanel::Set_MqttClientIsEnabled(bool enabled)
{
    // The MQTT enabled state uses the helper's own encoding, not the flag bytes of this class.
    eeprom__outdoor_panel_fields::Set_MqttClientIsEnabled(*this, enabled);
}

void Eeprom_OutdoorPanel::Set_MqttBrokerIp(const QString &text)
{
    eeprom__outdoor_panel_fields::Set_MqttBrokerIp(*this, text);
}

void Eeprom_OutdoorPanel::Set_MqttBrokerListenPort(const QString &text)
{
    // Takes text; parsing it, and turning down text that is not a port, is left to the helper.
    eeprom__outdoor_panel_fields::Set_MqttBrokerListenPort(*this, text);
}

void Eeprom_OutdoorPanel::Set_MqttTopic(const QString &text)
{
    eeprom__outdoor_panel_fields::Set_MqttTopic(*this, text);
}
