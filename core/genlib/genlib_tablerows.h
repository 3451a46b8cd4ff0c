#ifndef GENLIB_TABLEROWS_H
#define GENLIB_TABLEROWS_H

#include <QtGlobal>

// Table files: a 160-byte head, rows of a fixed size, an 11-byte tail.
const quint32 GENLIB_TABLE_HEAD_SIZE = 160;
const quint32 GENLIB_TABLE_TAIL_SIZE = 11;

// Length of the row area of a table file of the given size (0 for a file too short to hold rows).
quint32 GENLIB__TableRowAreaLength(quint32 fileSize);

// True when every byte of the row is zero.
bool GENLIB__IsTableRowEmpty(const unsigned char *row, quint32 rowSize);

// Rows in use: the index of the first empty row, or numRows when no row is empty.
quint32 GENLIB__CountUsedTableRows(const unsigned char *rows, quint32 rowSize, quint32 numRows);

// Moves the used rows after rowIndex one place to the front and zeroes the last used row.
// Requires rowIndex < usedRows.
void GENLIB__RemoveUsedTableRow(unsigned char *rows, quint32 rowSize, quint32 rowIndex, quint32 usedRows);

#endif
