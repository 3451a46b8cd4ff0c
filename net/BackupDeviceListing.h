#ifndef BACKUPDEVICELISTING_H
#define BACKUPDEVICELISTING_H

#include "BackupDeviceRecords.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The summary of a saved device taken from its memory image, and the order in which the
// dialogs list the devices of a backup.
class BackupDeviceListing
{
public:
    // The entry of a device from its decompressed image. A field that lies beyond the image
    // stays empty (the model then reads "NO_MODEL_NAME").
    static BackupDeviceEntry EntryFromImage(const QByteArray &image, const QString &macText);
    static QString ModelName(quint16 modelCode);
    static int SortKey(const QString &modelName);
    // Ascending by the sort key of the model; equal keys keep their order.
    static void SortByModel(QList<BackupDeviceEntry> &entries);
    static BaseDeviceInfoBackup Summary(const BackupDeviceEntry &entry);

private:
    static QString FirmwareVersion(const QByteArray &image);
    static QString Description(const QByteArray &image);
};

#endif
