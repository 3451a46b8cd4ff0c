/*
 * Tests BackupDeviceTable, which fills a QTableWidget from BaseDeviceInfoBackup records, and
 * BackupAnalyzingBox, which shows a modal busy message box. Each table test calls make to build a
 * fresh widget and table for one column layout. It then drives Fill, Reorder, AddModelGroupRow,
 * Empty or ListedRecords and reads the widget back through rows, headers and widths. Those helpers
 * find the data columns by adding an offset of one when the check-box column exists, so the same
 * expectations serve both layouts. site supplies six records with duplicate, unset, non-numeric
 * and empty IDs and addresses so that the orders meet every edge case.
 */
#include <QtTest>
#include <QGridLayout>
#include <QMessageBox>
#include <QProgressBar>
#include <QRadioButton>
#include <QTableWidget>
#include <memory>

#include "BackupAnalyzingBox.h"
#include "BackupDeviceTable.h"
#include "TestRegistry.h"

// The table of backup devices in both layouts (with a check-box column, and the viewer's five
// columns), its three orders and the busy box.
namespace {
// MAC and firmware derive from the ID: 120 gives MAC ending "20" (120 % 100) and firmware "2.1.0"
// (120 % 10), and 7 gives "07" and "2.1.7". A non-numeric ID such as "x" converts to 0, giving
// "00" and "2.1.0"; 65535 gives "35" and "2.1.5".
BaseDeviceInfoBackup record(const QString &id, const QString &ip, const QString &model, int type,
                            const QString &description)
{
    BaseDeviceInfoBackup device;
    device.DeviceId = id;
    device.IpAddress = ip;
    device.MacAddress = QStringLiteral("02:00:00:00:00:") + QString::number(id.toInt() % 100).rightJustified(2, '0');
    device.Description = description;
    device.ModelName = model;
    device.FirmwareVersion = QStringLiteral("2.1.") + QString::number(id.toInt() % 10);
    device.DeviceType = type;
    return device;
}
} // namespace

using Records = QList<BaseDeviceInfoBackup>;
Q_DECLARE_METATYPE(Records)
Q_DECLARE_METATYPE(BackupDeviceTable::Columns)
Q_DECLARE_METATYPE(BackupDeviceTable::Order)

class TestBackupDeviceTable : public QObject
{
    Q_OBJECT
    std::unique_ptr<QTableWidget> widget;
    // Replaced by make in each test; declared after widget, so on destruction the table goes first
    // while its widget still exists.
    std::unique_ptr<BackupDeviceTable> table;

