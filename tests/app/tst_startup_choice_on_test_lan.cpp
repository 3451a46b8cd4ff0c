/*
 * Starts the program with a backup file as its argument before each case, writes that file through
 * the program's own backup manager, and checks that the start-up choice is shown while the main
 * window stays hidden. The data-driven case picks one choice and continues. Choices that restore
 * expect the restore form, two detected devices and exactly one discovery broadcast in the LAN
 * log. The viewer expects both MAC addresses in its table and no discovery. A polling timer
 * records any modal file dialog, and every choice case fails if one appeared, since the file path
 * is already known.
 */
#include <QtTest>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <memory>

#include "BackupManager.h"
#include "MainWindow.h"
#include "TestLanBench.h"
#include "form_backup_choose_on_application_startup.h"
#include "form_backup_viewer.h"
#include "form_restore_system_backup.h"
#include "messagebox_watcher.h"
#include "program_step_runner.h"
#include "startup_test_support.h"
#include "test_lan_test_base.h"
#include "TestRegistry.h"

// Cordane started with a backup file on the private test LAN: the start-up choice shows instead of
// the main window, and each choice reaches its dialog with the file, after a discovery where the
// action needs the devices.
class TestStartupChoiceOnTestLan : public TestLanTestBase
{
    Q_OBJECT

public:
    // With native dialogs off, a file dialog is a Qt widget that activeModalWidget can return, so
    // the watcher's qobject_cast can see it.
    static void initMain() { QApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }

private:
    std::unique_ptr<CordaneStartup> startup;
    QTemporaryDir backupFolder;
    QString backupPath;
    // Reset in init and checked at the end of each choice case.
    bool fileDialogSeen = false;
    QTimer watcher;

    QByteArray siteJson() const override
    {
        // Models 16 and 20 here match the 0x10 and 0x14 given to image() for the same MAC
        // addresses.
        return R"({"devices": [
            {"model": 16, "mac": "02:00:00:00:09:01", "id": 91, "ip": "172.20.1.91", "description": "Gate"},
            {"model": 20, "mac": "02:00:00:00:09:02", "id": 92, "ip": "172.20.1.92", "description": "Lift"}]})";
    }

    // A device image with its identity at the addresses the backup manager reads.
    static QByteArray image(quint16 model, quint16 id, const QByteArray &description)
    {
        // The model is stored high byte first and the ID low byte first. For example, model 0x14
        // with ID 92 gives bytes 0x20=0x00, 0x21=0x14, 0x120=92 and 0x121=0. The description
        // overwrites zeros of equal length, so the image stays 0x200 bytes.
        QByteArray bytes(0x200, '\0');
        bytes[0x10] = char(0xBB);
        bytes[0x20] = char(model >> 8);
        bytes[0x21] = char(model & 0xFF);
        bytes[0x32] = 2;
        bytes[0x110] = char(192);
        bytes[0x111] = char(168);
        bytes[0x112] = 1;
        bytes[0x113] = char(id);
        bytes[0x120] = char(id & 0xFF);
        bytes[0x121] = char(id >> 8);
        bytes.replace(0x130, description.size(), description);
        return bytes;
    }
    // The backup file of the command line, written by the program's own backup manager.
    void writeBackupFile()
    {
        BackupManager *manager = startup->GetBackupManager();
        const QString path = backupPath;
        // Runs in the manager's thread and blocks until it returns, so the file exists by the
        // QVERIFY below.
        QMetaObject::invokeMethod(
            manager,
            [manager, path] {
                // No backup the installer ran: the window hears nothing of the saved file.
                const QSignalBlocker quiet(manager);
                // The header is opened for two devices, both entries are added, the header is
                // rewritten with the same count, and only then is the file completed at the path.
                manager->OnBackupProcessInitHeader(2);
                manager->OnAddDeviceToSystemBackup("02:00:00:00:09:01", true, qCompress(QByteArray(100, 'f')), true,
                                                   qCompress(image(0x10, 91, "Gate")), false, QByteArray());
                manager->OnAddDeviceToSystemBackup("02:00:00:00:09:02", true, qCompress(QByteArray(100, 'f')), true,
                                                   qCompress(image(0x14, 92, "Lift")), false, QByteArray());
                manager->OnBackupModifyInitHeader(2);
                manager->OnBackupCompleted(path);
            },
            Qt::BlockingQueuedConnection);
        QVERIFY(QFile::exists(backupPath));
    }

    MainWindow *window() { return startup->GetMainWindow(); }
    form_backup_choose_on_application_startup *choice() { return startup->StartupChoiceForm(); }
    QString detectedCount() { return window()->findChild<QLabel *>("lblDetectedDevicesNumber")->text(); }
    int discoveries(int from)
    {
        // Counts, from log line from onward, the received broadcasts with code 500. Restoring
        // expects 1 and the viewer expects 0.
        return syncedLines(lan, from).filter(QRegularExpression("^RX .* broadcast code=500 ")).size();
    }

    void prepareCases() override
    {
        QVERIFY(backupFolder.isValid());
        backupPath = backupFolder.filePath("plant.sbkq");
        // Polls every 5 ms, because a modal dialog would otherwise come and go between the test's
        // own checks.
        connect(&watcher, &QTimer::timeout, this, [this] {
            if (qobject_cast<QFileDialog *>(QApplication::activeModalWidget()))
                fileDialogSeen = true;
        });
        watcher.start(5);
    }

    void endCases() override { watcher.stop(); }

