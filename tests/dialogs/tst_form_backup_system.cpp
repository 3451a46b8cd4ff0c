/*
 * Tests the system backup dialog against a backup bench and a real backup manager. It covers file
 * choice through a scripted file dialog, the remembered folder setting, and refusal of the
 * manager's temporary file under other spellings, links and a bind mount. It also covers the start
 * signal, and the reset after a run, an error or a close. init makes a fresh bench, an owner that
 * owns the dialog, and sets the last-folder setting to the bench's "start" folder. cleanup resets
 * the owner before the bench, so the dialog goes before the manager and folder it used.
 */
#include <QtTest>
#include <QPushButton>
#include <QSignalSpy>
#include <memory>

#include "../app/messagebox_watcher.h"
#include "backup_dialog_support.h"
#include "form_backup_system.h"
#include "../net/mount_place.h"
#include "TestRegistry.h"

// The system backup dialog: its file choice and the remembered folder, the start of the run with
// the chosen name, the device count from a real backup manager, and its reset at the run's end.
class TestFormBackupSystem : public QObject
{
    Q_OBJECT
    std::unique_ptr<BackupDialogBench> bench;
    std::unique_ptr<QWidget> owner;
    // Owned by owner. The scripted subclass takes queued answers for its file dialog and records
    // the start folder each file dialog opens in.
    ScriptedBackupDialog<form_backup_system> *dialog = nullptr;
    // A mount place named after this test and built from the bound-folder script; only the
    // bound-folder rows enter it.
    MountPlace boundFolderPlace{"tst_form_backup_system", MountPlace::BoundFolderScript()};

    QPushButton *button(const char *name) { return dialog->findChild<QPushButton *>(QLatin1String(name)); }
    QPushButton *create() { return button("pbCreateBackup"); }
    QString lastFolder() { return AppSettings().ReadSetting(APP_SETTING__LAST_BACKUP_PATHNAME); }
    void open() { openAsMainWindowDoes(dialog); }
    void wire()
    {
        // With a blocking queued connection, the emit returns only after the manager's slot has
        // run in the manager's thread. Only the tests that ask for a device count call wire.
        connect(dialog, &form_backup_system::GetDeviceNum, bench->manager.get(), &BackupManager::OnGetDeviceNum,
                Qt::BlockingQueuedConnection);
    }

private slots:
    void init()
    {
        bench = std::make_unique<BackupDialogBench>();
        owner = std::make_unique<QWidget>();
        dialog = new ScriptedBackupDialog<form_backup_system>(owner.get());
        // Each test starts with the last folder set to "start", so the first file dialog opens
        // there.
        AppSettings().WriteSetting(APP_SETTING__LAST_BACKUP_PATHNAME, bench->path("start"));
    }
    void cleanup()
    {
        owner.reset();
        bench.reset();
    }

    void builtHiddenWithItsFixedFrame()
    {
        verifyFixedFrame(dialog, "form_backup_system", "Quelt Backup System", QSize(261, 140));
        QVERIFY(!create()->isEnabled());
        QVERIFY(button("pbSelectFolder")->isEnabled());
        // The device info type must be registered with Qt's meta-type system once the dialog
        // exists.
        QVERIFY(QMetaType::type("BaseDeviceInfoBackup") != QMetaType::UnknownType);
    }

    void fileChoiceEnablesCreateAndRemembersTheFolder_data()
    {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("folder"); // relative to the bench folder
        QTest::newRow("chosen") << QStringList{"site/a.sbkq"} << true << "site";
        QTest::newRow("cancelled") << QStringList{""} << false << "start";
        // A cancel after a choice disables Create, yet keeps the folder of the earlier choice.
        QTest::newRow("chosen, then cancelled") << QStringList{"site/a.sbkq", ""} << false << "site";
        QTest::newRow("chosen twice") << QStringList{"site/a.sbkq", "other/b.sbkq"} << true << "other";
    }
    void fileChoiceEnablesCreateAndRemembersTheFolder()
    {
        QFETCH(QStringList, answers);
        QFETCH(bool, enabled);
        QFETCH(QString, folder);
        open();
        // Each file dialog should open in the folder remembered just before it: first "start",
        // then whatever the previous answer left.
        QStringList expectedStarts{bench->path("start")};
        for (const QString &answer : answers) {
            // An empty answer is queued as a null string, which the data treats as a cancel.
            dialog->answers << (answer.isEmpty() ? QString() : bench->path(answer));
            QTest::mouseClick(button("pbSelectFolder"), Qt::LeftButton);
            expectedStarts << lastFolder();
        }
        // The folder read after the last answer has no later dialog to open in, so it is dropped
        // before the compare.
        expectedStarts.removeLast();
        QCOMPARE(dialog->startDirectories, expectedStarts);
        QCOMPARE(create()->isEnabled(), enabled);
        QCOMPARE(lastFolder(), bench->path(folder));
    }

