#ifndef ACTION_TEST_SUPPORT_H
#define ACTION_TEST_SUPPORT_H

#include "../app/messagebox_watcher.h"
#include "../core/devices_test_support.h"
#include "../panels/panel_test_support.h"

#include <QAbstractButton>
#include <QByteArray>
#include <QColor>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QString>
#include <QStringList>
#include <QtEndian>

// Action entries and address-book rows built byte by byte as the devices lay them out,
// independent of the code under test.
namespace ActionTest {

using PanelTest::Items;

// The address of the device whose editor is open.
const unsigned char OWN_IP[4] = {192, 168, 1, 50};

const int ENTRY_SIZE = 512;
const int BOOK_ROW_SIZE = 1024;
const int FILE_HEAD = 160;
const int FILE_TAIL = 11;

template <int Size>
struct Record
{
    QByteArray bytes = QByteArray(Size, '\0');

    Record &u8(int offset, quint8 value)
    {
        bytes[offset] = char(value);
        return *this;
    }
    Record &u16(int offset, quint16 value)
    {
        qToLittleEndian(value, bytes.data() + offset);
        return *this;
    }
    Record &u32(int offset, quint32 value)
    {
        qToLittleEndian(value, bytes.data() + offset);
        return *this;
    }
    Record &ip(int offset, quint8 a, quint8 b, quint8 c, quint8 d)
    {
        return u8(offset, a).u8(offset + 1, b).u8(offset + 2, c).u8(offset + 3, d);
    }
    // Latin-1 text written as the devices' one byte per character.
    Record &text(int offset, const QByteArray &value)
    {
        bytes.replace(offset, value.size(), value);
        return *this;
    }
    unsigned char *data() { return reinterpret_cast<unsigned char *>(bytes.data()); }
    template <class Params>
    Params *as() { return reinterpret_cast<Params *>(bytes.data()); }
};

using Entry = Record<ENTRY_SIZE>;
using BookRow = Record<BOOK_ROW_SIZE>;

inline Entry Kind(quint16 kind)
{
    return Entry().u16(0, kind);
}

inline BookRow RowOfType(quint16 type)
{
    return BookRow().u16(0, type);
}

// A table file (an action file, an address book): head, rows, tail.
inline QByteArray ActionFile(const QByteArray &rows)
{
    return QByteArray(FILE_HEAD, '\x11') + rows + QByteArray(FILE_TAIL, '\x22');
}

inline QByteArray Hex(const QByteArray &bytes)
{
    return bytes.toHex();
}

// A registry record of the given kind with relay or output names.
inline void AddDevice(QueltDevices &registry, unsigned char tail, quint16 id, quint8 type, quint16 model,
                      const QString &description, const QString &name1 = QString(), const QString &name2 = QString())
{
    QueltDevice device = DevicesTestSupport::makeDevice(tail, id, type, tail, description);
    device.Relay1_Name = name1;
    device.Relay2_Name = name2;
    registry.AddDevice(device);
    registry.SetDeviceParameter_DeviceModel(DevicesTestSupport::macOf(tail), model);
}

inline DeviceLinkInfo Link(quint16 id, quint8 ipTail, const QString &description, const QString &name1 = QString(),
                           const QString &name2 = QString())
{
    DeviceLinkInfo link;
    link.DeviceID = id;
    link.IpAddress[0] = 192;
    link.IpAddress[1] = 168;
    link.IpAddress[2] = 1;
    link.IpAddress[3] = ipTail;
    link.Description = description;
    link.OutputName[0] = name1;
    link.OutputName[1] = name2;
    link.NumberOfOutputs = 2;
    return link;
}

// The owner's descendant of exactly the given class, or null.
template <class Base>
Base *ChildOfClass(const QObject *owner, const QString &className)
{
    for (Base *child : owner->findChildren<Base *>())
        if (className == QLatin1String(child->metaObject()->className()))
            return child;
    return nullptr;
}

// What a panel's fields hold and how they stand: texts, lists, checks, the texts of shown labels,
// enabled and shown.
inline QStringList FieldStates(const QWidget *panel)
{
    QStringList states;
    for (const QWidget *field : panel->findChildren<QWidget *>()) {
        QString value;
        if (const auto *edit = qobject_cast<const QLineEdit *>(field)) {
            value = edit->text();
        } else if (const auto *list = qobject_cast<const QComboBox *>(field)) {
            for (int item = 0; item < list->count(); ++item)
                value += list->itemText(item) + '|';
            value += QString::number(list->currentIndex());
        } else if (const auto *button = qobject_cast<const QAbstractButton *>(field)) {
            value = button->isChecked() ? "checked" : "unchecked";
        } else if (const auto *label = qobject_cast<const QLabel *>(field); label && label->isVisibleTo(panel)) {
            value = label->text();
        }
        states << QStringLiteral("%1 %2 enabled=%3 shown=%4 style=%5 %6")
                      .arg(field->objectName())
                      .arg(field->metaObject()->className())
                      .arg(field->isEnabled())
                      .arg(field->isVisibleTo(panel))
                      .arg(field->styleSheet(), value);
    }
    return states;
}

// Edits a control as the installer does: types the text into a line edit, clicks anything else.
inline void UseControl(QWidget *control, const QString &text)
{
    if (auto *edit = qobject_cast<QLineEdit *>(control))
        PanelTest::TypeText(edit, text);
    else
        QTest::mouseClick(control, Qt::LeftButton);
}

// Erases the last character of a line edit with Backspace, as the installer does.
inline void EraseLast(QLineEdit *edit)
{
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClick(edit, Qt::Key_Backspace);
}

// The names of a form's warning labels in sight.
inline QStringList WarningsShown(const QWidget *form)
{
    QStringList shown;
    for (const QLabel *label : form->findChildren<QLabel *>())
        if (label->objectName().endsWith(QLatin1String("__Warnings")) && label->isVisibleTo(form))
            shown << label->objectName();
    return shown;
}

// Chooses the kind in an action editor's list as the installer does, then edits the field if a
// shown panel holds it.
inline void UseActionControls(QWidget *editor, const QString &kind, const QString &field, const QString &text)
{
    auto *kinds = editor->findChild<QComboBox *>(QStringLiteral("cmbAction"));
    answerMessageBoxes([&] { kinds->setCurrentIndex(kinds->findText(kind)); }, pressOk);
    QWidget *control = field.isEmpty() ? nullptr : editor->findChild<QWidget *>(field);
    if (control && control->isVisibleTo(editor))
        UseControl(control, text);
}

// An action editor with no entry to edit: disabled, no panel shown.
inline bool HoldsNoEntry(const QWidget *editor)
{
    if (editor->isEnabled())
        return false;
    for (const QWidget *child : editor->findChildren<QWidget *>())
        if (child->inherits("ActionPanel") && child->isVisibleTo(editor))
            return false;
    return true;
}

// The house style's text colour of an enabled field.
const QColor FIELD_TEXT(62, 69, 67);

// Whether a control's text keeps the house colour when enabled and is drawn in another colour when
// disabled.
inline bool DrawsDisabledTextApart(QWidget *control)
{
    control->ensurePolished();
    const QPalette palette = control->palette();
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::ButtonText})
        if (palette.color(QPalette::Active, role) != FIELD_TEXT
            || palette.color(QPalette::Disabled, role) == palette.color(QPalette::Active, role))
            return false;
    return true;
}

} // namespace ActionTest

Q_DECLARE_METATYPE(QList<ActionTest::BookRow>)
Q_DECLARE_METATYPE(QVector<DeviceLinkInfo>)

#endif
