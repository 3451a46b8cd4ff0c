#ifndef COPYADDRESSBOOK_H
#define COPYADDRESSBOOK_H

#include <QByteArray>
#include <QtGlobal>

// An address book as the copy of settings rewrites it for one target device: a 160-byte head,
// n = (size - 171) / 1024 rows of 1024 bytes, then 11 trailing bytes. The rows in use run from
// row 0 to the first row of type 0 or 0xFF. Every rewrite leaves the head, all n rows and the
// trailing bytes (bytes beyond them are dropped); a file shorter than head and trailer is left
// as it is and reported false.
class CopyAddressBook
{
public:
    static constexpr int HeadSize = 160;
    static constexpr int TrailSize = 11;
    static constexpr int RowSize = 1024;
    static constexpr quint16 TypeIntercom = 2;
    static constexpr quint16 TypeRemoteOutput = 3;
    static constexpr quint16 TypeLocalOutput = 6;

    // False when the file has no whole head and trailer.
    static bool IsWhole(const QByteArray &book);
    static int RowCount(const QByteArray &book);
    static int RowsInUse(const QByteArray &book);
    static quint16 RowType(const QByteArray &book, int row);
    static quint16 RowDeviceId(const QByteArray &book, int row);

    // Takes out the last row in use that names the device (bytes 2-3); with outputsOnly only a
    // row of type 3 or 6 counts.
    static bool RemoveLastRowOfDevice(QByteArray &book, quint16 deviceId, bool outputsOnly);
    // Takes out every row in use of type 6, whatever device it names.
    static bool RemoveLocalOutputRows(QByteArray &book);

private:
    static void CutToWholeRows(QByteArray &book);
    // The rows in use after the row move up one place; the last row in use becomes zeros.
    static void RemoveRow(QByteArray &book, int row, int rowsInUse);
    static int RowOffset(int row) { return HeadSize + row * RowSize; }
};

#endif
