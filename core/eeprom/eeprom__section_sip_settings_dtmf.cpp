/*
 * Reads and writes a SIP DTMF block that starts at base inside a shared EEPROM image: three key
 * codes as strings and one flags byte. The code accessors translate between the keypad symbols '*'
 * and '#' and the stored ':' and ';'. The flag accessors set or clear one bit and keep the others.
 */
#include "eeprom__section_sip_settings_dtmf.h"

eeprom__section_sip_settings_dtmf::eeprom__section_sip_settings_dtmf(unsigned char *image, uint32_t size, uint32_t base)
    : eeprom__base(image, size), base(base)
{
    // eeprom__base is a virtual base, so the initializer above runs only when this class is the
    // most-derived object. This call hands image and size to the shared base in every case.
    Set_EepromImagePointer(image, size);
}

QString eeprom__section_sip_settings_dtmf::GetCode(uint32_t offset) const
{
    // Example: stored "12:3;" reads back as "12*3#". A ':' or ';' passed to SetCode is stored
    // unchanged, so it also reads back as '*' or '#'.
    return Get_StringOnEEPROM(base + offset).replace(QLatin1Char(':'), QLatin1Char('*')).replace(QLatin1Char(';'), QLatin1Char('#'));
}

void eeprom__section_sip_settings_dtmf::SetCode(uint32_t offset, QString code)
{
    // code is taken by value, so these in-place replaces change only the local copy and never the
    // caller's string.
    Set_StringOnEEPROM(base + offset, code.replace(QLatin1Char('*'), QLatin1Char(':')).replace(QLatin1Char('#'), QLatin1Char(';')));
}

bool eeprom__section_sip_settings_dtmf::GetFlag(uint8_t bit) const
{
    return (Get_ByteOnEEPROM(base + OFFSET_FLAGS) & bit) != 0;
}

void eeprom__section_sip_settings_dtmf::SetFlag(uint8_t bit, bool enabled)
{
    const uint8_t flags = Get_ByteOnEEPROM(base + OFFSET_FLAGS);
    // The read-modify-write keeps the other bits: flags 0x03 with bit 0x01 cleared becomes 0x02.
    Set_ByteOnEEPROM(base + OFFSET_FLAGS, enabled ? uint8_t(flags | bit) : uint8_t(flags & ~bit));
}

QString eeprom__section_sip_settings_dtmf::Get_SipSettingsDtmf__Relay1Code() const
{
    return GetCode(OFFSET_RELAY1_CODE);
}

void eeprom__section_sip_settings_dtmf::Set_SipSettingsDtmf__Relay1Code(const QString &code)
{
    SetCode(OFFSET_RELAY1_CODE, code);
}

QString eeprom__section_sip_settings_dtmf::Get_SipSettingsDtmf__Relay2Code() const
{
    return GetCode(OFFSET_RELAY2_CODE);
}

void eeprom__section_sip_settings_dtmf::Set_SipSettingsDtmf__Relay2Code(const QString &code)
{
    SetCode(OFFSET_RELAY2_CODE, code);
}

QString eeprom__section_sip_settings_dtmf::Get_SipSettingsDtmf__SwitchCameraCode() const
{
    return GetCode(OFFSET_SWITCH_CAMERA_CODE);
}

void eeprom__section_sip_settings_dtmf::Set_SipSettingsDtmf__SwitchCameraCode(const QString &code)
{
    SetCode(OFFSET_SWITCH_CAMERA_CODE, code);
}

bool eeprom__section_sip_settings_dtmf::Get_SipSettingsDtmf__Rfc2833Enabled() const
{
    return GetFlag(FLAG_RFC2833);
}

void eeprom__section_sip_settings_dtmf::Set_SipSettingsDtmf__Rfc2833Enabled(bool enabled)
{
    SetFlag(FLAG_RFC2833, enabled);
}

bool eeprom__section_sip_settings_dtmf::Get_SipSettingsDtmf__SipInfoEnabled() const
{
    return GetFlag(FLAG_SIP_INFO);
}

void eeprom__section_sip_settings_dtmf::Set_SipSettingsDtmf__SipInfoEnabled(bool enabled)
{
    SetFlag(FLAG_SIP_INFO, enabled);
}
