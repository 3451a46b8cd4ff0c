/*
 * Checks and edits the rows of the apartments table, held as a file image in a QByteArray. The
 * validators convert a candidate number or name to the table's code page and compare it with the
 * fields of the used rows. Each returns a numbered result and sets a translated message. The
 * device-reference rewrite walks the same row area after the table head and updates matching
 * ID/address pairs in place inside the image.
 */
#include "genlib_apartments.h"

#include "genlib_codepage.h"
#include "genlib_tablerows.h"

#include <QCoreApplication>
#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace {
// Offsets and sizes inside a 172-byte row, as laid out in the header. The text limits fit inside
// their fields: 6 within 8 and 31 within 32.
const int genlibApartments_NumberSize = 8;
const int genlibApartments_NameOffset = 8;
const int genlibApartments_NameSize = 32;
const int genlibApartments_MaxNameChars = 31;
const int genlibApartments_MaxNumberChars = 6;
const int genlibApartments_DeviceCount = 40;
const int genlibApartments_FirstDevice = 44;
const int genlibApartments_DeviceSize = 8;
}

unsigned char *GENLIB__GetApartmentsTableRows(QByteArray &tableFile, quint32 *rowCount)
{
    return GENLIB__GetTableRowsOfSize(tableFile, GENLIB_APARTMENTS_ROW_SIZE, rowCount);
}

bool GENLIB__IsApartmentFieldUsed(const QByteArray &text, int fieldOffset, int fieldSize, const unsigned char *rows,
                                  quint32 rowCount)
{
    for (quint32 i = 0; i < rowCount; ++i) {
        // Converting to std::size_t before the multiplication keeps the row offset from wrapping
        // at 32 bits.
        const auto *row = reinterpret_cast<const char *>(rows + std::size_t(i) * GENLIB_APARTMENTS_ROW_SIZE);
        // A zero first byte marks an unused row, and its leftover text must not count as used.
        if (row[0] == 0)
            continue;
        const char *field = row + fieldOffset;
        // The field is read up to its first zero byte or its full width, whichever comes first, so
        // a field filled to its width is still bounded. For example, "12" followed by zeros equals
        // QByteArray("12").
        if (QByteArray(field, int(qstrnlen(field, uint(fieldSize)))) == text)
            return true;
    }
    return false;
}

quint8 GENLIB__IsApartmentNumberValid(const QString &number, bool leadingZeroAllowed, QString &message,
                                      const unsigned char *rows, quint32 rowCount)
{
    quint8 result = 0;
    const char *text = "";
    // Only digits and upper-case A to F pass, so "a1" fails with result 1.
    const bool allowed = std::all_of(number.cbegin(), number.cend(), [](QChar ch) {
        return (ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) || (ch >= QLatin1Char('A') && ch <= QLatin1Char('F'));
    });
    const QByteArray bytes = GENLIB__TextToCodePage(number);
    // The checks run in this order and the first failure decides. An empty number reports 3 even
    // though it also passes the character test. For example, "012345A" with leading zeros allowed
    // is 7 characters long and reports 4.
    if (number.isEmpty()) {
        result = 3;
        text = QT_TRANSLATE_NOOP("GENLIB", "Apt No. cannot be blank");
    } else if (!allowed) {
        result = 1;
        text = QT_TRANSLATE_NOOP("GENLIB", "Apt No. contains forbidden characters");
    } else if (!leadingZeroAllowed && number.startsWith(QLatin1Char('0'))) {
        result = 2;
        text = QT_TRANSLATE_NOOP("GENLIB", "Apt No. can't start with a '0', please update fw");
    } else if (number.size() > genlibApartments_MaxNumberChars) {
        result = 4;
        text = QT_TRANSLATE_NOOP("GENLIB", "Apt No. must be 1 to 6 characters");
    } else if (GENLIB__IsApartmentFieldUsed(bytes, 0, genlibApartments_NumberSize, rows, rowCount)) {
        result = 5;
        text = QT_TRANSLATE_NOOP("GENLIB", "Apt No. already used");
    }
    // The texts are only marked by QT_TRANSLATE_NOOP and are translated here, and only on failure.
    // On success the message is cleared.
    message = result == 0 ? QString() : QCoreApplication::translate("GENLIB", text);
    return result;
}

quint8 GENLIB__IsApartmentNameValid(const QString &name, QString &message, const unsigned char *rows,
                                    quint32 rowCount)
{
    quint8 result = 0;
    const char *text = "";
    const QByteArray bytes = GENLIB__TextToCodePage(name);
    // The length is counted in code-page bytes, not in QString characters.
    if (bytes.size() > genlibApartments_MaxNameChars) {
        result = 1;
        text = QT_TRANSLATE_NOOP("GENLIB", "Name must be at 1 to 31 characters");
    } else if (GENLIB__IsApartmentFieldUsed(bytes, genlibApartments_NameOffset, genlibApartments_NameSize, rows,
                                            rowCount)) {
        result = 2;
        text = QT_TRANSLATE_NOOP("GENLIB", "Name already used");
    } else if (std::all_of(name.cbegin(), name.cend(), [](QChar ch) { return ch == QLatin1Char(' '); })) {
        result = 3;
        text = QT_TRANSLATE_NOOP("GENLIB", "Name cannot be blank");
    }
    message = result == 0 ? QString() : QCoreApplication::translate("GENLIB", text);
    return result;
}

bool GENLIB__ReplaceDeviceIdAndIpInApartmentsTable(QByteArray &tableFile, quint16 oldId, const unsigned char *oldIp,
                                                   quint16 newId, const unsigned char *newIp)
{
    // Nothing to rewrite when the ID and the address are both unchanged.
    if (oldId == newId && std::memcmp(oldIp, newIp, 4) == 0)
        return false;
    // The row count comes from the length of the row area. The division drops any partial row at
    // the end.
    const quint32 rowCount = GENLIB__TableRowAreaLength(quint32(tableFile.size())) / GENLIB_APARTMENTS_ROW_SIZE;
    bool replaced = false;
    for (quint32 i = 0; i < rowCount; ++i) {
        const std::size_t rowOffset = GENLIB_TABLE_HEAD_SIZE + std::size_t(i) * GENLIB_APARTMENTS_ROW_SIZE;
        const auto *row = reinterpret_cast<const unsigned char *>(tableFile.constData()) + rowOffset;
        // Skips unused rows and rows with no device references.
        if (row[0] == 0 || row[genlibApartments_DeviceCount] == 0)
            continue;
        // The stored count is capped at 16, so a larger byte cannot move the loop past the row's
        // references.
        const int devices = qMin<int>(row[genlibApartments_DeviceCount], GENLIB_APARTMENT_MAX_DEVICES);
        for (int k = 0; k < devices; ++k) {
            const std::size_t reference = rowOffset + genlibApartments_FirstDevice + std::size_t(k) * genlibApartments_DeviceSize;
            const auto *id = reinterpret_cast<const unsigned char *>(tableFile.constData()) + reference;
            // Reading goes through constData and writing through data only on a match, so the
            // QByteArray detaches its shared data only when a reference really changes.
            if (qFromLittleEndian<quint16>(id) != oldId || std::memcmp(id + 2, oldIp, 4) != 0)
                continue;
            auto *target = reinterpret_cast<unsigned char *>(tableFile.data()) + reference;
            // The ID is written little-endian at the start of the reference, and the four address
            // bytes follow it.
            qToLittleEndian<quint16>(newId, target);
            std::memcpy(target + 2, newIp, 4);
            replaced = true;
        }
    }
    return replaced;
}
