/*
 * Tests the replace-device dialog end to end against a backup file that a real backup manager
 * reads. Each test gets a fresh bench, owner widget and dialog from init, and the dialog's
 * analysis request is wired to the manager and back. Helpers find the dialog's tables by object
 * name, click cells at their centres, and read MACs from column 3 and ticks from column 0. Most
 * tests open the dialog, queue the site file as the file choice, let the bench settle, and click a
 * saved row before checking layouts, ticks, errors or the emitted signal.
 */
#include <QtTest>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <memory>

#include "backup_dialog_support.h"
#include "form_replace_device.h"
#include "TestRegistry.h"

// The replace dialog over a backup file written by a real backup manager and a registry list as
// the engine's scan gives it: its three layouts, the compatible table and its pre-check, the
// selection errors and the MAC pair it hands over.
class TestFormReplaceDevice : public QObject
{
    Q_OBJECT
    std::unique_ptr<BackupDialogBench> bench;
    // Parent of the dialog, so resetting it in cleanup also deletes the dialog.
    std::unique_ptr<QWidget> owner;
    // Owned by owner through Qt parenting, so it is not deleted here.
    ScriptedBackupDialog<form_replace_device> *dialog = nullptr;
    // Path written by the bench in init; tests compare it with the path the replace signal
    // carries.
    QString siteFile;

    // The backup: a Pado (ID 5), a Bilo with the same ID text, a Mesk and a device of no known model.
    static QList<TestDevice> savedSite()
    {
        return {BackupDialogBench::device("00:1A:FF:00:00:01", 0x10, 5, "192.168.1.10", "Gate", 0xBB),
                BackupDialogBench::device("00:1A:FF:00:00:02", 0x14, 5, "192.168.1.9", "Relay", 0xCC),
                BackupDialogBench::device("00:1A:FF:00:00:03", 0x11, 7, "192.168.1.100", "Flat 7", 0xAA),
                BackupDialogBench::device("00:1A:FF:00:00:04", 0x30, 9, "192.168.1.30", "Odd", 0xAA)};
    }
    static BaseDeviceInfoBackup scanned(const QString &mac, const QString &id, const QString &model, int type)
    {
        BaseDeviceInfoBackup device;
        device.DeviceId = id;
        device.IpAddress = "192.168.1." + id;
        device.MacAddress = mac;
        device.Description = model + " " + id;
        device.ModelName = model;
        device.DeviceType = type;
        return device;
    }
    // The site now: the saved Pado itself, a new Pado, a Bilo and a device of no known model.
    static QList<BaseDeviceInfoBackup> registryList()
    {
        return {scanned("00:1A:FF:00:00:01", "5", "Pado", 0xBB), scanned("00:1A:FF:00:00:11", "50", "Pado", 0xBB),
                scanned("00:1A:FF:00:00:12", "51", "Bilo", 0xCC),
                scanned("00:1A:FF:00:00:13", "52", "NO_MODEL_NAME", 0xAA)};
    }

