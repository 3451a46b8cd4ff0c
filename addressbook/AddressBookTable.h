#ifndef ADDRESSBOOKTABLE_H
#define ADDRESSBOOKTABLE_H

#include <QByteArray>
#include <QtGlobal>

// The rows of an address-book file as the editor lends them to its panels: the first 1024-byte
// row, the number of rows the file holds and the editor's count of used rows, which lie together
// from row 0. Nothing is owned.
class AddressBookTable
{
public:
    static const int ROW_SIZE = 1024;

    enum EntryType : quint16 {
        QueltVideoDoorPanel = 1,
        QueltIntercom = 2,
        QueltDeviceSingleOutput = 3,
        RtspCamera = 4,
        SipDevice = 5,
        LocalOutput = 6,
        ThirdPartyWebIntegration = 16,
        SipDeviceDirect = 17
    };

    AddressBookTable() = default;
    AddressBookTable(unsigned char *rows, quint32 capacity, quint32 *count);

    quint32 Count() const { return count ? *count : 0; }
    quint32 Capacity() const { return capacity; }
    bool IsFull() const { return Count() >= capacity; }
    unsigned char *Row(quint32 index) const { return rows + quint64(index) * ROW_SIZE; }
    quint16 Type(quint32 index) const;
    // Copies the row over row Count() and counts it; the caller checks IsFull() first.
    void Append(const QByteArray &row);
    void Overwrite(quint32 index, const QByteArray &row);
    // A new row of the type: all zero but the type.
    static QByteArray NewRow(quint16 type);

private:
    unsigned char *rows = nullptr;
    quint32 capacity = 0;
    quint32 *count = nullptr;
};

#endif
