#ifndef RESTORE_ENGINE_BENCH_H
#define RESTORE_ENGINE_BENCH_H

#include "discovery_probe.h"
#include "MissingFacility.h"
#include "restore_test_site.h"

#include "BackupManager.h"
#include "LogMessageError.h"
#include "QueltFirmwareUpdater.h"

#include <QDeadlineTimer>
#include <QTcpSocket>

// Starts the bench in a test's initTestCase, or skips the test where no test LAN can be made.
#define START_RESTORE_BENCH(site)                                                                        \
    do {                                                                                                 \
        QString reason;                                                                                  \
        if (!TestLanBench::available(&reason))                                                           \
            SKIP_FOR_MISSING_FACILITY(qPrintable(reason));                                               \
        QVERIFY2((site).start(&reason), qPrintable(reason));                                             \
    } while (false)

// The engine on the restore test site with the program's own backup manager and the updater
// stand-in, and what the engine tells the main window and the dialogs during a restore.
class RestoreEngineBench
{
public:
    // A transfer fails when no byte moves for this long.
    static constexpr int FtpInactivityMs = 10000;
    static constexpr int FtpGreetingWaitMs = 60000;

    EngineBench bench;
    std::unique_ptr<DiscoveryProbe> probe;
    std::unique_ptr<QueltFirmwareUpdater> updater;
    std::unique_ptr<BackupManager> manager;
    QTemporaryDir folder;
    QString backupPath;

    bool start(QString *error)
    {
        if (!bench.start(RestoreTestSite::restoreSiteJson(), error))
            return false;
        backupPath = folder.filePath(QStringLiteral("site.sbkq"));
        BackupManager::Set_TemporaryFileDirectory(folder.path());
        probe = std::make_unique<DiscoveryProbe>(&bench);
        probe->useShortWaits();
        probe->attach();
        probe->answerNewDeviceQuestion(true);
        // Pauses are short; waits on the devices hold on a loaded machine.
        bench.ftp->SetInactivityTimeout(FtpInactivityMs);
        QueltNetwork::BackupTimings kenu;
        kenu.kenuRestoreReplyWaitMs = 3000;
        kenu.kenuRestoreConfirmationWaitMs = 10000;
        bench.engine->SetBackupTimings(kenu);
        QueltNetwork::RestoreTimings timings;
        timings.teardownPauseMs = 10;
        timings.clientStopPauseMs = 5;
        timings.rediscoveryRetryPauseMs = 50;
        timings.rediscoveryPauseMs = 20;
        timings.lateAnswersWaitMs = 300;
        timings.kenuPauseMs = 20;
        timings.siteSettleWaitMs = 500;
        timings.siteAttempts = 4;
        bench.engine->SetRestoreTimings(timings);
        uploadOnceFtpServerGreets(bench.engine.get(), bench.ftp.get());
        manager = std::make_unique<BackupManager>();
        wireManager();
        recordEngine();
        updater = std::make_unique<QueltFirmwareUpdater>(
            nullptr, bench.engine.get(), nullptr, nullptr,
            "2StartDeviceSearchAndRestoreProcess(uint32_t,bool,QString,QString,QStringList,bool,QByteArray*,bool,"
            "QByteArray*,bool,QByteArray*)",
            nullptr, nullptr, nullptr);
        return true;
    }

    void stop()
    {
        manager.reset();
        updater.reset();
        probe.reset();
        bench.stop();
        BackupManager::Set_TemporaryFileDirectory(QString());
    }

    // The site found again, with only the six devices of the site answering.
    bool rediscover(QString *error)
    {
        if (!bench.control(QStringLiteral("clear-faults")))
            return false;
        for (int twin : {RestoreTestSite::Unit::TwinNewer, RestoreTestSite::Unit::TwinSame})
            if (!bench.control(QStringLiteral("fault %1 501 drop").arg(RestoreTestSite::mac(twin))))
                return false;
        return probe->discover(1, {}, false, error) && bench.registry.GetDeviceCount() == 6;
    }

    // Before each test: the site found again, nothing recorded, questions answered Yes.
    bool readyForTest()
    {
        QString error;
        if (!rediscover(&error)) {
            qWarning() << "site not found again:" << error;
            return false;
        }
        clearRecords();
        probe->answerNewDeviceQuestion(true);
        return true;
    }

