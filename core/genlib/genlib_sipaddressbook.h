#ifndef GENLIB_SIPADDRESSBOOK_H
#define GENLIB_SIPADDRESSBOOK_H

#include <QByteArray>
#include <QString>

// Rows of the SIP address book ("sip_address_book_table", 48 bytes): bytes 0 to 31 hold either the
// SIP ID to call (NUL-terminated, in the devices' code page, written cut to 30 characters) or the
// direct address (bytes 0 to 3) and port (bytes 4 and 5, big-endian); byte 33 is 1 for the direct
// form.
const quint32 GENLIB_SIP_ADDRESS_BOOK_ROW_SIZE = 48;
// The longest SIP ID a row keeps, in characters.
const int GENLIB_SIP_ADDRESS_BOOK_MAX_SIP_ID_CHARS = 30;

enum GENLIB_SipAddressBookCallType : quint8 {
    GENLIB_SIP_CALL_TYPE_EMPTY = 0,
    GENLIB_SIP_CALL_TYPE_SIP_ID = 1,
    GENLIB_SIP_CALL_TYPE_DIRECT_IP_AND_PORT = 2
};

unsigned char *GENLIB__GetSipAddressBookTableRows(QByteArray &tableFile, quint32 *rowCount);
quint8 GENLIB__Get_TableSipAddressBookElement__CallType(const unsigned char *rows, quint32 rowIndex);
QString GENLIB__Get_TableSipAddressBookElement__SipID_Or_DirectIpAndPort_ToCall(const unsigned char *rows,
                                                                                quint32 rowIndex);
void GENLIB__Clear_TableSipAddressBookElement(unsigned char *rows, quint32 rowIndex);
void GENLIB__Set_TableSipAddressBookElement__SipID(unsigned char *rows, const QString &sipId, quint32 rowIndex);
// Leaves the row as it was when the text is no valid address with an optional port.
void GENLIB__Set_TableSipAddressBookElement__DirectIpAndPort(unsigned char *rows, const QString &address,
                                                             quint32 rowIndex);

#endif
