/*
 * Tests the device-list helpers: the in-place sort of DeviceLinkInfo records by description, and
 * the parsing of a list text of the form "ID -  description" into an ID and a fixed-size character
 * buffer. The sort rows show that numbers at the start or end of a description compare by value,
 * and that text compares without case. The parse rows show the truncation limit, the fallback
 * values and that nothing is written past the buffer.
 */
#include <QtTest>
#include <cstring>
#include "genlib_device_list.h"
#include "TestRegistry.h"

class TestGenlibDeviceList : public QObject
{
    Q_OBJECT

    static QStringList sorted(const QStringList &descriptions)
    {
        // Each record gets its own ID and an output name made from its description, so after
        // sorting the helper can tell whether whole records moved together.
        QVector<DeviceLinkInfo> entries;
        for (int i = 0; i < descriptions.size(); ++i) {
            DeviceLinkInfo entry;
            entry.DeviceID = quint16(100 + i);
            entry.Description = descriptions.at(i);
            entry.OutputName[0] = descriptions.at(i) + " relay";
            entries << entry;
        }
        GENLIB__SortDevicesList(entries.data(), quint32(entries.size()));
        QStringList result;
        for (const DeviceLinkInfo &entry : entries) {
            // An output name that no longer matches its description means fields were moved apart.
            // The single marker string then fails the comparison.
            if (entry.OutputName[0] != entry.Description + " relay")
                return {"entry torn apart"};
            result << entry.Description;
        }
        return result;
    }

private slots:
    void sortDevicesList_data()
    {
        QTest::addColumn<QStringList>("input");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("trailing numbers") << QStringList{"Door 10", "door 2", "Door 1"}
                                          << QStringList{"Door 1", "door 2", "Door 10"};
        // Descriptions made only of digits compare by value, so "100" sorts last even though as
        // text it would come before "3".
        QTest::newRow("digits only") << QStringList{"12", "3", "100"} << QStringList{"3", "12", "100"};
        QTest::newRow("leading numbers") << QStringList{"2 Hall", "10 Hall", "1 Hall"}
                                         << QStringList{"1 Hall", "2 Hall", "10 Hall"};
        QTest::newRow("not every one numbered") << QStringList{"Gate", "Door 2"} << QStringList{"Door 2", "Gate"};
        // C1 comes first on its number. B2 and A2 tie at 2 and keep their input order rather than
        // falling back to text order.
        QTest::newRow("equal keys not restored") << QStringList{"B2", "A2", "C1"} << QStringList{"C1", "B2", "A2"};
        QTest::newRow("case-insensitive") << QStringList{"beta", "Alpha", "GAMMA"}
                                          << QStringList{"Alpha", "beta", "GAMMA"};
        // A lone digit does not count as a trailing number, so this list falls back to text order:
        // "7" < "A1" < "B".
        QTest::newRow("one character is no trailing number") << QStringList{"B", "7", "A1"}
                                                             << QStringList{"7", "A1", "B"};
        QTest::newRow("empty list") << QStringList{} << QStringList{};
        // A number too large for any fixed-width integer must still sort after a small one instead
        // of wrapping to a smaller value.
        QTest::newRow("huge numbers do not wrap") << QStringList{"Door 99999999999999999999999", "Door 5"}
                                                  << QStringList{"Door 5", "Door 99999999999999999999999"};
    }
    void sortDevicesList()
    {
        QFETCH(QStringList, input);
        QFETCH(QStringList, expected);
        QCOMPARE(sorted(input), expected);
    }

    void listText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("deviceId");
        QTest::addColumn<QByteArray>("description");
        QTest::newRow("plain") << "100 -  Entrance" << 100 << QByteArray("Entrance");
        // Forty characters come back as 31 plus the terminator, filling exactly 32 bytes of the
        // buffer.
        QTest::newRow("40 characters keep 31") << "7 -  " + QString(40, 'x') << 7 << QByteArray(31, 'x');
        // A part that is not a number gives ID 0, but the description after the separator is still
        // taken.
        QTest::newRow("not a number") << "abc -  Hall" << 0 << QByteArray("Hall");
        QTest::newRow("first separator") << "5 -  A -  B" << 5 << QByteArray("A -  B");
        QTest::newRow("wide character ends it") << QString::fromUtf8("9 -  ab\u20accd") << 9 << QByteArray("ab");
        // Without the separator both outputs are reset: the ID becomes 0 and the buffer holds an
        // empty text.
        QTest::newRow("no separator") << "100 Entrance" << 0 << QByteArray();
    }
    void listText()
    {
        QFETCH(QString, text);
        QFETCH(int, deviceId);
        QFETCH(QByteArray, description);
        // The ID and the buffer start with filler values, so each row shows what the call
        // overwrote.
        quint16 id = 4321;
        char buffer[40];
        std::memset(buffer, 'z', sizeof buffer);
        GENLIB__GetDeviceIdAndDescriptionFromListText(&id, buffer, text);
        QCOMPARE(int(id), deviceId);
        // QByteArray(const char *) reads up to the first NUL, so a missing terminator would pull
        // in the 'z' filler and fail the comparison.
        QCOMPARE(QByteArray(buffer), description);
        // Byte 32 keeping its filler proves the call writes at most 32 bytes: 31 characters and
        // the terminator.
        QCOMPARE(buffer[32], 'z');
    }
};

CORDANE_TEST_GUILESS_MAIN(TestGenlibDeviceList)
#include "tst_genlib_device_list.moc"
