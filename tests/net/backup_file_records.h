#ifndef BACKUP_FILE_RECORDS_H
#define BACKUP_FILE_RECORDS_H

#include "SystemBackupReader.h"

#include <QFile>
#include <QMap>
#include <QString>

// The device records of a backup file by MAC text; none when the file cannot be read or its header
// is not accepted.
inline QMap<QString, SystemBackupReader::Record> readBackupFileRecords(const QString &path)
{
    QMap<QString, SystemBackupReader::Record> records;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return records;
    SystemBackupReader reader(&file);
    if (reader.ReadHeader() != SystemBackupReader::HeaderStatus::Accepted)
        return records;
    for (int index = 0; index < reader.DeviceCount(); ++index) {
        SystemBackupReader::Record record;
        if (reader.ReadRecord(index, &record))
            records.insert(record.macText, record);
    }
    return records;
}

#endif
