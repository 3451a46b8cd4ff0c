#ifndef PEMOCOPYGROUP_H
#define PEMOCOPYGROUP_H

#include "CopyFieldTable.h"
#include "Eeprom_OutdoorPanel__Pemo.h"

#include <QStringList>

// One check box of the keypad door panel in a copy of settings: the settings it copies and the
// source files it then takes for writing after the image; the I/O box writes the input action files
// at once instead.
struct PemoCopyGroup
{
    int flag = -1;
    CopyFieldTable<Eeprom_OutdoorPanel__Pemo> rows;
    QStringList files;
    bool writesActionFiles = false;
};

#endif
