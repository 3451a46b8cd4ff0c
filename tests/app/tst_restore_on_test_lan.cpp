/*
 * Checks that restoring chosen devices and replacing a device work end to end, using one shared
 * program that is started once for all cases. A 5 ms timer acts as the installer: it fills file
 * dialogs with the backup path, records progress texts, and answers any message box that has
 * buttons. Before each case, init clears those records and discovers the six devices. writeBackup
 * builds the backup file through the program's own backup manager from the simulator's current
 * images. Each case then drives a dialog and waits for the engine's LinkSiteToQueltCloud signal.
 * After that signal it compares the updater's recorded requests and the simulator's log lines with
 * what the backup implies.
 */
#include <QtTest>
#include <QAction>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <memory>

#include "BackupManager.h"
#include "MainWindow.h"
#include "QueltFirmwareUpdater.h"
#include "QueltFtpClient.h"
#include "../net/restore_engine_bench.h"
#include "TestLanBench.h"
#include "form_replace_device.h"
#include "form_restore_one_or_more_devices.h"
#include "file_dialog_answer.h"
#include "messagebox_watcher.h"
#include "program_step_runner.h"
#include "progress_text_recorder.h"
#include "startup_test_support.h"
#include "test_lan_program.h"
#include "test_lan_test_base.h"
#include "TestRegistry.h"

using namespace RestoreTestSite;

// The restore of chosen devices and the replacement of a device from Cordane's real start-up on
// the private test LAN: the main window's commands open their dialogs, the installer chooses the
// file and the devices, the program's backup manager reads the file and the engine restores; the
// updater stand-in records what it was asked, the simulated devices what they were sent.
class TestRestoreOnTestLan : public TestLanTestBase
{
    Q_OBJECT
    QTemporaryDir folder;
    // Set in prepareCases; writeBackup writes the backup to this path, and the installer gives the
    // same path to any file dialog.
    QString backupPath;
    // The phrase is 23 bytes, so repeated 30 times it gives 690 bytes. It is packed into the
    // Kenu's saved flash, and the Kenu's KENU_BACKUP file must later match it.
    QByteArray ring = QByteArray("ring of the saved site ").repeated(30);

    // Texts of the boxes the installer answered, in order; init clears them before each case.
    QStringList boxes;
    QStringList progressTexts;
    QTimer installer;

    CordaneStartup &startup() { return shared->program(); }
    MainWindow *window() { return shared->window(); }
    QAction *action(const char *name) { return window()->findChild<QAction *>(QLatin1String(name)); }

    // Answers as the installer would: Yes to questions, Ok to the rest, the backup in file dialogs.
    void actAsInstaller()
    {
        // The timer starts before the program, so ticks that arrive while no window exists yet do
        // nothing.
        if (!shared || !window())  // the program is still starting
            return;
        // An answered file dialog ends this tick, so a box and a file dialog are never handled in
        // the same tick.
        if (answerShownFileDialog(backupPath))
            return;
        recordProgressTexts(window(), &progressTexts);
        // The busy boxes have no buttons; the installer answers the others.
        QMessageBox *box = nullptr;
        // Busy boxes have no buttons and are skipped. If several answerable boxes are visible, the
        // last one found is answered.
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *shown = qobject_cast<QMessageBox *>(widget); shown && shown->isVisible() && !shown->buttons().isEmpty())
                box = shown;
        if (!box)
            return;
        boxes << box->text();
        box->button(box->button(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok)->click();
    }

    QByteArray simulatorBytes(const QString &control, const char *tag) { return simulatorReply(lan, control, tag); }
    // Reads the whole EEPROM image of the device, sized by its model, straight from the simulator.
    QByteArray currentImage(int id)
    {
        return simulatorBytes(QStringLiteral("dump %1 0 %2").arg(mac(id)).arg(imageSize(modelOf(id))), "MEM");
    }

