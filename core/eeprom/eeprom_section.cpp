/*
 * Implements the block view. Getters read at offsets relative to the block. Each setter first
 * compares with the stored value, then writes and raises content_changed only on a real change.
 */
#include "eeprom_section.h"

#include <QDebug>

// This inheritance is not virtual, so this eeprom__base initializer always runs and no separate
// image-pointer call is needed.
eeprom_section::eeprom_section(unsigned char *block, uint16_t blockSize)
    : eeprom__base(block, blockSize), content_changed(false)
{
}

uint8_t eeprom_section::GetByte(uint32_t offset) const
{
    return Get_ByteOnEEPROM(offset);
}

void eeprom_section::SetByte(uint32_t offset, uint8_t value)
{
    qDebug() << "eeprom_section::SetByte";
    if (Get_ByteOnEEPROM(offset) == value)
        return;
    qDebug() << "content_changed = true;";
    content_changed = true;
    Set_ByteOnEEPROM(offset, value);
}

uint16_t eeprom_section::GetWord(uint32_t offset) const
{
    return Get_WordOnEEPROM(offset);
}

void eeprom_section::SetWord(uint32_t offset, uint16_t value)
{
    if (Get_WordOnEEPROM(offset) == value)
        return;
    content_changed = true;
    Set_WordOnEEPROM(offset, value);
}

QHostAddress eeprom_section::GetIpAddress(uint32_t offset) const
{
    return QHostAddress(Get_DwordOnEEPROM(offset));
}

void eeprom_section::SetIpAddress(uint32_t offset, const QHostAddress &address)
{
    if (GetIpAddress(offset).isEqual(address))
        return;
    content_changed = true;
    // toIPv4Address gives 0 for a non-IPv4 address such as ::1, so that address counts as a change
    // and stores 0.
    Set_DwordOnEEPROM(offset, address.toIPv4Address());
}
