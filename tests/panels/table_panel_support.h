#ifndef TABLE_PANEL_SUPPORT_H
#define TABLE_PANEL_SUPPORT_H

#include "../app/messagebox_watcher.h"
#include "QueltDevice_FileManager.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QMessageBox>
#include <QTableWidget>
#include <QWindow>
#include <QtTest>

// Test support for the panels that edit device table files: small real files (160-byte head,
// rows, 11-byte tail) built here byte by byte, and the table driven with the mouse.
namespace TablePanelTest {

inline void PutU16(QByteArray &row, int offset, quint16 value)
{
    row[offset] = char(value & 0xFF);
    row[offset + 1] = char(value >> 8);
}

// A table file with the rows first and empty rows up to the capacity.
inline QByteArray TableFile(const QList<QByteArray> &rows, int rowSize, int capacity)
{
    QByteArray file(160, char(0x5A));
    QByteArray area(rowSize * capacity, '\0');
    for (int index = 0; index < rows.size(); ++index)
        area.replace(index * rowSize, rowSize, rows.at(index));
    return file + area + QByteArray(11, char(0xA5));
}

inline QByteArray UserRow(quint16 id, const QByteArray &name, uchar enabled = 1)
{
    QByteArray row(44, '\0');
    PutU16(row, 2, id);
    row.replace(4, name.size(), name);
    row[41] = char(enabled);
    return row;
}

inline QByteArray CodeRow(const QByteArray &code, quint16 userId, uchar relay = 1, uchar enabled = 1)
{
    QByteArray row(32, '\0');
    row.replace(0, code.size(), code);
    row[12] = char(enabled);
    row[13] = char(relay);
    PutU16(row, 14, userId);
    return row;
}

inline QByteArray TagRow(quint16 site, quint16 user, quint16 userId, uchar relay = 1, uchar enabled = 1)
{
    QByteArray row(32, '\0');
    PutU16(row, 0, user);
    PutU16(row, 2, site);
    row[4] = char(enabled);
    row[5] = char(relay);
    PutU16(row, 6, userId);
    return row;
}

// A device linked to a flat, at 192.168.1.<ipTail>.
struct LinkedDevice
{
    quint16 id;
    uchar ipTail;
};

// A flat row (172 bytes) built byte by byte: number, name, count, enabled, then the linked devices.
inline QByteArray FlatRow(const QByteArray &number, const QByteArray &name, const QList<LinkedDevice> &linked,
                          uchar enabled = 1)
{
    QByteArray row(172, '\0');
    row.replace(0, number.size(), number);
    row.replace(8, name.size(), name);
    row[40] = char(linked.size());
    row[41] = char(enabled);
    for (int index = 0; index < linked.size(); ++index) {
        PutU16(row, 44 + index * 8, linked.at(index).id);
        const char ip[4] = {char(192), char(168), 1, char(linked.at(index).ipTail)};
        row.replace(46 + index * 8, 4, QByteArray(ip, 4));
    }
    return row;
}

// The text and NULs up to the field's length.
inline QByteArray Padded(const QByteArray &text, int length)
{
    return text + QByteArray(length - text.size(), '\0');
}

// Bytes of a row that no field covers, as a device or another tool may leave them: 0xA5 and the
// code page's 0x80-0x9F in turn.
inline QByteArray HeldBytes(int length)
{
    QByteArray bytes(length, '\0');
    for (int i = 0; i < length; ++i)
        bytes[i] = char(i % 2 == 0 ? 0xA5 : 0x80 + (i / 2) % 32);
    return bytes;
}

// The working rows of a file as the panel left them, used rows only (up to the first empty row).
inline QList<QByteArray> UsedRows(const QueltDevice_FileManager &files, const QString &name, int rowSize)
{
    QByteArray local;
    QByteArray remote;
    files.Get_File_Copy(name, true, false, local, remote);
    QList<QByteArray> rows;
    for (int offset = 160; offset + rowSize <= local.size() - 11; offset += rowSize) {
        const QByteArray row = local.mid(offset, rowSize);
        if (row.count('\0') == rowSize)
            break;
        rows << row;
    }
    return rows;
}

inline QByteArray WholeFile(const QueltDevice_FileManager &files, const QString &name)
{
    QByteArray local;
    QByteArray remote;
    files.Get_File_Copy(name, true, false, local, remote);
    return local;
}

inline QPoint RowCentre(const QTableWidget *table, int row)
{
    return table->visualRect(table->model()->index(row, 0)).center();
}

inline void PressRow(QTableWidget *table, int row, Qt::KeyboardModifiers modifiers = {})
{
    QTest::mouseClick(table->viewport(), Qt::LeftButton, modifiers, RowCentre(table, row));
}

// The middle of the row's number, in the row numbers' viewport.
inline QPoint RowNumberCentre(const QTableWidget *table, int row)
{
    const QHeaderView *numbers = table->verticalHeader();
    return QPoint(numbers->width() / 2, numbers->sectionViewportPosition(row) + numbers->sectionSize(row) / 2);
}

inline void PressRowNumber(QTableWidget *table, int row)
{
    QTest::mouseClick(table->verticalHeader()->viewport(), Qt::LeftButton, {}, RowNumberCentre(table, row));
}

// Presses the widget at one point, moves to the other with the button held and releases there. The
// events go through the window, as the system's do: a widget gets a move with a button held only
// after a press the window delivered.
inline void Slide(QWidget *widget, QPoint from, QPoint to)
{
    QWindow *window = widget->window()->windowHandle();
    QTest::mousePress(window, Qt::LeftButton, {}, widget->mapTo(widget->window(), from));
    QTest::mouseMove(window, widget->mapTo(widget->window(), to));
    QTest::mouseRelease(window, Qt::LeftButton, {}, widget->mapTo(widget->window(), to));
}

inline QStringList RowTexts(QTableWidget *table, int row)
{
    QStringList texts;
    for (int column = 0; column < table->columnCount(); ++column)
        texts << (table->item(row, column) ? table->item(row, column)->text() : QStringLiteral("<none>"));
    return texts;
}

inline std::function<void(QMessageBox *)> Answer(QMessageBox::StandardButton button)
{
    // A box without that button (a plain warning) is answered with its own button.
    return [button](QMessageBox *box) {
        QAbstractButton *chosen = box->button(button);
        (chosen ? chosen : box->buttons().constFirst())->click();
    };
}

// Clicks the button; every box it brings is answered with the given button.
inline SeenMessageBox Click(QAbstractButton *button, QMessageBox::StandardButton answer = QMessageBox::Ok)
{
    return answerMessageBoxes([&] { QTest::mouseClick(button, Qt::LeftButton); }, Answer(answer));
}

} // namespace TablePanelTest

#endif
