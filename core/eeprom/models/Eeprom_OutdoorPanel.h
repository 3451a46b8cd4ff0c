/*
 * Declares the abstract door panel base. Five operations are pure and each model must supply them;
 * the rest have shared bodies that a model may override, since all are virtual. The image
 * addresses are fixed constants here, so every model built on this class keeps these settings at
 * the same offsets.
 */
#ifndef EEPROM_OUTDOORPANEL_H
#define EEPROM_OUTDOORPANEL_H

#include "eeprom__base.h"

// The operations shared by the door panels Pado and Pemo. Both keep the audio, video, camera,
// call-time and MQTT settings at the same image addresses, so those operations are defined here
// once; the ones that differ are left to each model. Objects are always destroyed through their
// model class.
class Eeprom_OutdoorPanel : public virtual eeprom__base
{
public:
    // Pure: each model decides what makes its IP settings valid.
    virtual bool Check_IpParametersAreValid() const = 0;
    virtual uint8_t Get_VideoQuality__ToZqMonitor() const;
    virtual uint8_t Get_VideoQuality__ToLanVoipClient() const;
    virtual uint8_t Get_VideoQuality__ToWanVoipClient() const;
    virtual uint8_t Get_RingtoneVolume() const;
    virtual uint8_t Get_MicrophoneGain() const;
    virtual uint8_t Get_LoudspeakerGain() const;
    virtual bool Get_ExternalCameraIsConnected() const;
    virtual uint8_t Get_DefaultCameraId() const;
    virtual uint16_t Get_CallingMaxTime() const;
    virtual uint16_t Get_RingingMaxTime() const;
    virtual bool Get_VoiceAnnunciations() const;
    virtual uint8_t Get_VoiceAnnunciations_Relay1_MessageIdx() const;
    virtual uint8_t Get_VoiceAnnunciations_Relay2_MessageIdx() const;
    virtual uint8_t Get_VoiceAnnunciations_LanguageIdx() const;
    virtual bool Get_NoiseAttenuation() const;
    // Pure, like Set_DeviceLanguageIdx; a model may answer with a constant, as Pado returns 0.
    virtual uint8_t Get_DeviceLanguageIdx() const = 0;
    virtual QString Get_BuiltinCameraName() const;
    virtual QString Get_ExternalCameraName() const;
    virtual bool Get_MqttClientIsEnabled() const;
    virtual QString Get_MqttBrokerIp() const;
    virtual uint16_t Get_MqttBrokerListenPort() const;
    virtual QString Get_MqttTopic() const;
    // Pure: where a model keeps its references to other devices is left to that model.
    virtual void Remove_RemoteDeviceReferences(uint16_t deviceId) = 0;
    virtual void Set_CallingMaxTime(uint16_t seconds);
    virtual void Set_RingingMaxTime(uint16_t seconds);
    virtual void Set_VideoQuality__ToZqMonitor(uint8_t quality);
    virtual void Set_VideoQuality__ToLanVoipClient(uint8_t quality);
    virtual void Set_VideoQuality__ToWanVoipClient(uint8_t quality);
    virtual void Set_RingtoneVolume(uint8_t volume);
    virtual void Set_BuiltinCameraName(const QString &name);
    virtual void Set_ExternalCameraName(const QString &name);
    virtual void Set_MicrophoneGain(uint8_t gain);
    virtual void Set_LoudspeakerGain(uint8_t gain);
    virtual void Set_ExternalCameraIsConnected(bool connected);
    virtual void Set_DefaultCameraId(uint8_t cameraId);
    virtual void Set_VoiceAnnunciations(bool enabled);
    virtual void Set_VoiceAnnunciations_Relay1_MessageIdx(uint8_t index);
    virtual void Set_VoiceAnnunciations_Relay2_MessageIdx(uint8_t index);
    virtual void Set_VoiceAnnunciations_LanguageIdx(uint8_t index);
    virtual void Set_NoiseAttenuation(bool enabled);
    virtual void Set_DeviceLanguageIdx(uint8_t index) = 0;
    virtual void Set_MqttClientIsEnabled(bool enabled);
    virtual void Set_MqttBrokerIp(const QString &text);
    virtual void Set_MqttBrokerListenPort(const QString &text);
    virtual void Set_MqttTopic(const QString &text);
    // The descriptions are part of the contract of every model; the door panels do not use them.
    virtual bool Replace_RemoteDeviceReferences(uint16_t oldId, const unsigned char *oldIp,
                                                const char *oldDescription, uint16_t newId,
                                                const unsigned char *newIp, const char *newDescription) = 0;

