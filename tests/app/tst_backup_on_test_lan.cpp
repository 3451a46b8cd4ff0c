#include <QtTest>
#include <QRegularExpression>
#include <QAction>
#include <QDataStream>
#include <QLabel>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <cerrno>
#include <memory>

#include "BackupManager.h"
#include "FaultList.h"
#include "LogMessageError.h"
#include "MainWindow.h"
#include "QueltDevices.h"
#include "QueltFirmwareUpdater.h"
#include "../net/backup_file_records.h"
#include "../net/backup_run_order.h"
#include "TestLanBench.h"
#include "backup_end_close.h"
#include "backup_run_waits.h"
#include "form_backup_system.h"
#include "file_dialog_answer.h"
#include "manager_call_hold.h"
#include "messagebox_watcher.h"
#include "../net/mount_place.h"
#include "program_step_runner.h"
#include "progress_text_recorder.h"
#include "SmallFileSystem.h"
#include "startup_test_support.h"
#include "test_lan_program.h"
#include "test_lan_test_base.h"
#include "TestRegistry.h"

// The system backup from Cordane's real start-up on the private test LAN: the installer discovers,
// opens the backup dialog, names the file and starts the run; the updater stand-in reads the
// models it reads, everything else goes to the simulated devices, and the file is read back.
class TestBackupOnTestLan : public TestLanTestBase
{
    Q_OBJECT

public:
    static void initMain() { QApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }

private:
    QTemporaryDir backupFolder;
    QString backupPath;
    // Names given in the file dialog before backupPath, one a dialog, and the dialog last answered.
    QStringList refusedNames;
    QPointer<QFileDialog> answeredFileDialog;

    // What the installer saw, answered with Ok (Yes to replace an old file), and what of it showed
    // while no file was at the chosen path; the backup file in the file dialog; and every text the
    // progress dialog showed.
    QStringList boxes;
    QStringList boxesBeforeTheFile;
    QStringList progressTexts;
    QTimer installer;
    // "temp.o" in a folder that is mounted at a second folder too, or on a disk it fills.
    MountPlace boundFolder{"tst_backup_on_test_lan", MountPlace::BoundFolderScript()};
    SmallFileSystem smallDisk{"tst_backup_on_test_lan", 256};

