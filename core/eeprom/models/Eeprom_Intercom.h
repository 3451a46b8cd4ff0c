#ifndef EEPROM_INTERCOM_H
#define EEPROM_INTERCOM_H

#include "Eeprom_VideoIntercom.h"
#include "eeprom__section_sip_settings.h"
#include "eeprom__section_sip_settings_codec.h"
#include "eeprom__section_sip_settings_dtmf.h"

// The SIP video intercoms Mesk, Mavo and Moru (model codes 17, 19, 21): their 32768-byte image
// with their sections.
// A copy holds its own image and sections; the sections of each object see only that object's bytes.
class Eeprom_Intercom final : public virtual eeprom__base,
                              public virtual Eeprom_VideoIntercom,
                              public virtual eeprom__section_sip_settings,
                              public virtual eeprom__section_sip_settings_dtmf,
                              public virtual eeprom__section_sip_settings_codec
{
public:
    static constexpr uint32_t EEPROM_SIZE = 0x8000;
    static constexpr uint32_t BASE_SIP = 0x500;
    static constexpr uint32_t BASE_SIP_DTMF = 0xA00;
    static constexpr uint32_t BASE_SIP_CODEC = 0xBD0;

    Eeprom_Intercom();
    Eeprom_Intercom(const Eeprom_Intercom &other);
    Eeprom_Intercom &operator=(const Eeprom_Intercom &other);
    ~Eeprom_Intercom() override;

private:
    unsigned char eeprom_image[EEPROM_SIZE] = {};
};

#endif
