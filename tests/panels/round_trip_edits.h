#ifndef ROUND_TRIP_EDITS_H
#define ROUND_TRIP_EDITS_H

#include "panel_button_click.h"
#include "panel_test_support.h"
#include "round_trip_controls.h"

#include <QMap>
#include <QRandomGenerator>

// The edits of a round-trip sequence, as a person makes them on the page's real widgets, and the
// random draw of them.
namespace RoundTripEdits {

enum class Gesture { TypeOver, Append, DeleteKeys, ClickBox, PickItem, Press };

// One edit of a named control: a text typed over the whole field or after its end, keys deleted
// from its end (count), a box clicked on its indicator, a list's item (count) picked by keyboard,
// a button pressed.
struct Edit
{
    Gesture gesture;
    QString control;
    QString text;
    int count = 0;
};

inline Edit TypeOver(const QString &control, const QString &text)
{
    return {Gesture::TypeOver, control, text, 0};
}

inline Edit DeleteKeys(const QString &control, int keys)
{
    return {Gesture::DeleteKeys, control, QString(), keys};
}

inline Edit Click(const QString &control)
{
    return {Gesture::ClickBox, control, QString(), 0};
}

inline Edit PressButton(const QString &control)
{
    return {Gesture::Press, control, QString(), 0};
}

inline QString Quoted(const QString &text)
{
    return QLatin1Char('"') + (text.size() > 40 ? text.left(12) + QStringLiteral("…(%1 characters)").arg(text.size()) : text)
           + QLatin1Char('"');
}

inline void DeleteFromEnd(QLineEdit *edit, int keys)
{
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_End);
    for (int key = 0; key < keys; ++key)
        QTest::keyClick(edit, Qt::Key_Backspace);
}

inline void AppendText(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClicks(edit, text);
}

// Makes the edit on the page; returns what it did in words, empty when its control cannot be reached
// now (hidden or disabled), which leaves the page as it was.
inline QString Apply(const Edit &edit, QWidget *page)
{
    auto *control = page->findChild<QWidget *>(edit.control);
    if (!control || !RoundTripControls::Reachable(control, page))
        return QString();
    auto *text = qobject_cast<QLineEdit *>(control);
    const QString before = text ? text->text() : QString();
    switch (edit.gesture) {
    case Gesture::TypeOver:
        PanelTest::TypeText(text, edit.text);
        return QStringLiteral("%1 select-all typed %2").arg(edit.control, Quoted(edit.text));
    case Gesture::Append:
        AppendText(text, edit.text);
        return QStringLiteral("%1 typed %2 after %3").arg(edit.control, Quoted(edit.text), Quoted(before));
    case Gesture::DeleteKeys:
        DeleteFromEnd(text, edit.count);
        return QStringLiteral("%1 deleted key by key from %2 to %3")
            .arg(edit.control, Quoted(before), Quoted(text->text()));
    case Gesture::ClickBox:
        PanelTest::ClickIndicator(qobject_cast<QAbstractButton *>(control));
        return QStringLiteral("%1 clicked (%2)").arg(edit.control, RoundTripControls::Shown(control));
    case Gesture::PickItem:
        answerMessageBoxes([&] { PanelTest::ChooseByKeyboard(qobject_cast<QComboBox *>(control), edit.count); },
                           pressOk);
        return QStringLiteral("%1 picked %2").arg(edit.control, Quoted(RoundTripControls::Shown(control)));
    case Gesture::Press:
        PanelTest::Press(control);
        return QStringLiteral("%1 pressed").arg(edit.control);
    }
    return QString();
}

// Texts of the fields' shapes: addresses, names, numbers, paths, refused ones (too short, wrong
// shape) and one too long for any field.
inline QStringList Shapes()
{
    return {QString(),        QStringLiteral("192.168.1.30"), QStringLiteral("pbx.example.com"),
            QStringLiteral("100"), QStringLiteral("5070"),     QStringLiteral("7"),
            QStringLiteral("50"),  QStringLiteral("0"),        QStringLiteral("/PATH/ONE"),
            QStringLiteral("x"),   QStringLiteral("abcd"),     QStringLiteral("99999"),
            QStringLiteral("/"),   QStringLiteral("1.2.3"),    QString(140, QLatin1Char('a'))};
}

