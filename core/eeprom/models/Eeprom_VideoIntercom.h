#ifndef EEPROM_VIDEOINTERCOM_H
#define EEPROM_VIDEOINTERCOM_H

#include "eeprom__base.h"
#include "eeprom__section_pair.h"
#include "eeprom__intercom_fields.h"
#include "eeprom__section_pair.h"
#include "eeprom__section_network_advanced_settings.h"
#include "eeprom__section_quelt_cloud_settings.h"
#include "eeprom__section_ringtone_repeater_settings.h"

// What the video intercoms Kebo, Kenu and the Mesk/Mavo/Moru family keep at the same image
// addresses: call and ringing settings, privacy time, display, administrator password, the Kardel
// integration, and the inputs and relay outputs on the heap. Each model class embeds its own image,
// builds the shared view and the sections over it, and then this part creates the heap sections.
class Eeprom_VideoIntercom : public virtual eeprom__base,
                             public virtual eeprom__section_quelt_cloud_settings,
                             public virtual eeprom__section_network_advanced_settings,
                             public virtual eeprom__section_ringtone_repeater_settings,
                             public eeprom__intercom_fields
{
public:
    static constexpr uint32_t BASE_QUELT_CLOUD = 0x2E50;
    static constexpr uint32_t BASE_NETWORK_ADVANCED = 0x2F00;
    static constexpr uint32_t BASE_RINGTONE_REPEATER = 0x3000;
    static constexpr uint32_t BASE_INPUT1 = 0x3400;
    static constexpr uint32_t BASE_INPUT2 = 0x3450;
    static constexpr uint32_t BASE_OUTPUT1 = 0x3500;
    static constexpr uint32_t BASE_OUTPUT2 = 0x3550;

    static constexpr uint32_t ADDRESS_START_MUTE_AUDIO = 0x2DF2;
    static constexpr uint32_t ADDRESS_DEVICE_LANGUAGE = 0x2DF4;
    static constexpr uint32_t ADDRESS_UI_STYLE = 0x2DF6;
    static constexpr uint32_t ADDRESS_KARDEL_ENABLED = 0x2F60;
    static constexpr uint32_t ADDRESS_KARDEL_IP = 0x2F62;
    static constexpr uint32_t ADDRESS_KARDEL_PORT = 0x2F68;

    bool Get_StartMuteAudioFromMeInCameraRecall() const;
    void Set_StartMuteAudioFromMeInCameraRecall(uint8_t value);
    uint8_t Get_DeviceLanguageIdx() const;
    void Set_DeviceLanguageIdx(uint8_t index);
    uint8_t Get_UiStyle() const;
    void Set_UiStyle(uint8_t style);
    bool Get_KardelIntegration_Enabled() const;
    void Set_KardelIntegration_Enabled(uint8_t value);
    QString Get_KardelIntegration_IpAddress_Str() const;
    void Set_KardelIntegration_IpAddress_Str(const QString &text);
    uint16_t Get_KardelIntegration_Port() const;
    void Set_KardelIntegration_Port(uint16_t port);

    // Rewrites the links of the ringtone repeater, OUT1 and OUT2 to the old device (ID and address);
    // true when one was found. The descriptions only tell whether the device changed at all.
    bool Replace_RemoteDeviceReferences(uint16_t oldId, const unsigned char *oldIp, const char *oldDescription,
                                        uint16_t newId, const unsigned char *newIp, const char *newDescription);

    // Input 0 is IN1, input 1 is IN2; output 0 is OUT1, output 1 is OUT2.
    eeprom__section_input_settings *Get_InputSettings(int input) const;
    eeprom__section_output_settings *Get_OutputSettings(int output) const;

protected:
    // The view must already point at the model's image: the model class builds its virtual bases.
    explicit Eeprom_VideoIntercom(const char *className);
    Eeprom_VideoIntercom(const Eeprom_VideoIntercom &) = delete;
    Eeprom_VideoIntercom &operator=(const Eeprom_VideoIntercom &) = delete;
    // Only the model classes are ever built.
    virtual ~Eeprom_VideoIntercom() = 0;

private:
    static const Addresses FIELD_ADDRESSES;

    eeprom__input_sections input_settings;
    eeprom__output_sections output_settings;
};

#endif
