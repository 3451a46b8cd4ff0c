#ifndef ROUND_TRIP_CONTROLS_H
#define ROUND_TRIP_CONTROLS_H

#include "widget_settings_panel.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <algorithm>

// What the round-trip check knows of a page's controls: it finds them, reads what they show and
// which field a warning in sight speaks of, without any rule of the page itself.
namespace RoundTripControls {

// A control a person edits: a text field, a box or radio button, a list or a push button.
inline bool IsEditable(const QWidget *widget)
{
    if (const auto *edit = qobject_cast<const QLineEdit *>(widget))
        return !edit->isReadOnly() && !qobject_cast<const QComboBox *>(edit->parentWidget())
               && !qobject_cast<const QAbstractSpinBox *>(edit->parentWidget());
    if (const auto *list = qobject_cast<const QComboBox *>(widget))
        return !list->isEditable();
    return qobject_cast<const QAbstractButton *>(widget) != nullptr;
}

// A field the check judges: a text, a box or a list (a push button holds nothing).
inline bool IsField(const QWidget *widget)
{
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->isCheckable();
    return IsEditable(widget);
}

inline bool IsText(const QWidget *widget)
{
    return qobject_cast<const QLineEdit *>(widget) != nullptr;
}

inline bool IsBox(const QWidget *widget)
{
    const auto *button = qobject_cast<const QAbstractButton *>(widget);
    return button && button->isCheckable();
}

// The page's editable controls with an object name, in the order of their names.
inline QList<QWidget *> Editables(const QWidget *page)
{
    QList<QWidget *> controls;
    for (QWidget *widget : page->findChildren<QWidget *>())
        if (!widget->objectName().isEmpty() && !widget->objectName().startsWith(QLatin1String("qt_"))
            && IsEditable(widget))
            controls << widget;
    std::sort(controls.begin(), controls.end(),
              [](const QWidget *a, const QWidget *b) { return a->objectName() < b->objectName(); });
    return controls;
}

// A person can reach it: shown within the page, and enabled.
inline bool Reachable(const QWidget *control, const QWidget *page)
{
    return control->isVisibleTo(page) && control->isEnabled();
}

// What the field shows: its text (an empty one its placeholder), checked or not, or the list's
// item (a list without one shows the stored value's words).
inline QString Shown(const QWidget *field)
{
    if (const auto *edit = qobject_cast<const QLineEdit *>(field))
        return edit->text().isEmpty() ? edit->placeholderText() : edit->text();
    if (const auto *box = qobject_cast<const QAbstractButton *>(field))
        return box->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked");
    if (const auto *list = qobject_cast<const QComboBox *>(field))
        return list->currentIndex() < 0 ? list->placeholderText() : list->currentText();
    return QString();
}

// The text typed in a text field, without its placeholder: what an edit starts from.
inline QString Typed(const QWidget *field)
{
    return qobject_cast<const QLineEdit *>(field)->text();
}

inline QList<QLabel *> WarningLabels(const QWidget *page)
{
    QList<QLabel *> labels;
    for (QLabel *label : page->findChildren<QLabel *>())
        if (label->objectName().endsWith(QLatin1String("__Warnings")))
            labels << label;
    return labels;
}

// A name without its kind's prefix (txt, chk, cmb, lbl), underscores or case: lblUrl_Relay1Trig__Warnings
// and txtUrlRelay1Trig both give "urlrelay1trig".
inline QString NameStem(QString name)
{
    name.remove(QLatin1String("__Warnings"));
    name = name.mid(3);
    name.remove(QLatin1Char('_'));
    return name.toLower();
}

// The field of the same parent in the label's row whose right end lies nearest before the label:
// the warnings sit right of their field.
inline QWidget *FieldOfRow(const QLabel *label, const QList<QWidget *> &fields)
{
    const QRect at = label->geometry();
    QWidget *nearest = nullptr;
    for (QWidget *field : fields) {
        const QRect rect = field->geometry();
        if (field->parentWidget() != label->parentWidget() || rect.right() > at.left() || rect.top() > at.center().y()
            || rect.bottom() < at.center().y())
            continue;
        if (!nearest || rect.right() > nearest->geometry().right())
            nearest = field;
    }
    return nearest;
}

// A warning with no field in its row speaks of a set of fields together (two URLs equal): the
// fields of its parent below it, under its columns.
inline QList<QWidget *> FieldsBelow(const QLabel *label, const QList<QWidget *> &fields)
{
    const QRect at = label->geometry();
    QList<QWidget *> below;
    for (QWidget *field : fields) {
        const QRect rect = field->geometry();
        if (field->parentWidget() == label->parentWidget() && IsText(field) && rect.top() >= at.bottom()
            && rect.left() < at.right() && rect.right() > at.left())
            below << field;
    }
    return below;
}

// Which fields a warning label speaks of: those the frame recorded on it (ShowFieldWarning), else
// the one of the same name (lblX__Warnings, txtX), else the field of its row; its own field marks
// it a field's warning. A warning of no field speaks of the set of fields below it.
struct Warning
{
    QLabel *label = nullptr;
    QList<QWidget *> fields;
    bool ofSet = false;
};

inline Warning LinkWarning(QLabel *label, const QList<QWidget *> &fields)
{
    const QStringList recorded =
        label->property(widget_settings_panel::WarnedFieldProperty).toString().split(QLatin1Char(','));
    QList<QWidget *> named;
    for (QWidget *field : fields)
        if (recorded.contains(field->objectName()))
            named << field;
    if (!named.isEmpty())
        return {label, named, false};
    for (QWidget *field : fields)
        if (NameStem(field->objectName()) == NameStem(label->objectName()))
            return {label, {field}, false};
    if (QWidget *field = FieldOfRow(label, fields))
        return {label, {field}, false};
    return {label, FieldsBelow(label, fields), true};
}

// Every warning of the page, each with the fields it speaks of (linked as shown now: the frame
// records a field when it first shows the warning).
inline QList<Warning> Warnings(const QWidget *page, const QList<QWidget *> &fields)
{
    QList<Warning> warnings;
    for (QLabel *label : WarningLabels(page))
        warnings << LinkWarning(label, fields);
    return warnings;
}

inline QList<QWidget *> Fields(const QWidget *page)
{
    QList<QWidget *> fields;
    for (QWidget *control : Editables(page))
        if (IsField(control))
            fields << control;
    return fields;
}

} // namespace RoundTripControls

#endif
