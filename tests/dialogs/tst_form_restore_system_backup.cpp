/*
 * Drives the whole-system restore dialog, using a scripted file choice and a real BackupManager
 * from the bench. A test opens the dialog as the main window does, gives it a path either through
 * SetStartupBackupFilePath or through a queued answer, then presses Restore, which emits
 * AnalizeBackup. wire connects the manager and records each error code in errors and the MACs of
 * each restore in restores, resetting the dialog on every error. init points the saved last-backup
 * folder at a bench path, so every test starts from a known folder.
 */
#include <QtTest>
#include <QPushButton>
#include <QSignalSpy>
#include <memory>

#include "backup_dialog_support.h"
#include "form_restore_system_backup.h"
#include "TestRegistry.h"

// The restore of the whole system: the file choice with a start-up path, the busy box of a
// running restore, the reset, and a real backup manager reading good, damaged and foreign files.
class TestFormRestoreSystemBackup : public QObject
{
    Q_OBJECT
    std::unique_ptr<BackupDialogBench> bench;
    std::unique_ptr<QWidget> owner;
    ScriptedBackupDialog<form_restore_system_backup> *dialog = nullptr;
    // Codes from BackupManagerError, in the order they arrived.
    QList<int> errors;
    QList<QStringList> restores; // the MACs of every restore the manager started

    QPushButton *button(const char *name) { return dialog->findChild<QPushButton *>(QLatin1String(name)); }
    QPushButton *restore() { return button("pbRestoreBackup"); }
    // Reads the persisted last-backup folder, which choosing a file updates.
    QString lastFolder() { return AppSettings().ReadSetting(APP_SETTING__LAST_BACKUP_PATHNAME); }
    void open() { openAsMainWindowDoes(dialog); }
    // The manager as start-up wires it; its errors reset the dialog, as the main window does.
    void wire()
    {
        BackupManager *manager = bench->manager.get();
        connect(dialog, &form_restore_system_backup::GetDeviceNum, manager, &BackupManager::OnGetDeviceNum,
                Qt::BlockingQueuedConnection);
        connect(dialog, &form_restore_system_backup::AnalizeBackup, manager, &BackupManager::OnAnalizeBackup);
        // The dialog is the connection's context, so these handlers run in its thread and are
        // disconnected when it is destroyed.
        connect(manager, &BackupManager::BackupManagerError, dialog, [this](int code, QString) {
            errors << code;
            dialog->ResetForm();
        });
        connect(manager, &BackupManager::RestoreSystemBackup, dialog, [this](QList<InfoDeviceBackup> devices) {
            QStringList macs;
            for (const InfoDeviceBackup &device : devices) {
                macs << device.MacAddr;
                ManagerRecorder::release(device);
            }
            restores << macs;
        });
    }
    // The start-up path skips the file dialog, so pressing Restore starts the analysis without any
    // queued answer.
    void startRestoreOf(const QString &file)
    {
        open();
        dialog->SetStartupBackupFilePath(file);
        dialog->on_pbSelectFile_released();
        QTest::mouseClick(restore(), Qt::LeftButton);
    }

private slots:
    void init()
    {
        bench = std::make_unique<BackupDialogBench>();
        owner = std::make_unique<QWidget>();
        owner->show();
        dialog = new ScriptedBackupDialog<form_restore_system_backup>(owner.get());
        errors.clear();
        restores.clear();
        // Seeds the saved folder so the tests neither read nor keep a folder from some earlier
        // run.
        AppSettings().WriteSetting(APP_SETTING__LAST_BACKUP_PATHNAME, bench->path("start"));
    }
    void cleanup()
    {
        owner.reset();
        bench.reset();
    }

    void builtHiddenWithItsFixedFrame()
    {
        verifyFixedFrame(dialog, "form_restore_system_backup", "Quelt Restore Backup", QSize(261, 140));
        QVERIFY(!restore()->isEnabled());
    }