    // A name that leads to the backup manager's "temp.o", there yet or not, is refused with the
    // reason and the choice is offered again; the next answer is taken as any choice is.
    void temporaryFileIsRefusedAndTheChoiceOfferedAgain_data()
    {
        // Relative to the folder of "temp.o": the bench folder, or in a bound folder the mount's
        // folder, where "temp.o" is in "scratch", which is mounted at "second" too.
        QTest::addColumn<QString>("refused");
        QTest::addColumn<bool>("temporaryFileThere");
        QTest::addColumn<QString>("next"); // empty: cancelled
        QTest::addColumn<bool>("boundFolder");
        QTest::newRow("the file itself") << "temp.o" << true << "site/a.sbkq" << false;
        QTest::newRow("another spelling") << "site/../temp.o" << true << "site/a.sbkq" << false;
        QTest::newRow("a link to it") << "link.sbkq" << true << "site/a.sbkq" << false;
        QTest::newRow("not there yet") << "temp.o" << false << "site/a.sbkq" << false;
        QTest::newRow("a link to it, not there yet") << "link.sbkq" << false << "site/a.sbkq" << false;
        QTest::newRow("then cancelled") << "temp.o" << true << "" << false;
        // A file system that folds case takes it for "temp.o".
        QTest::newRow("in another case") << "TEMP.O" << true << "site/a.sbkq" << false;
        QTest::newRow("in another case, not there yet") << "Temp.o" << false << "site/a.sbkq" << false;
        QTest::newRow("through a bind mount") << "second/temp.o" << true << "site/a.sbkq" << true;
        QTest::newRow("through a bind mount, not there yet") << "second/temp.o" << false << "site/a.sbkq" << true;
    }
    void temporaryFileIsRefusedAndTheChoiceOfferedAgain()
    {
        QFETCH(QString, refused);
        QFETCH(bool, temporaryFileThere);
        QFETCH(QString, next);
        QFETCH(bool, boundFolder);
        if (boundFolder) {
            // Bound-folder rows run inside the mount place. They move the manager's temporary
            // folder to its "scratch" folder and create an empty temporary file there.
            ENTER_CHILD_PLACE(boundFolderPlace);
            BackupManager::Set_TemporaryFileDirectory(boundFolderPlace.folder() + "/scratch");
            QVERIFY(TestBackupFile::write(BackupManager::TemporaryFilePath(), QByteArray()));
        }
        // For bound rows the refused name is taken from the mount's folder, so "second/temp.o"
        // reaches the temporary file through the second mount.
        const QString refusedPath = boundFolder ? boundFolderPlace.folder() + '/' + refused : bench->path(refused);
        QVERIFY(QDir(bench->folder.path()).mkpath("site"));
        // The link is made before any removal, so in the "not there yet" rows it points at a
        // missing file.
        QVERIFY(QFile::link(BackupManager::TemporaryFilePath(), bench->path("link.sbkq")));
        if (!temporaryFileThere)
            QVERIFY(QFile::remove(BackupManager::TemporaryFilePath()));
        QSignalSpy started(dialog, &form_backup_system::CreateSystemBackup);
        open();
        // Two answers are queued: the refused path, then the next choice, where empty means
        // cancel.
        dialog->answers << refusedPath << (next.isEmpty() ? QString() : bench->path(next));

        // Every message box raised during the click is answered with OK, and its texts and icon
        // are captured.
        const SeenMessageBox seen =
            answerMessageBoxes([&] { QTest::mouseClick(button("pbSelectFolder"), Qt::LeftButton); }, &pressOk);

        QCOMPARE(seen.texts, QStringList{"The chosen file is the program's temporary file "
                                         + BackupManager::TemporaryFilePath() + ": choose another name or folder."});
        QCOMPARE(seen.icon, QMessageBox::Warning);
        // One click opened two file dialogs: one for the refused choice and one for the choice
        // offered again.
        QCOMPARE(dialog->startDirectories.size(), 2);
        QVERIFY(dialog->answers.isEmpty());
        QCOMPARE(create()->isEnabled(), !next.isEmpty());
        // The refusal leaves the temporary file as it was, whether present or absent.
        QCOMPARE(QFile::exists(BackupManager::TemporaryFilePath()), temporaryFileThere);
        if (next.isEmpty())
            return;
        QTest::mouseClick(create(), Qt::LeftButton);
        QCOMPARE(started.count(), 1);
        // The run starts with the second, accepted path.
        QCOMPARE(started.first().first().toString(), bench->path(next));
    }

