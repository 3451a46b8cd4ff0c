/*
 * Looks up a device model's name and image size in one static table keyed by model code. Both
 * public lookups go through the same linear search. Only the name lookup logs an unknown code.
 */
#include "genlib_models.h"

#include <QDebug>

namespace GenlibModels {

struct Entry {
    uint16_t code;
    const char *name;
    uint32_t eepromSize;
};

// The returned pointer points into static storage and stays valid for the whole run. It is null
// when no entry has the code.
const Entry *Find(uint16_t modelCode)
{
    static const Entry models[] = {
        {16, "Pado", 0x8000},   {17, "Mesk", 0x8000},  {18, "PemoV", 0x8000},
        {19, "Mavo", 0x8000},   {20, "Bilo", 0x2000},  {21, "Moru", 0x8000},
        {22, "Corv", 0x8000},   {23, "Tarm", 0x400},   {24, "Kenu", 0x20000},
        {25, "Pafe", 0x20000},  {26, "Pilk", 0x20000}, {27, "Kebo", 0x20000},
        {28, "Pava", 0x20000},
    };
    for (const Entry &entry : models) {
        if (entry.code == modelCode)
            return &entry;
    }
    return nullptr;
}

} // namespace GenlibModels

QString GENLIB__GetDeviceModelNameFromModelID(uint16_t modelCode)
{
    if (const GenlibModels::Entry *entry = GenlibModels::Find(modelCode))
        return QString::fromLatin1(entry->name);
    qDebug() << "ERROR IN GENLIB__GetDeviceModelNameFromModelID";
    return QStringLiteral("NO_MODEL_FOUND");
}

uint32_t GENLIB__GetEepromSizeFromModelID(uint16_t modelCode)
{
    const GenlibModels::Entry *entry = GenlibModels::Find(modelCode);
    return entry ? entry->eepromSize : GENLIB_UNKNOWN_MODEL_EEPROM_SIZE;
}
