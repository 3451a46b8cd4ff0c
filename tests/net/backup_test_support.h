/*
 * Builds what a BackupManager test works with: device memory images, backup file bytes laid out by
 * hand, and objects that stand in for the manager's callers and record its replies.
 * BackupManagerBench ties them together. It points the manager's temporary directory at the test's
 * folder before the manager exists, then connects an EngineStandIn, a DialogStandIn and a
 * ManagerRecorder to it. A test drives a backup through EngineStandIn::backupRun and queues
 * requests through DialogStandIn. It then calls settle, so the manager has handled those requests
 * and its queued replies have reached the recorder, and reads the recorder's lists. TestBackupFile
 * builds or reads the files the manager is given or writes.
 */
#ifndef BACKUP_TEST_SUPPORT_H
#define BACKUP_TEST_SUPPORT_H

#include "BackupDeviceRecords.h"
#include "BackupManager.h"
#include "SystemBackupFile.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QList>
#include <QObject>
#include <QString>
#include <QThread>
#include <QVector>
#include <QtEndian>
#include <memory>

// A device memory image with the base settings at their fixed addresses.
struct TestImage
{
    // The default size ends exactly at 0x200, so the pattern loop in bytes() writes nothing unless
    // a test enlarges the image.
    int size = 0x200;
    quint16 modelCode = 0x10;
    quint16 deviceId = 1;
    QByteArray ip = QByteArray("\xC0\xA8\x01\x0A", 4);
    QByteArray description = "Door";
    uchar patch = 0, minor = 0, major = 1;
    uchar deviceType = 0xBB;

    // Starts from zeros and writes each field at its fixed address. A field reaching past the
    // image's end is cut off there, so with size 0x120 the device ID at 0x120 is left out
    // entirely.
    QByteArray bytes() const
    {
        QByteArray image(size, '\0');
        const auto put = [&image](int address, const QByteArray &value) {
            for (int i = 0; i < value.size() && address + i < image.size(); ++i)
                image[address + i] = value[i];
        };
        put(0x10, QByteArray(1, char(deviceType)));
        // The model code goes high byte first (0x10 gives 00 10), while the device ID below goes
        // low byte first (1 gives 01 00).
        put(0x20, QByteArray(1, char(modelCode >> 8)) + char(modelCode & 0xFF));
        put(0x30, QByteArray(1, char(patch)) + char(minor) + char(major));
        put(0x110, ip);
        put(0x120, QByteArray(1, char(deviceId & 0xFF)) + char(deviceId >> 8));
        put(0x130, description);
        // Bytes from 0x200 on get their index times seven, truncated to a byte: 0x200 gives 0 and
        // 0x201 gives 7. This keeps areas past the base settings from being all zeros.
        for (int i = 0x200; i < image.size(); ++i)
            image[i] = char(i * 7);
        return image;
    }
};

// One device of a backup as the engine hands it over, uncompressed.
struct TestDevice
{
    QString mac;
    QByteArray eeprom;
    QByteArray qspi;
    QByteArray flash;

    // An empty area stays empty rather than being compressed, so a device without that area hands
    // over no bytes for it.
    static QByteArray pack(const QByteArray &area) { return area.isEmpty() ? QByteArray() : qCompress(area); }
};
Q_DECLARE_METATYPE(TestDevice)

