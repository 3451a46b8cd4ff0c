/*
 * Maps small numeric indexes to fixed language-name texts and builds a sorted list of country
 * names. The voice-message lookup first picks a table and an error text from the model code, then
 * indexes that table. The device-menu lookup uses a single table. Every table is a function-local
 * static, built on first use and shared by later calls.
 */
#include "genlib_languages.h"

#include <QLocale>
#include <algorithm>

QString GENLIB__GetVoiceAnnunciationLanguageName(uint16_t modelCode, int16_t index)
{
    static const QStringList fiveLanguages = {"English", "French", "Italian", "Spanish",
                                              "Norwegian"};
    static const QStringList withCombined = QStringList{"English (COMBINED)"} + fiveLanguages;

    const QStringList *languages = nullptr;
    QString outOfRange;
    // Each known model selects one table and the text returned for an index past its end. Any
    // other code returns at once, whatever the index.
    switch (modelCode) {
    case 16: // Pado
    case 25: // Pafe
        languages = &fiveLanguages;
        outOfRange = QStringLiteral("ERROR 7717");
        break;
    case 28: // Pava
        languages = &fiveLanguages;
        outOfRange = QStringLiteral("ERROR 7718");
        break;
    case 18: // PemoV
    case 26: // Pilk
        // This table has six entries with "English (COMBINED)" first, so index 1 gives "English"
        // here but "French" for the five-entry table.
        languages = &withCombined;
        outOfRange = QStringLiteral("ERROR 7725");
        break;
    default:
        return QStringLiteral("ERROR 8587");
    }
    // A negative index wraps to a large unsigned value (-1 becomes 65535), so it always falls past
    // the end of the table.
    const auto position = static_cast<uint16_t>(index);
    return position < languages->size() ? languages->at(position) : outOfRange;
}

QString GENLIB__GetDeviceLanguageName(int16_t index)
{
    static const QStringList languages = {"English", "Italian",   "French",    "Spanish",
                                          "German",  "Norwegian", "Portuguese"};
    const auto position = static_cast<uint16_t>(index);
    return position < languages.size() ? languages.at(position)
                                       : QStringLiteral("ERROR TO GET LANGUAGEs");
}

QStringList GENLIB__GetCountriesList()
{
    QStringList countries;
    // QString ordering compares UTF-16 code units, not locale collation rules.
    for (int code = 1; code <= 261; ++code)
        countries.append(QLocale::countryToString(static_cast<QLocale::Country>(code)));
    std::sort(countries.begin(), countries.end());
    return countries;
}
