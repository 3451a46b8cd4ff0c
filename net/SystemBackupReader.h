#ifndef SYSTEMBACKUPREADER_H
#define SYSTEMBACKUPREADER_H

#include <QByteArray>
#include <QString>
#include <QVector>
#include <QtGlobal>

class QIODevice;

// Reads a system backup file from an open device. A record is used only when it lies wholly
// inside the file (header, payload and check value), its block offsets are in order and inside
// the payload, and its check value matches; anything else counts as damage.
class SystemBackupReader
{
public:
    enum class HeaderStatus { Accepted, WrongMagic, Damaged };

    struct Record
    {
        QString macText;
        QByteArray eepromBlock;
        QByteArray qspiBlock;
        QByteArray flashBlock;
        bool hasQspi = false;
    };

    explicit SystemBackupReader(QIODevice *device);

    // Reads the header: WrongMagic unless the file begins with "ZQBP"; Damaged when the header
    // is cut short or the count exceeds the table's non-zero entries.
    HeaderStatus ReadHeader();
    // The count stored in the header (0 before a header with the magic has been read).
    quint16 DeviceCount() const { return deviceCount; }
    // The MAC text of record index (0 to count - 1); false when its record is damaged.
    bool ReadMacText(int index, QString *macText);
    // The whole record of index, checked; false when it is damaged.
    bool ReadRecord(int index, Record *record);

private:
    struct Layout
    {
        qint64 offset = 0;
        quint32 payloadLength = 0;
        quint32 qspiOffset = 0;
        quint32 flashOffset = 0;
        quint16 eepromDisplacement = 0;
        QString macText;
    };

    bool ReadLayout(int index, Layout *layout);
    bool ReadAt(qint64 position, qint64 length, QByteArray *bytes);
    static bool LayoutFits(const Layout &layout, qint64 fileSize);

    QIODevice *device;
    QByteArray header;
    quint16 deviceCount = 0;
};

#endif
