/*
 * Lays out a system backup file: a fixed-size header with a six-byte signature, a device count and
 * a table of 32-bit record offsets. Each record is a header holding the MAC bytes, the QSPI and
 * flash offsets and the payload length, followed by the EEPROM, QSPI and flash blocks and then a
 * CRC-16 check value over header and payload. Every integer is stored little-endian through the
 * Read and Write helpers. ExpandBlock undoes qCompress on a stored block, checking its sizes
 * before it decompresses.
 */
#include "SystemBackupFile.h"

#include "genlib_crc.h"

#include <QtEndian>

namespace {
// Deflate expands at most 1032-fold; a block that claims more is not what qCompress wrote.
constexpr qint64 DeflateMaximumExpansion = 1032;
// qCompress starts its output with the uncompressed length as four big-endian bytes.
constexpr int QCompressLengthPrefix = 4;
}

QByteArray SystemBackupFile::NewHeader(quint16 deviceCount)
{
    QByteArray header(int(HeaderSize), '\0');
    header.replace(0, 6, "ZQBP10", 6);
    SetDeviceCount(header, deviceCount);
    return header;
}

void SystemBackupFile::SetDeviceCount(QByteArray &header, quint16 deviceCount)
{
    WriteU16(header.data() + CountOffset, deviceCount);
}

quint32 SystemBackupFile::TableEntry(const QByteArray &header, int index)
{
    const int position = TableOffset + 4 * index;
    // An index beyond the header's end reads as 0.
    return position + 4 <= header.size() ? ReadU32(header.constData() + position) : 0;
}

void SystemBackupFile::SetTableEntry(QByteArray &header, int index, quint32 offset)
{
    WriteU32(header.data() + TableOffset + 4 * index, offset);
}

QByteArray SystemBackupFile::BuildRecord(const QString &macText, const QByteArray &eeprom, const QByteArray &qspi,
                                         const QByteArray &flash)
{
    QByteArray record(RecordHeaderSize, '\0');
    record.replace(0, MacSize, MacBytesFromText(macText));
    // Offsets count from the record's start: a header of H bytes and an EEPROM block of 1000 bytes
    // put QSPI at H + 1000, and flash after the QSPI bytes.
    const quint32 eepromEnd = quint32(RecordHeaderSize + eeprom.size());
    // Without QSPI data, its offset field stays 0.
    if (!qspi.isEmpty())
        WriteU32(record.data() + QspiOffsetOffset, eepromEnd);
    // The flash offset is written even when flash is empty, and then equals the record's payload
    // end.
    WriteU32(record.data() + FlashOffsetOffset, eepromEnd + quint32(qspi.size()));
    const quint32 payload = quint32(eeprom.size() + qspi.size() + flash.size());
    WriteU32(record.data() + PayloadLengthOffset, payload);
    record.reserve(int(RecordHeaderSize + payload + CheckValueSize));
    record += eeprom;
    record += qspi;
    record += flash;
    char check[CheckValueSize];
    // The check covers the header and payload and is appended after them.
    WriteU16(check, CheckValue(record.constData(), payload));
    record.append(check, CheckValueSize);
    return record;
}

quint32 SystemBackupFile::PayloadLength(const QByteArray &record)
{
    return record.size() >= RecordHeaderSize ? ReadU32(record.constData() + PayloadLengthOffset) : 0;
}

quint16 SystemBackupFile::CheckValue(const char *record, quint32 payloadLength)
{
    // The length is taken modulo 65536 to fit 16 bits; for example, 70000 bytes gives 4464.
    const quint16 covered = quint16((RecordHeaderSize + payloadLength) % 65536);
    return GENLIB__CalculateCrc16(covered, 0, reinterpret_cast<const unsigned char *>(record));
}

QByteArray SystemBackupFile::MacBytesFromText(const QString &macText)
{
    QByteArray bytes(MacSize, '\0');
    for (int pair = 0; pair < MacSize; ++pair) {
        bool hexadecimal = false;
        // Pairs are read at 0, 3, 6 and so on, so each two hex digits are followed by a separator;
        // a pair that does not parse becomes 0.
        const uint value = macText.mid(pair * 3, 2).toUInt(&hexadecimal, 16);
        bytes[pair] = char(hexadecimal ? value : 0);
    }
    return bytes;
}

QString SystemBackupFile::MacTextFromBytes(const char *bytes)
{
    // Gives uppercase pairs joined by colons, the form MacBytesFromText reads back.
    return QByteArray(bytes, MacSize).toHex(':').toUpper();
}

bool SystemBackupFile::ExpandBlock(const QByteArray &block, QByteArray *area)
{
    area->clear();
    // An empty block stands for an empty area and counts as success.
    if (block.isEmpty())
        return true;
    if (block.size() < QCompressLengthPrefix)
        return false;
    const quint32 claimed = qFromBigEndian<quint32>(block.constData());
    // A zero length is accepted only as the bare four-byte prefix.
    if (claimed == 0)
        return block.size() == QCompressLengthPrefix;
    // For example, a 104-byte block may claim at most 100 × 1032 = 103200 bytes.
    if (qint64(claimed) > qint64(block.size() - QCompressLengthPrefix) * DeflateMaximumExpansion)
        return false;
    *area = qUncompress(block);
    // qUncompress returns empty data on corrupt input, which is reported as failure.
    return !area->isEmpty();
}

quint16 SystemBackupFile::ReadU16(const char *bytes)
{
    return qFromLittleEndian<quint16>(bytes);
}

quint32 SystemBackupFile::ReadU32(const char *bytes)
{
    return qFromLittleEndian<quint32>(bytes);
}

void SystemBackupFile::WriteU16(char *bytes, quint16 value)
{
    qToLittleEndian(value, bytes);
}

void SystemBackupFile::WriteU32(char *bytes, quint32 value)
{
    qToLittleEndian(value, bytes);
}