    void startupPathIsTakenOnceWithoutAFileDialog()
    {
        open();
        const QString startup = bench->path("usb/site.sbkq");
        dialog->SetStartupBackupFilePath(startup);
        dialog->on_pbSelectFile_released();
        QCOMPARE(dialog->startDirectories.size(), 0);
        QVERIFY(restore()->isEnabled());
        // Only the file's folder is stored: usb/site.sbkq saves the usb folder.
        QCOMPARE(lastFolder(), bench->path("usb"));
        // With the start-up path used up, this click opens a file dialog, recorded as one start
        // directory.
        QTest::mouseClick(button("pbSelectFile"), Qt::LeftButton);
        QCOMPARE(dialog->startDirectories.size(), 1);
        // The cancelled choice empties the path but keeps the folder.
        QVERIFY(!restore()->isEnabled());
        QCOMPARE(lastFolder(), bench->path("usb"));
    }

    void restoreShowsTheBusyBoxUntilTheEngineEndsIt()
    {
        wire();
        const QList<TestDevice> devices = BackupDialogBench::site();
        const QString file = bench->writeBackup("site.sbkq", devices);
        QSignalSpy analysed(dialog, &form_restore_system_backup::AnalizeBackup);
        startRestoreOf(file);
        QCOMPARE(analysed.count(), 1);
        QCOMPARE(analysed.first().first().toString(), file);
        QMessageBox *box = busyBoxOf(dialog);
        QVERIFY(box && box->isVisible());
        QVERIFY(box->isEnabled());
        // The busy box stays enabled over the disabled dialog while the analysis and restore run.
        QVERIFY(!dialog->isEnabled());
        QVERIFY(dialog->isVisible());
        QCOMPARE(box->text(), QString("Analyzing .sbkq file. Please wait ...      "));

        bench->settle();
        QCOMPARE(restores.size(), 1);
        QStringList macs;
        for (const TestDevice &device : devices)
            macs << device.mac;
        // Both lists are sorted before comparing, so only the set of MACs is checked, not the
        // manager's order.
        std::sort(macs.begin(), macs.end());
        QStringList restored = restores.first();
        std::sort(restored.begin(), restored.end());
        QCOMPARE(restored, macs);
        QVERIFY(errors.isEmpty());
        // The device count the dialog gets back equals the number of devices in the written
        // backup.
        QCOMPARE(dialog->RequestDeviceNum(), devices.size());
        // The busy box stays for the whole restore.
        QVERIFY(busyBoxOf(dialog)->isVisible());

        dialog->OnCloseRestoreBackupEmitted();
        QVERIFY(!busyBoxOf(dialog));
        QVERIFY(!dialog->isVisible());
        QVERIFY(!restore()->isEnabled());
    }

    void damagedFilesResetTheDialog_data()
    {
        // Each row supplies the bytes of a damaged backup and the error codes the manager should
        // report for it.
        DamagedBackup::addRows(TestBackupFile::of(BackupDialogBench::site()));
    }
    void damagedFilesResetTheDialog()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QList<int>, codes);
        wire();
        const QString file = bench->path("damaged.sbkq");
        // An empty byte array writes no file, so that row restores from a path that does not
        // exist.
        if (!bytes.isEmpty())
            QVERIFY(TestBackupFile::write(file, bytes));
        startRestoreOf(file);
        bench->settle();
        // The errors must arrive exactly in the expected order. Each one has reset the dialog, so
        // no restore starts and no busy box remains.
        QCOMPARE(errors, codes);
        QVERIFY(restores.isEmpty());
        QVERIFY(!busyBoxOf(dialog));
        QVERIFY(!dialog->isVisible());
        QVERIFY(!restore()->isEnabled());
        // The next opening is usable again.
        open();
        QVERIFY(dialog->isEnabled());
    }

    void closingResets()
    {
        open();
        // a.sbkq is never written: choosing the path alone enables Restore.
        dialog->answers << bench->path("a.sbkq");
        QTest::mouseClick(button("pbSelectFile"), Qt::LeftButton);
        QVERIFY(restore()->isEnabled());
        dialog->close();
        QVERIFY(!dialog->isVisible());
        // Closing reset the dialog, so reopening it leaves Restore disabled until a file is chosen
        // again.
        open();
        QVERIFY(!restore()->isEnabled());
    }
};

CORDANE_TEST_MAIN(TestFormRestoreSystemBackup)
#include "tst_form_restore_system_backup.moc"
