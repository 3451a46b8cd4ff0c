/*
 * Builds the SIP intercom model over one array inside the object. Each section base receives that
 * array, its size and its own offset, so all of them work on the same bytes. A copy first builds
 * fresh sections, then takes the other object's bytes.
 */
#include "Eeprom_Intercom.h"

#include <cstring>

// The sections are virtual bases, so this most-derived constructor is the one that initializes
// them.
Eeprom_Intercom::Eeprom_Intercom()
    : eeprom__base(eeprom_image, EEPROM_SIZE),
      eeprom__section_quelt_cloud_settings(eeprom_image, EEPROM_SIZE, BASE_QUELT_CLOUD),
      eeprom__section_network_advanced_settings(eeprom_image, EEPROM_SIZE, BASE_NETWORK_ADVANCED),
      eeprom__section_ringtone_repeater_settings(eeprom_image, EEPROM_SIZE, BASE_RINGTONE_REPEATER),
      Eeprom_VideoIntercom("Eeprom_Intercom"),
      eeprom__section_sip_settings(eeprom_image, EEPROM_SIZE, BASE_SIP),
      eeprom__section_sip_settings_dtmf(eeprom_image, EEPROM_SIZE, BASE_SIP_DTMF),
      eeprom__section_sip_settings_codec(eeprom_image, EEPROM_SIZE, BASE_SIP_CODEC)
{
}

Eeprom_Intercom::Eeprom_Intercom(const Eeprom_Intercom &other)
    : Eeprom_Intercom()
{
    Load_EepromImage(other.eeprom_image);
}

Eeprom_Intercom &Eeprom_Intercom::operator=(const Eeprom_Intercom &other)
{
    // Only bytes move here: the sections already point at this object's array, so nothing needs
    // rebinding.
    std::memmove(eeprom_image, other.eeprom_image, EEPROM_SIZE);
    return *this;
}

Eeprom_Intercom::~Eeprom_Intercom() = default;
