#ifndef SHOWNCONTROLVALUES_H
#define SHOWNCONTROLVALUES_H

#include <QHash>
#include <QVariant>

class QObject;
class QWidget;

// What an editor's controls showed when a row was opened (a line edit's text, a box's state, a
// list's item), so that a Save of that row writes only the fields whose control was changed since.
class ShownControlValues
{
public:
    // Takes what the line edits, checkable buttons and lists within the form show now.
    void Take(const QWidget *form);
    // Whether the control's field is written: always for a new row, else when the control shows
    // another value than when the row was opened.
    bool Writes(const QWidget *control, bool creating) const;
    // Whether any control taken shows another value than it did then.
    bool AnyShowsOther() const;

private:
    static QVariant ShownValue(const QObject *control);

    QHash<const QObject *, QVariant> values;
};

#endif
