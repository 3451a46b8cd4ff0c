/*
 * Stores the bus mode and the video mode of a 16-byte block as one byte each, written as 1 or 0;
 * any nonzero byte reads back as true.
 */
#include "eeprom_section__zqhalv_settings.h"

#include <QDebug>

eeprom_section__zqhalv_settings::eeprom_section__zqhalv_settings(unsigned char *block)
    : eeprom_section(block, BLOCK_SIZE)
{
}

bool eeprom_section__zqhalv_settings::Get_BusMode() const
{
    return GetByte(OFFSET_BUS_MODE) != 0;
}

void eeprom_section__zqhalv_settings::Set_BusMode(bool main)
{
    qDebug() << "PUNTO ";
    SetByte(OFFSET_BUS_MODE, main ? 1 : 0);
}

bool eeprom_section__zqhalv_settings::Get_VideoMode() const
{
    return GetByte(OFFSET_VIDEO_MODE) != 0;
}

void eeprom_section__zqhalv_settings::Set_VideoMode(bool balanced)
{
    SetByte(OFFSET_VIDEO_MODE, balanced ? 1 : 0);
}
