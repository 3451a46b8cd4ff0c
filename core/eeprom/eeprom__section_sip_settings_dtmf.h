/*
 * Declares the DTMF section as a view at a fixed base over an image it does not own, sharing
 * eeprom__base virtually with the other sections of a model.
 */
#ifndef EEPROM__SECTION_SIP_SETTINGS_DTMF_H
#define EEPROM__SECTION_SIP_SETTINGS_DTMF_H

#include "eeprom__base.h"

// DTMF codes of the SIP client. Codes are stored with "*" as ":" and "#" as ";".
class eeprom__section_sip_settings_dtmf : protected virtual eeprom__base
{
public:
    eeprom__section_sip_settings_dtmf(unsigned char *image, uint32_t size, uint32_t base);

    QString Get_SipSettingsDtmf__Relay1Code() const;
    void Set_SipSettingsDtmf__Relay1Code(const QString &code);
    QString Get_SipSettingsDtmf__Relay2Code() const;
    void Set_SipSettingsDtmf__Relay2Code(const QString &code);
    QString Get_SipSettingsDtmf__SwitchCameraCode() const;
    void Set_SipSettingsDtmf__SwitchCameraCode(const QString &code);
    bool Get_SipSettingsDtmf__Rfc2833Enabled() const;
    void Set_SipSettingsDtmf__Rfc2833Enabled(bool enabled);
    bool Get_SipSettingsDtmf__SipInfoEnabled() const;
    void Set_SipSettingsDtmf__SipInfoEnabled(bool enabled);

private:
    QString GetCode(uint32_t offset) const;
    void SetCode(uint32_t offset, QString code);
    bool GetFlag(uint8_t bit) const;
    void SetFlag(uint8_t bit, bool enabled);

    // The three codes start 16 bytes apart, and the flags byte follows at 0x30.
    static constexpr uint32_t OFFSET_RELAY1_CODE = 0x00;
    static constexpr uint32_t OFFSET_RELAY2_CODE = 0x10;
    static constexpr uint32_t OFFSET_SWITCH_CAMERA_CODE = 0x20;
    static constexpr uint32_t OFFSET_FLAGS = 0x30;
    // Masks within the byte at OFFSET_FLAGS; both can be set together, giving 0x03.
    static constexpr uint8_t FLAG_RFC2833 = 0x01;
    static constexpr uint8_t FLAG_SIP_INFO = 0x02;

    // Set once by the constructor and added to every offset above.
    uint32_t base;
};

#endif
