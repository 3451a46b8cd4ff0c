#ifndef GENLIB_LANGUAGES_H
#define GENLIB_LANGUAGES_H

#include <QString>
#include <QStringList>
#include <cstdint>

// Language of a door panel's voice messages; an error text for an index or model outside the tables.
QString GENLIB__GetVoiceAnnunciationLanguageName(uint16_t modelCode, int16_t index);

// Language of a device's menus; "ERROR TO GET LANGUAGEs" for an index outside the list.
QString GENLIB__GetDeviceLanguageName(int16_t index);

// English names of every country the locale database knows, sorted by code point.
QStringList GENLIB__GetCountriesList();

#endif
