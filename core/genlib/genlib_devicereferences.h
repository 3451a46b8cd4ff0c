#ifndef GENLIB_DEVICEREFERENCES_H
#define GENLIB_DEVICEREFERENCES_H

#include <QByteArray>
#include <QString>

// Action entries (kinds 3, 5 and 6) and address-book rows (types 1, 2 and 3) that name another
// device by ID, IPv4 address and description, and for an output also by relay and output name.
// Address books: a 160-byte head, then 1024-byte rows.
const quint32 GENLIB_ADDRESS_BOOK_HEAD_SIZE = 160;
const quint32 GENLIB_ADDRESS_BOOK_ROW_SIZE = 1024;

bool GENLIB__ClearActionEntryReferencingDevice(quint16 deviceId, unsigned char *entry);
bool GENLIB__ReplaceDeviceInActionEntry(quint16 oldId, const unsigned char *oldIp, const QString &oldDescription,
                                        quint16 newId, const unsigned char *newIp, const QString &newDescription,
                                        unsigned char *entry);
bool GENLIB__ReplaceDeviceNameInActionEntry(quint16 deviceId, const unsigned char *ip, const QString &description,
                                            const QString &relay1Name, const QString &relay2Name, unsigned char *entry);
bool GENLIB__ReplaceDeviceInAddressBook(quint16 oldId, const unsigned char *oldIp, const QString &oldDescription,
                                        quint16 newId, const unsigned char *newIp, const QString &newDescription,
                                        QByteArray &addressBook);
bool GENLIB__ReplaceOutputNamesInAddressBook(quint16 deviceId, const unsigned char *ip, const QString &description,
                                             const QString &relay1Name, const QString &relay2Name,
                                             QByteArray &addressBook);

// Where a reference keeps its fields: the ID is always at byte 2, the relay of an output at byte 4.
struct GENLIB_DeviceReferenceLayout
{
    int ipOffset;
    int descriptionOffset;
    bool isOutput;
};

// The layout of an action entry by kind, of an address-book row by type; false for other kinds.
bool GENLIB__ActionEntryReferenceLayout(const unsigned char *entry, GENLIB_DeviceReferenceLayout *layout);
bool GENLIB__AddressBookRowReferenceLayout(const unsigned char *row, GENLIB_DeviceReferenceLayout *layout);

// True when the reference names this device: same ID, address and description.
bool GENLIB__IsDeviceReferenced(const unsigned char *entry, const GENLIB_DeviceReferenceLayout &layout,
                                quint16 deviceId, const unsigned char *ip, const QByteArray &description);
bool GENLIB__ReplaceDeviceReference(quint16 oldId, const unsigned char *oldIp, const QString &oldDescription,
                                    quint16 newId, const unsigned char *newIp, const QString &newDescription,
                                    unsigned char *entry, const GENLIB_DeviceReferenceLayout &layout);
// Gives an output reference of this device the current name of its relay 1 or 2.
bool GENLIB__ReplaceOutputName(quint16 deviceId, const unsigned char *ip, const QString &description,
                               const QString &relay1Name, const QString &relay2Name, unsigned char *entry);

// Stored texts end at their zero or at the end of their 128-byte field; written texts are cut to
// 127 bytes and the rest of the field is zeroed.
QByteArray GENLIB__ReferenceText(const unsigned char *field);
QByteArray GENLIB__ReferenceTextBytes(const QString &text);
void GENLIB__WriteReferenceText(unsigned char *field, const QString &text);

// Whole 1024-byte rows behind the head of an address-book file.
quint32 GENLIB__AddressBookRowCount(const QByteArray &addressBook);

#endif
