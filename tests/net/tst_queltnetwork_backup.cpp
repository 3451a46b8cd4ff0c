/*
 * Runs the engine's system backup against a simulated LAN with six devices. Before each test, a
 * discovery probe rediscovers the site. The backup manager takes the engine's header, device and
 * completion signals over blocking queued connections, so the backup file exists by the time a run
 * returns. Direct-connected lambdas collect error reports, time estimates, status counts and save
 * outcomes, and `init` clears all of them. The updater object queues per-device answers and three
 * fixed blocks for the devices the library reads. Further tests drive the Kenu fetch and restore
 * directly, and check start-up keyword handling, the scan list and the model names.
 */
#include <QtTest>
#include "FaultList.h"
#include "discovery_probe.h"


#include "BackupManager.h"
#include "LogMessageError.h"
#include "QueltFirmwareUpdater.h"
#include "backup_file_records.h"
#include "backup_run_order.h"
#include "TestRegistry.h"

// The system backup run in the test LAN: selection, boot-mode commands, the Kenu's image over UDP
// and its "KENU_BACKUP" over the real FTP server, the blocks the updater stand-in hands back, the
// file the backup manager writes and reads back, its failure reports and its abort; and the
// backup and restore of the Kenu's files on their own.

class TestQueltNetworkBackup : public QObject
{
    Q_OBJECT

    EngineBench bench;
    std::unique_ptr<DiscoveryProbe> probe;
    std::unique_ptr<QueltFirmwareUpdater> updater;
    std::unique_ptr<BackupManager> manager;
    QTemporaryDir folder;
    QString backupPath;
    // Guards `reports`, `estimates` and `statusCalls`. The lambdas that fill them are
    // direct-connected, so they run in the thread that emits, while the test thread reads and
    // clears them.
    QMutex recordMutex;
    QStringList reports;
    QList<int> estimates;
    int statusCalls = 0;
    // Each save the engine asked for: its path, and whether the file was there and the run still
    // counted once the manager had written it.
    QStringList saves;

    // Pads the id to two decimal digits, so `mac(13)` gives "02:00:00:00:07:13". Every id in the
    // site has two digits, so none gets a leading zero.
    static QString mac(int id) { return QStringLiteral("02:00:00:00:07:%1").arg(id, 2, 10, QLatin1Char('0')); }