    void make(BackupDeviceTable::Columns columns)
    {
        widget = std::make_unique<QTableWidget>();
        table = std::make_unique<BackupDeviceTable>(widget.get(), columns);
    }
    // Offset of the ID column: 1 in the six-column check-box layout, 0 in the five-column viewer.
    int first() const { return widget->columnCount() == 6 ? 1 : 0; }
    // One word per row: the description of a device row, "[label]" for a group row.
    QStringList rows() const
    {
        QStringList words;
        // Group rows put their label in the MAC column (first() + 2); device rows are read from
        // the description column (first() + 3).
        for (int row = 0; row < widget->rowCount(); ++row)
            words << (table->IsGroupRow(row) ? "[" + widget->item(row, first() + 2)->text() + "]"
                                             : widget->item(row, first() + 3)->text());
        return words;
    }
    QStringList headers() const
    {
        QStringList texts;
        for (int column = 0; column < widget->columnCount(); ++column)
            texts << widget->horizontalHeaderItem(column)->text();
        return texts;
    }
    QList<int> widths() const
    {
        QList<int> list;
        for (int column = 0; column < widget->columnCount(); ++column)
            list << widget->columnWidth(column);
        return list;
    }
    // Six records in a fixed list order, with IDs 120, 15, 15, 65535, 7 and x and one empty IP;
    // the expected orders below depend on exactly this list.
    static Records site()
    {
        return {record("120", "192.168.1.10", "Pado", 0xBB, "Gate"), record("15", "192.168.1.9", "Bilo", 0xCC, "Relay"),
                record("15", "10.0.0.200", "Mesk", 0xAA, "Flat A"), record("65535", "", "Tarm", 0xEE, "Bus"),
                record("7", "10.0.0.3", "Corv", 0xDD, "Porter"), record("x", "192.168.1.100", "Pava", 0x11, "Side")};
    }

private slots:
    void firstFillListsEveryRecordInTheOrderGiven_data()
    {
        QTest::addColumn<BackupDeviceTable::Columns>("columns");
        QTest::addColumn<QStringList>("expectedHeaders");
        QTest::addColumn<QList<int>>("expectedWidths");
        // Widths in pixels, in header order; the viewer layout only drops the leading 20-pixel
        // check-box column.
        QTest::newRow("with check boxes") << BackupDeviceTable::Columns::WithCheckBox
                                          << QStringList{"", "ID", "IP", "MAC", "DESCRIPTION", "FW VERS"}
                                          << QList<int>{20, 55, 90, 100, 190, 70};
        QTest::newRow("viewer") << BackupDeviceTable::Columns::WithoutCheckBox
                                << QStringList{"ID", "IP", "MAC", "DESCRIPTION", "FW VERS"}
                                << QList<int>{55, 90, 100, 190, 70};
    }
    void firstFillListsEveryRecordInTheOrderGiven()
    {
        QFETCH(BackupDeviceTable::Columns, columns);
        QFETCH(QStringList, expectedHeaders);
        QFETCH(QList<int>, expectedWidths);
        make(columns);
        // Columns exist only after Fill.
        QCOMPARE(widget->columnCount(), 0);
        const Records records = site();
        table->Fill(records);
        QCOMPARE(headers(), expectedHeaders);
        QCOMPARE(widths(), expectedWidths);
        QCOMPARE(rows(), (QStringList{"Gate", "Relay", "Flat A", "Bus", "Porter", "Side"}));
        QCOMPARE(widget->selectionBehavior(), QAbstractItemView::SelectRows);
        QCOMPARE(widget->selectionMode(), QAbstractItemView::SingleSelection);
        const int f = first();
        for (int row = 0; row < records.size(); ++row) {
            const BaseDeviceInfoBackup &expected = records[row];
            QCOMPARE(widget->item(row, f)->text(), expected.DeviceId);
            QCOMPARE(widget->item(row, f + 1)->text(), expected.IpAddress);
            QCOMPARE(widget->item(row, f + 2)->text(), expected.MacAddress);
            QCOMPARE(widget->item(row, f + 4)->text(), expected.FirmwareVersion);
            // The whole record is stored as user data on the MAC cell, so fields without a column,
            // such as model and type, can be recovered.
            const auto held = widget->item(row, f + 2)->data(Qt::UserRole).value<BaseDeviceInfoBackup>();
            QCOMPARE(held.ModelName, expected.ModelName);
            QCOMPARE(held.DeviceType, expected.DeviceType);
            for (int column = 0; column < widget->columnCount(); ++column) {
                QTableWidgetItem *item = widget->item(row, column);
                QVERIFY(!(item->flags() & Qt::ItemIsEditable));
                QVERIFY(item->flags() & Qt::ItemIsSelectable);
                // The check-box cell is left out of the alignment check.
                if (column >= f)
                    QCOMPARE(item->textAlignment(), int(Qt::AlignCenter));
            }
            // In the check-box layout, column 0 has no text and starts unchecked; in the viewer,
            // the first column carries no check state at all.
            if (f == 1) {
                QVERIFY(widget->item(row, 0)->text().isEmpty());
                QCOMPARE(widget->item(row, 0)->checkState(), Qt::Unchecked);
            } else {
                QVERIFY(!widget->item(row, 0)->data(Qt::CheckStateRole).isValid());
            }
        }
    }

