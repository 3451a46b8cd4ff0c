#ifndef SYSTEMBACKUPFILE_H
#define SYSTEMBACKUPFILE_H

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// Byte layout of a system backup file (".sbkq"): a fixed header with the magic "ZQBP", the
// device count and a table of record offsets, then one record a device. Integers are
// little-endian. A record is a 32-byte record header, the EEPROM, QSPI and FLASH blocks (each in
// qCompress form, or empty) and a CRC-16/XMODEM over its first (32 + payload) % 65536 bytes.
class SystemBackupFile
{
public:
    static constexpr qint64 HeaderSize = 0x40016;
    static constexpr int CountOffset = 0x06;
    static constexpr int TableOffset = 0x10;
    static constexpr int TableEntries = 65537;
    static constexpr int MaximumRecords = 65535;
    static constexpr int RecordHeaderSize = 32;
    static constexpr int CheckValueSize = 2;
    static constexpr int MacSize = 6;
    static constexpr int PayloadLengthOffset = 6;
    static constexpr int QspiOffsetOffset = 10;
    static constexpr int FlashOffsetOffset = 14;
    static constexpr int EepromDisplacementOffset = 18;

    // "ZQBP", "10", the count, and zeros up to the end of the header.
    static QByteArray NewHeader(quint16 deviceCount);
    static void SetDeviceCount(QByteArray &header, quint16 deviceCount);
    static quint32 TableEntry(const QByteArray &header, int index);
    static void SetTableEntry(QByteArray &header, int index, quint32 offset);

    // The whole record of one device. A QSPI block is present only when qspi is not empty.
    static QByteArray BuildRecord(const QString &macText, const QByteArray &eeprom, const QByteArray &qspi,
                                  const QByteArray &flash);
    static quint32 PayloadLength(const QByteArray &record);

    // The CRC over the first (32 + payload) % 65536 bytes of a record.
    static quint16 CheckValue(const char *record, quint32 payloadLength);

    // Six bytes from the pairs at text positions 0, 3, 6, 9, 12 and 15 (a pair that is not
    // hexadecimal gives 0), and back as upper-case pairs joined by ":".
    static QByteArray MacBytesFromText(const QString &macText);
    static QString MacTextFromBytes(const char *bytes);

    // A block as the area it holds: empty for an empty block; false when the block cannot be
    // expanded.
    static bool ExpandBlock(const QByteArray &block, QByteArray *area);

    static quint16 ReadU16(const char *bytes);
    static quint32 ReadU32(const char *bytes);
    static void WriteU16(char *bytes, quint16 value);
    static void WriteU32(char *bytes, quint32 value);
};

#endif