    void createDisablesTheDialogAndStartsTheRun()
    {
        QSignalSpy started(dialog, &form_backup_system::CreateSystemBackup);
        open();
        dialog->answers << bench->path("a.sbkq");
        QTest::mouseClick(button("pbSelectFolder"), Qt::LeftButton);
        QTest::mouseClick(create(), Qt::LeftButton);
        QCOMPARE(started.count(), 1);
        QCOMPARE(started.first().first().toString(), bench->path("a.sbkq"));
        // Create disables the whole dialog but leaves it shown during the run.
        QVERIFY(!dialog->isEnabled());
        QVERIFY(dialog->isVisible());
        // A disabled dialog takes no second press.
        QTest::mouseClick(create(), Qt::LeftButton);
        QCOMPARE(started.count(), 1);
    }

    // The run's end hides the dialog and clears its name, whether it still shows or the installer
    // closed it during the run; the file is the engine's to write, the dialog writes nothing.
    void endOfTheRunResetsTheDialog_data()
    {
        QTest::addColumn<bool>("closedDuringTheRun");
        QTest::newRow("shown") << false;
        QTest::newRow("closed during the run") << true;
    }
    void endOfTheRunResetsTheDialog()
    {
        QFETCH(bool, closedDuringTheRun);
        wire();
        const QString target = bench->path("site.sbkq");
        // An older file at the target shows whether anything the dialog does writes to it.
        TestBackupFile::write(target, "an older file");
        QSignalSpy started(dialog, &form_backup_system::CreateSystemBackup);
        open();
        dialog->answers << target;
        QTest::mouseClick(button("pbSelectFolder"), Qt::LeftButton);
        QTest::mouseClick(create(), Qt::LeftButton);
        QCOMPARE(started.count(), 1);
        QCOMPARE(started.first().first().toString(), target);
        if (closedDuringTheRun) {
            dialog->close();
            QVERIFY(!dialog->isVisible());
        }
        const QList<TestDevice> devices = BackupDialogBench::site();
        bench->collect(devices);
        // After the bench collects the site's devices, the count the dialog requests from the
        // manager equals their number.
        QCOMPARE(dialog->RequestDeviceNum(), devices.size());

        // The end-of-run slot is called directly, as the run's end would call it.
        dialog->OnBackupProcessSaveFile();

        QVERIFY(!dialog->isVisible());
        QVERIFY(!create()->isEnabled());
        bench->settle();
        // The target is read only after the bench settles, and it still holds the older text.
        QCOMPARE(TestBackupFile::read(target), QByteArray("an older file"));
        // The next opening starts enabled, without a name.
        open();
        QVERIFY(dialog->isEnabled());
        QVERIFY(!create()->isEnabled());
    }

    void deviceCountIsZeroBeforeAnyRun()
    {
        wire();
        // Before any run, the manager reports zero devices.
        QCOMPARE(dialog->RequestDeviceNum(), 0);
    }

    void closingResetsButEscapeOnlyHides_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("close") << false;
        QTest::newRow("escape") << true;
    }
    void closingResetsButEscapeOnlyHides()
    {
        QFETCH(bool, escape);
        open();
        dialog->answers << bench->path("a.sbkq");
        QTest::mouseClick(button("pbSelectFolder"), Qt::LeftButton);
        if (escape)
            QTest::keyClick(dialog, Qt::Key_Escape);
        else
            dialog->close();
        QVERIFY(!dialog->isVisible());
        open();
        // Close clears the chosen name, so Create starts disabled. Escape only hides, so the name
        // survives and Create is enabled on reopening.
        QCOMPARE(create()->isEnabled(), escape);
    }

    void resetAfterAnErrorLeavesTheFileUntouched()
    {
        wire();
        const QString target = bench->path("kept.sbkq");
        TestBackupFile::write(target, "kept");
        open();
        dialog->answers << target;
        QTest::mouseClick(button("pbSelectFolder"), Qt::LeftButton);
        QTest::mouseClick(create(), Qt::LeftButton);
        // ResetForm right after Create hides the dialog and clears the name, and the target keeps
        // its content.
        dialog->ResetForm();
        QVERIFY(!dialog->isVisible());
        QVERIFY(!create()->isEnabled());
        bench->settle();
        QCOMPARE(TestBackupFile::read(target), QByteArray("kept"));
    }
};

CORDANE_TEST_MAIN(TestFormBackupSystem)
#include "tst_form_backup_system.moc"