    void startProgram()
    {
        // Returns on failure so the timings and updater script below are not set on a program that
        // did not start.
        startSharedProgramSilently(shared, *place);
        if (QTest::currentTestFailed())
            return;
        QueltNetwork *engine = startup().Engine();
        // The blocking queued call runs the lambda in the engine's thread and waits for it, so the
        // shortened restore pauses are in place before any case runs.
        QMetaObject::invokeMethod(
            engine,
            [engine] {
                QueltNetwork::RestoreTimings timings;
                timings.teardownPauseMs = 20;
                timings.rediscoveryRetryPauseMs = 100;
                timings.rediscoveryPauseMs = 20;
                timings.lateAnswersWaitMs = 300;
                timings.kenuPauseMs = 20;
                timings.siteSettleWaitMs = 500;
                engine->SetRestoreTimings(timings);
            },
            Qt::BlockingQueuedConnection);
        useTestLanDiscoveryWaits(engine, 150);
        RestoreEngineBench::uploadOnceFtpServerGreets(engine, startup().FtpClient());
        // Every request of the updater ends with its finishing status call.
        QueltFirmwareUpdater::StatusCall finished;
        finished.finished = true;
        startup().FirmwareUpdater()->SetStatusScript(QueltFirmwareUpdater::Restore, {finished});
        startup().FirmwareUpdater()->SetAnswer(QueltFirmwareUpdater::Restore, true);
    }