    // Builds the discovery answer: devices 11 to 16, each at 172.20.1.<id> with a model number,
    // firmware and file list. The model-to-name mapping is the one `scannedModelNames` checks.
    static QByteArray siteJson()
    {
        QStringList devices;
        const auto add = [&devices](int id, int model, const char *firmware, const char *files) {
            // `%3` appears three times, so the id fills the id, the last octet of the IP and the
            // description. The two-string `arg` fills `%4` and `%5` in one pass, so a `%` inside
            // the firmware or files text is not substituted again.
            devices << QStringLiteral(R"({"model": %1, "mac": "%2", "id": %3, "ip": "172.20.1.%3",
                                         "firmware": "%4", "description": "Unit %3", "files": [%5]})")
                           .arg(model)
                           .arg(mac(id))
                           .arg(id)
                           .arg(QLatin1String(firmware), QLatin1String(files));
        };
        add(11, 16, "2.5.0", R"({"name": "users_table", "size": 300})"); // Pado
        add(12, 19, "2.0.0", "");                                         // Mavo
        // A Kenu at 1.4.0, which is selectable. Its two files go into its "KENU_BACKUP", and
        // ring.wav is compared later.
        add(13, 24, "1.4.0", R"({"name": "address_book", "size": 900}, {"name": "ring.wav", "size": 2000})");
        // At 1.3.1 this Kenu falls below the selection threshold shown in the selection rows. It
        // is left out of the run and is reused as the "other intercom".
        add(14, 24, "1.3.1", "");                                         // Kenu too old
        // The Tarm is not selectable at any firmware in the selection rows, so it stays out of
        // every run.
        add(15, 23, "1.0.0", "");                                         // Tarm
        add(16, 20, "1.2.0", "");                                         // Bilo
        return QStringLiteral(R"({"devices": [%1]})").arg(devices.join(", ")).toLatin1();
    }

    // Fills a block with one repeated byte. The letters 'f', 'e', 'q', 'r' and 'a' make each
    // payload recognisable when compared.
    static QByteArray block(char fill, int size) { return QByteArray(size, fill); }

    // The simulator's events since a line, once the first of them has been logged: the engine may
    // have its reply before the simulator's log line has come through.
    QStringList eventsLogged(int from, const QString &text)
    {
        // Waits up to 3000 ms for the escaped text at or after line `from`. The result is ignored:
        // after a timeout the events list may just be empty, and the caller's comparison fails
        // instead.
        bench.lan.waitForLine(QRegularExpression(QRegularExpression::escape(text)), 3000, from);
        return bench.events(from, text);
    }

    // The selected devices in the registry's order, which is the run's order.
    QList<quint16> runOrder() { return backupRunOrder(bench.registry); }
    // The updater's answers for the devices it reads (all but the Kenu), in the run's order.
    void answerLibrary(const QList<quint16> &failing)
    {
        // Id 13 is the selectable Kenu, which the engine fetches itself. The failing ids make the
        // updater answer false for those devices.
        updater->QueueAnswers(QueltFirmwareUpdater::Backup, backupUpdaterAnswers(runOrder(), 13, failing));
    }

    // The file is written once the run returns.
    void runBackup()
    {
        // `BackupCompleted` reaches the manager over a blocking connection, so the save has
        // finished before `inEngine` returns.
        bench.inEngine([this] { bench.engine->OnCreateSystemBackup(backupPath); });
    }

    QStringList takeReports()
    {
        // Copies and clears under the lock, so each call returns only the reports since the
        // previous call.
        QMutexLocker lock(&recordMutex);
        const QStringList taken = reports;
        reports.clear();
        return taken;
    }

    static QStringList logRows()
    {
        QFile file(LogMessageError::GetLogFilePath("backup_error", ".csv"));
        if (!file.open(QIODevice::ReadOnly))
            return {"no log"};
        QStringList rows = QString::fromLatin1(file.readAll()).split('\n', Qt::SkipEmptyParts);
        // Drops the CSV header row.
        rows.removeFirst();
        return rows;
    }

    QMap<QString, SystemBackupReader::Record> readBackFile() { return readBackupFileRecords(backupPath); }

    // Files of the simulator's "KENU_BACKUP", as it makes them.
    static QMap<QString, QByteArray> kenuBackupFiles(const QByteArray &backup)
    {
        QMap<QString, QByteArray> files;
        // Reads Qt's streamed `QMap<QString, QByteArray>` format, which is the format the restore
        // test writes its buffer in.
        QDataStream stream(backup);
        stream >> files;
        return files;
    }

    void rediscover()
    {
        // Clears drops and stalls left by earlier tests, so discovery sees all six devices.
        QVERIFY(bench.control("clear-faults"));
        QString error;
        QVERIFY2(probe->discover(1, {}, false, &error), qPrintable(error));
        // Failing Kenu exchanges and the start-up test leave the registry empty. Rediscovering
        // restores the full site of six.
        QCOMPARE(bench.registry.GetDeviceCount(), 6);
    }

