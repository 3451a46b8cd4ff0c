/*
 * Tests the system backup, full restore and backup viewer commands of a real MainWindow against
 * real dialog objects. startWindow creates the four dialogs, parents them to the window and hands
 * them over. It answers the window's card check and the dialogs' GetDeviceNum queries from
 * magicAddress and backupDevices through direct connections, so a test can change those answers
 * between calls. Requests the window or viewer emit are recorded as short strings in sent and
 * compared at the end. init resets the fields for each row, and cleanup destroys the dialogs
 * before stopping the fixture.
 */
#include <QtTest>
#include <QProgressDialog>
#include <QPushButton>

#include "form_backup_choose_on_application_startup.h"
#include "form_backup_system.h"
#include "form_backup_viewer.h"
#include "form_restore_system_backup.h"
#include "mainwindow_test_support.h"
#include "messagebox_watcher.h"
#include "TestRegistry.h"

using namespace MainWindowTestSupport;

// The main window's backup commands with the real dialogs: their refusals, what they send, the
// start-up keywords, the status display of a backup or restore, and the dialogs reset by an error.
class TestMainWindowMaintenance : public QObject
{
    Q_OBJECT
    MainWindowFixture fixture;
    // Held in unique_ptrs while also parented to the window; cleanup resets them before
    // fixture.stop runs.
    std::unique_ptr<form_backup_system> backupForm;
    std::unique_ptr<form_restore_system_backup> restoreForm;
    std::unique_ptr<form_backup_viewer> viewerForm;
    std::unique_ptr<form_backup_choose_on_application_startup> choiceForm;
    bool magicAddress = true;
    // Total returned by GetDeviceNum to both the backup and the restore dialog; it becomes the
    // total in "Device : n/total".
    int backupDevices = 3;
    // Requests in emission order, as "fast true", "fast false", "release" or "view <path>".
    QStringList sent;

    // Path given to the start-up choice dialog. The Viewer rows expect it back as "view
    // /sites/plant.sbkq", and the restore button is enabled once the restore dialog has taken it.
    static constexpr char StartupFile[] = "/sites/plant.sbkq";

    void startWindow(bool offline)
    {
        fixture.start(offline);
        MainWindow *window = fixture.window.get();
        backupForm = std::make_unique<form_backup_system>(window);
        restoreForm = std::make_unique<form_restore_system_backup>(window);
        viewerForm = std::make_unique<form_backup_viewer>(window);
        choiceForm = std::make_unique<form_backup_choose_on_application_startup>(window);
        window->SetBackupSystemForm(backupForm.get());
        window->SetRestoreSystemBackupForm(restoreForm.get());
        window->SetBackupViewerForm(viewerForm.get());
        window->SetBackupChooseOnApplicationStartupForm(choiceForm.get(), StartupFile);
        // A direct connection lets the lambda's return value reach the emitter synchronously. The
        // lambda reads magicAddress at each emission, so a change made after startWindow still
        // applies.
        connect(window, &MainWindow::CheckIfCurrentNetworkCardHasTheZqMagicIP, window, [this] { return magicAddress; },
                Qt::DirectConnection);
        connect(window, &MainWindow::RestoreSystemBackupFast, this,
                [this](bool fast) { sent << (fast ? "fast true" : "fast false"); });
        connect(window, &MainWindow::StartReleaseProcedure, this, [this] { sent << "release"; });
        connect(viewerForm.get(), &form_backup_viewer::AnalizeAndPrepareDataBackup, this,
                [this](QString path) { sent << "view " + path; });
        // The backup manager's answer: the device count of the running backup or restore.
        const auto deviceNum = [this] { return backupDevices; };
        // One lambda serves both dialogs and reads backupDevices at each call.
        connect(backupForm.get(), &form_backup_system::GetDeviceNum, this, deviceNum, Qt::DirectConnection);
        connect(restoreForm.get(), &form_restore_system_backup::GetDeviceNum, this, deviceNum, Qt::DirectConnection);
    }

