/*
 * Wraps a 1024-byte array in the base view alone, with no sections. The copy constructor loads the
 * other image into a freshly built object; assignment copies only the bytes.
 */
#include "Eeprom_Ip_Interface_Tarm.h"

#include <cstring>

Eeprom_Ip_Interface_Tarm::Eeprom_Ip_Interface_Tarm()
    : eeprom__base(eeprom_image, EEPROM_SIZE)
{
}

Eeprom_Ip_Interface_Tarm::Eeprom_Ip_Interface_Tarm(const Eeprom_Ip_Interface_Tarm &other)
    : Eeprom_Ip_Interface_Tarm()
{
    Load_EepromImage(other.eeprom_image);
}

Eeprom_Ip_Interface_Tarm &Eeprom_Ip_Interface_Tarm::operator=(const Eeprom_Ip_Interface_Tarm &other)
{
    std::memmove(eeprom_image, other.eeprom_image, EEPROM_SIZE);
    return *this;
}

Eeprom_Ip_Interface_Tarm::~Eeprom_Ip_Interface_Tarm() = default;