    // The device's image as the simulator holds it now.
    QByteArray currentImage(int id)
    {
        return bench.simulatorImage(RestoreTestSite::mac(id), 0,
                                    RestoreTestSite::imageSize(RestoreTestSite::modelOf(id)));
    }

    // A backup file written by the backup manager: per device its saved image, FLASH and QSPI.
    struct SavedDevice
    {
        QString mac;
        QByteArray eeprom;
        QByteArray flash;
        QByteArray qspi;
    };
    void writeBackup(const QList<SavedDevice> &devices)
    {
        BackupManager *backup = manager.get();
        const QString path = backupPath;
        QMetaObject::invokeMethod(
            backup,
            [backup, &devices, path] {
                backup->OnBackupProcessInitHeader(devices.size());
                const auto pack = [](const QByteArray &block) { return block.isEmpty() ? block : qCompress(block); };
                for (const SavedDevice &device : devices)
                    backup->OnAddDeviceToSystemBackup(device.mac, true, pack(device.flash), true,
                                                      pack(device.eeprom), !device.qspi.isEmpty(),
                                                      pack(device.qspi));
                backup->OnBackupCompleted(path);
            },
            Qt::BlockingQueuedConnection);
    }

    // Has the manager read the file and hand its devices (those chosen) to the engine, and waits
    // until the engine's restore has ended.
    void restoreAll() { throughManager([this] { manager->OnAnalizeBackup(backupPath); }); }
    void restoreSome(const QList<QString> &macs)
    {
        throughManager([this, macs] { manager->OnRestoreSpecificDeviceBackup(backupPath, macs); });
    }
    void replace(const QString &savedMac, const QString &newMac)
    {
        throughManager([this, savedMac, newMac] { manager->OnRestoreReplaceDeviceBackup(backupPath, savedMac, newMac); });
    }

    void clearRecords()
    {
        QMutexLocker lock(&mutex);
        reports.clear();
        estimates.clear();
        signalsSeen.clear();
        statusCalls = 0;
        probe->clear();
        updater->ClearRecord();
        updater->SetAnswer(QueltFirmwareUpdater::Restore, true);
    }
    QStringList takeReports()
    {
        QMutexLocker lock(&mutex);
        return reports;
    }
    QList<int> takeEstimates()
    {
        QMutexLocker lock(&mutex);
        return estimates;
    }
    QStringList seen()
    {
        QMutexLocker lock(&mutex);
        return signalsSeen;
    }
    int statusCount()
    {
        QMutexLocker lock(&mutex);
        return statusCalls;
    }

    static QStringList logRows(const char *extension)
    {
        QFile file(LogMessageError::GetLogFilePath(QStringLiteral("restore_error"), QLatin1String(extension)));
        if (!file.open(QIODevice::ReadOnly))
            return {QStringLiteral("no log")};
        return QString::fromLatin1(file.readAll()).split('\n', Qt::SkipEmptyParts);
    }
    // The comma-separated rows without the header.
    static QStringList csvRows()
    {
        QStringList rows = logRows(".csv");
        rows.removeFirst();
        return rows;
    }

    // The Kenu's upload goes to the configuration address that each discovery gives it anew. The
    // simulator takes connections there at once, but the FTP server process it starts for the
    // address may greet seconds later on a loaded machine, and the upload's no-progress time runs
    // from the connection: the engine's upload waits in its thread until the server greets.
    static void uploadOnceFtpServerGreets(QueltNetwork *engine, QueltFtpClient *ftp)
    {
        QObject::disconnect(engine, &QueltNetwork::UploadFile_ViaFtp_FromBuffer, ftp, nullptr);
        QObject::connect(engine, &QueltNetwork::UploadFile_ViaFtp_FromBuffer, engine,
                         [](QString address) { ftpServerGreets(address); }, Qt::DirectConnection);
        QObject::connect(engine, &QueltNetwork::UploadFile_ViaFtp_FromBuffer, ftp,
                         qOverload<QString, QString, QString, ushort, QString, QByteArray, uchar, bool, bool>(
                             &QueltFtpClient::OnUploadFile_ViaFtp_FromBuffer),
                         Qt::BlockingQueuedConnection);
    }

