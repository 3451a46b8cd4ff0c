/*
 * Reads and writes 1024-byte rows in borrowed memory; a row's first two bytes hold its
 * little-endian type.
 */
#include "AddressBookTable.h"

#include <QtEndian>
#include <cstring>

AddressBookTable::AddressBookTable(unsigned char *firstRow, quint32 rowCapacity, quint32 *usedRows)
    : rows(firstRow), capacity(rowCapacity), count(usedRows)
{
}

quint16 AddressBookTable::Type(quint32 index) const
{
    return qFromLittleEndian<quint16>(Row(index));
}

void AddressBookTable::Append(const QByteArray &row)
{
    // The row goes to index *count before the count grows; nothing checks capacity here.
    Overwrite(*count, row);
    ++*count;
}

void AddressBookTable::Overwrite(quint32 index, const QByteArray &row)
{
    std::memcpy(Row(index), row.constData(), ROW_SIZE);
}

QByteArray AddressBookTable::NewRow(quint16 type)
{
    QByteArray row(ROW_SIZE, '\0');
    qToLittleEndian(type, row.data());
    return row;
}
