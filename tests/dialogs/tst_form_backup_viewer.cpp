/*
 * Tests the backup viewer over files written by the bench's real backup manager. init builds a
 * shown owner and the viewer under it, wires the viewer's analyse request and the manager's
 * completion and error signals, and writes the five-device site file. show opens the viewer, sets
 * the start-up path, calls the select slot and settles the bench, so no file dialog is needed for
 * that file. rows and headers read the table back as plain words.
 */
#include <QtTest>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <memory>

#include "backup_dialog_support.h"
#include "form_backup_viewer.h"
#include "TestRegistry.h"

// The backup viewer over files written by a real backup manager: the columns, colours and
// orders of the list, its read-only cells, the start-up path, and damaged files.
class TestFormBackupViewer : public QObject
{
    Q_OBJECT
    std::unique_ptr<BackupDialogBench> bench;
    std::unique_ptr<QWidget> owner;
    ScriptedBackupDialog<form_backup_viewer> *viewer = nullptr;
    // Codes from the manager's error signal in arrival order; cleared in init.
    QList<int> errors;
    QString siteFile;

    QTableWidget *table() { return viewer->findChild<QTableWidget *>(QStringLiteral("table")); }
    QRadioButton *orderButton(const char *name) { return viewer->findChild<QRadioButton *>(QLatin1String(name)); }
    QPushButton *button(const char *name) { return viewer->findChild<QPushButton *>(QLatin1String(name)); }
    void open() { openAsMainWindowDoes(viewer); }
    void wire()
    {
        BackupManager *manager = bench->manager.get();
        connect(viewer, &form_backup_viewer::AnalizeAndPrepareDataBackup, manager,
                &BackupManager::OnAnalizeAndPrepareDataBackupForViewer);
        connect(manager, &BackupManager::AnalizeAndPrepareDataBackupForViewerCompleted, viewer,
                &form_backup_viewer::OnAnalizeAndPrepareDataBackupCompleted);
        // Each error also resets the viewer, so a damaged file leaves it hidden and empty.
        connect(manager, &BackupManager::BackupManagerError, viewer, [this](int code, QString) {
            errors << code;
            viewer->ResetForm();
        });
    }
    void show(const QString &file)
    {
        open();
        // With a start-up path set, the select slot reads that file without asking through the
        // file dialog, as the first listing test checks.
        viewer->SetStartupBackupFilePath(file);
        viewer->on_pbSelectFile_released();
        bench->settle();
    }
    // One word per row: the description of a device row, "[label]" for a group row.
    QStringList rows()
    {
        QStringList words;
        for (int row = 0; row < table()->rowCount(); ++row) {
            // Group rows are told apart by a '#' in the first column. Their label is in column 2,
            // while a device's description is in column 3.
            const bool group = table()->item(row, 0)->text().contains('#');
            words << (group ? "[" + table()->item(row, 2)->text() + "]" : table()->item(row, 3)->text());
        }
        return words;
    }
    QStringList headers()
    {
        QStringList texts;
        for (int column = 0; column < table()->columnCount(); ++column)
            texts << table()->horizontalHeaderItem(column)->text();
        return texts;
    }

private slots:
    void init()
    {
        bench = std::make_unique<BackupDialogBench>();
        owner = std::make_unique<QWidget>();
        // The owner is shown, so the viewer's visibility depends only on its own showing and
        // hiding.
        owner->show();
        viewer = new ScriptedBackupDialog<form_backup_viewer>(owner.get());
        errors.clear();
        wire();
        siteFile = bench->writeBackup("site.sbkq", BackupDialogBench::site());
    }
    void cleanup()
    {
        owner.reset();
        bench.reset();
    }

    void builtHiddenWithItsFixedFrame()
    {
        verifyFixedFrame(viewer, "form_backup_viewer", "Quelt Backup Viewer", QSize(600, 535));
        // No columns exist until a file is listed.
        QCOMPARE(table()->columnCount(), 0);
        for (const char *name : {"rb_order_by_Id", "rb_order_by_Ip", "rb_order_by_Model"})
            QVERIFY(orderButton(name)->autoExclusive());
        QVERIFY(QMetaType::type("BaseDeviceInfoBackup") != QMetaType::UnknownType);
    }