    // True once the FTP server on the address has sent its greeting, within a minute.
    static bool ftpServerGreets(const QString &address)
    {
        const QDeadlineTimer deadline(FtpGreetingWaitMs);
        const auto left = [&deadline] { return int(qMax<qint64>(deadline.remainingTime(), 0)); };
        while (!deadline.hasExpired()) {
            QTcpSocket socket;
            socket.connectToHost(address, QueltNetwork::DevicePort);
            if (socket.waitForConnected(left())) {
                while (!socket.canReadLine() && socket.waitForReadyRead(left())) {
                }
                if (socket.canReadLine() && socket.readLine().startsWith("220"))
                    return true;
            }
            QThread::msleep(50);
        }
        qWarning("RestoreEngineBench: the FTP server on %s did not greet in time", qPrintable(address));
        return false;
    }

private:
    template <typename Request>
    void throughManager(Request request)
    {
        QMetaObject::invokeMethod(manager.get(), request, Qt::BlockingQueuedConnection);
        // The manager's signal is queued to the engine before this empty call.
        bench.inEngine([] {});
    }

    void wireManager()
    {
        QueltNetwork *engine = bench.engine.get();
        BackupManager *backup = manager.get();
        const auto blocking = Qt::BlockingQueuedConnection;
        QObject::connect(engine, &QueltNetwork::GetAllDataFromMac, backup, &BackupManager::OnGetAllDataFromMac,
                         blocking);
        QObject::connect(engine, &QueltNetwork::ModifyDeviceToRestore, backup,
                         &BackupManager::OnModifyDeviceToRestore, blocking);
        QObject::connect(engine, &QueltNetwork::ClearReplaceFilePath, backup, &BackupManager::OnClearReplaceFilePath,
                         blocking);
        QObject::connect(backup, &BackupManager::RestoreSystemBackup, engine, &QueltNetwork::OnRestoreSystemBackup);
        QObject::connect(backup, &BackupManager::RestoreReplaceSystemBackup, engine,
                         &QueltNetwork::OnRestoreReplaceSystemBackup);
        QObject::connect(backup, &BackupManager::BackupManagerError, engine, [this](int code, QString text) {
            note(reports, QStringLiteral("manager %1 %2").arg(code).arg(text));
        }, Qt::DirectConnection);
    }

    void recordEngine()
    {
        QueltNetwork *engine = bench.engine.get();
        const auto direct = Qt::DirectConnection;
        QObject::connect(engine, &QueltNetwork::BackupError, engine, [this](int code, QString text) {
            note(reports, QStringLiteral("%1 %2").arg(code).arg(text));
        }, direct);
        QObject::connect(engine, &QueltNetwork::CalculateTimeToFinish, engine, [this](int seconds) {
            QMutexLocker lock(&mutex);
            estimates << seconds;
        }, direct);
        QObject::connect(engine, &QueltNetwork::ModifyDeviceToRestore, engine,
                         [this](int count) { note(signalsSeen, QStringLiteral("count %1").arg(count)); }, direct);
        QObject::connect(engine, &QueltNetwork::CloseRestoreBackup, engine,
                         [this] { note(signalsSeen, QStringLiteral("close")); }, direct);
        QObject::connect(engine, &QueltNetwork::ClearReplaceFilePath, engine,
                         [this] { note(signalsSeen, QStringLiteral("forget path")); }, direct);
        QObject::connect(engine, &QueltNetwork::LinkSiteToQueltCloud, engine, [this] {
            note(signalsSeen, QStringLiteral("link %1").arg(bench.registry.GetDeviceCount()));
        }, direct);
        QObject::connect(engine, &QueltNetwork::UnlinkSiteToQueltCloud, engine, [this] {
            note(signalsSeen, QStringLiteral("unlink %1").arg(bench.registry.GetDeviceCount()));
        }, direct);
        QObject::connect(engine, &QueltNetwork::UpdateDeviceProcess_NewStatus, engine,
                         [this](int minimum, int maximum, int value, QString, bool, bool, bool finished, bool ok) {
                             QMutexLocker lock(&mutex);
                             if (minimum == 0 && maximum == 1 && value == 1 && finished && ok)
                                 ++statusCalls;
                             return false;
                         },
                         direct);
    }

    void note(QStringList &list, const QString &text)
    {
        QMutexLocker lock(&mutex);
        list << text;
    }

    QMutex mutex;
    QStringList reports;
    QList<int> estimates;
    QStringList signalsSeen;
    int statusCalls = 0;
};

#endif
