#ifndef APPLY_RULE_CONTROLS_H
#define APPLY_RULE_CONTROLS_H

#include "../panels/panel_button_click.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>
#include <functional>

// The controls of an options dialog that a person can reach, found by showing every tab page in
// turn, and changed as a person changes them: boxes clicked on their indicator, lists stepped with
// the keyboard, texts typed.
namespace ApplyRule {

// While it lives, a modal box or dialog other than the one under test is answered at once: a
// message box with No, Cancel or Ok, in that order; any other dialog is rejected. It counts the
// message boxes shown, whoever answers them, so that a change a box refused is told from one that
// did nothing.
class ModalAnswerer : public QObject
{
public:
    explicit ModalAnswerer(const QWidget *underTest) : underTest(underTest)
    {
        timer.setInterval(1);
        QObject::connect(&timer, &QTimer::timeout, [this] { AnswerOne(); });
        timer.start();
        qApp->installEventFilter(this);
    }
    ~ModalAnswerer() override { qApp->removeEventFilter(this); }

    int BoxesShown() const { return boxesShown; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<QMessageBox *>(watched))
            ++boxesShown;
        return false;
    }

private:
    void AnswerOne()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == underTest || !modal->isVisible())
            return;
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            for (const QMessageBox::StandardButton choice : {QMessageBox::No, QMessageBox::Cancel, QMessageBox::Ok})
                if (QAbstractButton *button = box->button(choice)) {
                    button->click();
                    return;
                }
            box->buttons().constFirst()->click();
        } else if (auto *dialog = qobject_cast<QDialog *>(modal)) {
            dialog->reject();
        }
    }

    const QWidget *underTest;
    QTimer timer;
    int boxesShown = 0;
};

struct TabStep
{
    QPointer<QTabWidget> tabs;
    int index = 0;
};

struct Control
{
    QPointer<QWidget> widget;
    // The tabs to choose, outermost first, to show the control.
    QList<TabStep> route;
    QString name;
    // The row to press after them, in a list of entries whose pressed entry shows the control.
    QPointer<QAbstractItemView> rows;
    int row = -1;
};

inline bool IsInputControl(QWidget *widget)
{
    if (qobject_cast<QCheckBox *>(widget) || qobject_cast<QRadioButton *>(widget) || qobject_cast<QComboBox *>(widget)
        || qobject_cast<QAbstractSpinBox *>(widget))
        return true;
    if (auto *slider = qobject_cast<QAbstractSlider *>(widget))
        return !qobject_cast<QScrollBar *>(slider);
    if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
        // The line edits inside spin and combo boxes are theirs.
        QWidget *owner = edit->parentWidget();
        return !edit->isReadOnly() && !qobject_cast<QAbstractSpinBox *>(owner) && !qobject_cast<QComboBox *>(owner);
    }
    return false;
}

inline bool IsReachable(QWidget *widget)
{
    return widget->isVisible() && widget->isEnabled();
}

// The route's tabs shown, outermost first, as a person clicks them.
inline void ShowRoute(const QList<TabStep> &route)
{
    for (const TabStep &step : route)
        if (step.tabs && step.tabs->currentIndex() != step.index)
            step.tabs->setCurrentIndex(step.index);
}

inline QString RouteName(const QList<TabStep> &route)
{
    QStringList titles;
    for (const TabStep &step : route)
        titles << step.tabs->tabText(step.index).remove(QLatin1Char('&')).simplified();
    return titles.isEmpty() ? QStringLiteral("(above the tabs)") : titles.join(QStringLiteral(" > "));
}

// The control's object name (or class) after that of the nearest named panel or group holding it,
// which tells apart the same form placed twice on a page.
inline QString ControlName(QWidget *widget)
{
    QString name = widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                                  : widget->objectName();
    for (QWidget *holder = widget->parentWidget(); holder; holder = holder->parentWidget()) {
        if (holder->objectName().isEmpty() || holder->objectName().startsWith(QLatin1String("qt_")))
            continue;
        if (qobject_cast<QTabWidget *>(holder) || qobject_cast<QDialog *>(holder))
            break;
        if (qobject_cast<QGroupBox *>(holder) || holder->objectName().startsWith(QLatin1String("widget")))
            return holder->objectName() + QLatin1Char('/') + name;
    }
    return name;
}