    void listsTheFileInTheManagersOrder()
    {
        show(siteFile);
        QCOMPARE(viewer->startDirectories.size(), 0);
        QVERIFY(errors.isEmpty());
        QCOMPARE(headers(), (QStringList{"ID", "IP", "MAC", "DESCRIPTION", "FW VERS"}));
        QList<int> widths;
        for (int column = 0; column < 5; ++column)
            widths << table()->columnWidth(column);
        // The five columns have fixed widths: ID 55, IP 90, MAC 100, description 190, firmware 70.
        QCOMPARE(widths, (QList<int>{55, 90, 100, 190, 70}));
        // The manager's own order, sorted neither by ID, nor by IP, nor by model: IDs 65535, 15,
        // 30, 120, 7.
        QCOMPARE(rows(), (QStringList{"Bus", "Relay", "Porter", "Gate", "Flat 7"}));
        struct Expected
        {
            const char *id, *ip, *mac, *firmware;
            QColor colour;
        };
        // Each row's values, and the single background colour that all five of its cells share.
        const Expected expected[] = {
            {"65535", "10.0.0.4", "00:1A:FF:00:00:05", "3.5.1", QColor(231, 186, 228)},
            {"15", "192.168.1.9", "00:1A:FF:00:00:02", "3.5.1", QColor(153, 230, 255)},
            {"30", "10.0.0.5", "00:1A:FF:00:00:04", "3.0.1", QColor(99, 160, 5)},
            {"120", "192.168.1.10", "00:1A:FF:00:00:01", "3.0.1", QColor(253, 166, 102)},
            {"7", "192.168.1.100", "00:1A:FF:00:00:03", "3.7.1", QColor(255, 255, 138)}};
        for (int row = 0; row < 5; ++row) {
            QCOMPARE(table()->item(row, 0)->text(), QString(expected[row].id));
            QCOMPARE(table()->item(row, 1)->text(), QString(expected[row].ip));
            QCOMPARE(table()->item(row, 2)->text(), QString(expected[row].mac));
            QCOMPARE(table()->item(row, 4)->text(), QString(expected[row].firmware));
            for (int column = 0; column < 5; ++column)
                QCOMPARE(table()->item(row, column)->background().color(), expected[row].colour);
        }
        // The busy box is hidden once the list is there.
        QVERIFY(busyBoxOf(viewer) && !busyBoxOf(viewer)->isVisible());
        // Listing a file sets the remembered folder to the bench folder that holds it.
        QCOMPARE(AppSettings().ReadSetting(APP_SETTING__LAST_BACKUP_PATHNAME), bench->folder.path());
        // The next press asks through the file dialog.
        QTest::mouseClick(button("pbSelectFile"), Qt::LeftButton);
        QCOMPARE(viewer->startDirectories.size(), 1);
    }

    void cellsAreReadOnlyAndOnlyOneRowIsSelected()
    {
        show(siteFile);
        QTableWidget *list = table();
        QCOMPARE(list->selectionBehavior(), QAbstractItemView::SelectRows);
        QCOMPARE(list->selectionMode(), QAbstractItemView::SingleSelection);
        // Double-click and F2 both try to start an editor; no line edit may appear and the text
        // must stay.
        const QRect cell = list->visualItemRect(list->item(1, 3));
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        QTest::keyClick(list->viewport(), Qt::Key_F2);
        QVERIFY(!list->findChild<QLineEdit *>());
        QCOMPARE(list->item(1, 3)->text(), QString("Relay"));
        // Clicking another row leaves exactly one selected row.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualItemRect(list->item(3, 0)).center());
        QCOMPARE(list->selectionModel()->selectedRows().size(), 1);
        for (int row = 0; row < list->rowCount(); ++row)
            for (int column = 0; column < 5; ++column) {
                QVERIFY(!(list->item(row, column)->flags() & Qt::ItemIsEditable));
                // No cell carries a check state, so none shows a check box.
                QVERIFY(!list->item(row, column)->data(Qt::CheckStateRole).isValid());
            }
    }