// Bytes of a backup file built in the test, with the layout written out by hand.
class TestBackupFile
{
public:
    static QByteArray record(const QString &mac, const QByteArray &eepromBlock, const QByteArray &qspiBlock,
                             const QByteArray &flashBlock)
    {
        return SystemBackupFile::BuildRecord(mac, eepromBlock, qspiBlock, flashBlock);
    }
    static QByteArray of(const QList<TestDevice> &devices)
    {
        QList<QByteArray> records;
        for (const TestDevice &device : devices)
            records << record(device.mac, TestDevice::pack(device.eeprom), TestDevice::pack(device.qspi),
                              TestDevice::pack(device.flash));
        return ofRecords(records);
    }
    static QByteArray ofRecords(const QList<QByteArray> &records)
    {
        // The header comes sized for the record count. Each record's offset is the file's length
        // just before that record is appended, written into the slot at TableOffset + 4 * index.
        // With a header of H bytes, the first record sits at H and the second at H plus the first
        // record's length.
        QByteArray file = SystemBackupFile::NewHeader(quint16(records.size()));
        for (int index = 0; index < records.size(); ++index) {
            setU32(file, SystemBackupFile::TableOffset + 4 * index, quint32(file.size()));
            file += records[index];
        }
        return file;
    }
    static void setU32(QByteArray &bytes, int position, quint32 value)
    {
        qToLittleEndian(value, bytes.data() + position);
    }
    static void setU16(QByteArray &bytes, int position, quint16 value)
    {
        qToLittleEndian(value, bytes.data() + position);
    }
    static quint32 tableEntry(const QByteArray &file, int index)
    {
        return qFromLittleEndian<quint32>(file.constData() + SystemBackupFile::TableOffset + 4 * index);
    }
    static bool write(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }
    static QByteArray read(const QString &path)
    {
        QFile file(path);
        // An unreadable file and an empty one both give empty bytes.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

// The engine's side of a backup run and a restore, in a thread of its own as the engine is.
// Its signals reach the manager blocking, except the count correction.
class EngineStandIn : public QObject
{
    Q_OBJECT
public:
    // Connections are made before the object moves into its thread. A blocking queued emit then
    // waits until the manager's slot has returned, so the engine's calls are handled one at a time
    // and in order.
    explicit EngineStandIn(BackupManager *manager) : thread(new QThread)
    {
        const Qt::ConnectionType blocking = Qt::BlockingQueuedConnection;
        connect(this, &EngineStandIn::BackupProcessInitHeader, manager, &BackupManager::OnBackupProcessInitHeader,
                blocking);
        connect(this, &EngineStandIn::AddDeviceToSystemBackup, manager, &BackupManager::OnAddDeviceToSystemBackup,
                blocking);
        connect(this, &EngineStandIn::BackupModifyInitHeader, manager, &BackupManager::OnBackupModifyInitHeader);
        connect(this, &EngineStandIn::ModifyDeviceToRestore, manager, &BackupManager::OnModifyDeviceToRestore,
                blocking);
        connect(this, &EngineStandIn::GetAllDataFromMac, manager, &BackupManager::OnGetAllDataFromMac, blocking);
        connect(this, &EngineStandIn::ClearReplaceFilePath, manager, &BackupManager::OnClearReplaceFilePath,
                blocking);
        moveToThread(thread.get());
        thread->start();
    }
    ~EngineStandIn() override
    {
        // The thread must stop and finish before the unique_ptr deletes it, since destroying a
        // running QThread is fatal.
        thread->quit();
        thread->wait();
    }

    // Runs the work in the stand-in's thread and waits for it.
    template <typename Work> void run(Work work)
    {
        QMetaObject::invokeMethod(this, work, Qt::BlockingQueuedConnection);
    }
    // Announces `announced` devices, hands over each device with all three areas read, then
    // corrects the count to `saved`. That last signal is queued without waiting, so it may still
    // be unhandled when this returns.
    void backupRun(int announced, const QList<TestDevice> &devices, int saved)
    {
        run([&] {
            emit BackupProcessInitHeader(announced);
            for (const TestDevice &device : devices)
                emit AddDeviceToSystemBackup(device.mac, true, TestDevice::pack(device.flash), true,
                                             TestDevice::pack(device.eeprom), true, TestDevice::pack(device.qspi));
            emit BackupModifyInitHeader(saved);
        });
    }
    InfoDeviceBackup dataOf(const QString &mac, const QString &path)
    {
        InfoDeviceBackup data;
        // The value is the manager slot's return, carried back through the blocking connection;
        // with no slot connected it stays default-constructed.
        run([&] { data = emit GetAllDataFromMac(mac, path); });
        return data;
    }

signals:
    void BackupProcessInitHeader(int DeviceNumber);
    void AddDeviceToSystemBackup(QString MacAddr, bool ReadFlash, QByteArray Flash, bool ReadEeprom, QByteArray Eeprom,
                                 bool ReadQspi, QByteArray Qspi);
    void BackupModifyInitHeader(int DeviceNumber);
    void ModifyDeviceToRestore(int nDevices);
    InfoDeviceBackup GetAllDataFromMac(QString MacAddr, QString FilePath);
    void ClearReplaceFilePath();

private:
    std::unique_ptr<QThread> thread;
};

// The maintenance dialogs' side, in the test's (GUI) thread: requests are queued, the device
// count is read blocking.
class DialogStandIn : public QObject
{
    Q_OBJECT
public:
    explicit DialogStandIn(BackupManager *manager)
    {
        connect(this, &DialogStandIn::BackupCompleted, manager, &BackupManager::OnBackupCompleted);
        connect(this, &DialogStandIn::GetDeviceNum, manager, &BackupManager::OnGetDeviceNum,
                Qt::BlockingQueuedConnection);
        connect(this, &DialogStandIn::AnalizeBackup, manager, &BackupManager::OnAnalizeBackup);
        connect(this, &DialogStandIn::AnalizeForRestore, manager, &BackupManager::OnAnalizeAndPrepareDataBackup);
        connect(this, &DialogStandIn::AnalizeForReplace, manager,
                &BackupManager::OnAnalizeAndPrepareDataBackupForReplaceDevice);
        connect(this, &DialogStandIn::AnalizeForViewer, manager,
                &BackupManager::OnAnalizeAndPrepareDataBackupForViewer);
        connect(this, &DialogStandIn::RestoreSpecificDeviceBackup, manager,
                &BackupManager::OnRestoreSpecificDeviceBackup);
        connect(this, &DialogStandIn::RestoreReplaceDeviceBackup, manager,
                &BackupManager::OnRestoreReplaceDeviceBackup);
    }
    // Waits until the manager has handled everything queued before, then delivers what it sent.
    int settle()
    {
        // The blocking request is queued behind earlier ones to the manager, so it returns only
        // after they are handled. processEvents then runs the recorder's slots for replies the
        // manager queued meanwhile.
        const int count = emit GetDeviceNum();
        QCoreApplication::processEvents();
        return count;
    }

signals:
    void BackupCompleted(QString path);
    int GetDeviceNum();
    void AnalizeBackup(QString path);
    void AnalizeForRestore(QString path);
    void AnalizeForReplace(QString path);
    void AnalizeForViewer(QString path);
    void RestoreSpecificDeviceBackup(QString path, QList<QString> DevMac);
    void RestoreReplaceDeviceBackup(QString path, QString Source, QString Target);
};

// Receives what the manager sends, queued into the test's thread. It owns the arrays of the
// replacement it receives and frees them once.
class ManagerRecorder : public QObject
{
    Q_OBJECT
public:
    explicit ManagerRecorder(BackupManager *manager)
    {
        connect(manager, &BackupManager::RestoreSystemBackup, this, &ManagerRecorder::OnRestoreSystemBackup);
        connect(manager, &BackupManager::RestoreReplaceSystemBackup, this,
                &ManagerRecorder::OnRestoreReplaceSystemBackup);
        connect(manager, &BackupManager::AnalizeAndPrepareDataBackupCompleted, this,
                [this](QList<BaseDeviceInfoBackup> list) { completed << qMakePair(QString("restore"), list); });
        connect(manager, &BackupManager::AnalizeAndPrepareDataBackupForReplaceDeviceCompleted, this,
                [this](QList<BaseDeviceInfoBackup> list) { completed << qMakePair(QString("replace"), list); });
        connect(manager, &BackupManager::AnalizeAndPrepareDataBackupForViewerCompleted, this,
                [this](QList<BaseDeviceInfoBackup> list) { completed << qMakePair(QString("viewer"), list); });
        connect(manager, &BackupManager::BackupManagerError, this, [this](int number, QString device) {
            errors << number;
            errorTexts << device;
        });
    }
    ~ManagerRecorder() override { clear(); }

    // Frees the replacement arrays before dropping the lists, so a second clear, or the destructor
    // after one, finds nothing left to free.
    void clear()
    {
        for (const QList<InfoDeviceBackup> &list : replacements)
            for (const InfoDeviceBackup &device : list)
                release(device);
        restores.clear();
        replacements.clear();
        firmware.clear();
        completed.clear();
        errors.clear();
        errorTexts.clear();
    }
    static void release(const InfoDeviceBackup &device)
    {
        delete device.Eeprom;
        delete device.Flash;
        delete device.Qspi;
    }

    QList<QList<InfoDeviceBackup>> restores;
    QList<QList<InfoDeviceBackup>> replacements;
    QList<QByteArray> firmware; // the three bytes behind FWVer, read when the signal arrives
    QList<QPair<QString, QList<BaseDeviceInfoBackup>>> completed;
    QList<int> errors;
    QStringList errorTexts;

private slots:
    void OnRestoreSystemBackup(QList<InfoDeviceBackup> devices) { restores << devices; }
    void OnRestoreReplaceSystemBackup(QList<InfoDeviceBackup> devices, unsigned char *version)
    {
        replacements << devices;
        // Copies the three bytes at once, so later changes to the memory behind version do not
        // alter what the test checks.
        firmware << QByteArray(reinterpret_cast<const char *>(version), 3);
    }
};

// One manager with the stand-ins of its callers and a recorder of what it sends, "temp.o" in
// the given folder.
struct BackupManagerBench
{
    explicit BackupManagerBench(const QString &temporaryFolder)
    {
        // Set before the manager is built, so the manager sees the test's folder from its start.
        BackupManager::Set_TemporaryFileDirectory(temporaryFolder);
        manager = std::make_unique<BackupManager>();
        engine = std::make_unique<EngineStandIn>(manager.get());
        dialog = std::make_unique<DialogStandIn>(manager.get());
        recorder = std::make_unique<ManagerRecorder>(manager.get());
    }
    ~BackupManagerBench()
    {
        recorder.reset();
        dialog.reset();
        engine.reset();
        manager.reset();
        BackupManager::Set_TemporaryFileDirectory(QString());
    }

    std::unique_ptr<BackupManager> manager;
    std::unique_ptr<EngineStandIn> engine;
    std::unique_ptr<DialogStandIn> dialog;
    std::unique_ptr<ManagerRecorder> recorder;
};

#endif
