/*
 * Snapshots what a form's line edits, checkable buttons and combo boxes show, keyed by control,
 * and later compares each control's present value with that snapshot. Take must run after a row's
 * values are loaded into the controls; Writes and AnyShowsOther then tell what changed since.
 */
#include "ShownControlValues.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

void ShownControlValues::Take(const QWidget *form)
{
    // A new Take replaces the whole snapshot, dropping controls of an earlier form.
    values.clear();
    for (const QLineEdit *edit : form->findChildren<QLineEdit *>())
        values.insert(edit, ShownValue(edit));
    for (const QAbstractButton *box : form->findChildren<QAbstractButton *>())
        if (box->isCheckable())
            values.insert(box, ShownValue(box));
    for (const QComboBox *list : form->findChildren<QComboBox *>())
        values.insert(list, ShownValue(list));
}

bool ShownControlValues::Writes(const QWidget *control, bool creating) const
{
    // A line edit, button or list never taken has no snapshot: the empty QVariant differs from
    // what ShownValue reads, so it is written.
    return creating || ShownValue(control) != values.value(control);
}

bool ShownControlValues::AnyShowsOther() const
{
    for (auto taken = values.cbegin(); taken != values.cend(); ++taken)
        if (ShownValue(taken.key()) != taken.value())
            return true;
    return false;
}

QVariant ShownControlValues::ShownValue(const QObject *control)
{
    if (const auto *edit = qobject_cast<const QLineEdit *>(control))
        return edit->text();
    if (const auto *box = qobject_cast<const QAbstractButton *>(control))
        return box->isChecked();
    if (const auto *list = qobject_cast<const QComboBox *>(control))
        return list->currentIndex();
    return QVariant();
}
