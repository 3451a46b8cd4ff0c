#include "genlib_tablerows.h"

#include <cstring>

quint32 GENLIB__TableRowAreaLength(quint32 fileSize)
{
    const quint32 frame = GENLIB_TABLE_HEAD_SIZE + GENLIB_TABLE_TAIL_SIZE;
    return fileSize > frame ? fileSize - frame : 0;
}

bool GENLIB__IsTableRowEmpty(const unsigned char *row, quint32 rowSize)
{
    static const unsigned char zeroBlock[131072] = {};
    while (rowSize > 0) {
        const quint32 chunk = qMin<quint32>(rowSize, sizeof(zeroBlock));
        if (std::memcmp(row, zeroBlock, chunk) != 0)
            return false;
        row += chunk;
        rowSize -= chunk;
    }
    return true;
}

quint32 GENLIB__CountUsedTableRows(const unsigned char *rows, quint32 rowSize, quint32 numRows)
{
    for (quint32 i = 0; i < numRows; ++i) {
        if (GENLIB__IsTableRowEmpty(rows + std::size_t(i) * rowSize, rowSize))
            return i;
    }
    return numRows;
}

void GENLIB__RemoveUsedTableRow(unsigned char *rows, quint32 rowSize, quint32 rowIndex, quint32 usedRows)
{
    unsigned char *removed = rows + std::size_t(rowIndex) * rowSize;
    const std::size_t following = std::size_t(usedRows - rowIndex - 1) * rowSize;
    std::memmove(removed, removed + rowSize, following);
    std::memset(rows + std::size_t(usedRows - 1) * rowSize, 0, rowSize);
}
