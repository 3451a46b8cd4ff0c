#include <QHeaderView>
#include <QTableWidget>
#include <QtTest>

#include "DeviceTableView.h"
#include "table_panel_support.h"
#include "TestRegistry.h"

// The hold of a table panel's pressed row leaves the row numbers their own drag: one started on
// the edge below a number resizes that row and selects nothing.
class TestPressedRowHold : public QObject
{
    Q_OBJECT

private slots:
    void dragOnARowNumbersEdgeResizesTheRow()
    {
        QTableWidget table;
        DeviceTableView::Init(&table, {"A", "B"}, {80, 80});
        for (int row = 0; row < 3; ++row)
            DeviceTableView::SetCells(&table, DeviceTableView::AppendRow(&table), {"a", "b"});
        table.setEnabled(true);
        table.resize(300, 200);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table, 30000));
        const QHeaderView *numbers = table.verticalHeader();
        const int before = table.rowHeight(0);
        const QPoint edge(numbers->width() / 2, numbers->sectionViewportPosition(1) - 1);
        TablePanelTest::Slide(numbers->viewport(), edge, edge + QPoint(0, 10));
        QCOMPARE(table.rowHeight(0), before + 10);
        QVERIFY(table.selectionModel()->selectedRows().isEmpty());
    }
};

CORDANE_TEST_MAIN(TestPressedRowHold)
#include "tst_pressed_row_hold.moc"
