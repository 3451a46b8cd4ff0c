/*
 * Tests a register that holds row values keyed by name, row and report, drops any repeat of a key
 * it already has, and derives line counts, aggregates and groups from what it holds. Each test
 * fills a fresh register through fill, so entries reach add in the order they are written.
 * Aggregates read the group given to setGroupRecords, so the group is set first.
 */
#include <QtTest>

#include "loomvalueregister.h"
#include "TestRegistry.h"

// The register of row values behind aggregates, line counts and groups.
class TestLoomValues : public QObject
{
    Q_OBJECT
private:
    // "name:row:report=value;..." in the order the layout collects them
    static void fill(LoomValueRegister &values, const QString &entries)
    {
        // Empty pieces are skipped, so an empty text adds nothing; "[n]:2:0=" gives an empty
        // value.
        for (const QString &entry : entries.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QStringList keyAndValue = entry.split(QLatin1Char('='));
            const QStringList key = keyAndValue.at(0).split(QLatin1Char(':'));
            // The text gives row before report, and add takes them in that same order after the
            // value.
            values.add(key.at(0), keyAndValue.value(1), key.at(1).toInt(), key.at(2).toInt());
        }
    }

private slots:
    void keepsTheFirstValueOfARow()
    {
        LoomValueRegister values;
        // The second entry repeats the first key and is dropped, leaving four entries whose first
        // value is still 1.
        fill(values, "[a]:0:0=1;[a]:0:0=9;[a]:0:1=2;[b]:0:0=3;[a]:1:0=4");
        QCOMPARE(values.size(), 4);
        QCOMPARE(values.at(0).value.toString(), QString("1"));
        QCOMPARE(values.at(1).reportNo, 1);
        QCOMPARE(values.recordsOfValue("[a]", 0, "9"), QList<int>());
        values.clear();
        QVERIFY(values.isEmpty());
        // After clear the same key is accepted again, so seen keys are forgotten as well.
        fill(values, "[a]:0:0=9");
        QCOMPARE(values.at(0).value.toString(), QString("9"));
    }

    void lineCounts_data()
    {
        QTest::addColumn<QString>("entries");
        QTest::addColumn<int>("report");
        QTest::addColumn<int>("lines");
        // A report with no rows still has one line; otherwise it is its highest row plus one (rows
        // 4 and 2 give 5), counting only that report's rows.
        QTest::newRow("no rows") << "" << 0 << 1;
        QTest::newRow("highest row plus one") << "[a]:4:0=x;[a]:2:0=y" << 0 << 5;
        QTest::newRow("rows of another report") << "[a]:4:1=x" << 0 << 1;
        QTest::newRow("each report its own") << "[a]:4:1=x;[a]:7:0=y" << 1 << 5;
    }
    void lineCounts()
    {
        QFETCH(QString, entries);
        QFETCH(int, report);
        LoomValueRegister values;
        fill(values, entries);
        QTEST(values.lineCount(report), "lines");
    }

    void aggregates_data()
    {
        QTest::addColumn<QString>("entries");
        QTest::addColumn<QList<int>>("group");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("inGroup");
        QTest::addColumn<double>("expected");
        // Kinds: 0 sum, 1 average, 2 count, 3 maximum, 4 minimum. Outside a group the empty row is
        // skipped: sum 12, count 3, average 12/3 = 4.
        const QString rows = "[n]:0:0=4;[n]:1:0=-2;[n]:2:0=;[n]:3:0=10;[m]:0:0=100";
        QTest::newRow("sum skips empty values") << rows << QList<int>() << 0 << false << 12.0;
        QTest::newRow("count") << rows << QList<int>() << 2 << false << 3.0;
        QTest::newRow("average") << rows << QList<int>() << 1 << false << 4.0;
        QTest::newRow("maximum") << rows << QList<int>() << 3 << false << 10.0;
        QTest::newRow("minimum") << rows << QList<int>() << 4 << false << -2.0;
        // The minimum starts from zero, so 4 and 7 still give 0.
        QTest::newRow("minimum starts at zero") << "[n]:0:0=4;[n]:1:0=7" << QList<int>() << 4 << false << 0.0;
        // Groups list rows and apply only when inGroup is true: {3, 0} sums 10 + 4 = 14, and the
        // empty row 2 counts inside {2, 1}.
        QTest::newRow("sum in a group") << rows << QList<int>{3, 0} << 0 << true << 14.0;
        QTest::newRow("group ignored outside") << rows << QList<int>{3} << 0 << false << 12.0;
        QTest::newRow("empty value counts in a group") << rows << QList<int>{2, 1} << 2 << true << 2.0;
    }
    void aggregates()
    {
        QFETCH(QString, entries);
        QFETCH(QList<int>, group);
        QFETCH(int, kind);
        QFETCH(bool, inGroup);
        LoomValueRegister values;
        fill(values, entries);
        values.setGroupRecords(group);
        QTEST(values.aggregate(kind, "[n]", inGroup).toDouble(), "expected");
    }

    void groupRecordsInRowOrder()
    {
        LoomValueRegister values;
        fill(values, "[g]:0:0=x;[g]:1:0=y;[g]:2:0=x;[g]:3:1=x");
        // Only report 0 rows holding x match, so row 3 of report 1 is left out.
        values.setGroupRecords(values.recordsOfValue("[g]", 0, "x"));
        QCOMPARE(values.groupRecords(), (QList<int>{0, 2}));
        QVERIFY(values.isGroupRecord(2));
        QVERIFY(!values.isGroupRecord(1));
        values.setGroupRecords({5, 1, 3});
        // setGroupRecords sorts what it receives.
        QCOMPARE(values.groupRecords(), (QList<int>{1, 3, 5}));
        values.clear();
        QVERIFY(values.groupRecords().isEmpty());
        QVERIFY(!values.isGroupRecord(1));
    }
};

CORDANE_TEST_GUILESS_MAIN(TestLoomValues)
#include "tst_loom_values.moc"