inline void PressRow(QAbstractItemView *view, int row)
{
    const QModelIndex index = view->model()->index(row, 0);
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
}

// Presses the row, as a person picks a row or entry to edit: after another row, so that the row is
// picked again when it already was.
inline void PressRowAgain(QAbstractItemView *view, int row)
{
    if (view->model()->rowCount() > 1)
        PressRow(view, row == 0 ? 1 : 0);
    PressRow(view, row);
    QCoreApplication::processEvents();
}

// Shows the control: its tabs, and the entry that shows it pressed.
inline void ShowControl(const Control &control)
{
    ShowRoute(control.route);
    QCoreApplication::processEvents();
    if (control.rows && control.rows->isVisible() && control.rows->model()->rowCount() > control.row)
        PressRowAgain(control.rows, control.row);
}

// What shows of the control beside its value: whether it shows and, for a list, its entries. A
// change that alters it (a device list refilled with that device's relays, a panel hidden with its
// kind) may write that control's field too.
inline QString ShownFrame(QWidget *widget, QWidget *dialog)
{
    QString frame = widget->isVisibleTo(dialog) ? QStringLiteral("shown") : QStringLiteral("hidden");
    if (auto *combo = qobject_cast<QComboBox *>(widget))
        for (int index = 0; index < combo->count(); ++index)
            frame += QLatin1Char('|') + combo->itemText(index);
    return frame;
}

// What an input control shows: its text, its entry or its check.
inline QString ShownValue(QWidget *widget)
{
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        return button->isChecked() ? QStringLiteral("checked") : QStringLiteral("clear");
    if (auto *combo = qobject_cast<QComboBox *>(widget))
        return QString::number(combo->currentIndex()) + QLatin1Char('|') + combo->currentText();
    if (auto *edit = qobject_cast<QLineEdit *>(widget))
        return edit->text();
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(widget))
        return spin->text();
    if (auto *slider = qobject_cast<QAbstractSlider *>(widget))
        return QString::number(slider->value());
    return QString();
}

// The reachable controls not seen yet, each with how to show it.
inline void CollectShown(QWidget *dialog, const Control &how, QList<Control> &controls, QSet<QWidget *> &seen)
{
    for (QWidget *widget : dialog->findChildren<QWidget *>()) {
        if (seen.contains(widget) || !IsInputControl(widget) || !IsReachable(widget))
            continue;
        seen.insert(widget);
        Control control = how;
        control.widget = widget;
        control.name += ControlName(widget);
        controls << control;
    }
}

// The lists of entries shown, each with its rows.
inline QList<QAbstractItemView *> ShownRowLists(QWidget *dialog)
{
    QList<QAbstractItemView *> lists;
    for (QAbstractItemView *view : dialog->findChildren<QAbstractItemView *>())
        if (view->isVisible() && view->model() && view->model()->rowCount() > 0)
            lists << view;
    return lists;
}

