#ifndef TABLECOLUMNFIT_H
#define TABLECOLUMNFIT_H

#include <QList>
#include <QObject>

class QTableWidget;

// Keeps a table's columns within the table's width as the width and the rows change. Each column
// is as designed and at least as wide as its title and its texts; where the row does not fit, the
// widest columns give way: first what neither title nor texts need, then the titles (elided, the
// whole title in the tool tip), then the texts.
class TableColumnFit : public QObject
{
    Q_OBJECT

public:
    // Fits the table's columns to the designed widths now and at every change of width or rows.
    static void Install(QTableWidget *table, const QList<int> &widths);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TableColumnFit(QTableWidget *table, const QList<int> &widths);
    // One fit once the rows in hand have all been changed.
    void FitLater();
    void Fit();

    QTableWidget *table;
    QList<int> designed;
    bool fitPending = false;
};

#endif