    // Qt's findChild returns null when no child has that name, so a renamed widget makes the
    // calling test crash rather than fail cleanly.
    QTableWidget *table(const char *name) { return dialog->findChild<QTableWidget *>(QLatin1String(name)); }
    QTableWidget *backupTable() { return table("tableBackup"); }
    QTableWidget *deviceTable() { return table("tableCompatibleDevice"); }
    QPushButton *replaceButton() { return dialog->findChild<QPushButton *>(QStringLiteral("pbRestore")); }
    QLabel *label(const char *name) { return dialog->findChild<QLabel *>(QLatin1String(name)); }
    // Clicks the centre of the cell's visible rectangle on the viewport, as a user would; the item
    // must exist and be scrolled into view.
    void clickCell(QTableWidget *table, int row, int column)
    {
        const QRect cell = table->visualItemRect(table->item(row, column));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    }
    // Column 3 holds the MAC; returns -1 when no row matches, which later breaks item lookups in
    // the caller.
    int rowOfMac(QTableWidget *table, const QString &mac)
    {
        for (int row = 0; row < table->rowCount(); ++row)
            if (table->item(row, 3)->text() == mac)
                return row;
        return -1;
    }
    // Reads ticks from column 0, in row order, so the comparisons below also check the order of
    // rows.
    QStringList checkedMacs(QTableWidget *table)
    {
        QStringList macs;
        for (int row = 0; row < table->rowCount(); ++row)
            if (table->item(row, 0)->checkState() == Qt::Checked)
                macs << table->item(row, 3)->text();
        return macs;
    }
    QStringList listedMacs(QTableWidget *table)
    {
        QStringList macs;
        for (int row = 0; row < table->rowCount(); ++row)
            macs << table->item(row, 3)->text();
        return macs;
    }
    // The queued answer stands in for the file choice; settle lets the manager finish so the
    // backup table is filled before the test goes on.
    void openWithFile()
    {
        openAsMainWindowDoes(dialog);
        dialog->answers << siteFile;
        dialog->on_pbSelectFile_released();
        bench->settle();
    }
    // Column 2 is a plain text cell, so this selects the row without hitting its tick box.
    void chooseSaved(const QString &mac) { clickCell(backupTable(), rowOfMac(backupTable(), mac), 2); }

private slots:
    // Runs before each test, so every test starts from the first layout with no file read.
    void init()
    {
        bench = std::make_unique<BackupDialogBench>();
        owner = std::make_unique<QWidget>();
        owner->show();
        dialog = new ScriptedBackupDialog<form_replace_device>(owner.get());
        BackupManager *manager = bench->manager.get();
        connect(dialog, &form_replace_device::AnalizeAndPrepareDataBackup, manager,
                &BackupManager::OnAnalizeAndPrepareDataBackupForReplaceDevice);
        connect(manager, &BackupManager::AnalizeAndPrepareDataBackupForReplaceDeviceCompleted, dialog,
                &form_replace_device::OnAnalizeAndPrepareDataBackupCompleted);
        // The engine's scan answers with the registry's devices, which the dialog keeps.
        connect(dialog, &form_replace_device::GetDeviceScanned, dialog,
                [this] { dialog->OnGetDeviceScannedCompleted(registryList()); });
        // Written after the wiring, with the four saved devices, so the manager can analyse it
        // when the dialog asks.
        siteFile = bench->writeBackup("site.sbkq", savedSite());
    }
    void cleanup()
    {
        owner.reset();
        bench.reset();
    }

    // Three sizes mark the steps: 320x85 before a file, 570x500 with the backup table, 1141x540
    // once a saved device is chosen.
    void layoutsFollowTheSteps()
    {
        QCOMPARE(dialog->windowTitle(), QString("Quelt Restore Backup"));
        QCOMPARE(dialog->windowModality(), Qt::WindowModal);
        openAsMainWindowDoes(dialog);
        QCOMPARE(dialog->size(), QSize(320, 85));
        QCOMPARE(label("lblTitle_file")->pos(), QPoint(20, 10));
        dialog->answers << siteFile;
        dialog->on_pbSelectFile_released();
        QCOMPARE(dialog->size(), QSize(570, 500));
        QCOMPARE(dialog->findChild<QPushButton *>("pbSelectFile")->pos(), QPoint(150, 40));
        // The busy box shows while the manager analyses the file and hides once the bench settles.
        QVERIFY(busyBoxOf(dialog)->isVisible());
        bench->settle();
        QVERIFY(!busyBoxOf(dialog)->isVisible());
        QCOMPARE(backupTable()->rowCount(), 4);
        QCOMPARE(backupTable()->columnCount(), 5);
        QCOMPARE(backupTable()->horizontalHeaderItem(4)->text(), QString("DESCRIPTION"));
        QCOMPARE(backupTable()->columnWidth(4), 215);
        chooseSaved("00:1A:FF:00:00:03");
        QCOMPARE(dialog->size(), QSize(1141, 540));
        QCOMPARE(label("lblTitle_file")->pos(), QPoint(410, 10));
        // A cancelled choice goes back to the first layout with both tables empty.
        dialog->on_pbSelectFile_released();
        QCOMPARE(dialog->size(), QSize(320, 85));
        QCOMPARE(backupTable()->rowCount(), 0);
        QCOMPARE(deviceTable()->rowCount(), 0);
    }