    QPushButton *restoreButton() const { return restoreForm->findChild<QPushButton *>("pbRestoreBackup"); }
    // Maps the row names to the dialogs; an unknown name yields nullptr from QMap::value.
    QWidget *dialogNamed(const QString &name) const
    {
        const QMap<QString, QWidget *> dialogs = {{"backup", backupForm.get()}, {"restore", restoreForm.get()},
                                                 {"viewer", viewerForm.get()}};
        return dialogs.value(name);
    }

    // The status calls a backup or restore of the given devices makes, each device finishing well.
    QStringList runStatus(int devices, QStringList *progressTexts)
    {
        QStringList shown;
        // Each device gets two calls inside one answerMessageBoxes: an unfinished status (50 of
        // 100), then a finished, ok one. Only the text of a box raised during that pair is
        // collected.
        for (int device = 0; device < devices; ++device) {
            const SeenMessageBox seen = answerMessageBoxes(
                [&] {
                    fixture.window->OnUpdateDeviceProcess_NewStatus(0, 100, 50, "library text", false, false, false,
                                                                    false);
                    *progressTexts << progressText();
                    // Finished and ok: this is the call that counts the device as done.
                    fixture.window->OnUpdateDeviceProcess_NewStatus(0, 1, 1, QString(), false, false, true, true);
                },
                &pressOk);
            if (seen.shown())
                shown << seen.text;
        }
        return shown;
    }
    // The shown progress dialog's text; a hidden one may wait for its deletion.
    QString progressText() const
    {
        // Hidden dialogs still among the children are skipped; the first visible one wins, and
        // none visible gives an empty string.
        for (const QProgressDialog *progress : fixture.window->findChildren<QProgressDialog *>())
            if (progress->isVisible())
                return progress->labelText();
        return QString();
    }

private slots:
    // Runs before every row, so answers changed by an earlier row never carry over; the fixture's
    // settings directory must exist.
    void init()
    {
        QVERIFY(fixture.settingsDir.isValid());
        magicAddress = true;
        backupDevices = 3;
        sent.clear();
    }
    void cleanup()
    {
        // Dialogs are destroyed in reverse creation order, all before fixture.stop.
        choiceForm.reset();
        viewerForm.reset();
        restoreForm.reset();
        backupForm.reset();
        fixture.stop();
    }

    void commandsOpenTheirDialogUnlessRefused_data()
    {
        // Columns: the action, the dialog it should open, offline mode, the card check's answer,
        // the expected warning text (empty for none) and the requests expected in sent. The two
        // full-restore commands differ only in the fast flag they send.
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<bool>("offline");
        QTest::addColumn<bool>("magic");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QStringList>("requests");
        const QString offlineText = "this feature is not available while in OFFLINE MODE, please disable offline mode "
                                    "in application preferences and try again";
        const QString addressText = "For use this feature you must select/change the ip of network interface with: "
                                    "172.20.0.1";
        QTest::newRow("backup") << "actionCreateSystemBackup" << "backup" << false << true << "" << QStringList();
        QTest::newRow("backup offline") << "actionCreateSystemBackup" << "backup" << true << true << offlineText
                                        << QStringList();
        QTest::newRow("backup other card") << "actionCreateSystemBackup" << "backup" << false << false << addressText
                                           << QStringList();
        QTest::newRow("restore") << "actionAllSystem" << "restore" << false << true << ""
                                 << QStringList{"fast false"};
        QTest::newRow("restore fast") << "actionAllSystemFast" << "restore" << false << true << ""
                                      << QStringList{"fast true"};
        QTest::newRow("restore offline") << "actionAllSystem" << "restore" << true << true << offlineText
                                         << QStringList();
        QTest::newRow("restore fast other card") << "actionAllSystemFast" << "restore" << false << false
                                                 << addressText << QStringList();
        // The viewer talks to no device: neither check applies.
        QTest::newRow("viewer") << "actionBackupViewer" << "viewer" << false << true << "" << QStringList();
        QTest::newRow("viewer offline, other card") << "actionBackupViewer" << "viewer" << true << false << ""
                                                    << QStringList();
    }
    void commandsOpenTheirDialogUnlessRefused()
    {
        QFETCH(QString, action);
        QFETCH(QString, dialog);
        QFETCH(bool, offline);
        QFETCH(bool, magic);
        QFETCH(QString, refusal);
        QFETCH(QStringList, requests);
        startWindow(offline);
        // Set after startWindow; the card-check lambda reads it when the action fires.
        magicAddress = magic;
        fixture.window->show();
        // fixture.action takes a const char *; the Latin-1 temporary lives until the end of this
        // statement.
        QAction *command = fixture.action(action.toLatin1().constData());

        const SeenMessageBox seen = answerMessageBoxes([&] { command->activate(QAction::Trigger); }, &pressOk);

        // When no box was seen, the value compared is an empty string, which matches the empty
        // refusal of the rows that must open.
        QCOMPARE(seen.shown() ? seen.text : QString(), refusal);
        if (seen.shown())
            QCOMPARE(seen.icon, QMessageBox::Warning);
        // The dialog is visible exactly when no refusal came.
        QCOMPARE(dialogNamed(dialog)->isVisible(), refusal.isEmpty());
        if (refusal.isEmpty())
            QVERIFY(dialogNamed(dialog)->isEnabled());
        // Pending events are processed before sent is compared, so requests delivered through the
        // event loop are counted too.
        QCoreApplication::processEvents();
        QCOMPARE(sent, requests);
    }

