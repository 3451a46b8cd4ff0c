/*
 * Drives the restore-of-chosen-devices dialog against a real BackupManager from the bench: each
 * test queues file paths in the scripted dialog's answers, triggers a file choice, then calls
 * bench->settle() so the manager's analysis comes back to fill the table. init wires the dialog's
 * analysis, restore and device-count signals to the manager, and records every RestoreSystemBackup
 * the manager emits as a list of MACs in chosen. startDirectories tells whether the dialog asked
 * for a file itself, and busyBoxOf exposes the please-wait box the dialog shows while work is
 * pending. The dialog is a child of owner, so destroying owner in cleanup destroys it.
 */
#include <QtTest>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <memory>

#include "backup_dialog_support.h"
#include "form_restore_one_or_more_devices.h"
#include "TestRegistry.h"

// The restore of chosen devices over files written by a real backup manager: ticks by cell, the
// timed enabling of Restore, orders dropping the ticks, the MACs handed over in display order, the
// busy boxes and the start-up path.
class TestFormRestoreOneOrMoreDevices : public QObject
{
    Q_OBJECT
    std::unique_ptr<BackupDialogBench> bench;
    // Shown parent window for the dialog; deleting it also deletes the dialog.
    std::unique_ptr<QWidget> owner;
    // Not owned here: its parent owner deletes it in cleanup.
    ScriptedBackupDialog<form_restore_one_or_more_devices> *dialog = nullptr;
    QString siteFile;
    // One entry per RestoreSystemBackup the manager emitted, holding that emission's MACs.
    QList<QList<QString>> chosen;

    QTableWidget *table() { return dialog->findChild<QTableWidget *>(QStringLiteral("table")); }
    QPushButton *restoreButton() { return dialog->findChild<QPushButton *>(QStringLiteral("pbRestore")); }
    QRadioButton *orderButton(const char *name) { return dialog->findChild<QRadioButton *>(QLatin1String(name)); }
    // Clicks the centre of the cell on the viewport, as a user would, so the dialog's own click
    // handling decides whether the row is ticked.
    void clickCell(int row, int column)
    {
        const QRect cell = table()->visualItemRect(table()->item(row, column));
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, cell.center());
    }
    bool ticked(int row) { return table()->item(row, 0)->checkState() == Qt::Checked; }
    // Finds a row by its description, which the table holds in column 4; returns -1 if there is
    // none.
    int rowOf(const QString &description)
    {
        for (int row = 0; row < table()->rowCount(); ++row)
            if (table()->item(row, 4)->text() == description)
                return row;
        return -1;
    }
    // The answer is queued before the click so the scripted file choice returns it. settle then
    // lets the manager's analysis reach the table.
    void openWithFile(const QString &file)
    {
        openAsMainWindowDoes(dialog);
        dialog->answers << file;
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("pbSelectFile")), Qt::LeftButton);
        bench->settle();
    }

