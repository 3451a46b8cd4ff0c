#ifndef PANEL_TEST_SUPPORT_H
#define PANEL_TEST_SUPPORT_H

#include "../app/messagebox_watcher.h"
#include "../core/model_image_check.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QList>
#include <QSignalSpy>
#include <QVariant>
#include <QWheelEvent>
#include <QtTest>

// Test support for the settings panels: driving their widgets as the installer does and
// reading their (changed, valid) reports.
namespace PanelTest {

// The reports a spy of a (bool changed, bool valid) signal has seen, as "changed,valid" texts.
inline QStringList Reports(const QSignalSpy &spy)
{
    QStringList reports;
    for (const QList<QVariant> &report : spy)
        reports << QStringLiteral("%1,%2").arg(report.at(0).toBool()).arg(report.at(1).toBool());
    return reports;
}

inline QString LastReport(const QSignalSpy &spy)
{
    return spy.isEmpty() ? QStringLiteral("none") : Reports(spy).constLast();
}

// A character beyond ASCII, which QTest has no key for, arrives as its text alone, as from an
// input method or a dead key.
inline void TypeCharacter(QLineEdit *edit, QChar character)
{
    if (character.unicode() < 0x80)
        QTest::keyClick(edit, character.toLatin1());
    else
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(character), Qt::NoModifier);
}

// Replaces the whole text of the line edit by typing, as the installer does.
inline void TypeText(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    for (const QChar character : text)
        TypeCharacter(edit, character);
}

// Pastes the text over the whole content of the line edit (one textEdited for all of it).
inline void PasteText(QLineEdit *edit, const QString &text)
{
    edit->selectAll();
    edit->insert(text);
}

// Chooses the item from the keyboard, which the firmware gates never filter. A disabled list
// does not move.
inline void ChooseByKeyboard(QComboBox *combo, int index)
{
    combo->setFocus();
    for (int before = -2; combo->currentIndex() != index && combo->currentIndex() != before;) {
        before = combo->currentIndex();
        QTest::keyClick(combo, combo->currentIndex() < index ? Qt::Key_Down : Qt::Key_Up);
    }
}

// A change that passes the firmware gates, which filter mouse presses only: Space on a box or a
// radio button, an arrow key (a radio button: to the next one of its group) or a wheel step on a list.
enum class Nudge { Space, KeyDown, KeyUp, WheelDown, WheelUp };

inline void NudgeControl(QWidget *control, Nudge nudge)
{
    control->setFocus();
    if (nudge == Nudge::Space || nudge == Nudge::KeyDown || nudge == Nudge::KeyUp) {
        QTest::keyClick(control, nudge == Nudge::Space ? Qt::Key_Space : nudge == Nudge::KeyDown ? Qt::Key_Down : Qt::Key_Up);
        return;
    }
    QWheelEvent wheel(QPointF(5, 5), control->mapToGlobal(QPoint(5, 5)), QPoint(),
                      QPoint(0, nudge == Nudge::WheelDown ? -120 : 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(control, &wheel);
}

// Nudges the control; returns what message boxes it brought (each answered Ok).
inline SeenMessageBox Nudged(QWidget *control, Nudge nudge)
{
    return answerMessageBoxes([&] { NudgeControl(control, nudge); }, pressOk);
}

// What a box (checked or not) or a list (its item and text) shows.
inline QString Shown(const QWidget *control)
{
    if (const auto *box = qobject_cast<const QAbstractButton *>(control))
        return box->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked");
    if (const auto *list = qobject_cast<const QComboBox *>(control))
        return QStringLiteral("%1 %2").arg(list->currentIndex()).arg(list->currentText());
    return QString();
}

// The texts of the combo box's items, in their order.
inline QStringList Items(const QComboBox *combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

// Presses the widget with the mouse; returns what message boxes it brought (each answered Ok).
inline SeenMessageBox Press(QWidget *widget)
{
    return answerMessageBoxes([&] { QTest::mouseClick(widget, Qt::LeftButton); }, pressOk);
}

inline QByteArray Bytes(const unsigned char *image, uint32_t size)
{
    return QByteArray(reinterpret_cast<const char *>(image), int(size));
}

// An image of the given size filled with a sentinel, carrying the model code and firmware.
inline QByteArray DeviceImage(uint32_t size, uint16_t model, int major, int minor, int patch)
{
    QByteArray image{int(size), char(ModelImageCheck::Sentinel)};
    image[0x20] = char(model >> 8);
    image[0x21] = char(model);
    image[0x30] = char(patch);
    image[0x31] = char(minor);
    image[0x32] = char(major);
    return image;
}

inline unsigned char *Raw(QByteArray &image)
{
    return reinterpret_cast<unsigned char *>(image.data());
}

} // namespace PanelTest

Q_DECLARE_METATYPE(PanelTest::Nudge)

#endif
