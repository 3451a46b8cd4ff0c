#include "DeviceTableView.h"

#include <QHeaderView>
#include <QTableWidget>

#include <algorithm>

namespace DeviceTableView {

namespace {
constexpr int TableRowHeight = 18;

// The designed widths, each widened to its title; the widest column pays for the widening where
// the row would no longer fit the table.
QList<int> FittedWidths(const QTableWidget *table, QList<int> widths)
{
    const QHeaderView *header = table->horizontalHeader();
    int widened = 0;
    for (int column = 0; column < widths.size(); ++column) {
        const int title = header->sectionSizeHint(column);
        widened += qMax(0, title - widths.at(column));
        widths[column] = qMax(widths.at(column), title);
    }
    const int rowHeader = table->verticalHeader()->isHidden() ? 0 : table->verticalHeader()->sizeHint().width();
    const int room = table->width() - 2 * table->frameWidth() - rowHeader;
    int total = 0;
    for (const int width : qAsConst(widths))
        total += width;
    const auto widest = std::max_element(widths.begin(), widths.end());
    if (widened > 0 && total > room && widest != widths.end()) {
        const int column = int(widest - widths.begin());
        *widest = qMax(header->sectionSizeHint(column), *widest - qMin(widened, total - room));
    }
    return widths;
}
} // namespace

void Init(QTableWidget *table, const QStringList &headers, const QList<int> &widths)
{
    table->clearContents();
    table->setRowCount(0);
    table->setFocusPolicy(Qt::NoFocus);
    table->setColumnCount(headers.size());
    table->setHorizontalHeaderLabels(headers);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    const QList<int> fitted = FittedWidths(table, widths);
    for (int column = 0; column < fitted.size(); ++column)
        table->setColumnWidth(column, fitted.at(column));
    table->verticalHeader()->setDefaultSectionSize(TableRowHeight);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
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
        auto *item = new QTableWidgetItem(texts.at(column));
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        item->setTextAlignment(Qt::AlignCenter);
        table->setItem(row, column, item);
    }
}

} // namespace DeviceTableView
