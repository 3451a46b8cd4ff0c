#ifndef BACKUPDEVICERECORDS_H
#define BACKUPDEVICERECORDS_H

#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <cstdint>

// The devices of a system backup as the backup manager, the engine and the maintenance dialogs
// exchange them.

// One device as the dialogs show it. FirmwareVersion is empty for a device found on the network.
struct BaseDeviceInfoBackup
{
    QString DeviceId;
    QString IpAddress;
    QString MacAddress;
    QString Description;
    QString ModelName;
    QString FirmwareVersion;
    int32_t DeviceType = 0;
};

// One device to restore. The arrays are not owned by the record: the manager creates them and
// hands them to the receiver, which deletes them once; all pointers null means "no data".
struct InfoDeviceBackup
{
    QString MacAddr;
    QByteArray *Eeprom = nullptr;
    QByteArray *Flash = nullptr;
    QByteArray *Qspi = nullptr;
};

// The manager's working entry while it reads a backup file: the seven fields of the summary,
// then the three pointers, which stay null.
struct BackupDeviceEntry : BaseDeviceInfoBackup
{
    QByteArray *Eeprom = nullptr;
    QByteArray *Flash = nullptr;
    QByteArray *Qspi = nullptr;
};

Q_DECLARE_METATYPE(BaseDeviceInfoBackup)
Q_DECLARE_METATYPE(InfoDeviceBackup)

#endif
