/*
 * Builds the Kenu model over its own 131072-byte array. The array goes to the base view and to the
 * three sections the video intercom needs, each at its own offset. A copy re-runs the default
 * constructor and then loads the bytes; assignment moves only bytes.
 */
#include "Eeprom_Intercom_Kenu.h"

#include <cstring>

Eeprom_Intercom_Kenu::Eeprom_Intercom_Kenu()
    : eeprom__base(eeprom_image, EEPROM_SIZE),
      eeprom__section_quelt_cloud_settings(eeprom_image, EEPROM_SIZE, BASE_QUELT_CLOUD),
      eeprom__section_network_advanced_settings(eeprom_image, EEPROM_SIZE, BASE_NETWORK_ADVANCED),
      eeprom__section_ringtone_repeater_settings(eeprom_image, EEPROM_SIZE, BASE_RINGTONE_REPEATER),
      Eeprom_VideoIntercom("Eeprom_Intercom_Kenu")
{
}

Eeprom_Intercom_Kenu::Eeprom_Intercom_Kenu(const Eeprom_Intercom_Kenu &other)
    : Eeprom_Intercom_Kenu()
{
    Load_EepromImage(other.eeprom_image);
}

Eeprom_Intercom_Kenu &Eeprom_Intercom_Kenu::operator=(const Eeprom_Intercom_Kenu &other)
{
    std::memmove(eeprom_image, other.eeprom_image, EEPROM_SIZE);
    return *this;
}

Eeprom_Intercom_Kenu::~Eeprom_Intercom_Kenu() = default;
