// Feeds the backup file reader with mutated files: header, records, blocks and the listing of
// each device image. An input is a backup file without the unused part of its offset table: the
// first 16 header bytes, the first count + 1 table entries, then the records (placed at 0x40016).
// Inputs of fewer than 16 bytes are taken as whole files. When bit 0 of header byte 8 is set, every
// record that lies inside the file gets a matching check value first, so that mutations reach the
// layout and block checks behind it.
#include "BackupDeviceListing.h"
#include "SystemBackupFile.h"
#include "SystemBackupReader.h"

#include <QBuffer>
#include <QByteArray>
#include <QtGlobal>
#include <cstddef>
#include <cstdint>

namespace {
QByteArray FileOfInput(const QByteArray &input)
{
    if (input.size() < SystemBackupFile::TableOffset)
        return input;
    const int count = SystemBackupFile::ReadU16(input.constData() + SystemBackupFile::CountOffset);
    const int tableEnd = SystemBackupFile::TableOffset + 4 * qMin(count + 1, SystemBackupFile::TableEntries);
    QByteArray file = input.left(tableEnd);
    file.append(QByteArray(int(SystemBackupFile::HeaderSize) - file.size(), '\0'));
    file.append(input.mid(tableEnd));
    return file;
}

void SealRecords(QByteArray &file)
{
    const int count = SystemBackupFile::ReadU16(file.constData() + SystemBackupFile::CountOffset);
    for (int index = 0; index < qMin(count, SystemBackupFile::TableEntries); ++index) {
        const qint64 offset = SystemBackupFile::TableEntry(file, index);
        if (offset < SystemBackupFile::HeaderSize || offset + SystemBackupFile::RecordHeaderSize > file.size())
            continue;
        const quint32 payload = SystemBackupFile::ReadU32(file.constData() + offset + 6);
        const qint64 checkAt = offset + SystemBackupFile::RecordHeaderSize + payload;
        if (checkAt + SystemBackupFile::CheckValueSize <= file.size())
            SystemBackupFile::WriteU16(file.data() + checkAt,
                                       SystemBackupFile::CheckValue(file.constData() + offset, payload));
    }
}

void DropMessages(QtMsgType, const QMessageLogContext &, const QString &)
{
}
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qInstallMessageHandler(DropMessages);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray file = FileOfInput(QByteArray(reinterpret_cast<const char *>(data), int(size)));
    if (file.size() >= SystemBackupFile::HeaderSize && (file.at(8) & 1))
        SealRecords(file);
    QBuffer buffer(&file);
    buffer.open(QIODevice::ReadOnly);
    SystemBackupReader reader(&buffer);
    if (reader.ReadHeader() != SystemBackupReader::HeaderStatus::Accepted)
        return 0;
    for (int index = 0; index < reader.DeviceCount(); ++index) {
        SystemBackupReader::Record record;
        QString macText;
        if (!reader.ReadMacText(index, &macText) || !reader.ReadRecord(index, &record))
            continue;
        QByteArray area;
        if (SystemBackupFile::ExpandBlock(record.eepromBlock, &area))
            BackupDeviceListing::EntryFromImage(area, record.macText);
        SystemBackupFile::ExpandBlock(record.qspiBlock, &area);
        SystemBackupFile::ExpandBlock(record.flashBlock, &area);
    }
    return 0;
}
