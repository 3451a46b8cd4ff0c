#ifndef EEPROM_AUDIO_INTERCOM_H
#define EEPROM_AUDIO_INTERCOM_H

#include "eeprom__base.h"
#include "eeprom__intercom_fields.h"
#include "eeprom__section_pair.h"
#include "eeprom__section_network_advanced_settings.h"
#include "eeprom__section_quelt_cloud_settings.h"
#include "eeprom__section_ringtone_repeater_settings.h"
#include "eeprom__section_sip_settings.h"
#include "eeprom__section_sip_settings_dtmf.h"

// The audio intercom Corv (model code 22): its 32768-byte image with its sections and its two
// inputs on the heap. A copy holds its own image and sections; the sections of each object see
// only that object's bytes.
class Eeprom_Audio_Intercom final : public virtual eeprom__base,
                                    public virtual eeprom__section_network_advanced_settings,
                                    public virtual eeprom__section_ringtone_repeater_settings,
                                    public virtual eeprom__section_quelt_cloud_settings,
                                    public virtual eeprom__section_sip_settings,
                                    public virtual eeprom__section_sip_settings_dtmf,
                                    public eeprom__intercom_fields
{
public:
    static constexpr uint32_t EEPROM_SIZE = 0x8000;

    static constexpr uint32_t BASE_QUELT_CLOUD = 0x1100;
    static constexpr uint32_t BASE_NETWORK_ADVANCED = 0x900;
    static constexpr uint32_t BASE_RINGTONE_REPEATER = 0x980;
    static constexpr uint32_t BASE_SIP = 0x1200;
    static constexpr uint32_t BASE_SIP_DTMF = 0x1800;
    static constexpr uint32_t BASE_INPUT1 = 0xB00;
    static constexpr uint32_t BASE_INPUT2 = 0xB40;

    Eeprom_Audio_Intercom();
    Eeprom_Audio_Intercom(const Eeprom_Audio_Intercom &other);
    Eeprom_Audio_Intercom &operator=(const Eeprom_Audio_Intercom &other);
    ~Eeprom_Audio_Intercom();

    // Rewrites the ringtone repeater's link to the old device (ID and address); true when it was.
    // The descriptions only tell whether the device changed at all.
    bool Replace_RemoteDeviceReferences(uint16_t oldId, const unsigned char *oldIp, const char *oldDescription,
                                        uint16_t newId, const unsigned char *newIp, const char *newDescription);
    // Disables the ringtone repeater when it triggers a relay of the device.
    void Remove_RemoteDeviceReferences(uint16_t deviceId);

    // Input 0 is IN1, input 1 is IN2.
    eeprom__section_input_settings *Get_InputSettings(int input) const;

private:
    static const Addresses FIELD_ADDRESSES;

    eeprom__input_sections input_settings;
    unsigned char eeprom_image[EEPROM_SIZE] = {};
};

#endif
