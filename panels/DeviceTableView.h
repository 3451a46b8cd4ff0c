#ifndef DEVICETABLEVIEW_H
#define DEVICETABLEVIEW_H

#include <QList>
#include <QStringList>

class QTableWidget;

// The look the table panels share: fixed columns that fit the table's width (`TableColumnFit`),
// whole single rows held on the pressed row (`PressedRowHold`), 18-pixel rows, centred read-only
// cells with their text as tool tip, no keyboard focus; empty and disabled until it is filled.
namespace DeviceTableView {

void Init(QTableWidget *table, const QStringList &headers, const QList<int> &widths);
// Appends a row and returns its index.
int AppendRow(QTableWidget *table);
void SetCells(QTableWidget *table, int row, const QStringList &texts);

} // namespace DeviceTableView

#endif
