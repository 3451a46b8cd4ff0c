/*
 * Reads a system backup file in two stages. ReadHeader loads the fixed header once and keeps it
 * with its device count, and every later lookup reads the offset table in that stored header.
 * ReadMacText and ReadRecord both go through ReadLayout, which reads a record's 32-byte header at
 * its table offset and lets LayoutFits reject bad sizes and offsets before any payload is read.
 * ReadRecord then reads the whole record, compares the stored check value and cuts the payload
 * into its blocks. Before ReadHeader has run the count is 0, so every index is refused.
 */
#include "SystemBackupReader.h"

#include "SystemBackupFile.h"

#include <QIODevice>
#include <limits>

SystemBackupReader::SystemBackupReader(QIODevice *device) : device(device)
{
}

SystemBackupReader::HeaderStatus SystemBackupReader::ReadHeader()
{
    // Cleared first so that a failed read leaves no count or header from an earlier file.
    deviceCount = 0;
    header.clear();
    if (!device->seek(0))
        return HeaderStatus::Damaged;
    header = device->read(SystemBackupFile::HeaderSize);
    if (!header.startsWith("ZQBP"))
        return HeaderStatus::WrongMagic;
    // The count needs bytes 6 and 7, so a file of fewer than 8 bytes that starts with the magic is
    // damaged.
    if (header.size() < SystemBackupFile::CountOffset + 2)
        return HeaderStatus::Damaged;
    deviceCount = SystemBackupFile::ReadU16(header.constData() + SystemBackupFile::CountOffset);
    // The count is read before the full size is checked, so DeviceCount still reports it for a
    // header that is cut short.
    if (header.size() != SystemBackupFile::HeaderSize)
        return HeaderStatus::Damaged;
    // Counts non-zero entries and stops once there are as many as the count. For example, count 3
    // with entries 0x40016, 0, 0x41000 and 0x42000 stops after index 3. A zero entry below the
    // count passes here, but ReadLayout later refuses it because 0 is below HeaderSize.
    int usedEntries = 0;
    for (int index = 0; index < SystemBackupFile::TableEntries && usedEntries < deviceCount; ++index)
        usedEntries += SystemBackupFile::TableEntry(header, index) != 0;
    return usedEntries < deviceCount ? HeaderStatus::Damaged : HeaderStatus::Accepted;
}

bool SystemBackupReader::ReadMacText(int index, QString *macText)
{
    Layout layout;
    if (!ReadLayout(index, &layout))
        return false;
    *macText = layout.macText;
    return true;
}

bool SystemBackupReader::ReadRecord(int index, Record *record)
{
    Layout layout;
    QByteArray bytes;
    if (!ReadLayout(index, &layout)
        || !ReadAt(layout.offset, SystemBackupFile::RecordHeaderSize + qint64(layout.payloadLength)
                                      + SystemBackupFile::CheckValueSize,
                   &bytes))
        return false;
    // The check value follows the payload. For a payload of 1000 it sits at bytes 1032 and 1033.
    const int checkPosition = SystemBackupFile::RecordHeaderSize + int(layout.payloadLength);
    // The covered length wraps at 65536. A payload of 70000 gives 70032 % 65536 = 4496 covered
    // bytes.
    if (SystemBackupFile::ReadU16(bytes.constData() + checkPosition)
        != SystemBackupFile::CheckValue(bytes.constData(), layout.payloadLength))
        return false;

    // The EEPROM block ends where the next present block begins: QSPI when its offset is non-zero,
    // otherwise FLASH.
    const int qspiOrFlash = int(layout.qspiOffset != 0 ? layout.qspiOffset : layout.flashOffset);
    // The EEPROM displacement counts from the end of the record header, while the QSPI and FLASH
    // offsets count from the record's start.
    const int eepromStart = SystemBackupFile::RecordHeaderSize + layout.eepromDisplacement;
    record->macText = layout.macText;
    record->hasQspi = layout.qspiOffset != 0;
    record->eepromBlock = bytes.mid(eepromStart, qspiOrFlash - SystemBackupFile::RecordHeaderSize);
    record->qspiBlock = record->hasQspi ? bytes.mid(int(layout.qspiOffset),
                                                     int(layout.flashOffset - layout.qspiOffset))
                                        : QByteArray();
    // FLASH runs up to the check value. A FLASH offset of 532 with a payload of 1000 gives 1032 -
    // 532 = 500 bytes.
    record->flashBlock = bytes.mid(int(layout.flashOffset), checkPosition - int(layout.flashOffset));
    return true;
}

bool SystemBackupReader::ReadLayout(int index, Layout *layout)
{
    // Refuses any index outside the header's count.
    if (index < 0 || index >= deviceCount)
        return false;
    layout->offset = SystemBackupFile::TableEntry(header, index);
    QByteArray recordHeader;
    // An offset inside the file header (a zero entry included), or one whose 32-byte record header
    // runs past the file's end, counts as damage.
    if (layout->offset < SystemBackupFile::HeaderSize
        || layout->offset + SystemBackupFile::RecordHeaderSize > device->size()
        || !ReadAt(layout->offset, SystemBackupFile::RecordHeaderSize, &recordHeader))
        return false;
    const char *bytes = recordHeader.constData();
    layout->macText = SystemBackupFile::MacTextFromBytes(bytes);
    layout->payloadLength = SystemBackupFile::ReadU32(bytes + SystemBackupFile::PayloadLengthOffset);
    layout->qspiOffset = SystemBackupFile::ReadU32(bytes + SystemBackupFile::QspiOffsetOffset);
    layout->flashOffset = SystemBackupFile::ReadU32(bytes + SystemBackupFile::FlashOffsetOffset);
    layout->eepromDisplacement = SystemBackupFile::ReadU16(bytes + SystemBackupFile::EepromDisplacementOffset);
    return LayoutFits(*layout, device->size());
}

bool SystemBackupReader::LayoutFits(const Layout &layout, qint64 fileSize)
{
    const qint64 headerSize = SystemBackupFile::RecordHeaderSize;
    const qint64 payloadEnd = headerSize + layout.payloadLength;
    // The whole record (header, payload and 2-byte check value) must end at or before the end of
    // the file.
    if (layout.offset + payloadEnd + SystemBackupFile::CheckValueSize > fileSize)
        return false;
    // One record is held in memory whole.
    if (payloadEnd + SystemBackupFile::CheckValueSize > qint64(std::numeric_limits<int>::max()) / 2)
        return false;
    // A zero QSPI offset means no QSPI block. A non-zero one must lie after the record header and
    // no later than FLASH.
    if (layout.qspiOffset != 0 && (layout.qspiOffset < headerSize || layout.qspiOffset > layout.flashOffset))
        return false;
    // FLASH may start exactly at the payload end, which gives an empty FLASH block.
    if (layout.flashOffset < headerSize || layout.flashOffset > payloadEnd)
        return false;
    // The displacement is added to the offset of the following block and must not pass the payload
    // end. For example, FLASH 532 plus displacement 600 gives 1132, which is past 1032 and fails.
    const qint64 eepromEnd = (layout.qspiOffset != 0 ? layout.qspiOffset : layout.flashOffset)
                             + qint64(layout.eepromDisplacement);
    return eepromEnd <= payloadEnd;
}

bool SystemBackupReader::ReadAt(qint64 position, qint64 length, QByteArray *bytes)
{
    if (!device->seek(position))
        return false;
    *bytes = device->read(length);
    // A short read, such as one at the end of the file, fails because the size must equal the
    // length asked for.
    return bytes->size() == length;
}
