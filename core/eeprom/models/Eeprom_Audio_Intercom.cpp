/*
 * Builds the audio intercom model from one image member, which every section and the input pair
 * view at its own base. Copy construction and assignment both move bytes into this object's image,
 * so each object's sections keep pointing at its own bytes. Device-reference upkeep touches only
 * the ringtone repeater link.
 */
#include "Eeprom_Audio_Intercom.h"

#include "eeprom__remote_relay_links.h"

#include <cstring>

const eeprom__intercom_fields::Addresses Eeprom_Audio_Intercom::FIELD_ADDRESSES = { 0x1A00, 0x500, 0x501, 0x520, 0x540 };

// As the most-derived class, this sets up the virtual eeprom__base. eeprom_image is initialized
// after the bases and input_settings, so they receive its address before its bytes are zeroed.
Eeprom_Audio_Intercom::Eeprom_Audio_Intercom()
    : eeprom__base(eeprom_image, EEPROM_SIZE),
      eeprom__section_network_advanced_settings(eeprom_image, EEPROM_SIZE, BASE_NETWORK_ADVANCED),
      eeprom__section_ringtone_repeater_settings(eeprom_image, EEPROM_SIZE, BASE_RINGTONE_REPEATER),
      eeprom__section_quelt_cloud_settings(eeprom_image, EEPROM_SIZE, BASE_QUELT_CLOUD),
      eeprom__section_sip_settings(eeprom_image, EEPROM_SIZE, BASE_SIP),
      eeprom__section_sip_settings_dtmf(eeprom_image, EEPROM_SIZE, BASE_SIP_DTMF),
      eeprom__intercom_fields(FIELD_ADDRESSES, "Eeprom_Audio_Intercom", false),
      input_settings(eeprom_image, EEPROM_SIZE, BASE_INPUT1, BASE_INPUT2)
{
}

Eeprom_Audio_Intercom::Eeprom_Audio_Intercom(const Eeprom_Audio_Intercom &other)
    : Eeprom_Audio_Intercom()
{
    Load_EepromImage(other.eeprom_image);
}

Eeprom_Audio_Intercom &Eeprom_Audio_Intercom::operator=(const Eeprom_Audio_Intercom &other)
{
    // Copies bytes only, because copying the sections would bind them to other's image. memmove
    // also copes with self-assignment.
    std::memmove(eeprom_image, other.eeprom_image, EEPROM_SIZE);
    return *this;
}

Eeprom_Audio_Intercom::~Eeprom_Audio_Intercom() = default;

bool Eeprom_Audio_Intercom::Replace_RemoteDeviceReferences(uint16_t oldId, const unsigned char *oldIp,
                                                           const char *oldDescription, uint16_t newId,
                                                           const unsigned char *newIp, const char *newDescription)
{
    if (eeprom__remote_relay_links::Is_SameDevice(oldId, oldIp, oldDescription, newId, newIp, newDescription))
        return false;
    return eeprom__remote_relay_links::Replace_RingtoneRepeaterLink(*this, oldId, oldIp, newId, newIp);
}

void Eeprom_Audio_Intercom::Remove_RemoteDeviceReferences(uint16_t deviceId)
{
    eeprom__remote_relay_links::Remove_RingtoneRepeaterLink(*this, deviceId);
}

eeprom__section_input_settings *Eeprom_Audio_Intercom::Get_InputSettings(int input) const
{
    return input_settings.Get(input);
}