    void startupKeywordOpensItsDialogWithTheFile_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<bool>("offline");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("requests");
        QTest::addColumn<bool>("restoreTakesFile");
        QTest::newRow("RestoreAllSystem") << "RestoreAllSystem" << false << "restore" << QStringList{"fast false"}
                                          << true;
        QTest::newRow("RestoreAllSystem_Fast") << "RestoreAllSystem_Fast" << false << "restore"
                                               << QStringList{"fast true"} << true;
        // A refused command shows no dialog, but the dialog still takes the file.
        QTest::newRow("RestoreAllSystem offline") << "RestoreAllSystem" << true << "" << QStringList() << true;
        QTest::newRow("Viewer") << "Viewer" << false << "viewer" << QStringList{QString("view ") + StartupFile}
                                << false;
        QTest::newRow("Viewer offline") << "Viewer" << true << "viewer"
                                        << QStringList{QString("view ") + StartupFile} << false;
        QTest::newRow("other letter case") << "restoreAllSystem" << false << "" << QStringList() << false;
        QTest::newRow("unknown") << "Anything" << false << "" << QStringList() << false;
    }
    void startupKeywordOpensItsDialogWithTheFile()
    {
        QFETCH(QString, keyword);
        QFETCH(bool, offline);
        QFETCH(QString, shown);
        QFETCH(QStringList, requests);
        QFETCH(bool, restoreTakesFile);
        startWindow(offline);
        // The choice dialog is shown while the main window is still hidden, as at launch.
        choiceForm->show();
        QVERIFY(!fixture.window->isVisible());

        // First step: the keyword call shows the main window. Second step: DiscoverFinish runs the
        // chosen command, which is where an offline refusal appears.
        fixture.window->OnBackupChooseOnApplicationStartup(keyword);
        QVERIFY(fixture.window->isVisible());
        const SeenMessageBox seen = answerMessageBoxes(
            [&] { fixture.window->OnBackupChooseOnApplicationStartupDiscoverFinish(keyword); }, &pressOk);
        QCoreApplication::processEvents();

        // The viewer opens even offline, so only the offline restore row raises a box.
        QCOMPARE(seen.shown(), offline && keyword != "Viewer");
        QVERIFY(!choiceForm->isVisible());
        for (const QString &name : QStringList{"backup", "restore", "viewer"})
            QCOMPARE(dialogNamed(name)->isVisible(), name == shown);
        // In the offline restore row the dialog stays hidden, yet the button still shows that it
        // received the file.
        QCOMPARE(restoreButton()->isEnabled(), restoreTakesFile);
        if (shown == "viewer")
            viewerForm->ResetForm();
        QCOMPARE(sent, requests);
    }

    // With backupDevices 3, the labels run 1/3, 2/3, 3/3. Closing and reopening with a total of 1
    // must give 1/1, proving the count starts again from 1.
    void backupStatusCountsDevicesToTheEnd()
    {
        startWindow(false);
        fixture.window->show();
        fixture.action("actionCreateSystemBackup")->activate(QAction::Trigger);
        QVERIFY(backupForm->isVisible());
        QStringList texts;
        const QStringList messages = runStatus(3, &texts);
        const QString warning = "\nPlease not turn off any devices or close this program!\n";
        QCOMPARE(texts, (QStringList{"\nCreation Backup... \nDevice : 1/3" + warning,
                                     "\nCreation Backup... \nDevice : 2/3" + warning,
                                     "\nCreation Backup... \nDevice : 3/3" + warning}));
        // The end is told once the file is saved, not when the last device is counted.
        QCOMPARE(messages, QStringList());
        // After the last device finishes, no progress dialog is visible.
        QCOMPARE(progressText(), QString());
        // The dialog closes when the engine has handed every device over, not here.
        QVERIFY(backupForm->isVisible());
        // The next opening counts from 1 again.
        backupForm->close();
        fixture.action("actionCreateSystemBackup")->activate(QAction::Trigger);
        // The total is read during the status calls, so setting it after the command still yields
        // 1/1.
        backupDevices = 1;
        texts.clear();
        QCOMPARE(runStatus(1, &texts), QStringList());
        QCOMPARE(texts, QStringList{"\nCreation Backup... \nDevice : 1/1" + warning});
    }

    void savedBackupFileTellsTheEnd()
    {
        // The completion box comes from OnBackupFileSaved alone, with an Information icon.
        startWindow(false);
        fixture.window->show();
        const SeenMessageBox seen = answerMessageBoxes([&] { fixture.window->OnBackupFileSaved(); }, &pressOk);
        QCOMPARE(seen.texts, QStringList{"System Backup completed"});
        QCOMPARE(seen.icon, QMessageBox::Information);
    }

    void restoreStatusClosesItsDialogAtTheEnd()
    {
        // With backupDevices 2, the second finished device ends the restore. Unlike a backup, the
        // completion box appears here and the dialog closes.
        startWindow(false);
        fixture.window->show();
        backupDevices = 2;
        fixture.action("actionAllSystem")->activate(QAction::Trigger);
        QVERIFY(restoreForm->isVisible());
        QStringList texts;
        const QStringList messages = runStatus(2, &texts);
        QCOMPARE(texts.first(), QString("\nRestore Backup... \nDevice : 1/2"
                                        "\nPlease not turn off any devices or close this program!\n"));
        QCOMPARE(messages, QStringList{"System restored from backup completed"});
        QVERIFY(!restoreForm->isVisible());
    }

    void backupErrorResetsEveryBackupDialog_data()
    {
        QTest::addColumn<int>("code");
        // Each listed code must reset the dialogs in the same way.
        for (int code : {1, 8, 256, 512, 1024, 2048, 7})
            QTest::addRow("%d", code) << code;
    }
    void backupErrorResetsEveryBackupDialog()
    {
        QFETCH(int, code);
        startWindow(false);
        fixture.window->show();
        // All three dialogs are opened first, so the reset can be seen on each of them.
        for (const char *action : {"actionCreateSystemBackup", "actionAllSystem", "actionBackupViewer"})
            fixture.action(action)->activate(QAction::Trigger);
        // Gives the restore dialog a file so its button is enabled; the error must then disable it
        // again.
        restoreForm->SetStartupBackupFilePath(StartupFile);
        restoreForm->on_pbSelectFile_released();
        QVERIFY(restoreButton()->isEnabled());
        // Requests from opening the dialogs are dropped, so only the error's release request
        // remains.
        sent.clear();

        answerMessageBoxes([&] { fixture.window->OnBackupError(code, "text"); }, &pressOk);

        for (const QString &name : QStringList{"backup", "restore", "viewer"})
            QVERIFY2(!dialogNamed(name)->isVisible(), qPrintable(name));
        QVERIFY(!restoreButton()->isEnabled());
        QCoreApplication::processEvents();
        QCOMPARE(sent, QStringList{"release"});
        // Only the dialogs close; the main window stays shown.
        QVERIFY(fixture.window->isVisible());
    }
};

CORDANE_TEST_MAIN(TestMainWindowMaintenance)
#include "tst_mainwindow_maintenance.moc"
