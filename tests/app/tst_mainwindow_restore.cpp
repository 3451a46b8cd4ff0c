/*
 * Tests the restore-chosen-devices and replace-device commands of a real MainWindow. startWindow
 * creates both dialogs as children of the window and hands them over. It answers the card check
 * and the restore dialog's GetDeviceNum from magicAddress and managerCount at each emission.
 * status sends one status call and collects any message box, so a test can walk a restore device
 * by device and compare the visible progress label with restoreText. cleanup only stops the
 * fixture and leaves the dialogs to their parent.
 */
#include <QtTest>
#include <QProgressDialog>
#include <memory>

#include "form_replace_device.h"
#include "form_restore_one_or_more_devices.h"
#include "mainwindow_test_support.h"
#include "messagebox_watcher.h"
#include "TestRegistry.h"

// The main window's restore of chosen devices and replacement of a device: the commands with their
// checks and fast choice, and the restore and replacement modes of the status display.
class TestMainWindowRestore : public QObject
{
    Q_OBJECT
    MainWindowFixture fixture;
    // Borrowed pointers to dialogs owned by the window as their parent.
    form_restore_one_or_more_devices *restore = nullptr;
    form_replace_device *replace = nullptr;
    bool magicAddress = true;
    // Read through GetDeviceNum at every status call; tests lower it during a restore.
    int managerCount = 3;

    void startWindow(bool offline)
    {
        fixture.start(offline);
        restore = new form_restore_one_or_more_devices(fixture.window.get());
        replace = new form_replace_device(fixture.window.get());
        fixture.window->SetRestoreOneOrMoreDevicesForm(restore);
        fixture.window->SetReplaceDeviceForm(replace);
        QObject::connect(fixture.window.get(), &MainWindow::CheckIfCurrentNetworkCardHasTheZqMagicIP,
                         fixture.window.get(), [this] { return magicAddress; }, Qt::DirectConnection);
        // The backup manager's count of the running restore.
        QObject::connect(restore, &form_restore_one_or_more_devices::GetDeviceNum, restore,
                         [this] { return managerCount; }, Qt::DirectConnection);
    }

    QString progressText()
    {
        for (QProgressDialog *progress : fixture.window->findChildren<QProgressDialog *>())
            if (progress->isVisible())
                return progress->labelText();
        return QString();
    }

    SeenMessageBox status(bool finished, bool ok)
    {
        // The call reports 1 of 1 with the text "not shown", which never becomes the label, and
        // must return false. finished and ok decide whether the call counts a device.
        return answerMessageBoxes(
            [&] {
                QVERIFY(!fixture.window->OnUpdateDeviceProcess_NewStatus(0, 1, 1, "not shown", false, false, finished,
                                                                         ok));
            },
            pressOk);
    }
    static QString restoreText(int device, int total)
    {
        // For example, restoreText(2, 3) gives "\nRestore Backup... \nDevice : 2/3" followed by
        // the warning line.
        return QStringLiteral("\nRestore Backup... \nDevice : %1/%2\nPlease not turn off any devices or close this "
                              "program!\n")
            .arg(device)
            .arg(total);
    }

private slots:
    void init()
    {
        magicAddress = true;
        managerCount = 3;
    }
    // No dialog reset is needed: the dialogs are children of the window.
    void cleanup() { fixture.stop(); }

    void commandsOpenTheirDialog_data()
    {
        // replacement tells which of the two dialogs should open; fast is the value
        // RestoreSystemBackupFast must carry, and Replace Device carries false.
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("replacement");
        QTest::addColumn<bool>("fast");
        QTest::newRow("Specific Devices") << "actionSpecificDevices" << false << false;
        QTest::newRow("Specific Devices (Fast)") << "actionSpecificDevicesFast" << false << true;
        QTest::newRow("Replace Device") << "actionReplaceDevice" << true << false;
    }
    void commandsOpenTheirDialog()
    {
        QFETCH(QString, command);
        QFETCH(bool, replacement);
        QFETCH(bool, fast);
        startWindow(false);
        QSignalSpy choice(fixture.window.get(), &MainWindow::RestoreSystemBackupFast);
        const SeenMessageBox seen =
            answerMessageBoxes([&] { fixture.action(qPrintable(command))->trigger(); }, pressOk);
        QVERIFY(!seen.shown());
        QCOMPARE(replace->isVisible(), replacement);
        QCOMPARE(restore->isVisible(), !replacement);
        QCOMPARE(choice.count(), 1);
        // The first argument of the single emission.
        QCOMPARE(choice.first().first().toBool(), fast);
    }