    void rowColourFollowsTheModelWord_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QColor>("colour");
        // Colour follows the exact model word: four models share the door colour and four the
        // video colour, while Corv, Bilo and Tarm each have their own. An unknown word or a
        // different letter case gets no background role.
        const QColor door(253, 166, 102), video(255, 255, 138);
        for (const char *model : {"Pado", "Pava", "Pafe", "PemoV"})
            QTest::newRow(model) << model << door;
        for (const char *model : {"Mesk", "Mavo", "Moru", "Kenu"})
            QTest::newRow(model) << model << video;
        QTest::newRow("Corv") << "Corv" << QColor(99, 160, 5);
        QTest::newRow("Bilo") << "Bilo" << QColor(153, 230, 255);
        QTest::newRow("Tarm") << "Tarm" << QColor(231, 186, 228);
        QTest::newRow("no model") << "NO_MODEL_NAME" << QColor();
        QTest::newRow("case matters") << "pado" << QColor();
    }
    void rowColourFollowsTheModelWord()
    {
        QFETCH(QString, model);
        QFETCH(QColor, colour);
        make(BackupDeviceTable::Columns::WithCheckBox);
        table->Fill({record("3", "10.0.0.3", model, 0xBB, "One")});
        // All six cells of the row carry the same background.
        for (int column = 0; column < 6; ++column) {
            const QVariant background = widget->item(0, column)->data(Qt::BackgroundRole);
            if (colour.isValid())
                QCOMPARE(background.value<QBrush>().color(), colour);
            else
                QVERIFY(!background.isValid());
        }
    }

    void ordersRebuildTheRows_data()
    {
        QTest::addColumn<BackupDeviceTable::Columns>("columns");
        QTest::addColumn<Records>("records");
        QTest::addColumn<BackupDeviceTable::Order>("order");
        QTest::addColumn<QStringList>("expected");
        const auto with = BackupDeviceTable::Columns::WithCheckBox;
        const auto viewer = BackupDeviceTable::Columns::WithoutCheckBox;
        const Records three = {record("1", "10.0.0.1", "Pado", 0xBB, "Pado"),
                               record("2", "10.0.0.2", "Bilo", 0xCC, "Bilo"),
                               record("3", "10.0.0.3", "Mesk", 0xAA, "Mesk")};
        // ByModel puts a label row before each group, with each record following its group's
        // label.
        const QStringList threeByModel{"[Door Panel]", "Pado", "[Indoor Stations]", "Mesk", "[I/O Devices]", "Bilo"};
        QTest::newRow("model, three groups") << with << three << BackupDeviceTable::Order::ByModel << threeByModel;
        QTest::newRow("model, viewer") << viewer << three << BackupDeviceTable::Order::ByModel << threeByModel;
        // With site(), Pado and Pava fall under Door Panel in list order, Mesk and Corv under
        // Indoor Stations and Bilo under I/O Devices. Tarm alone adds an Other Devices group.
        QTest::newRow("model keeps every type and the list order within a group")
            << with << site() << BackupDeviceTable::Order::ByModel
            << QStringList{"[Door Panel]", "Gate", "Side", "[Indoor Stations]", "Flat A", "Porter",
                           "[I/O Devices]", "Relay", "[Other Devices]", "Bus"};
        // Here Door Panel and I/O Devices show though empty, while Other Devices, which holds
        // nothing, is absent.
        QTest::newRow("model, empty groups still shown")
            << viewer << Records{record("4", "10.0.0.4", "Corv", 0xDD, "Porter")} << BackupDeviceTable::Order::ByModel
            << QStringList{"[Door Panel]", "[Indoor Stations]", "Porter", "[I/O Devices]"};
        // No records give no rows at all, not even labels.
        QTest::newRow("model, empty table") << with << Records{} << BackupDeviceTable::Order::ByModel << QStringList{};
        // IDs compare as numbers, so 15 comes before 120, and the two 15s keep their given order,
        // A then B.
        QTest::newRow("ID, equal IDs keep their order")
            << with
            << Records{record("120", "10.0.0.1", "Pado", 0xBB, "120"), record("15", "10.0.0.2", "Pado", 0xBB, "A"),
                       record("15", "10.0.0.3", "Pado", 0xBB, "B")}
            << BackupDeviceTable::Order::ById << QStringList{"A", "B", "120"};
        // Trace with site(): non-numeric x first, then 7, the two 15s in list order (Relay, Flat
        // A), then 120, and 65535 last.
        QTest::newRow("ID, unset ID last, no number first")
            << viewer << site() << BackupDeviceTable::Order::ById
            << QStringList{"Side", "Porter", "Relay", "Flat A", "Gate", "Bus"};
        QTest::newRow("IP, numeric and no address first")
            << with << site() << BackupDeviceTable::Order::ByIp
            << QStringList{"Bus", "Porter", "Flat A", "Relay", "Gate", "Side"};
    }
    void ordersRebuildTheRows()
    {
        QFETCH(BackupDeviceTable::Columns, columns);
        QFETCH(Records, records);
        QFETCH(BackupDeviceTable::Order, order);
        QFETCH(QStringList, expected);
        make(columns);
        table->Fill(records);
        table->Reorder(order);
        QCOMPARE(rows(), expected);
        // Reordering keeps the layout's column count and header row.
        QCOMPARE(widget->columnCount(), columns == BackupDeviceTable::Columns::WithCheckBox ? 6 : 5);
        QCOMPARE(headers().last(), QString("FW VERS"));
        // Twice in a row gives the same rows.
        table->Reorder(order);
        QCOMPARE(rows(), expected);
    }

    void groupRowsAreGreyAndCarryNoRecord_data()
    {
        QTest::addColumn<BackupDeviceTable::Columns>("columns");
        QTest::addColumn<QStringList>("texts");
        // Filler text per column; the label sits in the column that holds the MAC for device rows.
        QTest::newRow("with check boxes") << BackupDeviceTable::Columns::WithCheckBox
                                          << QStringList{"#", "#####", "##########", "Door Panel",
                                                         "########################", "#####"};
        QTest::newRow("viewer") << BackupDeviceTable::Columns::WithoutCheckBox
                                << QStringList{"#####", "##########", "Door Panel", "########################",
                                               "#####"};
    }
    void groupRowsAreGreyAndCarryNoRecord()
    {
        QFETCH(BackupDeviceTable::Columns, columns);
        QFETCH(QStringList, texts);
        make(columns);
        // Fill with no records creates the columns, so a group row can be added.
        table->Fill({});
        table->AddModelGroupRow("Door Panel");
        QVERIFY(table->IsGroupRow(0));
        for (int column = 0; column < texts.size(); ++column) {
            QTableWidgetItem *item = widget->item(0, column);
            QCOMPARE(item->text(), texts[column]);
            QCOMPARE(item->background().color(), QColor(220, 220, 220));
            QVERIFY(!item->data(Qt::CheckStateRole).isValid());
            // No cell stores a record, which is why ListedRecords returns nothing here.
            QVERIFY(!item->data(Qt::UserRole).isValid());
            QVERIFY(!(item->flags() & Qt::ItemIsEditable));
        }
        QVERIFY(table->ListedRecords().isEmpty());
    }

    void ticksAreReadAndDroppedByEveryOrder()
    {
        make(BackupDeviceTable::Columns::WithCheckBox);
        table->Fill(site());
        // Ticks rows 1 and 3 (Relay and Bus); ListedRecords(true) returns only the ticked records,
        // in row order.
        widget->item(1, 0)->setCheckState(Qt::Checked);
        widget->item(3, 0)->setCheckState(Qt::Checked);
        Records checked = table->ListedRecords(true);
        QCOMPARE(checked.size(), 2);
        QCOMPARE(checked[0].Description, QString("Relay"));
        QCOMPARE(checked[1].Description, QString("Bus"));
        for (auto order : {BackupDeviceTable::Order::ByModel, BackupDeviceTable::Order::ById,
                           BackupDeviceTable::Order::ByIp}) {
            // The last row is ticked before each reorder, yet each rebuild leaves nothing ticked
            // while keeping all six records.
            widget->item(widget->rowCount() - 1, 0)->setCheckState(Qt::Checked);
            table->Reorder(order);
            QVERIFY(table->ListedRecords(true).isEmpty());
            QCOMPARE(table->ListedRecords().size(), site().size());
        }
    }

    void emptyingRemovesColumnsAndRows()
    {
        make(BackupDeviceTable::Columns::WithoutCheckBox);
        table->Fill(site());
        table->Empty();
        QCOMPARE(widget->columnCount(), 0);
        QCOMPARE(widget->rowCount(), 0);
    }

    void orderButtonsKeepExactlyTheChosenOneChecked()
    {
        // Three buttons start all checked with auto-exclusion off, so only CheckOrderButton can
        // clear the other two.
        QWidget parent;
        QList<QRadioButton *> buttons;
        for (int index = 0; index < 3; ++index) {
            buttons << new QRadioButton(&parent);
            buttons.last()->setAutoExclusive(false);
            buttons.last()->setChecked(true);
        }
        BackupDeviceTable::CheckOrderButton(buttons[1], buttons);
        QCOMPARE(QList<bool>({buttons[0]->isChecked(), buttons[1]->isChecked(), buttons[2]->isChecked()}),
                 QList<bool>({false, true, false}));
    }

    void busyBoxShowsWithoutButtonsAndIsReplacedNotStacked()
    {
        QWidget owner;
        owner.show();
        QMessageBox *box = nullptr;
        BackupAnalyzingBox::Show(box, &owner);
        QVERIFY(box);
        // A QPointer turns null once its object is deleted, which lets the second Show be seen
        // replacing the first box.
        QPointer<QMessageBox> firstBox = box;
        QVERIFY(box->isVisible());
        QVERIFY(box->isModal());
        QCOMPARE(box->parentWidget(), &owner);
        QCOMPARE(box->text(), QString("Analyzing .sbkq file. Please wait ...      "));
        QCOMPARE(box->icon(), QMessageBox::Information);
        QVERIFY(box->buttons().isEmpty());
        auto *bar = box->findChild<QProgressBar *>();
        QVERIFY(bar);
        // A range of 0 to 0 makes QProgressBar show an indeterminate busy bar.
        QCOMPARE(bar->minimum(), 0);
        QCOMPARE(bar->maximum(), 0);
        QCOMPARE(bar->size(), QSize(175, 8));
        QCOMPARE(bar->styleSheet(), QString("QProgressBar::chunk {background: #1576bb;}"));
        auto *grid = qobject_cast<QGridLayout *>(box->layout());
        int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(grid->indexOf(bar), &row, &column, &rowSpan, &columnSpan);
        // The bar sits in row 1, column 2 of the box's grid layout.
        QCOMPARE(row, 1);
        QCOMPARE(column, 2);
        // The box cannot be closed by the installer.
        QTest::keyClick(box, Qt::Key_Escape);
        box->close();
        QVERIFY(box->isVisible());

        // Hide keeps the box; a later Show deletes the old box rather than adding a second child
        // of owner.
        BackupAnalyzingBox::Hide(box);
        QVERIFY(!box->isVisible());
        BackupAnalyzingBox::Show(box, &owner);
        QVERIFY(firstBox.isNull());
        QCOMPARE(owner.findChildren<QMessageBox *>().size(), 1);
        // Remove deletes the box and nulls the caller's pointer. Calling Remove and Hide again on
        // that null pointer must leave the test running.
        BackupAnalyzingBox::Remove(box);
        QVERIFY(!box);
        QVERIFY(owner.findChildren<QMessageBox *>().isEmpty());
        BackupAnalyzingBox::Remove(box);
        BackupAnalyzingBox::Hide(box);
    }
};

CORDANE_TEST_MAIN(TestBackupDeviceTable)
#include "tst_backup_device_table.moc"
