/*
 * Load points DeviceTableRows at one table file's row area, taken from QueltDevice_FileManager,
 * along with the capacity and used counts that manager reports. This class never frees the rows.
 * The free functions read and write little-endian fields and code-page text at byte offsets within
 * a row.
 */
#include "DeviceTableRows.h"

#include "QueltDevice_FileManager.h"
#include "genlib_codepage.h"
#include "genlib_tablerows.h"

#include <cstring>

void DeviceTableRows::Load(QueltDevice_FileManager *files, const QString &name, quint32 size)
{
    // Every field is reset first, so a failed load leaves an empty, unusable table rather than the
    // previous file's rows.
    fileName = name;
    rowSize = size;
    rows = nullptr;
    capacity = 0;
    used = 0;
    quint32 length = 0;
    // A null manager, or a non-zero result from Get_FileTable, counts as a missing file.
    if (!files || files->Get_FileTable(name, true, false, &rows, nullptr, &length) != 0) {
        rows = nullptr;
        return;
    }
    capacity = files->Get_FileTable_TotalNumOfRows(name, size);
    used = files->Get_FileTable_Local_NumberOfElements(name, size);
    // Zero capacity also drops the rows, so IsUsable returns false.
    if (capacity == 0) {
        rows = nullptr;
        used = 0;
    }
}

void DeviceTableRows::RemoveUsed(quint32 index)
{
    if (index >= used)
        return;
    // The library call receives the used count before it is lowered.
    GENLIB__RemoveUsedTableRow(rows, rowSize, index, used);
    --used;
}

void DeviceTableRows::EmptyAll()
{
    // Clears capacity × rowSize bytes, which is every row and not only the used ones.
    if (rows)
        std::memset(rows, 0, size_t(capacity) * rowSize);
    used = 0;
}

quint16 TableRowU16(const unsigned char *row, int offset)
{
    // For example, bytes 0x34 and 0x12 give 0x1234.
    return quint16(row[offset] | (row[offset + 1] << 8));
}

void SetTableRowU16(unsigned char *row, int offset, quint16 value)
{
    row[offset] = uchar(value);
    row[offset + 1] = uchar(value >> 8);
}

quint32 TableRowU32(const unsigned char *row, int offset)
{
    // The low half comes first, so bytes 78 56 34 12 give 0x12345678.
    return quint32(TableRowU16(row, offset)) | (quint32(TableRowU16(row, offset + 2)) << 16);
}

void SetTableRowU32(unsigned char *row, int offset, quint32 value)
{
    SetTableRowU16(row, offset, quint16(value));
    SetTableRowU16(row, offset + 2, quint16(value >> 16));
}

QString TableRowText(const unsigned char *row, int offset, int maxBytes)
{
    return GENLIB__CodePageFieldToText(reinterpret_cast<const char *>(row + offset), maxBytes);
}