    static QString mac(int id) { return QStringLiteral("02:00:00:00:08:%1").arg(id, 2, 10, QLatin1Char('0')); }
    QByteArray siteJson() const override
    {
        QStringList devices;
        const auto add = [&devices](int unit, int id, int model, const char *firmware, const char *files) {
            devices << QStringLiteral(R"({"model": %1, "mac": "%2", "id": %3, "ip": "172.20.1.%4",
                                         "firmware": "%5", "description": "Unit %4", "files": [%6]})")
                           .arg(model)
                           .arg(mac(unit))
                           .arg(id)
                           .arg(unit)
                           .arg(QLatin1String(firmware), QLatin1String(files));
        };
        add(81, 81, 16, "2.5.0", R"({"name": "users_table", "size": 300})"); // Pado
        add(82, 82, 19, "2.0.0", "");                                         // Mavo
        add(83, 83, 24, "1.3.2", R"({"name": "ring.wav", "size": 2000})");   // recent Kenu
        add(84, 84, 24, "1.3.1", "");                                         // old Kenu
        add(85, 85, 23, "1.0.0", "");                                         // Tarm
        add(86, 86, 20, "1.2.0", "");                                         // Bilo
        // Twins of the Pado and the Mavo under their IDs, silent unless a test lets them answer.
        add(91, 81, 16, "2.5.0", "");
        add(92, 82, 19, "2.0.0", "");
        return QStringLiteral(R"({"devices": [%1]})").arg(devices.join(", ")).toLatin1();
    }
    static QByteArray block(char fill, int size) { return QByteArray(size, fill); }

    CordaneStartup &startup() { return shared->program(); }
    MainWindow *window() { return shared->window(); }
    form_backup_system *backupDialog() { return startup().BackupSystemForm(); }
    QAction *backupAction() { return window()->findChild<QAction *>("actionCreateSystemBackup"); }

    void actAsInstaller()
    {
        if (!shared || !window())  // the program is still starting
            return;
        if (answerFileDialogOnce())
            return;
        recordProgressTexts(window(), &progressTexts);
        QMessageBox *box = visibleMessageBox();
        // The busy box has no button; the file dialog asks before it replaces a file.
        QAbstractButton *answer = box ? (box->button(QMessageBox::Yes) ? box->button(QMessageBox::Yes)
                                                                       : box->button(QMessageBox::Ok))
                                      : nullptr;
        if (!answer)
            return;
        if (!box->button(QMessageBox::Yes)) {
            boxes << box->text();
            if (!QFile::exists(backupPath))
                boxesBeforeTheFile << box->text();
        }
        answer->click();
    }

    // Answers the file dialog that shows, once, out of this tick: a name that is there already
    // has the dialog ask before it takes it, in a loop of its own that the next ticks answer.
    bool answerFileDialogOnce()
    {
        auto *files = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!files || !files->isVisible())
            return false;
        if (files != answeredFileDialog) {
            answeredFileDialog = files;
            const QString name = refusedNames.isEmpty() ? backupPath : refusedNames.takeFirst();
            QTimer::singleShot(0, files, [files, name] { answerFileDialog(files, name); });
        }
        return true;
    }

    void startProgram()
    {
        startSharedProgramSilently(shared, *place);
        if (QTest::currentTestFailed())
            return;
        QueltFirmwareUpdater *updater = startup().FirmwareUpdater();
        updater->SetAnswer(QueltFirmwareUpdater::Backup, true);
        updater->SetBackupData(block('f', 3000), block('e', 1024), block('q', 5000));
        QueltFirmwareUpdater::StatusCall reading;
        reading.maximum = 100;
        reading.value = 40;
        reading.text = "Reading";
        QueltFirmwareUpdater::StatusCall finished;
        finished.finished = true;
        updater->SetStatusScript(QueltFirmwareUpdater::Backup, {reading, finished});
    }

    // Short pauses; the discovery windows as given (a test that counts the answers to one ID gives
    // a loaded machine time to deliver them all).
    void setEngineWaits(int discoveryListenMs)
    {
        QueltNetwork *engine = startup().Engine();
        useShortBackupWaits(engine, std::max(discoveryListenMs, 300));
        useTestLanDiscoveryWaits(engine, discoveryListenMs);
    }

    void discover(int expected)
    {
        QTest::mouseClick(window()->findChild<QPushButton *>("btnDiscoveryQueltDevices"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(window()->findChild<QLabel *>("lblDetectedDevicesNumber")->text(),
                                  QString::number(expected), 30000);
    }

    // The selected devices in the registry's order, which is the run's order.
    QList<quint16> runOrder() { return backupRunOrder(*startup().Registry()); }
    // The updater's answers for the devices it reads (all selected but the Kenu), in the run's order.
    void answerLibrary(const QList<quint16> &failing)
    {
        startup().FirmwareUpdater()->QueueAnswers(QueltFirmwareUpdater::Backup,
                                                  backupUpdaterAnswers(runOrder(), 83, failing));
    }

    // The installer's road: the command, the file, the start. An older file at that path is put
    // there once the name has been chosen.
    void startBackup(const QByteArray &olderFile = QByteArray())
    {
        chooseBackupFile();
        if (!olderFile.isEmpty()) {
            QFile file(backupPath);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(olderFile);
        }
        createBackup();
    }
    void chooseBackupFile()
    {
        backupAction()->trigger();
        QVERIFY(backupDialog()->isVisible());
        QTest::mouseClick(backupDialog()->findChild<QPushButton *>("pbSelectFolder"), Qt::LeftButton);
        QTRY_VERIFY(backupDialog()->findChild<QPushButton *>("pbCreateBackup")->isEnabled());
    }
    void createBackup()
    {
        QTest::mouseClick(backupDialog()->findChild<QPushButton *>("pbCreateBackup"), Qt::LeftButton);
        QVERIFY(!backupDialog()->isEnabled());
    }

    QMap<QString, SystemBackupReader::Record> readBackFile() { return readBackupFileRecords(backupPath); }

    QByteArray simulatorLine(const QString &control, const char *kind) { return simulatorReply(lan, control, kind); }
    bool control(const QString &line) { return controlSimulator(lan, line); }
    QStringList events(int from, const QString &text) { return syncedLines(lan, from).filter(text); }
    void silenceTwins()
    {
        for (int twin : {91, 92})
            QVERIFY(control(QStringLiteral("fault %1 501 drop").arg(mac(twin))));
    }
    // Release broadcasts the devices received.
    int releaseBroadcasts(int from)
    {
        return syncedLines(lan, from).filter(QRegularExpression("^RX \\S+ \\S+ broadcast code=523 dst=65535 ")).size();
    }

    static QStringList logRows()
    {
        QFile file(LogMessageError::GetLogFilePath("backup_error", ".csv"));
        if (!file.open(QIODevice::ReadOnly))
            return {"no log"};
        QStringList rows = QString::fromLatin1(file.readAll()).split('\n', Qt::SkipEmptyParts);
        rows.removeFirst();
        return rows;
    }

    // The file at the chosen path holds the whole site: the Kenu's image and files as the simulator
    // has them, the blocks the updater stand-in gave for the others.
    void verifyWholeSiteInTheFile(const QByteArray &kenuImage)
    {
        const QMap<QString, SystemBackupReader::Record> records = readBackFile();
        QCOMPARE(records.keys(), (QStringList{mac(81), mac(82), mac(83), mac(86)}));
        const SystemBackupReader::Record kenu = records.value(mac(83));
        QCOMPARE(qUncompress(kenu.eepromBlock), kenuImage);
        const QByteArray kenuBackup = qUncompress(kenu.flashBlock);
        QCOMPARE(kenuBackup, simulatorLine(QStringLiteral("file %1 KENU_BACKUP").arg(mac(83)), "FILE"));
        QMap<QString, QByteArray> kenuFiles;
        QDataStream stream(kenuBackup);
        stream >> kenuFiles;
        QCOMPARE(kenuFiles.value("ring.wav"), simulatorLine(QStringLiteral("file %1 ring.wav").arg(mac(83)), "FILE"));
        QVERIFY(!kenu.hasQspi);
        // The Mavo always gives its third block, the Bilo never, the Pado because it has files.
        for (int id : {81, 82, 86}) {
            const SystemBackupReader::Record record = records.value(mac(id));
            QCOMPARE(qUncompress(record.flashBlock), block('f', 3000));
            QCOMPARE(qUncompress(record.eepromBlock), block('e', 1024));
            QCOMPARE(record.hasQspi, id != 86);
            if (id != 86)
                QCOMPARE(qUncompress(record.qspiBlock), block('q', 5000));
        }
    }

    // After a run: the dialog and the window back at rest, the devices released.
    void verifyAtRest()
    {
        QTRY_VERIFY(!backupDialog()->isVisible());
        QTRY_COMPARE(window()->findChild<QLabel *>("lblDetectedDevicesNumber")->text(), QString("0"));
        QVERIFY(!backupAction()->isEnabled());
    }

    // The program every case shares; each case lists the devices and ends with the window empty.
    void prepareCases() override
    {
        QVERIFY(backupFolder.isValid());
        connect(&installer, &QTimer::timeout, this, &TestBackupOnTestLan::actAsInstaller);
        installer.start(5);
        startProgram();
    }

    void endCases() override { installer.stop(); }

private slots:
    // Each case starts from the updater's first answers, the short waits and no device listed.
    void init()
    {
        boxes.clear();
        boxesBeforeTheFile.clear();
        progressTexts.clear();
        refusedNames.clear();
        backupPath = backupFolder.filePath("site.sbkq");
        QFile::remove(backupPath);
        QVERIFY(control("clear-faults"));
        silenceTwins();
        setEngineWaits(150);
        QueltFirmwareUpdater *updater = startup().FirmwareUpdater();
        updater->QueueAnswers(QueltFirmwareUpdater::Backup, {});
        updater->ClearRecord();
    }

    // A failed case may leave dialogs open or devices listed.
    void cleanup()
    {
        BackupManager::Set_TemporaryFileDirectory(place->programDirectory());
        control(QStringLiteral("ftp %1 resume").arg(mac(83)));
        closeDialogs(window());
        releaseListedDevices(window());
    }

    void wholeSiteIsBackedUpAndReadBack()
    {
        discover(6);
        const QList<quint16> order = runOrder();
        QSignalSpy estimates(startup().Engine(), &QueltNetwork::CalculateTimeToFinish);
        const QByteArray kenuImage = simulatorLine(QStringLiteral("dump %1 0 131072").arg(mac(83)), "MEM");
        QCOMPARE(kenuImage.size(), 131072);
        const int from = lan.lines().size();

        startBackup();

        QTRY_VERIFY2_WITH_TIMEOUT(QFile::exists(backupPath), qPrintable(boxes.join('|')), 120000);
        verifyAtRest();
        // The run's end is reported once it is whole: each device counted once, the last one too.
        QTRY_VERIFY2_WITH_TIMEOUT(!boxes.isEmpty(), "the end of the run was reported", 30000);
        QVERIFY2(boxes == QStringList{"System Backup completed"}, qPrintable(boxes.join('|')));
        // Pado 17, Mavo 122, Kenu 2, Bilo 17: each figure holds the device's 2 seconds of set-up.
        QCOMPARE(estimates.size(), 1);
        QCOMPARE(estimates.first().first().toInt(), 17 + 122 + 2 + 17);
        const QString warning = "\nPlease not turn off any devices or close this program!\n";
        // The texts are sampled, so a busy machine may miss one; those seen count up to 4, each device once.
        const QRegularExpression counted(QStringLiteral("^\\nCreation Backup\\.\\.\\. \\nDevice : (\\d+)/4") +
                                         QRegularExpression::escape(warning) + '$');
        int lastCounted = 0;
        for (const QString &text : qAsConst(progressTexts)) {
            if (!text.contains(QLatin1String("Device : ")))
                continue;
            const QRegularExpressionMatch match = counted.match(text);
            QVERIFY2(match.hasMatch(), qPrintable(text));
            QVERIFY2(match.captured(1).toInt() > lastCounted, qPrintable(progressTexts.join('|')));
            lastCounted = match.captured(1).toInt();
        }
        QVERIFY2(lastCounted >= 1 && lastCounted <= 4, qPrintable(progressTexts.join('|')));

        // Boot mode 0 at least three times to each device the library reads, mode 1 to the recent Kenu.
        for (int id : {81, 82, 86})
            QVERIFY(events(from, mac(id) + " command 590 0").size() >= 3);
        QCOMPARE(events(from, mac(83) + " command 590 1").size(), 1);
        QVERIFY(!events(from, mac(83) + " kenu-backup-made 1").isEmpty());
        for (int id : {84, 85})
            QVERIFY(events(from, mac(id) + " command 590").isEmpty());
        // The first device is read alone: every other device of the discovery is released.
        for (int id : {81, 82, 83, 84, 85, 86})
            if (id != order.first())
                QVERIFY2(!events(from, mac(id) + " released").isEmpty(), qPrintable(mac(id)));
        QVERIFY(!events(from, mac(83) + " released").isEmpty());
        QCOMPARE(startup().FirmwareUpdater()->Requests().size(), 3);

        verifyWholeSiteInTheFile(kenuImage);
        CORDANE_VERIFY_NO_FAULTS(logRows());
    }

    // The installer names the program's temporary file, by its path or through another mount of
    // its folder: the name is refused with the reason, the file dialog comes again, and the run
    // lands whole at the second name.
    void temporaryFileIsRefusedAndTheBackupSavedElsewhere_data()
    {
        QTest::addColumn<bool>("throughABindMount");
        QTest::newRow("its path") << false;
        QTest::newRow("through a bind mount") << true;
    }
    void temporaryFileIsRefusedAndTheBackupSavedElsewhere()
    {
        QFETCH(bool, throughABindMount);
        if (throughABindMount) {
            ENTER_CHILD_PLACE(boundFolder);
            BackupManager::Set_TemporaryFileDirectory(boundFolder.folder() + "/scratch");
        }
        discover(6);
        const QByteArray kenuImage = simulatorLine(QStringLiteral("dump %1 0 131072").arg(mac(83)), "MEM");
        refusedNames << (throughABindMount ? boundFolder.folder() + "/second/temp.o"
                                           : BackupManager::TemporaryFilePath());

        startBackup();

        QTRY_VERIFY2_WITH_TIMEOUT(boxes.contains("System Backup completed"), qPrintable(boxes.join('|')), 120000);
        verifyAtRest();
        QCOMPARE(boxes, (QStringList{"The chosen file is the program's temporary file "
                                         + BackupManager::TemporaryFilePath() + ": choose another name or folder.",
                                     "System Backup completed"}));
        QVERIFY(refusedNames.isEmpty());
        QVERIFY(QFile::exists(backupPath));
        verifyWholeSiteInTheFile(kenuImage);
    }

    // "temp.o" on a full disk: the run goes to its end and tells, once, why no file was saved.
    void fullDiskForTheRunIsToldOnceWithItsReason()
    {
        ENTER_CHILD_PLACE(smallDisk);
        BackupManager::Set_TemporaryFileDirectory(smallDisk.folder());
        discover(6);
        const QString told = "The backup could not be written to the temporary file "
                             + BackupManager::TemporaryFilePath() + ": " + qt_error_string(ENOSPC);

        startBackup();

        QTRY_VERIFY2_WITH_TIMEOUT(!boxes.isEmpty(), "the end of the run was told", 120000);
        verifyAtRest();
        QCOMPARE(boxes, QStringList{told});
        QVERIFY(!QFile::exists(backupPath));
        QVERIFY(!QFile::exists(BackupManager::TemporaryFilePath()));
    }

    // The installer closes the main window right after the last device's read, while the file is
    // being saved (the manager holds the save until the close has come): the close is refused,
    // the program goes on and the file lands whole at the chosen path.
    void closeRightAfterTheLastReadWaitsForTheFile()
    {
        discover(6);
        const QByteArray kenuImage = simulatorLine(QStringLiteral("dump %1 0 131072").arg(mac(83)), "MEM");
        QueltNetwork *engine = startup().Engine();
        auto *save = new ManagerCallHold(startup().GetBackupManager(), engine);
        const BackupEndClose close(
            startup(), backupPath, [save, engine] { return save->Holding() || !engine->IsWritingDevices(); },
            [save] { save->Release(); });

        startBackup();

        QTRY_VERIFY2_WITH_TIMEOUT(close.Sent(), qPrintable(boxes.join('|')), 120000);
        QVERIFY2(close.Refused(), "a close before the file is saved is refused");
        QVERIFY(!close.FileWasAtThePathAtTheClose());
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(backupPath), 30000);
        verifyAtRest();
        QVERIFY(window()->isVisible());
        // The run's end is reported after the save, so the box may come after the file.
        QTRY_VERIFY2_WITH_TIMEOUT(!boxes.isEmpty(), "the end of the run was reported", 30000);
        QCOMPARE(boxes, QStringList{"System Backup completed"});
        verifyWholeSiteInTheFile(kenuImage);
    }

    // The run's last word comes from the save: the success once the file is at its path, or the
    // save's failure alone (its folder went away once the name had been chosen).
    void endOfTheRunIsToldByTheSave_data()
    {
        QTest::addColumn<bool>("folderKept");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("saved") << true << QStringList{"System Backup completed"};
        QTest::newRow("not saved") << false
                                   << QStringList{"Damaged file, try again or contact the customer service.\n\n"
                                                  "The backup file could not be saved: "
                                                  + qt_error_string(ENOENT)};
    }
    void endOfTheRunIsToldByTheSave()
    {
        QFETCH(bool, folderKept);
        QFETCH(QStringList, shown);
        const QString folder = backupFolder.filePath("chosen");
        QVERIFY(QDir(folder).removeRecursively() && QDir().mkpath(folder));
        backupPath = folder + "/site.sbkq";
        discover(6);

        chooseBackupFile();
        if (!folderKept)
            QVERIFY(QDir(folder).removeRecursively());
        createBackup();

        QTRY_VERIFY2_WITH_TIMEOUT(boxes.contains(shown.last()), qPrintable(boxes.join('|')), 120000);
        verifyAtRest();
        QCOMPARE(boxes, shown);
        QCOMPARE(QFile::exists(backupPath), folderKept);
        QCOMPARE(boxesBeforeTheFile, folderKept ? QStringList() : shown);
    }

    void failuresAreReported_data()
    {
        QTest::addColumn<QList<quint16>>("failing");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("loggedIds");
        QTest::addColumn<QStringList>("savedMacs");
        const QString someFailed = "Some devices failed the procedure.";
        const QString bilo = "An error occurred during the backup creation on Bilo devices!";
        QTest::newRow("Pado") << QList<quint16>{81} << QStringList{someFailed} << QStringList{"81"}
                              << QStringList{mac(82), mac(83), mac(86)};
        QTest::newRow("Bilo") << QList<quint16>{86} << QStringList{bilo} << QStringList()
                              << QStringList{mac(81), mac(82), mac(83)};
        QTest::newRow("every device") << QList<quint16>{81, 82, 83, 86} << QStringList{someFailed, bilo}
                                      << QStringList{"81", "82", "83"} << QStringList();
    }
    void failuresAreReported()
    {
        QFETCH(QList<quint16>, failing);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, loggedIds);
        QFETCH(QStringList, savedMacs);
        const QByteArray oldFile("an older backup");
        discover(6);
        answerLibrary(failing);
        if (failing.contains(83))
            QVERIFY(control(QStringLiteral("ftp %1 stall").arg(mac(83))));

        startBackup(oldFile);

        // Both reports are queued at once: the second box may open inside the first, so the order
        // in which the installer answers them is not theirs.
        const auto reports = [this] {
            QStringList texts;
            for (const QString &box : boxes)
                if (box != "System Backup completed")
                    texts << box.section("<br>", 0, 0);
            texts.sort();
            return texts;
        };
        QStringList expected = shown;
        expected.sort();
        QTRY_COMPARE_WITH_TIMEOUT(reports(), expected, 120000);
        verifyAtRest();
        if (shown.first().startsWith("Some devices")) {
            const QString links = boxes.filter("Some devices").first();
            QVERIFY(links.contains("<a href='" + LogMessageError::GetLogFilePath("backup_error", ".txt") + "'>"));
            QVERIFY(links.contains("<a href='" + LogMessageError::GetLogFilePath("backup_error", ".csv") + "'>"));
        }
        QStringList logged;
        for (const QString &row : logRows())
            logged << row.section(';', 0, 0);
        logged.sort();
        QCOMPARE(logged, loggedIds);
        if (savedMacs.isEmpty()) {
            QFile file(backupPath);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), oldFile);
        } else {
            QTRY_COMPARE(readBackFile().keys(), savedMacs);
        }
        // The success text comes with a saved file only.
        if (savedMacs.isEmpty())
            QVERIFY(!boxes.contains("System Backup completed"));
        else
            QTRY_VERIFY(boxes.contains("System Backup completed"));
    }

    void nothingSelectableIsRefusedAtOnce()
    {
        // Only the old Kenu and the Tarm answer the discovery.
        for (int id : {81, 82, 83, 86})
            QVERIFY(control(QStringLiteral("fault %1 501 drop").arg(mac(id))));
        discover(2);
        const int from = lan.lines().size();

        startBackup();

        QTRY_COMPARE(boxes, QStringList{"The device/s on the network aren't available for backup. Please update all "
                                        "the device/s with last firmware version."});
        verifyAtRest();
        QVERIFY(!QFile::exists(backupPath));
        QVERIFY(syncedLines(lan, from).filter(QRegularExpression(" code=590 ")).isEmpty());
        QVERIFY(startup().FirmwareUpdater()->Requests().isEmpty());
    }

    void unreachableNextDeviceAbortsTheRun()
    {
        discover(6);
        const quint16 second = runOrder().at(1);
        QVERIFY(control(QStringLiteral("fault %1 501 drop").arg(mac(second))));

        startBackup();

        const QString message = QStringLiteral("Error on Device id: %1\nDescription: Unit %1").arg(second);
        QTRY_VERIFY_WITH_TIMEOUT(boxes.contains(message), 60000);
        verifyAtRest();
        QCOMPARE(boxes, QStringList{message});
        QVERIFY(!QFile::exists(backupPath));
    }

    void twoDevicesUnderTheNextIdAbortTheRun()
    {
        // The Pado and the Mavo alone are found; then their twins answer too.
        for (int id : {83, 84, 85, 86})
            QVERIFY(control(QStringLiteral("fault %1 501 drop").arg(mac(id))));
        discover(2);
        QVERIFY(control("clear-faults"));
        setEngineWaits(1500);
        const quint16 second = runOrder().at(1);
        const QByteArray oldFile("an older backup");
        const int from = lan.lines().size();

        startBackup(oldFile);

        const QString message = "General error during the procedure";
        QTRY_VERIFY_WITH_TIMEOUT(boxes.contains(message), 120000);
        verifyAtRest();
        QTRY_COMPARE_WITH_TIMEOUT(releaseBroadcasts(from), 1, 30000);
        for (int twin : {91, 92})
            QTRY_VERIFY_WITH_TIMEOUT(!events(from, mac(twin) + " released").isEmpty(), 30000);
        QCOMPARE(boxes, QStringList{message});
        for (QProgressDialog *progress : window()->findChildren<QProgressDialog *>())
            QVERIFY(!progress->isVisible());
        // The first device was read; nothing was written and the second device was never put in boot mode.
        QCOMPARE(startup().FirmwareUpdater()->Requests().size(), 1);
        QFile file(backupPath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), oldFile);
        QVERIFY(events(from, mac(second) + " command 590").isEmpty());
        QVERIFY(events(from, mac(second + 10) + " command 590").isEmpty());
        QCOMPARE(releaseBroadcasts(from), 1);
    }
};

CORDANE_TEST_MAIN(TestBackupOnTestLan)

#include "tst_backup_on_test_lan.moc"