    // Each row gives the saved MAC to click, the MACs the compatible table should list in order,
    // and those it should pre-tick.
    void compatibleDevicesFollowTheSavedModel_data()
    {
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QStringList>("checked");
        // The saved Pado is on the site too: listed, never pre-checked.
        QTest::newRow("Pado") << "00:1A:FF:00:00:01" << QStringList{"00:1A:FF:00:00:01", "00:1A:FF:00:00:11"}
                              << QStringList{"00:1A:FF:00:00:11"};
        // Same ID text as the Pado: the model comes from the row's own record.
        QTest::newRow("Bilo of the same ID") << "00:1A:FF:00:00:02" << QStringList{"00:1A:FF:00:00:12"}
                                             << QStringList{"00:1A:FF:00:00:12"};
        // The Mesk has no match among the scanned models, and the device with no model name
        // matches nothing either, so both tables stay empty.
        QTest::newRow("no device of the model") << "00:1A:FF:00:00:03" << QStringList() << QStringList();
        QTest::newRow("no model name") << "00:1A:FF:00:00:04" << QStringList() << QStringList();
    }
    void compatibleDevicesFollowTheSavedModel()
    {
        QFETCH(QString, saved);
        QFETCH(QStringList, listed);
        QFETCH(QStringList, checked);
        openWithFile();
        chooseSaved(saved);
        QCOMPARE(checkedMacs(backupTable()), QStringList{saved});
        QCOMPARE(listedMacs(deviceTable()), listed);
        QCOMPARE(checkedMacs(deviceTable()), checked);
        // The replace button is enabled exactly when a device was pre-ticked, e.g. enabled for the
        // Pado and Bilo rows, disabled for the other two.
        QCOMPARE(replaceButton()->isEnabled(), !checked.isEmpty());
    }

    void replaceHandsOverThePair()
    {
        openWithFile();
        chooseSaved("00:1A:FF:00:00:01");
        QSignalSpy spy(dialog, &form_replace_device::RestoreReplaceDeviceBackup);
        QTest::mouseClick(replaceButton(), Qt::LeftButton);
        QCOMPARE(spy.count(), 1);
        // The arguments are the file path, the saved MAC, then the new MAC, in that order.
        QCOMPARE(spy.first(), (QList<QVariant>{siteFile, "00:1A:FF:00:00:01", "00:1A:FF:00:00:11"}));
        // The dialog disables itself once the pair is handed over; resetReturnsToTheFirstLayout
        // shows ResetForm re-enables it.
        QVERIFY(!dialog->isEnabled());
        QVERIFY(label("lblErrScan")->isHidden());
        QVERIFY(label("lblErrBackup")->isHidden());
    }

