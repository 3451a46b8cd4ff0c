/*
 * Declares the repeater section's accessors and the three modes its mode byte can take. Settings
 * sit in eight-byte steps from the section's base.
 */
#ifndef EEPROM__SECTION_RINGTONE_REPEATER_SETTINGS_H
#define EEPROM__SECTION_RINGTONE_REPEATER_SETTINGS_H

#include "eeprom__base.h"

// What an intercom or the I/O module does with a relay while a call rings.
class eeprom__section_ringtone_repeater_settings : protected virtual eeprom__base
{
public:
    eeprom__section_ringtone_repeater_settings(unsigned char *image, uint32_t size, uint32_t base);

    // Modes start at 1, so a zero byte matches none of them. The accessors take and return uint8_t
    // rather than Mode, so callers compare against these values themselves.
    enum Mode : uint8_t {
        RINGTONE_REPEATER__MODE1__TRIG_LOCAL_RELAY = 1,
        RINGTONE_REPEATER__MODE2__TRIG_REMOTE_RELAY = 2,
        RINGTONE_REPEATER__MODE3__DISABLED = 3
    };

    uint8_t Get_RingtoneRepeaterSettings__Mode() const;
    void Set_RingtoneRepeaterSettings__Mode(uint8_t mode);
    uint32_t Get_RingtoneRepeaterSettings__OutputId() const;
    void Set_RingtoneRepeaterSettings__OutputId(uint32_t outputId);
    uint16_t Get_RingtoneRepeaterSettings__DeviceId() const;
    void Set_RingtoneRepeaterSettings__DeviceId(uint16_t deviceId);
    void Get_RingtoneRepeaterSettings__DeviceIpAddress(unsigned char *ip) const;
    void Set_RingtoneRepeaterSettings__DeviceIpAddress(const unsigned char *ip);
    QString Get_RingtoneRepeaterSettings__DeviceIpAddress_Str() const;
    void Set_RingtoneRepeaterSettings__DeviceIpAddress_Str(const QString &text);

private:
    // Fields are spaced eight bytes apart even where a field is narrower, e.g. the one-byte mode
    // at 0x00 and the two-byte device ID at 0x10.
    static constexpr uint32_t OFFSET_MODE = 0x00;
    static constexpr uint32_t OFFSET_OUTPUT_ID = 0x08;
    static constexpr uint32_t OFFSET_DEVICE_ID = 0x10;
    static constexpr uint32_t OFFSET_DEVICE_IP = 0x18;

    // Start of the section in the image.
    uint32_t base;
};

#endif
