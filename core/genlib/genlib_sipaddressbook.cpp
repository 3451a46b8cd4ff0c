/*
 * Reads and writes rows of the SIP address book in place inside a table file's bytes.
 * GENLIB__GetSipAddressBookTableRows gives the row pointer and row count that every other call
 * indexes into. The call type, read from byte 0 and the direct flag, decides how a row's target
 * bytes are decoded. The setters overwrite only the target bytes and the flag.
 */
#include "genlib_sipaddressbook.h"

#include "genlib_codepage.h"
#include "genlib_ipaddress.h"
#include "genlib_tablerows.h"

#include <QDebug>

#include <cstring>

namespace {
// Field layout of one row; the names carry the file's role for the unity build.
const int genlibSipRow_TargetSize = 32;
const int genlibSipRow_DirectFlag = 33;
}

unsigned char *GENLIB__GetSipAddressBookTableRows(QByteArray &tableFile, quint32 *rowCount)
{
    return GENLIB__GetTableRowsOfSize(tableFile, GENLIB_SIP_ADDRESS_BOOK_ROW_SIZE, rowCount);
}

quint8 GENLIB__Get_TableSipAddressBookElement__CallType(const unsigned char *rows, quint32 rowIndex)
{
    const unsigned char *row = rows + std::size_t(rowIndex) * GENLIB_SIP_ADDRESS_BOOK_ROW_SIZE;
    // A zero first byte marks the row as empty. A direct address written by the setter never
    // starts with 0, since the parse requires a first part of 1 to 254. A SIP ID that converts to
    // zero bytes therefore also reads as empty.
    if (row[0] == 0)
        return GENLIB_SIP_CALL_TYPE_EMPTY;
    return row[genlibSipRow_DirectFlag] == 1 ? GENLIB_SIP_CALL_TYPE_DIRECT_IP_AND_PORT : GENLIB_SIP_CALL_TYPE_SIP_ID;
}

QString GENLIB__Get_TableSipAddressBookElement__SipID_Or_DirectIpAndPort_ToCall(const unsigned char *rows,
                                                                                quint32 rowIndex)
{
    const unsigned char *row = rows + std::size_t(rowIndex) * GENLIB_SIP_ADDRESS_BOOK_ROW_SIZE;
    switch (GENLIB__Get_TableSipAddressBookElement__CallType(rows, rowIndex)) {
    case GENLIB_SIP_CALL_TYPE_DIRECT_IP_AND_PORT:
        // The port is big-endian: bytes 0x13 and 0xC4 give 0x13 * 256 + 0xC4 = 4864 + 196 = 5060.
        return QString::asprintf("%d.%d.%d.%d:%d", row[0], row[1], row[2], row[3], (row[4] << 8) | row[5]);
    case GENLIB_SIP_CALL_TYPE_SIP_ID:
        return GENLIB__CodePageFieldToText(reinterpret_cast<const char *>(row), genlibSipRow_TargetSize);
    default:
        qDebug("ERROR IN GENLIB__Get_TableSipAddressBookElement__SipID_Or_DirectIpAndPort_ToCall     0");
        return QStringLiteral("0");
    }
}

void GENLIB__Clear_TableSipAddressBookElement(unsigned char *rows, quint32 rowIndex)
{
    unsigned char *row = rows + std::size_t(rowIndex) * GENLIB_SIP_ADDRESS_BOOK_ROW_SIZE;
    // Only the 32 target bytes and byte 33 are cleared. Byte 32 and bytes 34 to 47 keep their
    // contents.
    std::memset(row, 0, genlibSipRow_TargetSize);
    row[genlibSipRow_DirectFlag] = 0;
}

void GENLIB__Set_TableSipAddressBookElement__SipID(unsigned char *rows, const QString &sipId, quint32 rowIndex)
{
    const QByteArray bytes = GENLIB__TextToCodePage(sipId.left(GENLIB_SIP_ADDRESS_BOOK_MAX_SIP_ID_CHARS));
    // Clearing first also resets the direct flag to 0, so the row then reads as a SIP ID.
    GENLIB__Clear_TableSipAddressBookElement(rows, rowIndex);
    unsigned char *row = rows + std::size_t(rowIndex) * GENLIB_SIP_ADDRESS_BOOK_ROW_SIZE;
    // The + 1 copies the NUL that QByteArray keeps after its data, so the ID is terminated inside
    // the row.
    std::memcpy(row, bytes.constData(), std::size_t(bytes.size()) + 1);
}

void GENLIB__Set_TableSipAddressBookElement__DirectIpAndPort(unsigned char *rows, const QString &address,
                                                             quint32 rowIndex)
{
    unsigned char ip[4];
    uint16_t port = 0;
    // The row is touched only after a successful parse, so a bad text leaves the previous entry in
    // place.
    if (!GENLIB__ParseIpAddressAndPort(address, ip, &port))
        return;
    unsigned char *row = rows + std::size_t(rowIndex) * GENLIB_SIP_ADDRESS_BOOK_ROW_SIZE;
    std::memset(row, 0, genlibSipRow_TargetSize);
    std::memcpy(row, ip, 4);
    row[4] = quint8(port >> 8);
    row[5] = quint8(port & 0xFF);
    row[genlibSipRow_DirectFlag] = 1;
}
