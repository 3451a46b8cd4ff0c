/*
 * Init resets a QTableWidget, applies the shared settings and installs TableColumnFit and
 * PressedRowHold on it. AppendRow and SetCells then fill the table one row at a time. Init leaves
 * the table disabled, so callers enable it once it is filled.
 */
#include "DeviceTableView.h"
#include "PressedRowHold.h"
#include "TableColumnFit.h"

#include <QHeaderView>
#include <QTableWidget>

namespace DeviceTableView {

namespace {
constexpr int TableRowHeight = 18;
} // namespace

void Init(QTableWidget *table, const QStringList &headers, const QList<int> &widths)
{
    // Contents and rows are cleared before the columns change, so calling Init again starts from
    // an empty table.
    table->clearContents();
    table->setRowCount(0);
    table->setFocusPolicy(Qt::NoFocus);
    table->setColumnCount(headers.size());
    table->setHorizontalHeaderLabels(headers);
    // Fixed sections leave the column widths to TableColumnFit, which receives the widths list.
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->horizontalHeader()->setTextElideMode(Qt::ElideRight);
    TableColumnFit::Install(table, widths);
    // The default size covers rows added by other means, and AppendRow also sets the height of
    // each row it adds.
    table->verticalHeader()->setDefaultSectionSize(TableRowHeight);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    PressedRowHold::Install(table);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setShowGrid(true);
    table->setEnabled(false);
}

int AppendRow(QTableWidget *table)
{
    const int row = table->rowCount();
    table->insertRow(row);
    table->setRowHeight(row, TableRowHeight);
    return row;
}

void SetCells(QTableWidget *table, int row, const QStringList &texts)
{
    for (int column = 0; column < texts.size(); ++column) {
        // The table takes ownership of each item passed to setItem and deletes any item already in
        // that cell.
        auto *item = new QTableWidgetItem(texts.at(column));
        // A column narrower than its text elides it.
        item->setToolTip(texts.at(column));
        // Leaving out ItemIsEditable keeps the cells read-only even if the edit triggers are
        // changed later.
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        item->setTextAlignment(Qt::AlignCenter);
        table->setItem(row, column, item);
    }
}

} // namespace DeviceTableView
