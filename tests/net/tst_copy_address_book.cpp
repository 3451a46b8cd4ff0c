/*
 * Tests two address-book rewrites on byte files built in the test: a 160-byte head of 'H', then
 * 1024-byte rows whose first two little-endian 16-bit words hold the type and the device ID, then
 * an 11-byte trailer. The same helpers build the input and the expected result, so each data row
 * states its result only as a list of source places, with -1 for a zeroed row. The main test
 * checks that the rewrite reports true and leaves exactly those bytes. The second test checks that
 * files too short for head and trailer are refused and left unchanged.
 */
#include <QtTest>

#include "CopyAddressBook.h"

#include <QtEndian>
#include "TestRegistry.h"

// The address-book rewrites of the copy of settings, on books described as rows of
// (type, device ID); each row's remaining bytes carry its place in the source book.
class TestCopyAddressBook : public QObject
{
    Q_OBJECT

    using Rows = QList<QPair<int, int>>;
    // Selects which rewrite the data row runs; it is stored in the table as an int.
    enum Rewrite { WithoutTargetOutput, WithoutTargetRow, WithoutLocalOutputs };

    static QByteArray row(int type, int deviceId, int place)
    {
        // Type 0 with device ID 0 gives an all-zero row, the same bytes a cleared row has, so an
        // empty source row compares equal to a zeroed result row.
        if (type == 0 && deviceId == 0)
            return QByteArray(1024, '\0');
        // The fill letter follows the place, so a row that moved differs from the row that was
        // there, e.g. place 3 is filled with 'd' past its first four bytes.
        QByteArray bytes(1024, char('a' + place));
        qToLittleEndian<quint16>(quint16(type), bytes.data());
        qToLittleEndian<quint16>(quint16(deviceId), bytes.data() + 2);
        return bytes;
    }
    // The rows given by their places in the source book (-1: a zeroed row).
    static QByteArray book(const Rows &rows, const QList<int> &places, const QByteArray &extra = QByteArray())
    {
        // The head is 160 bytes, and the rows start right after it.
        QByteArray bytes(160, 'H');
        for (int place : places)
            bytes += place < 0 ? QByteArray(1024, '\0') : row(rows.at(place).first, rows.at(place).second, place);
        // The trailer follows the last row; extra adds bytes after the trailer.
        return bytes + "TRAILER-11B" + extra;
    }
    // Lists every place in order, which describes the source book unchanged.
    static QList<int> all(const Rows &rows)
    {
        QList<int> places;
        for (int i = 0; i < rows.size(); ++i)
            places << i;
        return places;
    }

private slots:
    void rewritesForOneTarget_data()
    {
        QTest::addColumn<int>("rewrite");
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<QList<int>>("result");
        const int target = 311;
        // The output rewrite passes true: row 2 (type 6, the target) goes, row 3 moves up into
        // place 2 and the freed last row is zeroed, while row 0 (type 3, the target) stays.
        QTest::newRow("the later output row of the target goes, the earlier stays")
            << int(WithoutTargetOutput) << Rows{{3, target}, {2, 5}, {6, target}, {2, 6}} << QList<int>{0, 1, 3, -1};
        QTest::newRow("an intercom row of the target stays for the outputs rewrite")
            << int(WithoutTargetOutput) << Rows{{2, target}, {3, 9}} << QList<int>{0, 1};
        // Row 1 is cleared, and the already empty row 2 stays zeroed.
        QTest::newRow("the last row in use is cleared when it is the one")
            << int(WithoutTargetOutput) << Rows{{2, 5}, {3, target}, {0, 0}} << QList<int>{0, -1, -1};
        // The target row at place 2 is untouched because it lies after the empty row.
        QTest::newRow("rows after the first empty one are not in use")
            << int(WithoutTargetOutput) << Rows{{2, 5}, {0, 0}, {3, target}} << QList<int>{0, 1, 2};
        QTest::newRow("a first row of type 0xFF: nothing changes")
            << int(WithoutTargetOutput) << Rows{{0xFF, 0}, {3, target}} << QList<int>{0, 1};
        // Only the later target row goes: removing place 1 moves place 2 up and zeroes the last
        // row, giving 0, 2, -1.
        QTest::newRow("any type of the target goes for the Kenu's rewrite")
            << int(WithoutTargetRow) << Rows{{2, target}, {9, target}, {3, 4}} << QList<int>{0, 2, -1};
        QTest::newRow("no row of the target: nothing changes")
            << int(WithoutTargetRow) << Rows{{2, 4}, {3, 4}} << QList<int>{0, 1};
        // Both type 6 rows go, rows 1 and 3 move to the front and two zeroed rows fill the end.
        QTest::newRow("local outputs 6, 2, 6, 3 leave 2, 3")
            << int(WithoutLocalOutputs) << Rows{{6, 1}, {2, 2}, {6, 3}, {3, 4}} << QList<int>{1, 3, -1, -1};
        QTest::newRow("only local outputs leave zeroed rows")
            << int(WithoutLocalOutputs) << Rows{{6, 1}, {6, 2}, {6, 3}} << QList<int>{-1, -1, -1};
        QTest::newRow("local outputs after an empty row stay")
            << int(WithoutLocalOutputs) << Rows{{2, 1}, {0, 0}, {6, 3}} << QList<int>{0, 1, 2};
        // With no rows the book is just head and trailer, and the result must still be true.
        QTest::newRow("no rows at all") << int(WithoutLocalOutputs) << Rows{} << QList<int>{};
    }
    void rewritesForOneTarget()
    {
        QFETCH(int, rewrite);
        QFETCH(Rows, rows);
        QFETCH(QList<int>, result);
        // Bytes past the whole rows are dropped.
        QByteArray bytes = book(rows, all(rows), "XY");
        const bool whole = rewrite == WithoutLocalOutputs
                               ? CopyAddressBook::RemoveLocalOutputRows(bytes)
                               : CopyAddressBook::RemoveLastRowOfDevice(bytes, 311, rewrite == WithoutTargetOutput);
        QVERIFY(whole);
        QCOMPARE(bytes, book(rows, result));
    }

    void leavesAFileWithoutHeadAndTrailerAsItIs_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("empty") << 0;
        QTest::newRow("head only") << 160;
        // 170 is one byte below the 160-byte head plus the 11-byte trailer.
        QTest::newRow("one byte short of head and trailer") << 170;
    }
    void leavesAFileWithoutHeadAndTrailerAsItIs()
    {
        QFETCH(int, size);
        // Filled with byte 6, every 16-bit word reads 0x0606, the device ID passed below, so the
        // refusal comes from the size and not from a missing match.
        const QByteArray file(size, char(6));
        QByteArray bytes = file;
        QVERIFY(!CopyAddressBook::RemoveLocalOutputRows(bytes));
        QVERIFY(!CopyAddressBook::RemoveLastRowOfDevice(bytes, 0x0606, false));
        QCOMPARE(bytes, file);
    }
};

CORDANE_TEST_APPLESS_MAIN(TestCopyAddressBook)
#include "tst_copy_address_book.moc"
