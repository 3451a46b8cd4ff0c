/*
 * Builds the Kebo model over a 131072-byte array, the same way as the other intercoms, and adds
 * two one-byte fields at 0x10000 and 0x10001. Their getters and setters check ranges and go
 * through Get_ByteOnEEPROM and Set_ByteOnEEPROM of the shared base.
 */
#include "Eeprom_Intercom_Kebo.h"

#include <QDebug>

#include <cstring>

// The sections are virtual bases, so this most-derived constructor initializes each one, giving it
// the same array and size.
Eeprom_Intercom_Kebo::Eeprom_Intercom_Kebo()
    : eeprom__base(eeprom_image, EEPROM_SIZE),
      eeprom__section_quelt_cloud_settings(eeprom_image, EEPROM_SIZE, BASE_QUELT_CLOUD),
      eeprom__section_network_advanced_settings(eeprom_image, EEPROM_SIZE, BASE_NETWORK_ADVANCED),
      eeprom__section_ringtone_repeater_settings(eeprom_image, EEPROM_SIZE, BASE_RINGTONE_REPEATER),
      Eeprom_VideoIntercom("Eeprom_Intercom_Kebo")
{
}

Eeprom_Intercom_Kebo::Eeprom_Intercom_Kebo(const Eeprom_Intercom_Kebo &other)
    : Eeprom_Intercom_Kebo()
{
    // Delegating first binds every section to this object's own array; only then are the other
    // object's bytes loaded into it.
    Load_EepromImage(other.eeprom_image);
}

Eeprom_Intercom_Kebo &Eeprom_Intercom_Kebo::operator=(const Eeprom_Intercom_Kebo &other)
{
    std::memmove(eeprom_image, other.eeprom_image, EEPROM_SIZE);
    return *this;
}

Eeprom_Intercom_Kebo::~Eeprom_Intercom_Kebo() = default;

uint8_t Eeprom_Intercom_Kebo::Get_ZQDorr_VideophoneAddress() const
{
    const uint8_t address = Get_ByteOnEEPROM(ADDRESS_ZQDORR_VIDEOPHONE_ADDRESS);
    // A stored 0 or 100 fails the check, is logged and reads as 1; a stored 57 is returned as it
    // is.
    if (address < ZQDORR_VIDEOPHONE_ADDRESS_MIN || address > ZQDORR_VIDEOPHONE_ADDRESS_MAX) {
        qDebug() << "ERROR IN   Eeprom_Intercom_Kebo::Get_ZQDorr_VideophoneAddress";
        return 1;
    }
    return address;
}

void Eeprom_Intercom_Kebo::Set_ZQDorr_VideophoneAddress(uint8_t address)
{
    // Out-of-range input is logged and dropped, so the byte keeps its previous value.
    if (address < ZQDORR_VIDEOPHONE_ADDRESS_MIN || address > ZQDORR_VIDEOPHONE_ADDRESS_MAX) {
        qDebug() << "ERROR IN   Eeprom_Intercom_Kebo::Set_ZQDorr_VideophoneAddress";
        return;
    }
    Set_ByteOnEEPROM(ADDRESS_ZQDORR_VIDEOPHONE_ADDRESS, address);
}

uint8_t Eeprom_Intercom_Kebo::Get_ZQDorr_ExtensionNumber() const
{
    const uint8_t number = Get_ByteOnEEPROM(ADDRESS_ZQDORR_EXTENSION_NUMBER);
    if (number < ZQDORR_EXTENSION_NUMBER_MIN || number > ZQDORR_EXTENSION_NUMBER_MAX) {
        qDebug() << "ERROR IN   Eeprom_Intercom_Kebo::Get_ZQDorr_ExtensionNumber";
        return 1;
    }
    return number;
}

void Eeprom_Intercom_Kebo::Set_ZQDorr_ExtensionNumber(uint8_t number)
{
    // With the limits 1 to 8, a value of 0 or 9 is logged and nothing is written.
    if (number < ZQDORR_EXTENSION_NUMBER_MIN || number > ZQDORR_EXTENSION_NUMBER_MAX) {
        qDebug() << "ERROR IN   Eeprom_Intercom_Kebo::Set_ZQDorr_ExtensionNumber";
        return;
    }
    Set_ByteOnEEPROM(ADDRESS_ZQDORR_EXTENSION_NUMBER, number);
}