private slots:
    void init()
    {
        fileDialogSeen = false;
        // A fresh program for each case, started with the backup path. Any message box is answered
        // with OK and then fails the case.
        startup = std::make_unique<CordaneStartup>(place->realMachine());
        bool running = false;
        const SeenMessageBox seen =
            answerMessageBoxes([&] { running = startup->Start(backupPath.toLocal8Bit()); }, pressOk);
        QVERIFY2(!seen.shown(), qPrintable(seen.text));
        QVERIFY(running);
        // Needs the started program, because the manager belongs to it.
        writeBackupFile();
        QVERIFY(choice()->isVisible());
        QVERIFY(!window()->isVisible());
    }

    void cleanup()
    {
        if (startup)
            closeProgramWindowUntilHidden(window());
        startup.reset();
    }

    void choiceOpensItsDialogWithTheFile_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("discovers");
        QTest::newRow("Viewer") << "rbViewer" << false;
        QTest::newRow("RestoreAllSystem") << "rbRestoreAllSystem" << true;
        QTest::newRow("RestoreAllSystem_Fast") << "rbRestoreAllSystem_Fast" << true;
    }
    void choiceOpensItsDialogWithTheFile()
    {
        QFETCH(QString, button);
        QFETCH(bool, discovers);
        // Only LAN lines logged after this point belong to this choice.
        const int from = lan.lines().size();
        choice()->findChild<QRadioButton *>(button)->click();
        choice()->findChild<QPushButton *>("pbContinue")->click();
        // The main window shows at once; the action follows the engine's answer.
        QVERIFY(window()->isVisible());
        // The choice hides only after the engine's answer, which may take up to 30 s.
        QTRY_VERIFY_WITH_TIMEOUT(!choice()->isVisible(), 30000);

        if (discovers) {
            auto *restore = startup->RestoreSystemBackupForm();
            QVERIFY(restore->isVisible());
            QVERIFY(restore->findChild<QPushButton *>("pbRestoreBackup")->isEnabled());
            // Two matches the two devices of siteJson.
            QCOMPARE(detectedCount(), QString("2"));
            QCOMPARE(discoveries(from), 1);
        } else {
            auto *viewer = startup->BackupViewerForm();
            QVERIFY(viewer->isVisible());
            auto *table = viewer->findChild<QTableWidget *>("table");
            // The table fills asynchronously, so it is polled. Empty cells are skipped when the
            // texts are gathered.
            QTRY_VERIFY(table->rowCount() >= 2);
            QStringList cells;
            for (int row = 0; row < table->rowCount(); ++row)
                for (int column = 0; column < table->columnCount(); ++column)
                    if (table->item(row, column))
                        cells << table->item(row, column)->text();
            QVERIFY2(cells.contains("02:00:00:00:09:01") && cells.contains("02:00:00:00:09:02"),
                     qPrintable(cells.join('|')));
            QCOMPARE(discoveries(from), 0);
            QCOMPARE(detectedCount(), QString("0"));
        }
        // The path came from the command line, so no file dialog may have been opened.
        QVERIFY(!fileDialogSeen);
    }

    void closedChoiceLeavesTheMainWindow()
    {
        const int from = lan.lines().size();
        // Closing the choice without continuing must still leave the main window and start no
        // discovery.
        choice()->close();
        QVERIFY(window()->isVisible());
        // The close has been handled; a discovery it started would be in the synced log.
        QCoreApplication::processEvents();
        QCOMPARE(discoveries(from), 0);
    }
};

CORDANE_TEST_MAIN(TestStartupChoiceOnTestLan)

#include "tst_startup_choice_on_test_lan.moc"
