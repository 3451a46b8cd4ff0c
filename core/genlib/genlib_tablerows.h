#ifndef GENLIB_TABLEROWS_H
#define GENLIB_TABLEROWS_H

#include <QByteArray>
#include <QtGlobal>

// Table files: a 160-byte head, rows of a fixed size, an 11-byte tail.
const quint32 GENLIB_TABLE_HEAD_SIZE = 160;
const quint32 GENLIB_TABLE_TAIL_SIZE = 11;

const quint32 GENLIB_USERS_ROW_SIZE = 44;
const quint32 GENLIB_ACCESS_CODES_ROW_SIZE = 32;
const quint32 GENLIB_RFID_TAGS_ROW_SIZE = 32;

// Length of the row area of a table file of the given size (0 for a file too short to hold rows).
quint32 GENLIB__TableRowAreaLength(quint32 fileSize);

// Copy of the row area of a table file (empty for a file too short to hold rows).
QByteArray GENLIB__GetFileTableRows(const QByteArray &tableFile);

// Detaches the caller's table file and returns its first row with the number of rows, or null and
// 0 when the row area is not a whole number of rows of rowSize or the file is too short for rows.
unsigned char *GENLIB__GetTableRowsOfSize(QByteArray &tableFile, quint32 rowSize, quint32 *rowCount);

// True when every byte of the row is zero.
bool GENLIB__IsTableRowEmpty(const unsigned char *row, quint32 rowSize);

// Rows in use: the index of the first empty row, or numRows when no row is empty.
quint32 GENLIB__CountUsedTableRows(const unsigned char *rows, quint32 rowSize, quint32 numRows);

// Moves the used rows after rowIndex one place to the front and zeroes the last used row.
// Requires rowIndex < usedRows.
void GENLIB__RemoveUsedTableRow(unsigned char *rows, quint32 rowSize, quint32 rowIndex, quint32 usedRows);

// Deletes one used row and keeps the used rows packed at the front.
void GENLIB__Delete_FileTable_Local_Row(unsigned char *rows, quint32 rowSize, quint32 rowIndex, quint32 numRows);

// Delete every access code, respectively RFID tag, whose user number matches no used user row.
void GENLIB__RemoveOrphanRowsFromAccessCodesTable(const unsigned char *userRows, quint32 numUserRows,
                                                  unsigned char *codeRows, quint32 numCodeRows);
void GENLIB__RemoveOrphanRowsFromTagsTable(const unsigned char *userRows, quint32 numUserRows,
                                           unsigned char *tagRows, quint32 numTagRows);

// The clean-up both of them share; userFieldOffset is where a 32-byte row keeps its user number.
void GENLIB__RemoveOrphanRows(const unsigned char *userRows, quint32 numUserRows, unsigned char *rows,
                              quint32 numRows, quint32 userFieldOffset, const char *functionName);

#endif
