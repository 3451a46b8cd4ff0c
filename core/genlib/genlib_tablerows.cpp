/*
 * Handles table files laid out as a fixed head, fixed-size rows and a fixed tail. Used rows are
 * kept packed at the front, and the first all-zero row ends the used part.
 * GENLIB__GetTableRowsOfSize gives the row pointer that the counting, deletion and orphan-removal
 * calls then edit in place. Orphan removal checks a 2-byte user field in each code or tag row
 * against bytes 2 and 3 of the used user rows, deleting one row per pass.
 */
#include "genlib_tablerows.h"

#include <QDebug>

#include <cstring>

quint32 GENLIB__TableRowAreaLength(quint32 fileSize)
{
    const quint32 frame = GENLIB_TABLE_HEAD_SIZE + GENLIB_TABLE_TAIL_SIZE;
    // Frame is 171 bytes: a 267-byte file has 96 bytes of rows, and any file of 171 bytes or less
    // has none.
    return fileSize > frame ? fileSize - frame : 0;
}

QByteArray GENLIB__GetFileTableRows(const QByteArray &tableFile)
{
    return tableFile.mid(int(GENLIB_TABLE_HEAD_SIZE), int(GENLIB__TableRowAreaLength(quint32(tableFile.size()))));
}

unsigned char *GENLIB__GetTableRowsOfSize(QByteArray &tableFile, quint32 rowSize, quint32 *rowCount)
{
    *rowCount = 0;
    const quint32 fileSize = quint32(tableFile.size());
    const quint32 length = GENLIB__TableRowAreaLength(fileSize);
    // A file of exactly 171 bytes passes this check with a zero length, so it returns a non-null
    // pointer with a row count of 0. For example, a 651-byte file with 48-byte rows gives 480 / 48
    // = 10 rows.
    if (fileSize < GENLIB_TABLE_HEAD_SIZE + GENLIB_TABLE_TAIL_SIZE || length % rowSize != 0)
        return nullptr;
    *rowCount = length / rowSize;
    // The non-const data() call detaches the array, so the pointer refers to the caller's own
    // bytes and stays valid only while that array is not resized or reassigned.
    return reinterpret_cast<unsigned char *>(tableFile.data()) + GENLIB_TABLE_HEAD_SIZE;
}

bool GENLIB__IsTableRowEmpty(const unsigned char *row, quint32 rowSize)
{
    // The rows are compared against a 128 KiB block of zeros in chunks, so rows of any size work.
    // A row of size 0 counts as empty.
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
        // The used rows are assumed to be packed at the front: data after the first empty row is
        // not counted.
        if (GENLIB__IsTableRowEmpty(rows + std::size_t(i) * rowSize, rowSize))
            return i;
    }
    return numRows;
}

void GENLIB__RemoveUsedTableRow(unsigned char *rows, quint32 rowSize, quint32 rowIndex, quint32 usedRows)
{
    unsigned char *removed = rows + std::size_t(rowIndex) * rowSize;
    // With usedRows 5 and rowIndex 1, rows 2 to 4 (3 rows) move to 1 to 3, and row 4 is zeroed.
    // The regions overlap, so memmove is needed. Removing the last used row moves nothing.
    const std::size_t following = std::size_t(usedRows - rowIndex - 1) * rowSize;
    std::memmove(removed, removed + rowSize, following);
    std::memset(rows + std::size_t(usedRows - 1) * rowSize, 0, rowSize);
}

void GENLIB__Delete_FileTable_Local_Row(unsigned char *rows, quint32 rowSize, quint32 rowIndex, quint32 numRows)
{
    const quint32 used = numRows == 0 ? 0 : GENLIB__CountUsedTableRows(rows, rowSize, numRows);
    if (used == 0) {
        qDebug("GENLIB__Delete_FileTable_Local_Row  NESSUN ELEMENTO NEL FILE");
        return;
    }
    // The index is checked against the used rows, not numRows, so deleting an empty slot does
    // nothing.
    if (rowIndex >= used) {
        qDebug("GENLIB__Delete_FileTable_Local_Row  L'INDICE RIGA SUPERA IL NUMERO ELEMENTI");
        return;
    }
    GENLIB__RemoveUsedTableRow(rows, rowSize, rowIndex, used);
}

void GENLIB__RemoveOrphanRows(const unsigned char *userRows, quint32 numUserRows, unsigned char *rows,
                              quint32 numRows, quint32 userFieldOffset, const char *functionName)
{
    const quint32 usedUsers = GENLIB__CountUsedTableRows(userRows, GENLIB_USERS_ROW_SIZE, numUserRows);
    // Both tables use 32-byte rows, so one row size serves both callers.
    const quint32 rowSize = GENLIB_ACCESS_CODES_ROW_SIZE;
    for (;;) {
        const quint32 usedRows = GENLIB__CountUsedTableRows(rows, rowSize, numRows);
        if (usedRows == 0) {
            qDebug("%s    TABELLA VUOTA, ESCO SUBITO", functionName);
            return;
        }
        // A full table is only logged; the clean-up still runs.
        if (usedRows == numRows)
            qDebug("%s     TABELLA PIENA, ATTENZIONE POSSIBILE ERRORE", functionName);
        quint32 orphan = usedRows;
        // The scan stops at the first row whose owner matches no used user.
        for (quint32 i = 0; i < usedRows && orphan == usedRows; ++i) {
            const unsigned char *owner = rows + std::size_t(i) * rowSize + userFieldOffset;
            bool known = false;
            for (quint32 u = 0; u < usedUsers && !known; ++u)
                known = std::memcmp(owner, userRows + std::size_t(u) * GENLIB_USERS_ROW_SIZE + 2, 2) == 0;
            if (!known)
                orphan = i;
        }
        if (orphan == usedRows)
            return;
        // Deleting a row shifts the rows after it, so the loop recounts and rescans from the
        // start, one orphan per pass.
        GENLIB__Delete_FileTable_Local_Row(rows, rowSize, orphan, numRows);
    }
}

void GENLIB__RemoveOrphanRowsFromAccessCodesTable(const unsigned char *userRows, quint32 numUserRows,
                                                  unsigned char *codeRows, quint32 numCodeRows)
{
    // Access-code rows keep their user number at byte 14.
    GENLIB__RemoveOrphanRows(userRows, numUserRows, codeRows, numCodeRows, 14,
                             "GENLIB__RemoveOrphanRowsFromAccessCodesTable");
}

void GENLIB__RemoveOrphanRowsFromTagsTable(const unsigned char *userRows, quint32 numUserRows,
                                           unsigned char *tagRows, quint32 numTagRows)
{
    // Tag rows keep their user number at byte 6.
    GENLIB__RemoveOrphanRows(userRows, numUserRows, tagRows, numTagRows, 6,
                             "GENLIB__RemoveOrphanRowsFromTagsTable");
}