private slots:
    void init()
    {
        bench = std::make_unique<BackupDialogBench>();
        owner = std::make_unique<QWidget>();
        owner->show();
        dialog = new ScriptedBackupDialog<form_restore_one_or_more_devices>(owner.get());
        BackupManager *manager = bench->manager.get();
        // The analysis request goes to the manager, and its completion comes back to the dialog's
        // slot that fills the table.
        connect(dialog, &form_restore_one_or_more_devices::AnalizeAndPrepareDataBackup, manager,
                &BackupManager::OnAnalizeAndPrepareDataBackup);
        connect(manager, &BackupManager::AnalizeAndPrepareDataBackupCompleted, dialog,
                &form_restore_one_or_more_devices::OnAnalizeAndPrepareDataBackupCompleted);
        connect(dialog, &form_restore_one_or_more_devices::RestoreSpecificDeviceBackup, manager,
                &BackupManager::OnRestoreSpecificDeviceBackup);
        // A blocking connection makes the emitting dialog wait until the manager's slot has
        // returned in the manager's thread.
        connect(dialog, &form_restore_one_or_more_devices::GetDeviceNum, manager, &BackupManager::OnGetDeviceNum,
                Qt::BlockingQueuedConnection);
        chosen.clear();
        connect(manager, &BackupManager::RestoreSystemBackup, this, [this](QList<InfoDeviceBackup> devices) {
            QList<QString> macs;
            for (const InfoDeviceBackup &device : devices)
                macs << device.MacAddr;
            chosen << macs;
        });
        // Every test reads this backup of the bench's site devices unless it writes its own.
        siteFile = bench->writeBackup("site.sbkq", BackupDialogBench::site());
    }
    void cleanup()
    {
        // The dialog is destroyed with owner before the bench's manager it is wired to goes away.
        owner.reset();
        bench.reset();
    }

    void frameIsFixedAndIdle()
    {
        verifyFixedFrame(dialog, "form_restore_one_or_more_devices", "Quelt Restore Backup", QSize(593, 523));
        QVERIFY(!restoreButton()->isEnabled());
    }

    void cellsTickTheirRow()
    {
        openWithFile(siteFile);
        QCOMPARE(table()->rowCount(), 5);
        QVERIFY(!busyBoxOf(dialog)->isVisible());
        // A click on any cell of a row toggles that row: column 1 ticks row 1, and column 4 of the
        // same row unticks it.
        clickCell(1, 1);
        QVERIFY(ticked(1));
        clickCell(1, 4);
        QVERIFY(!ticked(1));
        // A group row is not ticked by a click.
        clickIndicator(orderButton("rb_order_by_Model"));
        // Ordering by model inserts group rows marked "#". Clicking one leaves it with no
        // check-state data at all, not even Unchecked.
        QCOMPARE(table()->item(0, 0)->text(), QString("#"));
        clickCell(0, 3);
        QCOMPARE(table()->item(0, 0)->data(Qt::CheckStateRole), QVariant());
    }

    void restoreFollowsTheTicks_data()
    {
        QTest::addColumn<QString>("order");
        QTest::newRow("by ID") << "rb_order_by_Id";
        QTest::newRow("by IP") << "rb_order_by_Ip";
        QTest::newRow("by model") << "rb_order_by_Model";
    }
    void restoreFollowsTheTicks()
    {
        QFETCH(QString, order);
        openWithFile(siteFile);
        clickCell(rowOf("Relay"), 2);
        // The button's enabling follows the ticks on a delay, so the check polls for up to 30
        // seconds.
        QTRY_VERIFY_WITH_TIMEOUT(restoreButton()->isEnabled(), 30000);
        // Switching the order drops every tick, and the button turns disabled again after the same
        // delay.
        clickIndicator(orderButton(qPrintable(order)));
        QVERIFY(orderButton(qPrintable(order))->isChecked());
        for (int row = 0; row < table()->rowCount(); ++row)
            QVERIFY(!ticked(row));
        QTRY_VERIFY_WITH_TIMEOUT(!restoreButton()->isEnabled(), 30000);
    }

    void chosenMacsGoInDisplayOrder()
    {
        openWithFile(siteFile);
        clickIndicator(orderButton("rb_order_by_Ip"));
        // 10.0.0.4 Bus, 10.0.0.5 Porter, 192.168.1.9 Relay, 192.168.1.10 Gate, 192.168.1.100 Flat 7.
        clickCell(rowOf("Flat 7"), 1);
        clickCell(rowOf("Relay"), 1);
        QTRY_VERIFY_WITH_TIMEOUT(restoreButton()->isEnabled(), 30000);
        QSignalSpy spy(dialog, &form_restore_one_or_more_devices::RestoreSpecificDeviceBackup);

        QTest::mouseClick(restoreButton(), Qt::LeftButton);

        QCOMPARE(spy.count(), 1);
        // Argument 0 is the backup file and argument 1 the ticked MACs.
        QCOMPARE(spy.first().at(0).toString(), siteFile);
        QCOMPARE(spy.first().at(1).value<QList<QString>>(), (QList<QString>{"00:1A:FF:00:00:02", "00:1A:FF:00:00:03"}));
        // While the restore runs, the dialog is disabled, but its busy box stays enabled and has
        // no buttons, so it cannot be dismissed.
        QVERIFY(!dialog->isEnabled());
        QMessageBox *box = busyBoxOf(dialog);
        QVERIFY(box && box->isVisible() && box->isEnabled());
        QCOMPARE(box->text(), QString("Please wait ...      "));
        QVERIFY(box->buttons().isEmpty());
        // Once settled, the manager has passed the same two MACs, in the same order, to
        // RestoreSystemBackup.
        bench->settle();
        QCOMPARE(chosen, (QList<QList<QString>>{{"00:1A:FF:00:00:02", "00:1A:FF:00:00:03"}}));

        // The closing slot hides the dialog, deletes its busy box and clears the table down to
        // zero columns.
        dialog->OnCloseRestoreBackupEmitted();
        QVERIFY(!dialog->isVisible());
        QCOMPARE(busyBoxOf(dialog), nullptr);
        QCOMPARE(table()->columnCount(), 0);
    }

    void startupPathIsTakenOnce()
    {
        openAsMainWindowDoes(dialog);
        // The start-up path is used in place of a file dialog, so no start directory is recorded,
        // and analysis starts with its busy box shown.
        dialog->SetStartupBackupFilePath(siteFile);
        dialog->on_pbSelectFile_released();
        QCOMPARE(dialog->startDirectories.size(), 0);
        QMessageBox *box = busyBoxOf(dialog);
        QVERIFY(box && box->isVisible());
        QCOMPARE(box->text(), QString("Analyzing .sbkq file. Please wait ...      "));
        bench->settle();
        QCOMPARE(table()->rowCount(), 5);
        // The next choice asks again; a cancelled one leaves the table empty.
        dialog->on_pbSelectFile_released();
        QCOMPARE(dialog->startDirectories.size(), 1);
        QCOMPARE(table()->rowCount(), 0);
        QVERIFY(!restoreButton()->isEnabled());
    }

    void newFileEmptiesTheTickedTable()
    {
        openWithFile(siteFile);
        clickCell(0, 1);
        QTRY_VERIFY_WITH_TIMEOUT(restoreButton()->isEnabled(), 30000);
        // Choosing a file, even the same one, empties the ticked table at once, before any new
        // analysis arrives.
        dialog->answers << siteFile;
        dialog->on_pbSelectFile_released();
        QCOMPARE(table()->columnCount(), 0);
        QVERIFY(!restoreButton()->isEnabled());
    }

    void resetDuringAnalysisDropsTheBox()
    {
        openAsMainWindowDoes(dialog);
        dialog->answers << siteFile;
        dialog->on_pbSelectFile_released();
        // Resetting while the analysis runs deletes the busy box at once, but the manager's late
        // answer still fills the now-hidden table.
        dialog->ResetForm();
        QCOMPARE(busyBoxOf(dialog), nullptr);
        bench->settle();
        // The late list fills the hidden table.
        QVERIFY(!dialog->isVisible());
        QCOMPARE(table()->rowCount(), 5);
    }
};

CORDANE_TEST_MAIN(TestFormRestoreOneOrMoreDevices)
#include "tst_form_restore_one_or_more_devices.moc"