// Draws the next edit among the controls a person can reach now. Texts come most often from what
// the page's other fields show and from what the device's page showed, which is what reaches the
// rules that join fields. The owner's buttons (Apply, Cancel, the device's files) are not edits.
class Drawer
{
public:
    // deviceTexts: what each text field of the device's page shows, by its name (a map: its order,
    // unlike a hash's, is the same in every run).
    Drawer(quint32 seed, const QMap<QString, QString> &deviceTexts, const QStringList &ownerButtons)
        : random(seed), deviceTexts(deviceTexts), ownerButtons(ownerButtons)
    {
    }

    int Bounded(int highest) { return highest > 0 ? int(random.bounded(quint32(highest))) : 0; }

    // An edit of a reachable control of the page; no edit (empty control) when none is reachable.
    Edit Next(QWidget *page)
    {
        QList<QWidget *> reachable;
        for (QWidget *control : RoundTripControls::Editables(page))
            if (RoundTripControls::Reachable(control, page) && !ownerButtons.contains(control->objectName()))
                reachable << control;
        if (reachable.isEmpty())
            return {Gesture::Press, QString(), QString(), 0};
        QList<QWidget *> boxes;
        for (QWidget *control : qAsConst(reachable))
            if (RoundTripControls::IsBox(control))
                boxes << control;
        // Boxes often: they hide and show the fields whose judgement the rule carries.
        const QList<QWidget *> &from = !boxes.isEmpty() && Bounded(10) < 3 ? boxes : reachable;
        QWidget *control = from.at(Bounded(from.size()));
        const QString name = control->objectName();
        if (auto *list = qobject_cast<QComboBox *>(control))
            return {Gesture::PickItem, name, QString(), Pickable(list)};
        if (RoundTripControls::IsBox(control))
            return Click(name);
        if (!RoundTripControls::IsText(control))
            return PressButton(name);
        return TextEdit(page, qobject_cast<QLineEdit *>(control));
    }

private:
    // An item a person can pick (a group's header cannot be).
    int Pickable(const QComboBox *list)
    {
        QList<int> items;
        for (int item = 0; item < list->count(); ++item)
            if (list->model()->flags(list->model()->index(item, list->modelColumn())) & Qt::ItemIsSelectable)
                items << item;
        return items.isEmpty() ? list->currentIndex() : items.at(Bounded(items.size()));
    }

    Edit TextEdit(QWidget *page, QLineEdit *edit)
    {
        const int roll = Bounded(10);
        if (roll < 3)
            return DeleteKeys(edit->objectName(), Bounded(2) ? edit->text().size() : 1 + Bounded(edit->text().size()));
        if (roll < 4)
            return {Gesture::Append, edit->objectName(), QString(QStringLiteral("0a/. ").at(Bounded(5))), 0};
        return TypeOver(edit->objectName(), Text(page, edit->objectName()));
    }

    // What another field shows, what the device's page shows (half the time in this field: a text it
    // takes, so that a sequence often ends with Apply on), or a text of the fields' shapes.
    QString Text(QWidget *page, const QString &field)
    {
        const int roll = Bounded(10);
        if (roll < 4) {
            QStringList shown;
            for (QWidget *control : RoundTripControls::Editables(page))
                if (RoundTripControls::IsText(control))
                    shown << RoundTripControls::Typed(control);
            return shown.at(Bounded(shown.size()));
        }
        if (roll < 7 && !deviceTexts.isEmpty()) {
            const QStringList texts = deviceTexts.values();
            return Bounded(2) && deviceTexts.contains(field) ? deviceTexts.value(field) : texts.at(Bounded(texts.size()));
        }
        const QStringList shapes = Shapes();
        return shapes.at(Bounded(shapes.size()));
    }

    QRandomGenerator random;
    QMap<QString, QString> deviceTexts;
    QStringList ownerButtons;
};

} // namespace RoundTripEdits

#endif
