#ifndef APPLY_RULE_IMAGES_H
#define APPLY_RULE_IMAGES_H

#include "apply_rule_data.h"
#include "eeprom__base.h"
#include "genlib_apartments.h"
#include "genlib_devicereferences.h"
#include "genlib_sipaddressbook.h"
#include "genlib_tablerows.h"

#include <QByteArray>
#include <QRandomGenerator>
#include <QString>
#include <QVector>
#include <optional>

// Images and files whose values the controls cannot show, around an identity and base settings
// that a valid device of the model holds, so that the dialog opens as for a real device.
namespace ApplyRule {

enum class Hostility {
    // Bytes 0x80-0x9F of the devices' code page, a text end every sixth byte: texts of code-page
    // characters, flags that are neither 0 nor 1, list values past every list.
    CodePage,
    // Erased memory: 0xFF everywhere, so every text has no end.
    Erased,
    // Random bytes.
    Random,
    // Zeros, as a device holds that never stored a setting, with no other device in the site: no
    // remote device stored and none to choose.
    Blank,
    // The code page's bytes around the identity of the oldest firmware the model's gates name, with
    // no other device in the site, so that every refusal of a firmware or a missing device can be
    // pressed.
    OldFirmware,
};

// Whether the site holds the device shown alone.
inline bool Alone(Hostility hostility)
{
    return hostility == Hostility::Blank || hostility == Hostility::OldFirmware;
}

inline QString HostilityName(Hostility hostility)
{
    switch (hostility) {
    case Hostility::CodePage:
        return QStringLiteral("code page");
    case Hostility::Erased:
        return QStringLiteral("erased");
    case Hostility::Random:
        return QStringLiteral("random");
    case Hostility::Blank:
        return QStringLiteral("blank");
    case Hostility::OldFirmware:
        return QStringLiteral("old firmware");
    }
    return QString();
}

inline QByteArray HostileBytes(Hostility hostility, int size, quint32 seed)
{
    QByteArray bytes(size, hostility == Hostility::Blank ? '\0' : '\xFF');
    if (hostility == Hostility::CodePage || hostility == Hostility::OldFirmware) {
        for (int i = 0; i < size; ++i)
            bytes[i] = i % 6 == 5 ? '\0' : char(0x80 + (i / 6 * 5 + i % 6) % 32);
    } else if (hostility == Hostility::Random) {
        QRandomGenerator random(seed);
        for (int i = 0; i < size; ++i)
            bytes[i] = char(random.bounded(256));
    }
    return bytes;
}

// The identity (device type, model, firmware), the base settings and the tail (MAC, hardware,
// submodel) of the valid image; everything else hostile.
inline QByteArray HostileImage(const QByteArray &valid, Hostility hostility, quint32 seed)
{
    QByteArray image = HostileBytes(hostility, valid.size(), seed);
    const auto keep = [&](int from, int to) { image.replace(from, to - from, valid.mid(from, to - from)); };
    keep(0, 0x40);
    keep(int(eeprom__base::ADDRESS_IP_ADDRESS), int(eeprom__base::ADDRESS_DNS2) + 4);
    keep(valid.size() - int(eeprom__base::DISTANCE_MAC_ADDRESS), valid.size());
    return image;
}

struct FirmwareVersion
{
    int major = 0;
    int minor = 0;
    int patch = 0;
};

// The image with another firmware in its identity.
inline QByteArray WithFirmware(QByteArray image, const FirmwareVersion &firmware)
{
    image[int(eeprom__base::ADDRESS_FIRMWARE_VERSION)] = char(firmware.patch);
    image[int(eeprom__base::ADDRESS_FIRMWARE_VERSION) + 1] = char(firmware.minor);
    image[int(eeprom__base::ADDRESS_FIRMWARE_VERSION) + 2] = char(firmware.major);
    return image;
}

// The row size of a device file, by its name.
inline int FileRowSize(const QString &name)
{
    if (name.startsWith(QLatin1String("action_settings__")))
        return 512;
    if (name.startsWith(QLatin1String("address_book__")))
        return int(GENLIB_ADDRESS_BOOK_ROW_SIZE);
    if (name == QLatin1String("users_table"))
        return int(GENLIB_USERS_ROW_SIZE);
    if (name == QLatin1String("access_codes_table"))
        return int(GENLIB_ACCESS_CODES_ROW_SIZE);
    if (name == QLatin1String("rfid_tags_table"))
        return int(GENLIB_RFID_TAGS_ROW_SIZE);
    if (name == QLatin1String("apartments_table"))
        return int(GENLIB_APARTMENTS_ROW_SIZE);
    if (name == QLatin1String("sip_address_book_table"))
        return int(GENLIB_SIP_ADDRESS_BOOK_ROW_SIZE);
    if (name == QLatin1String("cascade_settings_table"))
        return 68;
    return 64;
}

// The kind of an action entry or the type of an address-book row (16 bits, low byte first).
inline void PutKind(QByteArray &rows, int offset, quint16 kind)
{
    rows[offset] = char(kind & 0xFF);
    rows[offset + 1] = char(kind >> 8);
}

// A device table file: a head, the rows and a tail.
constexpr int TableHeadSize = 160;
constexpr int TableTailSize = 11;
// The rows of hostile bytes that every table file starts with.
constexpr int HostileRows = 3;

// The kinds of the rows that follow the hostile ones in every address book, the same in each:
// every kind a book may hold, and one of no known kind, so that each book holds rows it can edit
// and rows of kinds it cannot.
inline const QVector<quint16> &BookKindRows()
{
    static const QVector<quint16> kinds{1, 2, 3, 4, 5, 6, 16, 17, 0xFFFF};
    return kinds;
}

// The row of a table file that holds the byte.
inline int TableRow(const Place &place)
{
    return (place.second - TableHeadSize) / FileRowSize(place.first);
}

// A table file whose rows hold the hostile bytes. Erased, the action entries and the hostile book
// rows are of no kind the editors know; otherwise each is of a known kind, so that the editors
// show their hostile parameters. An address book holds a row of each kind after them.
inline QByteArray HostileFile(const QString &name, Hostility hostility, quint32 seed)
{
    static const quint16 bookTypes[] = {1, 2, 3, 4, 5, 6, 16, 17};
    const bool book = name.startsWith(QLatin1String("address_book__"));
    const int rowSize = FileRowSize(name);
    const int rowCount = HostileRows + (book ? BookKindRows().size() : 0);
    QByteArray rows = HostileBytes(hostility, rowSize * rowCount, seed + qHash(name));
    const uint pick = qHash(name) + seed;
    if (hostility != Hostility::Erased) {
        for (int row = 0; row < HostileRows; ++row) {
            if (name.startsWith(QLatin1String("action_settings__")))
                PutKind(rows, row * rowSize, quint16((pick + uint(row)) % 15 + 1));
            else if (book)
                PutKind(rows, row * rowSize, bookTypes[(pick + uint(row)) % 8]);
        }
    }
    for (int row = HostileRows; row < rowCount; ++row)
        PutKind(rows, row * rowSize, BookKindRows().at(row - HostileRows));
    return QByteArray(TableHeadSize, '\x5A') + rows + QByteArray(TableTailSize, '\xA5');
}

} // namespace ApplyRule

#endif