    void commandsRefuse_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("offline");
        QTest::addColumn<QString>("message");
        const QString offline = "this feature is not available while in OFFLINE MODE, please disable offline mode in "
                                "application preferences and try again";
        const QString card = "For use this feature you must select/change the ip of network interface with: 172.20.0.1";
        // Each command gets two rows: offline mode, and online with the card check failing.
        for (const char *command : {"actionSpecificDevices", "actionSpecificDevicesFast", "actionReplaceDevice"}) {
            QTest::addRow("%s offline", command) << command << true << offline;
            QTest::addRow("%s without 172.20.0.1", command) << command << false << card;
        }
    }
    void commandsRefuse()
    {
        QFETCH(QString, command);
        QFETCH(bool, offline);
        QFETCH(QString, message);
        startWindow(offline);
        // The card check fails in both rows, yet an offline row expects only the offline text: a
        // single box in all.
        magicAddress = false;
        QSignalSpy choice(fixture.window.get(), &MainWindow::RestoreSystemBackupFast);
        const SeenMessageBox seen =
            answerMessageBoxes([&] { fixture.action(qPrintable(command))->trigger(); }, pressOk);
        QCOMPARE(seen.texts, QStringList{message});
        QCOMPARE(seen.icon, QMessageBox::Warning);
        QVERIFY(!restore->isVisible());
        QVERIFY(!replace->isVisible());
        QCOMPARE(choice.count(), 0);
    }

    void startupChoicesOpenTheirDialogOnTheFile_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<int>("dialog"); // 0 none, 1 chosen devices, 2 replacement
        QTest::addColumn<bool>("fast");
        QTest::newRow("ReplaceDevice") << "ReplaceDevice" << 2 << false;
        QTest::newRow("RestoreSpecificDevices") << "RestoreSpecificDevices" << 1 << false;
        QTest::newRow("RestoreSpecificDevices_Fast") << "RestoreSpecificDevices_Fast" << 1 << true;
        QTest::newRow("other letter case") << "restoreSpecificDevices" << 0 << false;
        QTest::newRow("another choice") << "RestoreAllSystem" << 0 << false;
    }
    void startupChoicesOpenTheirDialogOnTheFile()
    {
        QFETCH(QString, keyword);
        QFETCH(int, dialog);
        QFETCH(bool, fast);
        startWindow(false);
        QSignalSpy choice(fixture.window.get(), &MainWindow::RestoreSystemBackupFast);
        QSignalSpy restoreFile(restore, &form_restore_one_or_more_devices::AnalizeAndPrepareDataBackup);
        QSignalSpy replaceFile(replace, &form_replace_device::AnalizeAndPrepareDataBackup);
        bool handled = false;
        // Returns false, and opens nothing, for RestoreAllSystem and for a keyword in another
        // letter case.
        answerMessageBoxes([&] { handled = fixture.window->RunRestoreStartupChoice(keyword, "/saved/site.sbkq"); },
                           pressOk);
        QCOMPARE(handled, dialog != 0);
        QCOMPARE(restore->isVisible(), dialog == 1);
        QCOMPARE(replace->isVisible(), dialog == 2);
        // The spy of the dialog that should take the file; when no dialog opens, the
        // chosen-devices spy must stay at zero.
        QSignalSpy &analysed = dialog == 2 ? replaceFile : restoreFile;
        QCOMPARE(analysed.count(), dialog == 0 ? 0 : 1);
        if (dialog != 0) {
            QCOMPARE(analysed.first().first().toString(), QString("/saved/site.sbkq"));
            QCOMPARE(choice.count(), 1);
            QCOMPARE(choice.first().first().toBool(), fast);
        }
    }

    void restoreOfChosenDevicesCountsToItsEnd()
    {
        // Trace: the total starts at 3, giving 1/3. A finished failed call leaves the count alone.
        // Lowering the total to 2 gives 1/2, a finished ok call moves to 2/2, and the next
        // finished ok call shows the completion box and closes the dialog.
        startWindow(false);
        fixture.action("actionSpecificDevices")->trigger();
        QVERIFY(!status(false, false).shown());
        QCOMPARE(progressText(), restoreText(1, 3));
        // A finished call that is not ok does not count; the manager's count is asked every time.
        status(true, false);
        managerCount = 2;
        status(false, false);
        QCOMPARE(progressText(), restoreText(1, 2));
        QVERIFY(!status(true, true).shown());
        status(false, false);
        QCOMPARE(progressText(), restoreText(2, 2));
        const SeenMessageBox seen = status(true, true);
        QCOMPARE(seen.texts, QStringList{"System restored from backup completed"});
        QCOMPARE(seen.icon, QMessageBox::Information);
        QCOMPARE(progressText(), QString());
        QVERIFY(!restore->isVisible());
    }

    void replacementEndsWithTwoMessages()
    {
        // A one-device replacement ends with a second message recommending a new backup, and the
        // icon seen is Warning.
        startWindow(false);
        fixture.action("actionReplaceDevice")->trigger();
        status(false, false);
        QCOMPARE(progressText(), restoreText(1, 1));
        const SeenMessageBox seen = status(true, true);
        QCOMPARE(seen.texts, (QStringList{"System restored from backup completed",
                                          "It's recommended to remake a backup of the system since you've replaced "
                                          "one device."}));
        QCOMPARE(seen.icon, QMessageBox::Warning);
        QCOMPARE(progressText(), QString());
        QVERIFY(!replace->isVisible());
    }

    void backupErrorsResetBothDialogs()
    {
        // Error code 16 with a device text; both dialogs end hidden and the release is requested
        // once.
        startWindow(false);
        fixture.action("actionSpecificDevices")->trigger();
        QSignalSpy release(fixture.window.get(), &MainWindow::StartReleaseProcedure);
        answerMessageBoxes([&] { fixture.window->OnBackupError(16, "Pado (ID = 21)"); }, pressOk);
        QVERIFY(!restore->isVisible());
        QVERIFY(!replace->isVisible());
        QCOMPARE(release.count(), 1);
    }
};

CORDANE_TEST_MAIN(TestMainWindowRestore)
#include "tst_mainwindow_restore.moc"
