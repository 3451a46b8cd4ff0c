#ifndef DEVICETABLEVIEW_H
#define DEVICETABLEVIEW_H

#include <QList>
#include <QStringList>

class QTableWidget;

// The look the table panels share: fixed columns at least as wide as their titles (the widest
// column gives way so the row still fits the table), whole single rows, 18-pixel rows, centred
// read-only cells, no keyboard focus; empty and disabled until it is filled.
namespace DeviceTableView {

void Init(QTableWidget *table, const QStringList &headers, const QList<int> &widths);
// Appends a row and returns its index.
int AppendRow(QTableWidget *table);
void SetCells(QTableWidget *table, int row, const QStringList &texts);

} // namespace DeviceTableView

#endif
