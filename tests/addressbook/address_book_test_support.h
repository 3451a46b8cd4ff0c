/*
 * Builds address-book rows byte by byte at fixed offsets on ActionTest's record builder, one
 * function per row type. It pads a list of rows with zeros to a book's capacity so that BookFile
 * can wrap it in the shared head and tail.
 */
#ifndef ADDRESS_BOOK_TEST_SUPPORT_H
#define ADDRESS_BOOK_TEST_SUPPORT_H

#include "action_test_support.h"

#include <QList>

// Address-book rows of every type as the devices lay them out, and a book file of given capacity.
namespace BookTest {

using ActionTest::BookRow;
using ActionTest::Items;
using ActionTest::RowOfType;

inline BookRow DeviceRow(quint16 type, quint16 id, quint8 ipTail, const QByteArray &description)
{
    // Type at 0, ID at 2, IPv4 at 4, description at 8 and 1002 at 136: the same layout the action
    // tests build for kinds 5 and 6.
    return RowOfType(type).u16(2, id).ip(4, 192, 168, 1, ipTail).text(8, description).u16(136, 1002);
}

inline BookRow OutputRow(quint16 id, quint8 ipTail, const QByteArray &description, quint32 output,
                         const QByteArray &name)
{
    // Type 3 rows share the remote-output action layout, with 1002 at 268.
    return RowOfType(3).u16(2, id).u32(4, output).ip(8, 192, 168, 1, ipTail).text(12, description).text(140, name)
        .u16(268, 1002);
}

inline BookRow LocalOutputRow(quint32 output, const QByteArray &name)
{
    return RowOfType(6).u32(4, output).text(8, name);
}

inline BookRow SipRow(const QByteArray &id, const QByteArray &description, quint8 video = 0)
{
    return RowOfType(5).text(2, id).text(130, description).u8(258, 1).u8(259, video);
}

inline BookRow SipDirectRow(quint8 a, quint8 b, quint8 c, quint8 d, quint16 port, const QByteArray &description,
                            quint8 video = 0)
{
    return RowOfType(17).text(2, description).ip(130, a, b, c, d).u16(134, port).u8(136, 1).u8(137, video);
}

// Camera (type 4) and web page (type 16) rows: their credentials lie at 260 and 258.
inline BookRow LinkRow(quint16 type, const QByteArray &url, const QByteArray &description,
                       const QByteArray &user = QByteArray(), const QByteArray &password = QByteArray())
{
    const int credentials = type == 4 ? 260 : 258;
    // User and password lie 64 bytes apart: a camera's user at 260 puts its password at 324.
    return RowOfType(type).text(2, url).text(130, description).text(credentials, user).text(credentials + 64, password);
}

inline QByteArray Rows(const QList<BookRow> &rows, int capacity)
{
    QByteArray area;
    for (const BookRow &row : rows)
        area += row.bytes;
    // One row at capacity 2 gives 1024 row bytes plus 1024 zero bytes, 2048 in all.
    area.append(QByteArray(capacity * ActionTest::BOOK_ROW_SIZE - area.size(), '\0'));
    return area;
}

inline QByteArray BookFile(const QList<BookRow> &rows, int capacity)
{
    return ActionTest::ActionFile(Rows(rows, capacity));
}

} // namespace BookTest

#endif