private slots:
    void initTestCase()
    {
        START_ENGINE_BENCH(bench, siteJson());
        QVERIFY(folder.isValid());
        // Keeps the backup file inside the temporary directory, which is removed with the test
        // object.
        backupPath = folder.filePath("site.sbkq");
        BackupManager::Set_TemporaryFileDirectory(folder.path());
        // The Kenu's backup and restore go through the FTP server at its address, so the probe
        // waits until that server is up.
        QVERIFY(bench.waitForFtpServer("172.20.1.13"));
        probe = std::make_unique<DiscoveryProbe>(&bench);
        probe->useShortWaits();
        probe->attach();
        probe->answerNewDeviceQuestion(true);
        // Pauses are short; waits on the devices hold on a loaded machine.
        bench.ftp->SetInactivityTimeout(10000);
        // Pauses are cut to milliseconds. The Kenu's reply waits stay at several seconds, so slow
        // simulator replies are not mistaken for failures.
        QueltNetwork::BackupTimings timings;
        timings.teardownPauseMs = 10;
        timings.kenuBackupReplyWaitMs = 3000;
        timings.kenuRestoreReplyWaitMs = 3000;
        timings.kenuRestoreConfirmationWaitMs = 10000;
        bench.engine->SetBackupTimings(timings);
        QueltNetwork::BatchUpdateTimings rediscovery;
        rediscovery.rediscoveryRetryPauseMs = 50;
        rediscovery.rediscoveryPauseMs = 20;
        rediscovery.lateAnswersWaitMs = 300;
        bench.engine->SetBatchUpdateTimings(rediscovery);

        manager = std::make_unique<BackupManager>();
        QueltNetwork *engine = bench.engine.get();
        // With a blocking queued connection, the engine's thread waits until the manager's slot
        // returns. This needs the engine to live in a thread other than the manager's, or the emit
        // would deadlock.
        const auto blocking = Qt::BlockingQueuedConnection;
        connect(engine, &QueltNetwork::BackupProcessInitHeader, manager.get(),
                &BackupManager::OnBackupProcessInitHeader, blocking);
        connect(engine, &QueltNetwork::AddDeviceToSystemBackup, manager.get(),
                &BackupManager::OnAddDeviceToSystemBackup, blocking);
        // This is not blocking, so the engine does not wait for the header change.
        connect(engine, &QueltNetwork::BackupModifyInitHeader, manager.get(),
                &BackupManager::OnBackupModifyInitHeader);
        // As the start-up wires it: the engine waits for the save.
        connect(engine, &QueltNetwork::BackupCompleted, manager.get(), &BackupManager::OnBackupCompleted, blocking);
        // Connected after the manager's blocking slot, and Qt calls slots in connection order. So
        // this lambda sees the manager's save. A good run records "<path> file saved run counted".
        connect(engine, &QueltNetwork::BackupCompleted, engine, [this, engine](QString path) {
            saves << QStringLiteral("%1 file %2 run %3")
                         .arg(path)
                         .arg(QFile::exists(path) ? "saved" : "missing")
                         .arg(engine->IsWritingDevices() ? "counted" : "ended");
        }, Qt::DirectConnection);
        // Stores "code text". A code with empty text gives "8 " as the abort test expects.
        connect(engine, &QueltNetwork::BackupError, engine, [this](int code, QString text) {
            QMutexLocker lock(&recordMutex);
            reports << QStringLiteral("%1 %2").arg(code).arg(text);
        }, Qt::DirectConnection);
        connect(engine, &QueltNetwork::CalculateTimeToFinish, engine, [this](int seconds) {
            QMutexLocker lock(&recordMutex);
            estimates << seconds;
        }, Qt::DirectConnection);
        // Counts only status updates with range 0 to 1, value 1, finished and ok. Returning true
        // hands a value back to the emitter through the direct connection.
        connect(engine, &QueltNetwork::UpdateDeviceProcess_NewStatus, engine,
                [this](int minimum, int maximum, int value, QString, bool, bool, bool finished, bool ok) {
                    QMutexLocker lock(&recordMutex);
                    if (minimum == 0 && maximum == 1 && value == 1 && finished && ok)
                        ++statusCalls;
                    return true;
                }, Qt::DirectConnection);
        // Built around the engine with the given signature string. The remaining pointer arguments
        // are null.
        updater = std::make_unique<QueltFirmwareUpdater>(
            nullptr, engine, nullptr,
            "2StartDeviceSearchAndBackupProcess(uint32_t,bool,QString,QString,QStringList,bool,QByteArray*,bool,"
            "QByteArray*,bool,QByteArray*)",
            nullptr, nullptr, nullptr, nullptr);
        // The three blocks each library-read device gets: 3000 'f' bytes are read back as its
        // flash block, 1024 'e' bytes as its EEPROM block and 5000 'q' bytes as its third block.
        updater->SetBackupData(block('f', 3000), block('e', 1024), block('q', 5000));
    }

    void init()
    {
        // Runs before every test, because earlier tests may have released the devices or left
        // faults in place.
        rediscover();
        updater->ClearRecord();
        // Success is the default answer. Tests that need failures queue them through
        // `answerLibrary`.
        updater->SetAnswer(QueltFirmwareUpdater::Backup, true);
        takeReports();
        QMutexLocker lock(&recordMutex);
        estimates.clear();
        statusCalls = 0;
        saves.clear();
    }

    void cleanupTestCase()
    {
        manager.reset();
        updater.reset();
        probe.reset();
        bench.stop();
        BackupManager::Set_TemporaryFileDirectory(QString());
    }

    void selectionFollowsModelAndFirmware_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QByteArray>("majorMinorPatch");
        QTest::addColumn<bool>("selectable");
        // Bytes are major, minor and patch. For model 24 the threshold lies between 1.3.1 and
        // 1.3.2.
        QTest::newRow("Kenu 1.3.2") << 24 << QByteArray("\x01\x03\x02", 3) << true;
        QTest::newRow("Kenu 1.3.1") << 24 << QByteArray("\x01\x03\x01", 3) << false;
        QTest::newRow("Kenu 1.2.9") << 24 << QByteArray("\x01\x02\x09", 3) << false;
        QTest::newRow("Kenu 1.4.0") << 24 << QByteArray("\x01\x04\x00", 3) << true;
        QTest::newRow("Kenu 2.0.0") << 24 << QByteArray("\x02\x00\x00", 3) << true;
        // The Tarm is refused even at 9.9.9, and the Bilo is accepted even at 0.0.0, so for these
        // models only the model decides.
        QTest::newRow("Tarm") << 23 << QByteArray("\x09\x09\x09", 3) << false;
        QTest::newRow("Bilo") << 20 << QByteArray("\x00\x00\x00", 3) << true;
    }
    void selectionFollowsModelAndFirmware()
    {
        QFETCH(int, model);
        QFETCH(QByteArray, majorMinorPatch);
        QFETCH(bool, selectable);
        // `BackupSelectable` takes the bytes patch first, so the row is reversed: "1.3.2" becomes
        // {2, 3, 1}.
        const unsigned char patchMinorMajor[3] = {uchar(majorMinorPatch[2]), uchar(majorMinorPatch[1]),
                                                  uchar(majorMinorPatch[0])};
        QCOMPARE(QueltNetwork::BackupSelectable(quint16(model), patchMinorMajor), selectable);
    }

    void wholeSiteIsBackedUpAndReadBack()
    {
        // The Kenu's image as the simulator holds it, 131072 bytes. It must match the EEPROM block
        // in the saved file.
        const QByteArray kenuImage = bench.simulatorImage(mac(13), 0, 131072);
        QCOMPARE(kenuImage.size(), 131072);
        // Events and frames are counted from this line on, so traffic from discovery is excluded.
        const int from = bench.lineCount();

        runBackup();

        CORDANE_VERIFY_NO_FAULTS(takeReports());
        // The engine counts the Kenu for the status display; the library counts the others.
        QCOMPARE(statusCalls, 1);
        // Pado 17, Mavo 122, Kenu 2, Bilo 17: each figure holds the device's 2 seconds of set-up.
        QCOMPARE(estimates, QList<int>{17 + 122 + 2 + 17});
        // One save, made while the engine still counted itself as writing devices.
        QCOMPARE(saves, QStringList{backupPath + " file saved run counted"});
        // Boot mode 0 to every ID, three times for each device read by the library; mode 1 to the Kenu.
        for (int id : {11, 12, 16})
            QVERIFY(bench.events(from, mac(id) + " command 590 0").size() >= 3);
        QCOMPARE(bench.events(from, mac(13) + " command 590 1").size(), 1);
        // Neither the unselected Kenu 1.3.1 nor the Tarm gets any boot-mode command addressed to
        // it.
        QCOMPARE(bench.events(from, mac(14) + " command 590").size(), 0);
        QCOMPARE(bench.events(from, mac(15) + " command 590").size(), 0);
        // Exactly nine code-590 frames addressed to 65535 reach the simulator during the run.
        QCOMPARE(bench.received(from, 590).filter(" dst=65535 ").size(), 9);

        const QMap<QString, SystemBackupReader::Record> records = readBackFile();
        // `QMap` sorts by MAC text, which here matches id order. Ids 14 and 15 are absent because
        // they were never selected.
        QCOMPARE(records.keys(), (QStringList{mac(11), mac(12), mac(13), mac(16)}));
        const SystemBackupReader::Record kenu = records.value(mac(13));
        // Blocks are stored compressed with `qCompress`, so each one is uncompressed before
        // comparing.
        QCOMPARE(qUncompress(kenu.eepromBlock), kenuImage);
        // The Kenu's flash block holds its "KENU_BACKUP" as fetched over FTP.
        const QByteArray kenuBackup = qUncompress(kenu.flashBlock);
        QCOMPARE(kenuBackup, bench.simulatorFile(mac(13), "KENU_BACKUP"));
        QCOMPARE(kenuBackupFiles(kenuBackup).value("ring.wav"), bench.simulatorFile(mac(13), "ring.wav"));
        // The Kenu record carries no third block.
        QVERIFY(!kenu.hasQspi);
        // The Mavo always gives its third block, the Bilo never, the Pado when it has files.
        for (int id : {11, 12, 16}) {
            const SystemBackupReader::Record record = records.value(mac(id));
            QCOMPARE(qUncompress(record.flashBlock), block('f', 3000));
            QCOMPARE(qUncompress(record.eepromBlock), block('e', 1024));
            // Only the Bilo lacks the third block. The Pado has a file in the site list, so it
            // gets one.
            QCOMPARE(record.hasQspi, id != 16);
            if (id != 16)
                QCOMPARE(qUncompress(record.qspiBlock), block('q', 5000));
        }
        CORDANE_VERIFY_NO_FAULTS(logRows());
        // The first progress call opens the main wait display, and the last one closes it.
        QCOMPARE(bench.progressCalls().first(), QString("main 1 Quelt Cordane Please, wait... 0 0 0"));
        QVERIFY(bench.progressCalls().last().startsWith("main 0"));
    }

    void failedDevicesAreReported_data()
    {
        QTest::addColumn<QList<quint16>>("failing");
        QTest::addColumn<QList<int>>("codes");
        QTest::addColumn<QStringList>("loggedIds");
        QTest::addColumn<QStringList>("savedMacs");
        // When the Pado fails, one code-0x800 report is raised, its id is logged, and the other
        // three devices are saved.
        QTest::newRow("Pado") << QList<quint16>{11} << QList<int>{0x800} << QStringList{"11"}
                              << QStringList{mac(12), mac(13), mac(16)};
        // When the Bilo fails, the report code is 0x200 and nothing is logged.
        QTest::newRow("Bilo") << QList<quint16>{16} << QList<int>{0x200} << QStringList{}
                              << QStringList{mac(11), mac(12), mac(13)};
        QTest::newRow("Kenu FTP") << QList<quint16>{13} << QList<int>{0x800} << QStringList{"13"}
                                  << QStringList{mac(11), mac(12), mac(16)};
        // When every device fails, both codes appear in that order, three ids are logged and
        // nothing is saved.
        QTest::newRow("all") << QList<quint16>{11, 12, 13, 16} << QList<int>{0x800, 0x200}
                             << QStringList{"11", "12", "13"} << QStringList{};
    }
    void failedDevicesAreReported()
    {
        QFETCH(QList<quint16>, failing);
        QFETCH(QList<int>, codes);
        QFETCH(QStringList, loggedIds);
        QFETCH(QStringList, savedMacs);
        // A prior file lets a run that saves nothing show that it leaves the previous backup
        // unchanged.
        const QByteArray oldFile("an older backup");
        {
            QFile file(backupPath);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(oldFile);
        }
        answerLibrary(failing);
        if (failing.contains(13))
            QVERIFY(bench.control(QStringLiteral("ftp %1 stall").arg(mac(13))));

        runBackup();
        if (failing.contains(13))
            QVERIFY(bench.control(QStringLiteral("ftp %1 resume").arg(mac(13))));

        const QStringList shown = takeReports();
        QList<int> shownCodes;
        for (const QString &report : shown)
            shownCodes << report.section(' ', 0, 0).toInt();
        QCOMPARE(shownCodes, codes);
        if (codes.first() == 0x800) {
            // A code-0x800 report carries a link built from the text log's path and the CSV log's
            // path.
            QVERIFY(shown.first().contains("<a href='" + LogMessageError::GetLogFilePath("backup_error", ".txt")));
            QVERIFY(shown.first().contains(LogMessageError::GetLogFilePath("backup_error", ".csv") + "'>"));
        }
        QStringList loggedRows = logRows();
        QStringList logged;
        for (const QString &row : loggedRows)
            logged << row.section(';', 0, 0);
        logged.sort();
        QCOMPARE(logged, loggedIds);
        // Every failed device, and the Kenu when it was backed up, is counted by the engine.
        QCOMPARE(statusCalls, loggedIds.size() + (failing.contains(13) ? 0 : 1));
        if (savedMacs.isEmpty()) {
            // With nothing saved, `BackupCompleted` is never emitted and the old contents stay as
            // written.
            QCOMPARE(saves, QStringList());
            QFile file(backupPath);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), oldFile);
        } else {
            QCOMPARE(readBackFile().keys(), savedMacs);
        }
    }

    void unreachableNextDeviceAbortsTheRun()
    {
        // The device that follows the first one in the run. Dropping its code-501 frames makes it
        // unreachable.
        const quint16 second = runOrder().at(1);
        QVERIFY(bench.control(QStringLiteral("fault %1 501 drop").arg(mac(second))));
        // Clears the probe's events so the single error message can be counted for this run alone.
        probe->clear();
        // Removes the file, so its absence shows that the run saved nothing.
        QFile::remove(backupPath);

        runBackup();

        QCOMPARE(takeReports(), QStringList{"8 "});
        QCOMPARE(saves, QStringList());
        QVERIFY(!QFile::exists(backupPath));
        const QString message = QStringLiteral("Error on Device id: %1\nDescription: Unit %1").arg(second);
        // The message names the id and its description, "Unit <id>", as given in the site list.
        QVERIFY2(probe->events().filter(message).size() == 1, qPrintable(probe->events().join('|')));
    }

    // Control lines for the Kenu's exchange (KENU the Kenu, OTHER the other intercom): given before
    // it starts, and given while the engine waits for the boot-mode reply (a reply the simulator
    // would not send on its own).
    static QString kenuLine(QString line)
    {
        // Id 14 is the too-old Kenu, which serves as the second intercom.
        return line.replace("KENU", mac(13)).replace("OTHER", mac(14));
    }
    static void addKenuFaultColumns()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("during");
        QTest::addColumn<bool>("succeeds");
    }
    bool runKenuExchange(const QStringList &before, const QStringList &during, const std::function<bool()> &exchange)
    {
        // Stops at the first refused control line and reports failure without running the
        // exchange.
        for (const QString &line : before)
            if (!bench.control(kenuLine(line)))
                return false;
        const int from = bench.lineCount();
        // Queued on this object's thread. It waits until the simulator has received a code-590
        // frame after `from`, then sends the `during` lines. Rows without such lines do nothing.
        QTimer::singleShot(0, this, [this, during, from] {
            if (during.isEmpty())
                return;
            bench.lan.waitForLine(QRegularExpression("^RX .* code=590 "), 3000, from);
            for (const QString &line : during)
                bench.lan.control(kenuLine(line));
        });
        bool result = false;
        bench.inEngine([&] { result = exchange(); });
        // Resumes the Kenu's FTP server after every exchange, whether or not the row stalled it,
        // so the stall ends with the row.
        bench.control(QStringLiteral("ftp %1 resume").arg(mac(13)));
        return result;
    }

    void kenuBackupIsFetched_data()
    {
        addKenuFaultColumns();
        QTest::newRow("fetched") << QStringList() << QStringList() << true;
        // The Kenu's own boot-mode reply is dropped, so the engine's wait runs out.
        QTest::newRow("no boot-mode reply") << QStringList{"fault KENU 590 drop 9"} << QStringList() << false;
        // A reply does come, but from id 14, which must not count as the Kenu's.
        QTest::newRow("reply from another device")
            << QStringList{"fault KENU 590 drop 9"} << QStringList{"send OTHER 590 1"} << false;
        // The fetch asks for mode 1, so a mode-2 reply from the Kenu is refused.
        QTest::newRow("reply with another mode")
            << QStringList{"fault KENU 590 drop 9"} << QStringList{"send KENU 590 2"} << false;
        QTest::newRow("stalled FTP server") << QStringList{"ftp KENU stall"} << QStringList() << false;
    }
    void kenuBackupIsFetched()
    {
        QFETCH(QStringList, before);
        QFETCH(QStringList, during);
        QFETCH(bool, succeeds);
        // Starts non-empty, so on success it must be replaced by the fetched contents.
        QByteArray backup("left over");
        const int from = bench.lineCount();
        const bool fetched = runKenuExchange(before, during, [&] {
            return bench.engine->OnPutDeviceInBootloaderModeAndStartBackupProcessRPI(13, &backup);
        });
        QCOMPARE(fetched, succeeds);
        // The mode-1 command goes out once in every row, whether the fetch succeeds or fails.
        QCOMPARE(eventsLogged(from, mac(13) + " command 590 1").size(), 1);
        if (!succeeds) {
            // The engine has let go of the devices.
            QCOMPARE(bench.registry.GetDeviceCount(), 0);
            QVERIFY(!bench.engine->IsConnected());
            // The Kenu is released even on failure.
            QVERIFY(!eventsLogged(from, mac(13) + " released").isEmpty());
            return;
        }
        QCOMPARE(backup, bench.simulatorFile(mac(13), "KENU_BACKUP"));
        QCOMPARE(kenuBackupFiles(backup).value("ring.wav"), bench.simulatorFile(mac(13), "ring.wav"));
        QVERIFY(bench.engine->IsConnected());
    }

    void kenuBackupIsRestored_data()
    {
        addKenuFaultColumns();
        QTest::newRow("restored") << QStringList() << QStringList() << true;
        QTest::newRow("no boot-mode reply") << QStringList{"fault KENU 590 drop 9"} << QStringList() << false;
        // The restore asks for mode 2, so a mode-1 reply is the wrong one.
        QTest::newRow("reply with another mode")
            << QStringList{"fault KENU 590 drop 9"} << QStringList{"send KENU 590 1"} << false;
        QTest::newRow("stalled FTP server") << QStringList{"ftp KENU stall"} << QStringList() << false;
        // Dropping the Kenu's code-600 frames leaves the file name unconfirmed.
        QTest::newRow("file name not confirmed") << QStringList{"fault KENU 600 drop 9"} << QStringList() << false;
    }
    void kenuBackupIsRestored()
    {
        QFETCH(QStringList, before);
        QFETCH(QStringList, during);
        QFETCH(bool, succeeds);
        // Two files in the streamed map format the fetch test reads back. They differ from the
        // simulator's own files, so a restore is visible.
        QMap<QString, QByteArray> files{{"ring.wav", block('r', 1500)}, {"address_book", block('a', 700)}};
        QByteArray backup;
        {
            QDataStream stream(&backup, QIODevice::WriteOnly);
            stream << files;
        }
        // A failed restore must leave ring.wav as it was.
        const QByteArray ringBefore = bench.simulatorFile(mac(13), "ring.wav");
        const int from = bench.lineCount();
        const bool restored = runKenuExchange(before, during, [&] {
            return bench.engine->OnPutDeviceInBootloaderModeAndStartRestoreProcessRPI(13, &backup);
        });
        QCOMPARE(restored, succeeds);
        // The restore sends mode 2, once, in every row.
        QCOMPARE(eventsLogged(from, mac(13) + " command 590 2").size(), 1);
        if (!succeeds) {
            QCOMPARE(bench.registry.GetDeviceCount(), 0);
            QVERIFY(!bench.engine->IsConnected());
            QCOMPARE(bench.simulatorFile(mac(13), "ring.wav"), ringBefore);
            return;
        }
        QCOMPARE(eventsLogged(from, mac(13) + " kenu-backup-restored 2").size(), 1);
        QCOMPARE(bench.simulatorFile(mac(13), "ring.wav"), files.value("ring.wav"));
        QCOMPARE(bench.simulatorFile(mac(13), "address_book"), files.value("address_book"));
        // The buffer is stored unchanged as the Kenu's "KENU_BACKUP".
        QCOMPARE(bench.simulatorFile(mac(13), "KENU_BACKUP"), backup);
        // The file-open frame: code 600 from ID 0 to ID 13, the name, 117 zeros and its CRC high
        // byte first.
        const QStringList names = eventsLogged(from, mac(13) + " backup-name ");
        QCOMPARE(names.size(), 1);
        const QByteArray frame = QByteArray::fromHex(names.first().section(' ', -1).toLatin1());
        // 148 = 8 header bytes + 8 zero bytes + 2 unchecked bytes + a 128-byte name field + 2 CRC
        // bytes.
        QCOMPARE(frame.size(), 148);
        QCOMPARE(frame.left(8).toHex(), QByteArray("434f00000d005802"));
        QCOMPARE(frame.mid(8, 8), QByteArray(8, '\0'));
        QByteArray field("KENU_BACKUP");
        // 11 name bytes plus 117 zeros make the 128-byte field that starts at offset 18.
        field.append(QByteArray(117, '\0'));
        QCOMPARE(frame.mid(18, 128), field);
        // CRC-16 with polynomial 0x1021 and start value 0, processed most significant bit first,
        // over the 128-byte name field only.
        quint16 crc = 0;
        for (char byte : field) {
            crc ^= quint16(quint8(byte)) << 8;
            for (int bit = 0; bit < 8; ++bit)
                crc = (crc & 0x8000) ? quint16((crc << 1) ^ 0x1021) : quint16(crc << 1);
        }
        QCOMPARE(quint8(frame.at(146)), quint8(crc >> 8));
        QCOMPARE(quint8(frame.at(147)), quint8(crc & 0xFF));
    }

    // The start-up choice: the engine discovers for the actions that need the devices, then
    // passes the keyword back unchanged.
    void startupChoiceDiscoversOnlyForDeviceActions_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<bool>("discovers");
        // These five keywords need the devices, so they trigger discovery.
        for (const char *keyword : {"RestoreAllSystem", "RestoreAllSystem_Fast", "RestoreSpecificDevices",
                                    "RestoreSpecificDevices_Fast", "ReplaceDevice"})
            QTest::newRow(keyword) << QString(keyword) << true;
        QTest::newRow("Viewer") << "Viewer" << false;
        // The comparison is case-sensitive, so the lower-case spelling does not discover.
        QTest::newRow("other letter case") << "restoreallsystem" << false;
        QTest::newRow("unknown") << "Restore" << false;
    }
    void startupChoiceDiscoversOnlyForDeviceActions()
    {
        QFETCH(QString, keyword);
        QFETCH(bool, discovers);
        // Releases the devices first, so a registry count of 0 afterwards shows that no discovery
        // happened.
        bench.inEngine([this] { bench.engine->OnStartReleaseProcedure(); });
        QStringList passed;
        const QMetaObject::Connection recorder = connect(
            bench.engine.get(), &QueltNetwork::BackupChooseOnApplicationStartupDiscoverFinish, bench.engine.get(),
            [&](QString back) { passed << back; }, Qt::DirectConnection);
        const int from = bench.lineCount();

        bench.inEngine([&] { bench.engine->OnBackupChooseOnApplicationStartup(keyword); });
        // Disconnects before `passed` goes out of scope, because the lambda holds it by reference.
        disconnect(recorder);

        QCOMPARE(passed, QStringList{keyword});
        // Any code-500 frame received since `from` counts as discovery.
        QCOMPARE(!bench.received(from, 500).isEmpty(), discovers);
        QCOMPARE(bench.registry.GetDeviceCount(), discovers ? 6 : 0);
    }

    void scanListsTheRegistry()
    {
        QList<BaseDeviceInfoBackup> scanned;
        const QMetaObject::Connection recorder =
            connect(bench.engine.get(), &QueltNetwork::GetDeviceScannedCompleted, bench.engine.get(),
                    [&](QList<BaseDeviceInfoBackup> devices) { scanned = devices; }, Qt::DirectConnection);
        bench.inEngine([this] { bench.engine->OnGetDeviceScanned(); });
        // As above, the lambda captures the local `scanned` by reference.
        disconnect(recorder);
        QStringList rows;
        for (const BaseDeviceInfoBackup &device : qAsConst(scanned))
            rows << QStringList{device.DeviceId, device.IpAddress, device.MacAddress, device.Description,
                                device.ModelName, device.FirmwareVersion, QString::number(device.DeviceType)}
                        .join('|');
        QStringList expected;
        {
            // Holds the registry's recursive mutex while walking its hash of devices.
            std::lock_guard<std::recursive_mutex> lock(bench.registry.GetMutex());
            const QHash<QString, QueltDevice> *devices = bench.registry.GetDevicesHash();
            for (auto device = devices->cbegin(); device != devices->cend(); ++device)
                expected << device.key();
        }
        QCOMPARE(rows.size(), 6);
        // The scan keeps the hash's iteration order, keyed by MAC.
        for (int row = 0; row < rows.size(); ++row)
            QCOMPARE(rows.at(row).section('|', 2, 2), expected.at(row));
        const auto row = [](int id, const QString &model, quint8 type) {
            // Expected row: id, IP, MAC, "Unit <id>", model name, an empty firmware field, then
            // the device type.
            return QStringLiteral("%1|172.20.1.%1|%2|Unit %1|%3||%4").arg(id).arg(mac(id), model).arg(type);
        };
        QVERIFY(rows.contains(row(11, "Pado", QueltDevices::TYPE_DOOR_PANEL)));
        QVERIFY(rows.contains(row(13, "Kenu", QueltDevices::TYPE_VIDEO_INTERCOM)));
        QVERIFY(rows.contains(row(15, "Tarm", QueltDevices::TYPE_IP_INTERFACE)));
    }

    void scannedModelNames_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("name");
        // Models 26 and 0 have no name.
        const QList<QPair<int, QString>> names = {{16, "Pado"}, {17, "Mesk"}, {18, "PemoV"}, {19, "Mavo"},
                                                  {20, "Bilo"}, {21, "Moru"}, {22, "Corv"},  {23, "Tarm"},
                                                  {24, "Kenu"}, {25, "Pafe"}, {26, "NO_MODEL_NAME"},
                                                  {27, "Kebo"}, {28, "Pava"}, {0, "NO_MODEL_NAME"}};
        for (const auto &name : names)
            QTest::addRow("%d", name.first) << name.first << name.second;
    }
    void scannedModelNames()
    {
        QFETCH(int, model);
        QFETCH(QString, name);
        QCOMPARE(QueltNetwork::ScannedModelName(quint16(model)), name);
    }

    void emptyRestoreBufferSendsNothing()
    {
        const int from = bench.lineCount();
        QByteArray empty;
        bool put = true;
        // An empty buffer must be refused before any exchange.
        bench.inEngine([&] { put = bench.engine->OnPutDeviceInBootloaderModeAndStartRestoreProcessRPI(13, &empty); });
        QVERIFY(!put);
        QCOMPARE(probe->events().filter("Invalid restore file, firmware update failed").size(), 1);
        // No code-590 frame is sent, so the Kenu is never switched into boot mode.
        QCOMPARE(bench.received(from, 590).size(), 0);
    }
};

// Runs the tests without a GUI application.
CORDANE_TEST_GUILESS_MAIN(TestQueltNetworkBackup)
#include "tst_queltnetwork_backup.moc"