    void orderButtonsReorderTheList_data()
    {
        QTest::addColumn<QStringList>("buttons"); // released in turn
        QTest::addColumn<QStringList>("expected");
        // By model, devices fall under label rows; "Bus", the IP interface, goes in the last
        // group.
        const QStringList byModel{"[Door Panel]", "Gate", "[Indoor Stations]", "Porter", "Flat 7",
                                  "[I/O Devices]", "Relay", "[Other Devices]", "Bus"};
        const QStringList byId{"Flat 7", "Relay", "Porter", "Gate", "Bus"};
        // By ID, the unset ID 65535 of "Bus" sorts last.
        QTest::newRow("ID, unset ID last") << QStringList{"rb_order_by_Id"} << byId;
        QTest::newRow("IP") << QStringList{"rb_order_by_Ip"}
                            << QStringList{"Bus", "Porter", "Relay", "Gate", "Flat 7"};
        QTest::newRow("model, IP interface in a last group") << QStringList{"rb_order_by_Model"} << byModel;
        // Releasing model twice gives the same grouped list, not one with doubled group rows.
        QTest::newRow("model again") << QStringList{"rb_order_by_Model", "rb_order_by_Model"} << byModel;
        QTest::newRow("model then ID") << QStringList{"rb_order_by_Model", "rb_order_by_Id"} << byId;
    }
    void orderButtonsReorderTheList()
    {
        QFETCH(QStringList, buttons);
        QFETCH(QStringList, expected);
        show(siteFile);
        for (const QString &name : buttons)
            clickIndicator(orderButton(name.toLatin1()));
        QCOMPARE(rows(), expected);
        QCOMPARE(table()->columnCount(), 5);
        for (const char *name : {"rb_order_by_Id", "rb_order_by_Ip", "rb_order_by_Model"})
            QCOMPARE(orderButton(name)->isChecked(), buttons.last() == QLatin1String(name));
        for (int row = 0; row < table()->rowCount(); ++row) {
            if (!table()->item(row, 0)->text().contains('#'))
                continue;
            // Group rows show "#####" in the ID column and a grey background in column 4.
            QCOMPARE(table()->item(row, 0)->text(), QString("#####"));
            QCOMPARE(table()->item(row, 4)->background().color(), QColor(220, 220, 220));
        }
    }

    void anotherChoiceEmptiesTheListFirst()
    {
        show(siteFile);
        QSignalSpy analysed(viewer, &form_backup_viewer::AnalizeAndPrepareDataBackup);
        // With no answer queued, the press empties the table, sends no analyse request and leaves
        // the viewer shown.
        QTest::mouseClick(button("pbSelectFile"), Qt::LeftButton);
        QCOMPARE(table()->columnCount(), 0);
        QCOMPARE(table()->rowCount(), 0);
        QCOMPARE(analysed.count(), 0);
        QVERIFY(viewer->isVisible());
    }

    void exitResetsButKeepsTheOrderButton()
    {
        show(siteFile);
        clickIndicator(orderButton("rb_order_by_Ip"));
        // Exit hides the viewer and drops its columns and busy box, but the IP order button stays
        // checked.
        QTest::mouseClick(button("pbExite"), Qt::LeftButton);
        QVERIFY(!viewer->isVisible());
        QVERIFY(!busyBoxOf(viewer));
        QCOMPARE(table()->columnCount(), 0);
        QVERIFY(orderButton("rb_order_by_Ip")->isChecked());
        show(siteFile);
        // Even so, the next listing comes back in the manager's order, not by IP.
        QCOMPARE(rows(), (QStringList{"Bus", "Relay", "Porter", "Gate", "Flat 7"}));
    }

    void fileWithoutDevicesGivesHeadersOnly()
    {
        const QString empty = bench->path("empty.sbkq");
        // A valid backup file that holds no devices.
        QVERIFY(TestBackupFile::write(empty, TestBackupFile::of({})));
        show(empty);
        QVERIFY(errors.isEmpty());
        QCOMPARE(table()->columnCount(), 5);
        QCOMPARE(table()->rowCount(), 0);
        // Ordering by model adds no group rows when there are no devices.
        clickIndicator(orderButton("rb_order_by_Model"));
        QCOMPARE(table()->rowCount(), 0);
    }

    void damagedFilesResetTheViewer_data()
    {
        // Rows built from the site file, each with damaged bytes and the error codes expected.
        DamagedBackup::addRows(TestBackupFile::of(BackupDialogBench::site()));
    }
    void damagedFilesResetTheViewer()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QList<int>, codes);
        const QString file = bench->path("damaged.sbkq");
        // Empty bytes leave the file absent, so that row reads a path with no file.
        if (!bytes.isEmpty())
            QVERIFY(TestBackupFile::write(file, bytes));
        show(file);
        // The error codes must match in count and order; each one also reset the viewer through
        // wire's handler.
        QCOMPARE(errors, codes);
        QVERIFY(!busyBoxOf(viewer));
        QVERIFY(!viewer->isVisible());
        QCOMPARE(table()->columnCount(), 0);
        QCOMPARE(table()->rowCount(), 0);
    }
};

CORDANE_TEST_MAIN(TestFormBackupViewer)
#include "tst_form_backup_viewer.moc"