    // The three video quality bytes are adjacent, at 0x474 to 0x476, well below the audio
    // addresses.
    static constexpr uint32_t ADDRESS_VIDEO_QUALITY_ZQ_MONITOR = 0x474;
    static constexpr uint32_t ADDRESS_VIDEO_QUALITY_LAN_VOIP = 0x475;
    static constexpr uint32_t ADDRESS_VIDEO_QUALITY_WAN_VOIP = 0x476;
    // The ringtone, microphone and loudspeaker levels are one byte each, placed 0x10 apart.
    static constexpr uint32_t ADDRESS_RINGTONE_VOLUME = 0x1670;
    static constexpr uint32_t ADDRESS_MICROPHONE_GAIN = 0x1680;
    static constexpr uint32_t ADDRESS_LOUDSPEAKER_GAIN = 0x1690;
    // The name slots are 0x20 = 32 bytes apart, and Get_CameraName reads a slot in full as 31
    // characters plus one byte.
    static constexpr uint32_t ADDRESS_BUILTIN_CAMERA_NAME = 0x1720;
    static constexpr uint32_t ADDRESS_EXTERNAL_CAMERA_NAME = 0x1740;
    // The noise, camera-connected and voice-on settings hold 1 for on and 0 for off, through the
    // private flag helpers.
    static constexpr uint32_t ADDRESS_NOISE_ATTENUATION = 0x1786;
    static constexpr uint32_t ADDRESS_EXTERNAL_CAMERA_CONNECTED = 0x179A;
    static constexpr uint32_t ADDRESS_DEFAULT_CAMERA_ID = 0x179B;
    static constexpr uint32_t ADDRESS_VOICE_ANNUNCIATIONS = 0x179D;
    static constexpr uint32_t ADDRESS_VOICE_RELAY1_MESSAGE = 0x179E;
    static constexpr uint32_t ADDRESS_VOICE_RELAY2_MESSAGE = 0x179F;
    static constexpr uint32_t ADDRESS_VOICE_LANGUAGE = 0x17A0;
    // Set_BuiltinCameraName and Set_ExternalCameraName cut names to this length; Get_CameraName
    // reads one byte more.
    static constexpr int CAMERA_NAME_MAX_LENGTH = 31;

protected:
    // The special members are protected, so only model classes can build, copy or destroy this
    // part. The non-virtual destructor cannot be called through a base pointer from outside.
    Eeprom_OutdoorPanel() = default;
    Eeprom_OutdoorPanel(const Eeprom_OutdoorPanel &) = default;
    // This class has no data members, so the defaulted copy moves nothing by itself; the image
    // belongs to the model.
    Eeprom_OutdoorPanel &operator=(const Eeprom_OutdoorPanel &) = default;
    ~Eeprom_OutdoorPanel() = default;

    // True when the enabled MQTT client has no route to its broker, given whether the panel has a gateway.
    bool Is_MqttBrokerUnreachable(bool hasGateway) const;

private:
    // Private helpers, so the flag encoding and the camera name read are each defined once for all
    // the settings that use them.
    bool Get_FlagByte(uint32_t address) const;
    void Set_FlagByte(uint32_t address, bool on);
    QString Get_CameraName(uint32_t address) const;
};

#endif
