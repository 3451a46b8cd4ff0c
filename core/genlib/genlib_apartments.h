#ifndef GENLIB_APARTMENTS_H
#define GENLIB_APARTMENTS_H

#include <QByteArray>
#include <QString>

// Rows of the apartments table ("apartments_table", 172 bytes): number text at 0 (8 bytes), name
// text at 8 (32 bytes), count of device references at 40, then 16 references of 8 bytes from 44:
// u16 device ID (little-endian) and the IPv4 address.
const quint32 GENLIB_APARTMENTS_ROW_SIZE = 172;
const int GENLIB_APARTMENT_MAX_DEVICES = 16;

unsigned char *GENLIB__GetApartmentsTableRows(QByteArray &tableFile, quint32 *rowCount);

// 0 valid, 1 forbidden characters, 2 leading zero, 3 blank, 4 too long, 5 already used.
quint8 GENLIB__IsApartmentNumberValid(const QString &number, bool leadingZeroAllowed, QString &message,
                                      const unsigned char *rows, quint32 rowCount);
// 0 valid, 1 too long, 2 already used, 3 blank.
quint8 GENLIB__IsApartmentNameValid(const QString &name, QString &message, const unsigned char *rows,
                                    quint32 rowCount);

// Rewrites every device reference that matches both the old ID and the old address; true when one
// changed.
bool GENLIB__ReplaceDeviceIdAndIpInApartmentsTable(QByteArray &tableFile, quint16 oldId, const unsigned char *oldIp,
                                                   quint16 newId, const unsigned char *newIp);

// True when a used row among the given ones holds exactly this text in its field.
bool GENLIB__IsApartmentFieldUsed(const QByteArray &text, int fieldOffset, int fieldSize, const unsigned char *rows,
                                  quint32 rowCount);

#endif
