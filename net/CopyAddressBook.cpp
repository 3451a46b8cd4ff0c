/*
 * Reads and edits a raw address book held in a QByteArray: a fixed head, whole 1024-byte rows,
 * then a trailer. Both removals work the same way. They first refuse a file without head and
 * trailer, then drop the bytes past the last whole row, then count the rows in use. Rows after a
 * removed row shift up one place and the freed last row is zeroed, so the rows in use stay
 * together from row 0.
 */
#include "CopyAddressBook.h"

#include <QtEndian>
#include <cstring>

bool CopyAddressBook::IsWhole(const QByteArray &book)
{
    return book.size() >= HeadSize + TrailSize;
}

int CopyAddressBook::RowCount(const QByteArray &book)
{
    // Partial row bytes are ignored by the integer division: a size of 2220 gives (2220 - 171) /
    // 1024 = 2 rows, and the extra 1 byte is later cut away.
    return IsWhole(book) ? (book.size() - HeadSize - TrailSize) / RowSize : 0;
}

quint16 CopyAddressBook::RowType(const QByteArray &book, int row)
{
    // The type is the row's first two bytes, read little-endian. The row is not checked against
    // the size, so callers pass only rows below RowCount.
    return qFromLittleEndian<quint16>(book.constData() + RowOffset(row));
}

quint16 CopyAddressBook::RowDeviceId(const QByteArray &book, int row)
{
    return qFromLittleEndian<quint16>(book.constData() + RowOffset(row) + 2);
}

int CopyAddressBook::RowsInUse(const QByteArray &book)
{
    const int rows = RowCount(book);
    for (int row = 0; row < rows; ++row) {
        const quint16 type = RowType(book, row);
        if (type == 0 || type == 0xFF)
            return row;
    }
    return rows;
}

void CopyAddressBook::CutToWholeRows(QByteArray &book)
{
    book.truncate(HeadSize + RowCount(book) * RowSize + TrailSize);
}

void CopyAddressBook::RemoveRow(QByteArray &book, int row, int rowsInUse)
{
    char *rows = book.data() + RowOffset(0);
    // Counts the rows after the removed one up to the last row in use. For the last row in use it
    // is zero, and only the zeroing below happens.
    const int moved = rowsInUse - 1 - row;
    std::memmove(rows + row * RowSize, rows + (row + 1) * RowSize, std::size_t(moved) * RowSize);
    std::memset(rows + (rowsInUse - 1) * RowSize, 0, RowSize);
}

bool CopyAddressBook::RemoveLastRowOfDevice(QByteArray &book, quint16 deviceId, bool outputsOnly)
{
    if (!IsWhole(book))
        return false;
    CutToWholeRows(book);
    const int inUse = RowsInUse(book);
    for (int row = inUse - 1; row >= 0; --row) {
        const quint16 type = RowType(book, row);
        const bool kindMatches = !outputsOnly || type == TypeRemoteOutput || type == TypeLocalOutput;
        if (kindMatches && RowDeviceId(book, row) == deviceId) {
            RemoveRow(book, row, inUse);
            return true;
        }
    }
    // Also true when no row matched. Only a file without head and trailer gives false.
    return true;
}

bool CopyAddressBook::RemoveLocalOutputRows(QByteArray &book)
{
    if (!IsWhole(book))
        return false;
    CutToWholeRows(book);
    const int inUse = RowsInUse(book);
    // The row index stays put after a removal because the next row has just moved into its place.
    for (int row = 0; row < inUse;) {
        if (RowType(book, row) == TypeLocalOutput)
            RemoveRow(book, row, inUse);
        else
            ++row;
    }
    return true;
}
