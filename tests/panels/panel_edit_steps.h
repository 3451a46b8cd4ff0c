#ifndef PANEL_EDIT_STEPS_H
#define PANEL_EDIT_STEPS_H

#include "panel_button_click.h"
#include "panel_test_support.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QtTest>

// Sequences of edits for a table row, made as the installer makes them (text typed or erased key by
// key, a box clicked on its indicator, a button pressed, an item chosen from the keyboard), and what
// the page shows after.
namespace PanelEditSteps {

struct Step
{
    enum Kind { Type, Erase, Click, Press, Choose };
    Kind kind;
    QString control;
    QString text; // typed, or the text of the item chosen
    int keys = 0; // Backspaces at the end of the text
};

using Steps = QList<Step>;

inline Step Typed(const QString &edit, const QString &text)
{
    return {Step::Type, edit, text};
}

inline Step Erased(const QString &edit, int keys)
{
    return {Step::Erase, edit, QString(), keys};
}

inline Step Clicked(const QString &box)
{
    return {Step::Click, box, QString()};
}

inline Step Pressed(const QString &button)
{
    return {Step::Press, button, QString()};
}

inline Step Chosen(const QString &list, const QString &item)
{
    return {Step::Choose, list, item};
}

inline void EraseAtEnd(QLineEdit *edit, int keys)
{
    edit->setFocus();
    edit->end(false);
    for (int key = 0; key < keys; ++key)
        QTest::keyClick(edit, Qt::Key_Backspace);
}

inline void Run(QWidget *panel, const Steps &steps)
{
    for (const Step &step : steps) {
        QWidget *control = panel->findChild<QWidget *>(step.control);
        QVERIFY2(control, qPrintable(step.control));
        if (step.kind == Step::Type)
            PanelTest::TypeText(qobject_cast<QLineEdit *>(control), step.text);
        else if (step.kind == Step::Erase)
            EraseAtEnd(qobject_cast<QLineEdit *>(control), step.keys);
        else if (step.kind == Step::Click)
            PanelTest::ClickIndicator(qobject_cast<QAbstractButton *>(control));
        else if (step.kind == Step::Press)
            PanelTest::Press(control);
        else {
            auto *list = qobject_cast<QComboBox *>(control);
            PanelTest::ChooseByKeyboard(list, list->findText(step.text));
        }
    }
}

// The "__Warnings" labels the page shows, by name.
inline QStringList ShownWarnings(const QWidget *panel)
{
    QStringList shown;
    for (const QLabel *label : panel->findChildren<QLabel *>())
        if (label->objectName().endsWith(QLatin1String("__Warnings")) && label->isVisibleTo(panel))
            shown << label->objectName();
    shown.sort();
    return shown;
}

// What each line edit, box and list the page shows holds, by name.
inline QMap<QString, QString> ShownFields(const QWidget *panel)
{
    QMap<QString, QString> shown;
    for (const QWidget *control : panel->findChildren<QWidget *>()) {
        if (!control->isVisibleTo(panel))
            continue;
        if (const auto *edit = qobject_cast<const QLineEdit *>(control))
            shown.insert(edit->objectName(), edit->text());
        else if (qobject_cast<const QAbstractButton *>(control) || qobject_cast<const QComboBox *>(control))
            shown.insert(control->objectName(), PanelTest::Shown(control));
    }
    shown.remove(QString()); // a list's own line edit and other unnamed parts
    return shown;
}

} // namespace PanelEditSteps

Q_DECLARE_METATYPE(PanelEditSteps::Steps)

#endif
