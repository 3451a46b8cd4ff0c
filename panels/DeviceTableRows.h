#ifndef DEVICETABLEROWS_H
#define DEVICETABLEROWS_H

#include <QByteArray>
#include <QString>
#include <QVector>

class QueltDevice_FileManager;

// The working rows of one device table file: first row, capacity and used rows (packed from 0).
// A missing file, or one whose row area is no whole number of rows, has no rows and is not usable.
class DeviceTableRows
{
public:
    void Load(QueltDevice_FileManager *files, const QString &fileName, quint32 rowSize);

    bool IsUsable() const { return rows != nullptr && capacity > 0; }
    bool IsFull() const { return used >= capacity; }
    bool IsUsedRow(int index) const { return index >= 0 && quint32(index) < used; }
    unsigned char *Row(quint32 index) const { return rows + index * rowSize; }
    quint32 RowSize() const { return rowSize; }
    // Removes a used row; the later used rows move up and the last used row is zeroed.
    void RemoveUsed(quint32 index);
    // Zeroes every row of the working copy.
    void EmptyAll();

    unsigned char *rows = nullptr;
    quint32 capacity = 0;
    quint32 used = 0;
    QString fileName;

private:
    quint32 rowSize = 1;
};

// The device table files the panels edit.
namespace DeviceTableFiles {
inline const QString Users = QStringLiteral("users_table");
inline const QString AccessCodes = QStringLiteral("access_codes_table");
inline const QString RfidTags = QStringLiteral("rfid_tags_table");
inline const QString Apartments = QStringLiteral("apartments_table");
inline const QString SipAddressBook = QStringLiteral("sip_address_book_table");
inline const QString CascadeSettings = QStringLiteral("cascade_settings_table");
} // namespace DeviceTableFiles

// Little-endian fields of the table rows.
quint16 TableRowU16(const unsigned char *row, int offset);
void SetTableRowU16(unsigned char *row, int offset, quint16 value);
quint32 TableRowU32(const unsigned char *row, int offset);
void SetTableRowU32(unsigned char *row, int offset, quint32 value);
// NUL-terminated text in the device code page, at most maxBytes long.
QString TableRowText(const unsigned char *row, int offset, int maxBytes);

#endif