inline void CollectControls(QWidget *dialog, const QList<TabStep> &route, QList<Control> &controls,
                            QSet<QWidget *> &seen)
{
    constexpr int PressedRows = 3;
    ShowRoute(route);
    QCoreApplication::processEvents();
    const QString where = RouteName(route) + QStringLiteral(" | ");
    CollectShown(dialog, Control{nullptr, route, where, nullptr, -1}, controls, seen);
    // The controls that a pressed entry shows, as an entry of an address book opens its own panel.
    for (QAbstractItemView *rows : ShownRowLists(dialog))
        for (int row = 0; row < qMin(PressedRows, rows->model()->rowCount()); ++row) {
            PressRowAgain(rows, row);
            CollectShown(dialog, Control{nullptr, route, where + QStringLiteral("row %1 | ").arg(row), rows, row},
                         controls, seen);
        }
    QList<QTabWidget *> walked;
    for (const TabStep &step : route)
        walked << step.tabs;
    for (QTabWidget *tabs : dialog->findChildren<QTabWidget *>()) {
        if (walked.contains(tabs) || !tabs->isVisible())
            continue;
        for (int index = 0; index < tabs->count(); ++index) {
            if (!tabs->isTabEnabled(index))
                continue;
            CollectControls(dialog, route + QList<TabStep>{{tabs, index}}, controls, seen);
            ShowRoute(route);
        }
    }
}

// Every control a person can reach, each with the tabs that show it.
inline QList<Control> ReachableControls(QWidget *dialog)
{
    QList<Control> controls;
    QSet<QWidget *> seen;
    CollectControls(dialog, {}, controls, seen);
    return controls;
}

// The nearest holder of the control, below `page`, that holds a visible widget the predicate takes.
inline QWidget *NearestHolding(QWidget *control, QWidget *page, const std::function<bool(QWidget *)> &takes)
{
    for (QWidget *holder = control->parentWidget(); holder && holder != page->parentWidget();
         holder = holder->parentWidget())
        for (QWidget *widget : holder->findChildren<QWidget *>())
            if (widget->isVisible() && takes(widget))
                return widget;
    return nullptr;
}

// The Save button of the row or entry editor the control belongs to, if it belongs to one.
inline QPushButton *SaveButtonOf(QWidget *control, QWidget *page)
{
    return qobject_cast<QPushButton *>(NearestHolding(control, page, [](QWidget *widget) {
        return qobject_cast<QPushButton *>(widget) && widget->objectName().startsWith(QLatin1String("btnSave"));
    }));
}

// The table or list of rows beside that editor.
inline QAbstractItemView *RowViewOf(QWidget *control, QWidget *page)
{
    return qobject_cast<QAbstractItemView *>(NearestHolding(control, page, [](QWidget *widget) {
        auto *view = qobject_cast<QAbstractItemView *>(widget);
        return view && view->model() && view->model()->rowCount() > 0;
    }));
}

// One change of the control as a person makes it; false when the control took none.
inline bool ChangeOnce(QWidget *widget)
{
    if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        const bool before = button->isChecked();
        PanelTest::ClickIndicator(button);
        return button->isChecked() != before;
    }
    if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        const int before = combo->currentIndex();
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Down);
        if (combo->currentIndex() == before)
            QTest::keyClick(combo, Qt::Key_Up);
        return combo->currentIndex() != before;
    }
    if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
        const QString before = edit->text();
        edit->setFocus();
        for (const QString &typed : {QStringLiteral("1"), QStringLiteral("x")}) {
            QTest::keyClick(edit, Qt::Key_End);
            QTest::keyClicks(edit, typed);
            if (edit->text() != before)
                return true;
        }
        QTest::keyClick(edit, Qt::Key_End);
        QTest::keyClick(edit, Qt::Key_Backspace);
        return edit->text() != before;
    }
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(widget)) {
        const QString before = spin->text();
        spin->setFocus();
        QTest::keyClick(spin, Qt::Key_Up);
        if (spin->text() == before)
            QTest::keyClick(spin, Qt::Key_Down);
        return spin->text() != before;
    }
    if (auto *slider = qobject_cast<QAbstractSlider *>(widget)) {
        const int before = slider->value();
        slider->setFocus();
        QTest::keyClick(slider, Qt::Key_Right);
        if (slider->value() == before)
            QTest::keyClick(slider, Qt::Key_Left);
        return slider->value() != before;
    }
    return false;
}

