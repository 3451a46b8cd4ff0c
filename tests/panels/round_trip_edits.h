#ifndef ROUND_TRIP_EDITS_H
#define ROUND_TRIP_EDITS_H

#include "panel_button_click.h"
#include "panel_test_support.h"
#include "round_trip_controls.h"

// The edits of a round-trip sequence, as a person makes them on the page's real widgets.
namespace RoundTripEdits {

enum class Gesture { TypeOver, Append, DeleteKeys, ClickBox, PickItem, Press, ApplyStep };

// One edit of a named control: a text typed over the whole field or after its end, keys deleted
// from its end (count), a box clicked on its indicator, a list's item (count) picked by keyboard,
// a button pressed; or Apply, which the page's owner makes (RoundTripPage::Loaded).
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

// No edit: nothing could be drawn.
inline Edit NoEdit()
{
    return {Gesture::Press, QString(), QString(), 0};
}

inline Edit ApplyStep()
{
    return {Gesture::ApplyStep, QStringLiteral("(Apply)"), QString(), 0};
}

inline QString Quoted(const QString &text)
{
    return QLatin1Char('"') + (text.size() > 40 ? text.left(12) + QStringLiteral("…(%1 characters)").arg(text.size()) : text)
           + QLatin1Char('"');
}

inline void TypeCharacters(QLineEdit *edit, const QString &text)
{
    for (const QChar character : text)
        PanelTest::TypeCharacter(edit, character);
}

// Replaces the whole text of the line edit by typing over it.
inline void TypeText(QLineEdit *edit, const QString &text)
{
    if (text.isEmpty())
        return PanelTest::TypeText(edit, text);
    edit->setFocus();
    edit->selectAll();
    TypeCharacters(edit, text);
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
    TypeCharacters(edit, text);
}

// Makes the edit of a control on the page; returns what it did in words, empty when its control
// cannot be reached now (hidden or disabled), which leaves the page as it was.
inline QString Apply(const Edit &edit, QWidget *page)
{
    auto *control = page->findChild<QWidget *>(edit.control);
    if (!control || !RoundTripControls::Reachable(control, page))
        return QString();
    auto *text = qobject_cast<QLineEdit *>(control);
    const QString before = text ? text->text() : QString();
    switch (edit.gesture) {
    case Gesture::TypeOver:
        TypeText(text, edit.text);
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
    case Gesture::ApplyStep:
        break;
    }
    return QString();
}

// Texts of the fields' shapes: addresses (one with leading zeros), names, numbers, paths, refused
// ones (too short, wrong shape), one too long for any field, and texts beyond ASCII: in the devices'
// code page and outside it.
inline QStringList Shapes()
{
    return {QString(),
            QStringLiteral("192.168.1.30"),
            QStringLiteral("192.168.001.010"),
            QStringLiteral("pbx.example.com"),
            QStringLiteral("100"),
            QStringLiteral("5070"),
            QStringLiteral("7"),
            QStringLiteral("50"),
            QStringLiteral("0"),
            QStringLiteral("/PATH/ONE"),
            QStringLiteral("x"),
            QStringLiteral("abcd"),
            QStringLiteral("99999"),
            QStringLiteral("/"),
            QStringLiteral("1.2.3"),
            QString(140, QLatin1Char('a')),
            QString::fromUtf8("\u00e0\u00e8\u00ec\u00f2\u00f9\u20ac"),
            QString::fromUtf8("Citt\u00e0"),
            QString::fromUtf8("/Citt\u00e0"),
            QString::fromUtf8("\u0436"),
            QString::fromUtf8("door-\u0142")};
}

// Characters beyond ASCII: in the devices' code page (à, €) and outside it (ł, ж).
inline QString BeyondAscii()
{
    return QString::fromUtf8("\u00e0\u20ac\u0142\u0436");
}

// The characters typed after a field's end.
inline QString AppendedCharacters()
{
    return QStringLiteral("0a/. ") + BeyondAscii();
}

} // namespace RoundTripEdits

#endif
