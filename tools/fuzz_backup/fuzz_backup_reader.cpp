// Feeds the backup file reader with mutated files: header, records, blocks and the listing of
// each device image. An input is a backup file without the unused part of its offset table: the
// first 16 header bytes, the first count + 1 table entries, then the records (placed at 0x40016).
// Inputs of fewer than 16 bytes are taken as whole files.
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
