#include "PressedRowHold.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QTableWidget>

void PressedRowHold::Install(QTableWidget *table)
{
    if (!table->findChild<PressedRowHold *>(QString(), Qt::FindDirectChildrenOnly))
        new PressedRowHold(table);
}

PressedRowHold::PressedRowHold(QTableWidget *table)
    : QObject(table), table(table), numbers(table->verticalHeader()->viewport())
{
    table->viewport()->installEventFilter(this);
    numbers->installEventFilter(this);
    // After the view's own connection, which selects the row.
    connect(table->verticalHeader(), &QHeaderView::sectionPressed, this, &PressedRowHold::PressRowOfNumber);
}

void PressedRowHold::Highlight(QTableWidget *table, int row)
{
    const QModelIndex current = table->currentIndex();
    const QModelIndex index = current.row() == row ? current : table->model()->index(row, 0);
    table->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void PressedRowHold::PressRowOfNumber(int row)
{
    numberPressed = true;
    emit table->cellPressed(row, 0);
}

// Called while the table is destroyed too: it compares, and calls nothing of the table.
bool PressedRowHold::eventFilter(QObject *watched, QEvent *event)
{
    const bool onNumbers = watched == numbers;
    if (onNumbers && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease))
        numberPressed = false;
    if (event->type() != QEvent::MouseMove || static_cast<QMouseEvent *>(event)->buttons() == Qt::NoButton)
        return false;
    // A drag on the numbers that started on a row's edge resizes the row.
    return !onNumbers || numberPressed;
}
