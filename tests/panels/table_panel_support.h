#ifndef TABLE_PANEL_SUPPORT_H
#define TABLE_PANEL_SUPPORT_H

#include "../app/messagebox_watcher.h"
#include "QueltDevice_FileManager.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTableWidget>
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

inline void PressRow(QTableWidget *table, int row)
{
    const QRect cell = table->visualRect(table->model()->index(row, 0));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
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
