#ifndef PRESSEDROWHOLD_H
#define PRESSEDROWHOLD_H

#include <QObject>

class QTableWidget;
class QWidget;

// Keeps a table's highlight and current row on the row a press chose, the row a page's editor
// loads on the table's cellPressed. A mouse move with a button held does not reach the view, so a
// slide onto another row before the release moves neither; a press on a row's number is a press
// on the row (its first cell), and a slide over the numbers selects no further row.
class PressedRowHold : public QObject
{
    Q_OBJECT

public:
    // Holds the table's rows; once per table however often it is called.
    static void Install(QTableWidget *table);
    // Makes the row current and the only one highlighted, as a row load shows it: a Ctrl+press
    // deselects the row it presses.
    static void Highlight(QTableWidget *table, int row);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit PressedRowHold(QTableWidget *table);
    void PressRowOfNumber(int row);

    QTableWidget *table;
    // The viewport of the row numbers.
    QWidget *numbers;
    // A row's number is held down: a press that is no row resize.
    bool numberPressed = false;
};

#endif