    // Each step breaks the choice in one table, and the error must appear only under that table's
    // label.
    void choicesAreChecked_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("errorLabel");
        QTest::addColumn<QString>("text");
        QTest::newRow("new device unchecked by its order") << 0 << "lblErrScan" << " - Select any device\n ";
        QTest::newRow("saved device unchecked in column 0") << 1 << "lblErrBackup" << " - Select any device\n ";
        QTest::newRow("saved device unchecked by its order") << 2 << "lblErrBackup" << " - Select any device\n ";
        QTest::newRow("two new devices") << 3 << "lblErrScan" << " - Select only one device\n ";
        QTest::newRow("two saved devices") << 4 << "lblErrBackup" << " - Select only one device\n ";
    }
    void choicesAreChecked()
    {
        QFETCH(int, step);
        QFETCH(QString, errorLabel);
        QFETCH(QString, text);
        openWithFile();
        chooseSaved("00:1A:FF:00:00:01");
        const int savedRow = rowOfMac(backupTable(), "00:1A:FF:00:00:01");
        switch (step) {
        case 0:
            // Reordering the compatible table drops its tick, yet the button stays enabled, so the
            // check happens only when replace is clicked.
            clickIndicator(dialog->findChild<QRadioButton *>("rb_order_by_Ip_replace"));
            QVERIFY(replaceButton()->isEnabled());
            break;
        case 1:
            clickCell(backupTable(), savedRow, 0);
            // Unticking the saved row leaves the compatible table's tick as it was.
            QCOMPARE(checkedMacs(deviceTable()), QStringList{"00:1A:FF:00:00:11"});
            break;
        case 2:
            clickIndicator(dialog->findChild<QRadioButton *>("rb_order_by_Id"));
            break;
        case 3: // as the keyboard can tick a box
            // Ticking the site's own Pado as well leaves two new devices ticked.
            deviceTable()->item(rowOfMac(deviceTable(), "00:1A:FF:00:00:01"), 0)->setCheckState(Qt::Checked);
            break;
        case 4:
            // Ticking the Mesk as well leaves two saved devices ticked.
            backupTable()->item(rowOfMac(backupTable(), "00:1A:FF:00:00:03"), 0)->setCheckState(Qt::Checked);
            break;
        }
        QSignalSpy spy(dialog, &form_replace_device::RestoreReplaceDeviceBackup);
        QTest::mouseClick(replaceButton(), Qt::LeftButton);
        // A failed check emits nothing and keeps the dialog enabled, so the user can correct the
        // choice.
        QCOMPARE(spy.count(), 0);
        QVERIFY(!label(qPrintable(errorLabel))->isHidden());
        QCOMPARE(label(qPrintable(errorLabel))->text(), text);
        const char *other = errorLabel == "lblErrScan" ? "lblErrBackup" : "lblErrScan";
        QVERIFY(label(other)->isHidden());
        QVERIFY(dialog->isEnabled());
    }

    // Ordering by model adds group rows, and row 0 is one; clicking it must not open the third
    // layout.
    void groupRowsAndRepeatedClicksChangeNothing()
    {
        openWithFile();
        clickIndicator(dialog->findChild<QRadioButton *>("rb_order_by_Model"));
        clickCell(backupTable(), 0, 2);
        QCOMPARE(dialog->size(), QSize(570, 500));
        chooseSaved("00:1A:FF:00:00:01");
        // A second click keeps the right table and its tick, even after the installer changed it.
        clickCell(deviceTable(), rowOfMac(deviceTable(), "00:1A:FF:00:00:01"), 1);
        // Choosing the same saved row again must not rebuild the table, or the tick would return
        // to ...:11.
        chooseSaved("00:1A:FF:00:00:01");
        QCOMPARE(checkedMacs(deviceTable()), QStringList{"00:1A:FF:00:00:01"});
    }

    void resetReturnsToTheFirstLayout()
    {
        openWithFile();
        chooseSaved("00:1A:FF:00:00:01");
        // Replace is clicked first so the dialog is disabled before the reset.
        QTest::mouseClick(replaceButton(), Qt::LeftButton);
        dialog->ResetForm();
        QVERIFY(!dialog->isVisible());
        QVERIFY(dialog->isEnabled());
        QCOMPARE(dialog->size(), QSize(320, 85));
        // The reset clears the backup table down to no columns, not only no rows.
        QCOMPARE(backupTable()->columnCount(), 0);
        QVERIFY(!replaceButton()->isEnabled());
        // The start-up path is taken without a file dialog, once.
        openAsMainWindowDoes(dialog);
        // With a start-up path set, selecting a file uses it instead of a queued answer.
        dialog->SetStartupBackupFilePath(siteFile);
        dialog->on_pbSelectFile_released();
        bench->settle();
        // The count is still the one from openWithFile, so no second file choice was asked for.
        QCOMPARE(dialog->startDirectories.size(), 1);
        QCOMPARE(backupTable()->rowCount(), 4);
    }
};

CORDANE_TEST_MAIN(TestFormReplaceDevice)
#include "tst_form_replace_device.moc"