    void discover()
    {
        // Discovery is complete once the label reads 6, one for each device of the restore site;
        // the wait allows up to 30 s.
        QTest::mouseClick(window()->findChild<QPushButton *>("btnDiscoveryQueltDevices"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(window()->findChild<QLabel *>("lblDetectedDevicesNumber")->text(), QString("6"),
                                  30000);
    }

    // The saved site as the program's backup manager writes it.
    void writeBackup(const QList<int> &ids, const QString &savedMacOf = QString())
    {
        // The current images are read here, in the test's thread, before the manager's thread is
        // blocked on the lambda below.
        BackupManager *manager = startup().GetBackupManager();
        QList<QByteArray> images;
        for (int id : ids)
            images << savedImage(id, currentImage(id));
        const QString path = backupPath;
        QMetaObject::invokeMethod(
            manager,
            [&] {
                // No backup the installer ran: the window hears nothing of the saved file.
                const QSignalBlocker quiet(manager);
                manager->OnBackupProcessInitHeader(ids.size());
                for (int index = 0; index < ids.size(); ++index) {
                    const int id = ids.at(index);
                    // The Kenu's flash holds the ring's backup; every other device gets 2000 + id
                    // bytes of 'f', so each flash block has a different size.
                    const QByteArray flash = id == Unit::Kenu ? kenuBackup(ring) : QByteArray(2000 + id, 'f');
                    // The Kenu and the Tarm are saved without a QSPI block: their QSPI flag is
                    // false and they pass an empty array.
                    const QByteArray qspi = id == Unit::Kenu || id == Unit::Tarm ? QByteArray() : QByteArray(900, 'q');
                    // A non-empty savedMacOf files every device under that MAC, as the replacement
                    // case needs.
                    manager->OnAddDeviceToSystemBackup(savedMacOf.isEmpty() ? mac(id) : savedMacOf, true,
                                                       qCompress(flash), true, qCompress(images.at(index)),
                                                       !qspi.isEmpty(), qspi.isEmpty() ? qspi : qCompress(qspi));
                }
                manager->OnBackupCompleted(path);
            },
            Qt::BlockingQueuedConnection);
    }

    static void clickCell(QTableWidget *table, int row, int column)
    {
        // Clicks the centre of the cell as it is shown in the viewport, which is where the table's
        // own click handling sees mouse events.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                          table->visualItemRect(table->item(row, column)).center());
    }
    // Column 3 holds the MAC text; the function returns -1 if no row has that MAC.
    static int rowOfMac(QTableWidget *table, const QString &macText)
    {
        for (int row = 0; row < table->rowCount(); ++row)
            if (table->item(row, 3)->text() == macText)
                return row;
        return -1;
    }

    QByteArray siteJson() const override { return restoreSiteJson(); }

    // The program every case shares; each case lists the devices and ends with no dialog open.
    void prepareCases() override
    {
        backupPath = folder.filePath("saved.sbkq");
        // Both twin devices get the simulator fault rule "501 drop" before the program starts.
        for (int twin : {Unit::TwinNewer, Unit::TwinSame})
            lan.control(QStringLiteral("fault %1 501 drop").arg(mac(twin)));
        // The installer starts before the program, so boxes shown during start-up are answered
        // too.
        connect(&installer, &QTimer::timeout, this, &TestRestoreOnTestLan::actAsInstaller);
        installer.start(5);
        startProgram();
    }

    void endCases() override { installer.stop(); }

private slots:
    void init()
    {
        // Every case starts with empty records, a cleared updater record, and all six devices
        // listed.
        boxes.clear();
        progressTexts.clear();
        startup().FirmwareUpdater()->ClearRecord();
        discover();
    }
    void cleanup()
    {
        // Closes any open dialog and releases the listed devices, so the next case's discovery
        // starts over.
        closeDialogs(window());
        releaseListedDevices(window());
    }

    void chosenDevicesAreRestored_data()
    {
        // The estimate column is compared with the first CalculateTimeToFinish value: 570 for all
        // six in normal mode, 380 for all six in fast mode, and 96 for two devices.
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("fast");
        QTest::addColumn<QList<int>>("ticked");
        QTest::addColumn<int>("estimate");
        const QList<int> all{Unit::Kenu, Unit::Pado, Unit::PemoV, Unit::Mesk, Unit::Bilo, Unit::Tarm};
        QTest::newRow("all, normal") << "actionSpecificDevices" << false << all << 570;
        QTest::newRow("all, fast") << "actionSpecificDevicesFast" << true << all << 380;
        QTest::newRow("two of them") << "actionSpecificDevices" << false << QList<int>{Unit::Pado, Unit::Bilo} << 96;
    }
    void chosenDevicesAreRestored()
    {
        QFETCH(QString, command);
        QFETCH(bool, fast);
        QFETCH(QList<int>, ticked);
        QFETCH(int, estimate);
        // The backup always holds all six devices; only the ticked ones are expected to be
        // restored.
        const QList<int> saved{Unit::Kenu, Unit::Pado, Unit::PemoV, Unit::Mesk, Unit::Bilo, Unit::Tarm};
        // The images from before the restore are the base for each device's expected prepared
        // EEPROM.
        QMap<int, QByteArray> current;
        for (int id : saved)
            current.insert(id, currentImage(id));
        writeBackup(saved);
        QSignalSpy links(startup().Engine(), &QueltNetwork::LinkSiteToQueltCloud);
        QSignalSpy estimates(startup().Engine(), &QueltNetwork::CalculateTimeToFinish);
        const int from = lan.lines().size();

        action(qPrintable(command))->trigger();
        form_restore_one_or_more_devices *dialog = startup().RestoreDevicesForm();
        QVERIFY(dialog->isVisible());
        QTest::mouseClick(dialog->findChild<QPushButton *>("pbSelectFile"), Qt::LeftButton);
        auto *table = dialog->findChild<QTableWidget *>("table");
        QTRY_COMPARE(table->rowCount(), 6);
        // Column 1 is the tick column of the backup table.
        for (int id : ticked)
            clickCell(table, rowOfMac(table, mac(id)), 1);
        auto *restore = dialog->findChild<QPushButton *>("pbRestore");
        QTRY_VERIFY(restore->isEnabled());
        QTest::mouseClick(restore, Qt::LeftButton);

        // The LinkSiteToQueltCloud signal marks the end of the restore; the wait allows up to 120
        // s.
        QTRY_VERIFY_WITH_TIMEOUT(links.count() == 1, 120000);
        QVERIFY2(boxes.contains("System restored from backup completed"), qPrintable(boxes.join('|')));
        QVERIFY(boxes.filter("Site settings have been found on the Quelt Cloud").size() == 1);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(estimates.first().first().toInt(), estimate);
        // Each count stays up until the next device; the last one gives way to the closing box at once.
        const int count = ticked.size();
        // For two ticked devices only "Device : 1/2" is checked, because the last count is
        // replaced at once by the closing box.
        for (int device = 1; device < count; ++device)
            QVERIFY2(progressTexts.contains(QStringLiteral("\nRestore Backup... \nDevice : %1/%2\nPlease not turn "
                                                           "off any devices or close this program!\n")
                                                .arg(device)
                                                .arg(count)),
                     qPrintable(progressTexts.join('|')));

        // The ticked devices in the backup manager's order (by model); the Kenu over FTP, the others by
        // the updater.
        QList<int> written;
        // This is the manager's model order for the devices the updater writes. The Kenu is
        // written over FTP, so it is not in the list.
        for (int id : {Unit::PemoV, Unit::Tarm, Unit::Bilo, Unit::Pado, Unit::Mesk})
            if (ticked.contains(id))
                written << id;
        const QList<QueltFirmwareUpdater::Request> requests = startup().FirmwareUpdater()->Requests();
        QCOMPARE(requests.size(), written.size());
        const QStringList lines = syncedLines(lan, from);
        for (int index = 0; index < written.size(); ++index) {
            const int id = written.at(index);
            const QueltFirmwareUpdater::Request &request = requests.at(index);
            // Fast mode skips writing the FLASH block. QSPI is written for every device except the
            // Bilo and the Tarm.
            QCOMPARE(request.writeFlash, !fast);
            QCOMPARE(request.writeQspi, id != Unit::Bilo && id != Unit::Tarm);
            // The written EEPROM must be the model's prepared image built from the current image
            // and the saved image.
            QCOMPARE(request.eeprom, preparedImage(modelOf(id), current.value(id), savedImage(id, current.value(id))));
            QVERIFY(!lines.filter(mac(id) + " command 590 0").isEmpty());
        }
        // One boot-mode frame for each device written by the updater, none for the others.
        QCOMPARE(lines.filter(QRegularExpression("^RX .* code=590 dst=65535 A=00000000 ")).size(), written.size());
        if (ticked.contains(Unit::Kenu)) {
            QCOMPARE(lines.filter(mac(Unit::Kenu) + " command 590 2").size(), 1);
            QCOMPARE(simulatorBytes(QStringLiteral("file %1 KENU_BACKUP").arg(mac(Unit::Kenu)), "FILE"), kenuBackup(ring));
        }
    }

    void replacedDeviceTakesTheSavedSettings()
    {
        // The backup is saved under a MAC that no site device has, so the restore must go to
        // another device: the discovered Pado.
        const QString oldMac = "02:00:00:00:09:21";
        const QByteArray current = currentImage(Unit::Pado);
        writeBackup({Unit::Pado}, oldMac);
        QSignalSpy links(startup().Engine(), &QueltNetwork::LinkSiteToQueltCloud);
        const int from = lan.lines().size();

        action("actionReplaceDevice")->trigger();
        form_replace_device *dialog = startup().ReplaceDeviceForm();
        QVERIFY(dialog->isVisible());
        // The compatible devices come from the engine's list of the devices, which a loaded machine
        // may deliver after the backup's analysis: the saved device is chosen once both are in.
        int scans = 0;
        // The local object is the context of the queued connection, so the connection ends when
        // this case returns.
        const QObject scanWatch;
        connect(startup().Engine(), &QueltNetwork::GetDeviceScannedCompleted, &scanWatch, [&scans] { ++scans; },
                Qt::QueuedConnection);
        QTest::mouseClick(dialog->findChild<QPushButton *>("pbSelectFile"), Qt::LeftButton);
        auto *saved = dialog->findChild<QTableWidget *>("tableBackup");
        QTRY_COMPARE_WITH_TIMEOUT(saved->rowCount(), 1, 30000);
        // The saved device is chosen only after both the backup row and one completed device scan
        // have arrived.
        QTRY_COMPARE_WITH_TIMEOUT(scans, 1, 30000);
        // Column 2 of the saved row selects it; that fills the table of compatible devices.
        clickCell(saved, 0, 2);
        auto *devices = dialog->findChild<QTableWidget *>("tableCompatibleDevice");
        QTRY_COMPARE_WITH_TIMEOUT(devices->rowCount(), 1, 30000);
        QCOMPARE(devices->item(0, 3)->text(), mac(Unit::Pado));
        QTest::mouseClick(dialog->findChild<QPushButton *>("pbRestore"), Qt::LeftButton);

        QTRY_VERIFY_WITH_TIMEOUT(links.count() == 1, 60000);
        QTRY_VERIFY(boxes.contains("It's recommended to remake a backup of the system since you've replaced one device."));
        QCOMPARE(boxes.filter("System restored from backup completed").size(), 1);
        QVERIFY(!dialog->isVisible());
        const QList<QueltFirmwareUpdater::Request> requests = startup().FirmwareUpdater()->Requests();
        QCOMPARE(requests.size(), 1);
        // The one request carries the prepared image for model 16, built from the Pado's current
        // and saved images.
        QCOMPARE(requests.first().eeprom, preparedImage(16, current, savedImage(Unit::Pado, current)));
        // Same firmware as saved: the FLASH block is not written.
        QVERIFY(!requests.first().writeFlash);
        // The replacement leads to exactly one boot-mode broadcast.
        QCOMPARE(syncedLines(lan, from).filter(QRegularExpression("^RX .* code=590 dst=65535 A=00000000 ")).size(), 1);
    }
};

CORDANE_TEST_MAIN(TestRestoreOnTestLan)
#include "tst_restore_on_test_lan.moc"