// Moves the pointer over the item of the list's open popup, which makes it the popup's current
// item; returns where the item is in the popup.
inline QPoint HoverItem(QComboBox *combo, int item)
{
    QAbstractItemView *popup = combo->view();
    const QModelIndex index = combo->model()->index(item, combo->modelColumn(), combo->rootModelIndex());
    popup->scrollTo(index);
    const QPoint point = popup->visualRect(index).center();
    QMouseEvent hover(QEvent::MouseMove, point, popup->viewport()->mapToGlobal(point), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(popup->viewport(), &hover);
    return point;
}

// Picks the item with the mouse: a press on the list opens its popup (unless a gate refuses the
// press), the pointer moves over the item and a click picks it.
inline void PickByMouse(QComboBox *combo, int item)
{
    QTest::mouseClick(combo, Qt::LeftButton, {}, combo->rect().center());
    QAbstractItemView *popup = combo->view();
    if (!popup->isVisible())
        return;
    QTest::mouseClick(popup->viewport(), Qt::LeftButton, {}, HoverItem(combo, item));
    if (popup->isVisible())
        combo->hidePopup();
}

// One change of the control by the other input than ChangeOnce's (a box by the keyboard, a list
// by the mouse); false when it took none or has no other input.
inline bool ChangeOnceByOtherInput(QWidget *widget)
{
    if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        const bool before = button->isChecked();
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Space);
        return button->isChecked() != before;
    }
    if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        const int before = combo->currentIndex();
        PickByMouse(combo, before + 1 < combo->count() ? before + 1 : before - 1);
        return combo->currentIndex() != before;
    }
    return false;
}

inline bool HasOtherInput(QWidget *widget)
{
    return qobject_cast<QAbstractButton *>(widget) || qobject_cast<QComboBox *>(widget);
}

// Further changes to other values, so that the bytes the control writes take several values.
inline QList<std::function<void()>> FurtherChanges(QWidget *widget)
{
    QList<std::function<void()>> changes;
    if (auto *radio = qobject_cast<QRadioButton *>(widget)) {
        // Each other button of its group, then this one again.
        for (QRadioButton *other : radio->parentWidget()->findChildren<QRadioButton *>(QString(), Qt::FindDirectChildrenOnly))
            if (other != radio && IsReachable(other))
                changes << [other] { PanelTest::ClickIndicator(other); } << [radio] { PanelTest::ClickIndicator(radio); };
    } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        changes << [button] { PanelTest::ClickIndicator(button); } << [button] { PanelTest::ClickIndicator(button); };
    } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        for (const Qt::Key key : {Qt::Key_End, Qt::Key_Home, Qt::Key_Down, Qt::Key_Down})
            changes << [combo, key] { QTest::keyClick(combo, key); };
    } else if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
        // Emptied first: a text written with its whole field then takes new values in all of it.
        // The long texts are longer than any text field, pasted as a person pastes them.
        constexpr int LongText = 130;
        for (const QString &text : {QString(), QString(LongText, QLatin1Char('Z')), QStringLiteral("abc"),
                                    QStringLiteral("10.1.2.3"), QStringLiteral("5060"), QStringLiteral("123"),
                                    QStringLiteral("7"), QStringLiteral("10.4.5.6"), QStringLiteral("6070"),
                                    QString(LongText, QLatin1Char('Y'))})
            changes << [edit, text] {
                QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClick(edit, Qt::Key_Backspace);
                if (text.size() == LongText)
                    edit->insert(text);
                else
                    QTest::keyClicks(edit, text);
            };
    } else if (auto *spin = qobject_cast<QAbstractSpinBox *>(widget)) {
        for (const Qt::Key key : {Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Down, Qt::Key_Down})
            changes << [spin, key] { QTest::keyClick(spin, key); };
    } else if (auto *slider = qobject_cast<QAbstractSlider *>(widget)) {
        for (const Qt::Key key : {Qt::Key_End, Qt::Key_Home, Qt::Key_Right})
            changes << [slider, key] { QTest::keyClick(slider, key); };
    }
    return changes;
}

} // namespace ApplyRule

#endif
