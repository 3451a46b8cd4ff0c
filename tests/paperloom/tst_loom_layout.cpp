/*
 * Lays out small XML templates with LoomReport and compares what a LoomRecordingTarget recorded;
 * each drawn entry reads as page, y offset and text. band, page and reports build the template,
 * answerRows hands the host one value per row index, recordCount gives the data band its number of
 * rows, and loomRunLayout runs the passes. The slots cover page breaks, page header and footer,
 * HTML mode, print ranges, aggregates, grouping and group options, bands that must move to the
 * next page, auto height, per-row visibility and two engines in parallel threads.
 */
#include <QtTest>

#include "loom_test_support.h"
#include "TestRegistry.h"

class TestLoomLayout : public QObject
{
    Q_OBJECT
private:
    // One band holding one 100 by 10 field; the value is HTML-escaped because it lands inside an
    // attribute and may hold < or >, while extra goes on the band and fieldExtra on the field
    // unescaped.
    static QString band(const QString &type, int height, const QString &value, const QString &extra = QString(),
                        const QString &fieldExtra = QString())
    {
        // The three-argument arg fills %3, %4 and %5 in turn, after type and height took %1 and
        // %2.
        return QStringLiteral("<ReportBand type='%1' height='%2' %3>"
                              "<TContainerField value='%4' width='100' height='10' %5/></ReportBand>")
            .arg(type)
            .arg(height)
            .arg(extra, value.toHtmlEscaped(), fieldExtra);
    }
    static QString page(const QString &bands, const QString &extra = QString())
    {
        // The 1188 high page with 40 margins leaves 1108 for bands, and y is measured from the top
        // margin: a 50 high page footer sits at 1108 - 50 = 1058.
        return QStringLiteral("<Report pageHeight='1188' pageWidth='840' marginsLeft='40' marginsRight='40'"
                              " marginsTop='40' marginsBottom='40' %1>%2</Report>")
            .arg(extra, bands);
    }
    static QString reports(const QString &pages) { return "<Reports lib='LoomReport'>" + pages + "</Reports>"; }

    // Rows of a grouped data band: customer and amount per row.
    static void answerRows(LoomTestHost &host, const QStringList &customers, const QStringList &amounts)
    {
        // amounts must have at least as many entries as customers; each value is set for its row
        // index.
        for (int row = 0; row < customers.size(); ++row) {
            host.set("customer", customers.at(row), row);
            host.set("amount", amounts.at(row), row);
        }
    }

private slots:
    void builderPagesWithoutRows()
    {
        LoomReport engine;
        // No recordCount is given, so the MasterData band D is never drawn.
        const QString bands = band("ReportTitle", 100, "T<Page>") + band("MasterHeader", 200, "H")
                            + band("PageFooter", 50, "Page <Page> of <TotalPages>") + band("MasterData", 20, "D");
        // Two report pages, each with its own pageNo.
        QVERIFY(loomLoadText(engine, reports(page(bands, "pageNo='1'") + page(bands, "pageNo='2'"))));
        LoomRecordingTarget target;
        loomRunLayout(engine, target);
        // TotalPages resolves to 2 on both pages, which needs the counting pass before drawing.
        QCOMPARE(engine.totalPageCount(), 2);
        // Entries are in drawing order, not sorted by y; page 2's footer is recorded twice.
        QCOMPARE(target.drawn(), QStringList({"p1 y0 T1", "p1 y100 H", "p1 y1058 Page 1 of 2", "p2 y0 T2",
                                              "p2 y1058 Page 2 of 2", "p2 y100 H", "p2 y1058 Page 2 of 2"}));
        // One sheet break between the two printed pages.
        QCOMPARE(target.events.count("sheet after 1"), 1);
        QCOMPARE(target.events.filter("begin").size(), 4); // two report pages, two passes
    }

    void rowsOverflowOntoNextPage()
    {
        LoomReport engine;
        LoomTestHost host(engine);
        host.set("n", "a", 0);
        host.set("n", "b", 1);
        host.set("n", "c", 2);
        // Title, page header and master header take 980 + 20 + 40 = 1040; a 20 high row would end
        // at 1060, past the footer's 1058, so all rows go to page 2.
        QVERIFY(loomLoadText(engine, reports(page(band("ReportTitle", 980, "title") + band("PageHeader", 20, "ph")
                                                  + band("MasterHeader", 40, "mh") + band("PageFooter", 50, "pf")
                                                  + band("MasterData", 20, "row [n] <LineNo>")))));
        // recordCount is a list; appending 3 gives the data band three rows.
        engine.recordCount << 3;
        LoomRecordingTarget target;
        loomRunLayout(engine, target);
        // Page 2 starts with its page header, repeats the master header at y20, and the rows
        // follow at 60, 80 and 100 with LineNo 1 to 3.
        QCOMPARE(target.drawn(), QStringList({"p1 y0 title", "p1 y980 ph", "p1 y1000 mh", "p1 y1058 pf", "p2 y0 ph",
                                              "p2 y1058 pf", "p2 y20 mh", "p2 y60 row a 1", "p2 y80 row b 2",
                                              "p2 y100 row c 3"}));
        QCOMPARE(engine.totalPageCount(), 2);
    }

    void htmlModeIsOneContinuousPage()
    {
        LoomReport engine;
        QVERIFY(loomLoadText(engine, reports(page(band("ReportTitle", 980, "title") + band("PageHeader", 20, "ph")
                                                  + band("MasterHeader", 40, "mh") + band("PageFooter", 50, "pf")
                                                  + band("MasterData", 20, "row")))));
        engine.recordCount << 3;
        engine.setOutputMode(LoomReport::Html);
        LoomRecordingTarget target;
        loomRunLayout(engine, target);
        // In HTML mode the page header and footer are not drawn and rows run past 1058 on the one
        // page.
        QCOMPARE(target.drawn(),
                 QStringList({"p1 y0 title", "p1 y980 mh", "p1 y1020 row", "p1 y1040 row", "p1 y1060 row"}));
    }

    void printRangeDrawsOnlyItsPages()
    {
        LoomReport engine;
        LoomTestHost host(engine);
        host.set("amount", 10, 0);
        host.set("amount", 20, 1);
        host.set("amount", 30, 2);
        // Title 1060 plus rows of 20: the second row ends at 1100 and the third would end at 1120,
        // past 1108, so it opens page 2.
        QVERIFY(loomLoadText(engine, reports(page(band("ReportTitle", 1060, "title") + band("MasterData", 20, "[amount]")
                                                  + band("ReportSummary", 20, "sum <Sum([amount])>")))));
        engine.recordCount << 3;
        // Only page 2 is drawn, but the sum still covers all three rows: 10 + 20 + 30 = 60.
        engine.setPrintRange(2, 2);
        LoomRecordingTarget target;
        loomRunLayout(engine, target);
        QCOMPARE(engine.totalPageCount(), 2);
        QCOMPARE(target.drawn(), QStringList({"p2 y0 30", "p2 y20 sum 60"}));
        // With one page drawn there is no sheet break.
        QVERIFY(target.events.filter("sheet").isEmpty());
    }

    void aggregatesInSummary()
    {
        LoomReport engine;
        LoomTestHost host(engine);
        host.set("amount", "10", 0);
        host.set("amount", "20", 1);
        // The empty third value: Count gives 2, so Avg is 30 / 2 = 15, yet Min gives 0 and
        // LineCount counts all 3 rows.
        host.set("amount", "", 2);
        QVERIFY(loomLoadText(engine, reports(page(
                                         band("MasterData", 20, "[amount]")
                                         + band("ReportSummary", 20,
                                                "<Sum([amount])>|<Count([amount])>|<Avg([amount])>|"
                                                "<Min([amount])>|<Max([amount])>|<LineCount>")))));
        engine.recordCount << 3;
        LoomRecordingTarget target;
        loomRunLayout(engine, target);
        // The summary follows three 20 high rows, at y60.
        QCOMPARE(target.drawn().last(), QString("p1 y60 30|2|15|0|20|3"));
    }

    void groupsGatherEqualValues()
    {
        LoomReport engine;
        LoomTestHost host(engine);
        // Rows A, B, A: both A rows are drawn together before B, LineNo runs 1, 2, 3 across the
        // groups, group footers sum 15 and 7, and the master footer totals 22.
        answerRows(host, {"A", "B", "A"}, {"10", "7", "5"});
        QVERIFY(loomLoadText(engine, reports(page(
                                         band("DataGroupHeader", 10, "Group [customer]", "groupingField='[customer]'")
                                         + band("MasterData", 10, "[customer] <LineNo> [amount]")
                                         + band("DataGroupFooter", 10, "sum <Sum([amount])>", "showInGroup='1'")
                                         + band("MasterFooter", 10, "total <Sum([amount])>")))));
        engine.recordCount << 3;
        LoomRecordingTarget target;
        loomRunLayout(engine, target);
        QCOMPARE(target.drawn(), QStringList({"p1 y0 Group A", "p1 y10 A 1 10", "p1 y20 A 2 5", "p1 y30 sum 15",
                                              "p1 y40 Group B", "p1 y50 B 3 7", "p1 y60 sum 7", "p1 y70 total 22"}));
    }

    void restartNumberingPerGroup()
    {
        LoomReport engine;
        LoomTestHost host(engine);
        answerRows(host, {"A", "B", "A"}, {"1", "2", "3"});
        QVERIFY(loomLoadText(engine, reports(page(
                                         band("DataGroupHeader", 10, "[customer]", "groupingField='[customer]'")
                                         + band("MasterData", 10, "<LineNo> [amount]")))));
        // Set on the loaded band after loading; LineNo then starts again at 1 in each group, while
        // amounts still show the rows' own values 1, 3 and 2.
        engine.pageList.at(0)->bandByType(BandType::DataGroupHeader)->restartNumbering = 1;
        engine.recordCount << 3;
        LoomRecordingTarget target;
        loomRunLayout(engine, target);
        QCOMPARE(target.drawn(), QStringList({"p1 y0 A", "p1 y10 1 1", "p1 y20 2 3", "p1 y30 B", "p1 y40 1 2"}));
    }

    void groupHeadersAroundGroups_data()
    {
        QTest::addColumn<QString>("showInGroup");
        QTest::addColumn<QStringList>("drawn");
        // showInGroup 0 draws master header and footer once around all groups; 1 repeats them
        // inside each group, after its group header.
        QTest::newRow("once around all groups")
            << "0" << QStringList({"p1 y0 mh", "p1 y10 Group A", "p1 y20 A", "p1 y30 Group B", "p1 y40 B", "p1 y50 mf"});
        QTest::newRow("once per group")
            << "1" << QStringList({"p1 y0 Group A", "p1 y10 mh", "p1 y20 A", "p1 y30 mf", "p1 y40 Group B",
                                   "p1 y50 mh", "p1 y60 B", "p1 y70 mf"});
    }
    void groupHeadersAroundGroups()
    {
        QFETCH(QString, showInGroup);
        LoomReport engine;
        LoomTestHost host(engine);
        answerRows(host, {"A", "B"}, {"1", "2"});
        const QString inGroup = QStringLiteral("showInGroup='%1'").arg(showInGroup);
        QVERIFY(loomLoadText(engine, reports(page(
                                         band("MasterHeader", 10, "mh", inGroup)
                                         + band("DataGroupHeader", 10, "Group [customer]", "groupingField='[customer]'")
                                         + band("MasterData", 10, "[customer]") + band("MasterFooter", 10, "mf", inGroup)))));
        engine.recordCount << 2;
        LoomRecordingTarget target;
        loomRunLayout(engine, target);
        QTEST(target.drawn(), "drawn");
    }

    void groupStartsNewPage()
    {
        LoomReport engine;
        LoomTestHost host(engine);
        answerRows(host, {"A", "B", "C"}, {"1", "2", "3"});
        // startNewPage puts each group on its own page, so TotalPages is 3 and there are two sheet
        // breaks.
        QVERIFY(loomLoadText(engine, reports(page(
                                         band("DataGroupHeader", 10, "Group [customer] <Page>/<TotalPages>",
                                              "groupingField='[customer]' startNewPage='1'")
                                         + band("MasterData", 10, "[customer]")))));
        engine.recordCount << 3;
        LoomRecordingTarget target;
        loomRunLayout(engine, target);
        QCOMPARE(target.drawn(), QStringList({"p1 y0 Group A 1/3", "p1 y10 A", "p2 y0 Group B 2/3", "p2 y10 B",
                                              "p3 y0 Group C 3/3", "p3 y10 C"}));
        QCOMPARE(target.events.filter("sheet").size(), 2);
    }

    void groupingNeedsOneReference_data()
    {
        QTest::addColumn<QString>("groupingField");
        QTest::addColumn<QString>("dataValue");
        QTest::addColumn<QStringList>("drawn");
        // With text around the reference only the master header and footer are drawn; with a data
        // value holding no reference nothing is drawn at all.
        QTest::newRow("text around the reference") << "x[customer]" << "[customer]" << QStringList({"p1 y0 mh"});
        QTest::newRow("no value registered") << "[customer]" << "plain" << QStringList();
    }
    void groupingNeedsOneReference()
    {
        QFETCH(QString, groupingField);
        QFETCH(QString, dataValue);
        LoomReport engine;
        LoomTestHost host(engine);
        answerRows(host, {"A", "B"}, {"1", "2"});
        QVERIFY(loomLoadText(engine, reports(page(
                                         band("MasterHeader", 10, "mh")
                                         + band("DataGroupHeader", 10, "Group", "groupingField='" + groupingField + "'")
                                         + band("MasterData", 10, dataValue) + band("MasterFooter", 10, "mf")))));
        engine.recordCount << 2;
        LoomRecordingTarget target;
        loomRunLayout(engine, target);
        QStringList expected;
        QFETCH(QStringList, drawn);
        // An empty expected list stays empty; otherwise the master footer at y10 is added.
        if (!drawn.isEmpty())
            expected = drawn << "p1 y10 mf";
        QCOMPARE(target.drawn(), expected);
    }

    void closingBandsMoveToNextPage_data()
    {
        QTest::addColumn<QString>("bands");
        QTest::addColumn<QStringList>("drawn");
        // 958 + 100 = 1058 would fit in 1108, but twice the height, 958 + 200 = 1158, does not, so
        // the summary moves; with a 908 title, 908 + 200 = 1108 fits exactly.
        QTest::newRow("summary needs twice its height")
            << band("ReportTitle", 958, "title") + band("ReportSummary", 100, "summary")
            << QStringList({"p1 y0 title", "p2 y0 summary"});
        QTest::newRow("summary that fits twice stays")
            << band("ReportTitle", 908, "title") + band("ReportSummary", 100, "summary")
            << QStringList({"p1 y0 title", "p1 y908 summary"});
        // 1100 + 10 = 1110 passes 1108, so the master footer opens page 2.
        QTest::newRow("master footer that does not fit")
            << band("ReportTitle", 1100, "title") + band("MasterFooter", 10, "mf")
            << QStringList({"p1 y0 title", "p2 y0 mf"});
    }
    void closingBandsMoveToNextPage()
    {
        QFETCH(QString, bands);
        LoomReport engine;
        QVERIFY(loomLoadText(engine, reports(page(bands))));
        LoomRecordingTarget target;
        loomRunLayout(engine, target);
        QTEST(target.drawn(), "drawn");
    }

    void autoHeightGrowsRows()
    {
        LoomReport engine;
        // The field is 25 high in a 10 high band with autoHeight, so each row takes 25 and the
        // line is drawn at each row's top.
        QVERIFY(loomLoadText(engine, reports(page("<ReportBand type='MasterData' height='10'>"
                                                  "<TContainerField value='r' height='25' autoHeight='1'/>"
                                                  "<TContainerLine type='line'/>"
                                                  "</ReportBand>"))));
        engine.recordCount << 3;
        LoomRecordingTarget target;
        loomRunLayout(engine, target);
        QCOMPARE(target.drawn(),
                 QStringList({"p1 y0 r", "p1 y0 line", "p1 y25 r", "p1 y25 line", "p1 y50 r", "p1 y50 line"}));
        // The template's height stays 10; the grown height is not written back.
        QCOMPARE(engine.pageList.at(0)->bandList.at(0)->templateHeight, 10);
    }

    void hiddenFieldsPerRow()
    {
        LoomReport engine;
        LoomTestHost host(engine);
        host.set("qty", 5, 0);
        host.set("qty", 0, 1);
        // &gt; is escaped here because fieldExtra goes into the attribute unescaped.
        QVERIFY(loomLoadText(engine, reports(page(band("MasterData", 10, "qty [qty]", QString(),
                                                       "printing='[qty] &gt; 0'")))));
        engine.recordCount << 2;
        QList<int> signalled;
        // Records the row number each time setField is emitted for a field.
        connect(&engine, &LoomReport::setField, [&signalled](LoomField &field) { signalled.append(field.recNo); });
        LoomRecordingTarget target;
        loomRunLayout(engine, target);
        // The row with qty 0 fails the printing condition and draws nothing.
        QCOMPARE(target.drawn(), QStringList({"p1 y0 qty 5"}));
        // row 0 is measured once in the first pass, measured twice and drawn in the second
        QCOMPARE(signalled, QList<int>({0, 0, 0, 0}));
    }

    void enginesInTwoThreadsKeepTheirOwnValues()
    {
        // Each run loads, collects and aggregates; another engine loading meanwhile must not disturb it.
        auto run = [](const QString &customer, int rounds) {
            QStringList last;
            for (int round = 0; round < rounds; ++round) {
                LoomReport engine;
                LoomTestHost host(engine);
                answerRows(host, {customer, customer, customer}, {"1", "2", "3"});
                // Inside the worker the load result cannot go through QVERIFY; a failed load shows
                // as a wrong list in the comparisons below.
                loomLoadText(engine, reports(page(
                                         band("DataGroupHeader", 10, "Group [customer]", "groupingField='[customer]'")
                                         + band("MasterData", 10, "[amount]")
                                         + band("ReportSummary", 10, "<Sum([amount])> <Count([amount])>"))));
                engine.recordCount << 3;
                LoomRecordingTarget target;
                loomRunLayout(engine, target);
                last = target.drawn();
            }
            return last;
        };
        QStringList first;
        QStringList second;
        // Each lambda writes only its own list, which is read after wait returns.
        QThread *one = QThread::create([&] { first = run("A", 30); });
        QThread *two = QThread::create([&] { second = run("B", 30); });
        one->start();
        two->start();
        // A bounded wait turns a hung thread into a failure instead of a hung test; the threads
        // are deleted only after they finish.
        QVERIFY(one->wait(20000));
        QVERIFY(two->wait(20000));
        delete one;
        delete two;
        // 1 + 2 + 3 = 6 over 3 rows, the same as one engine alone gives.
        QCOMPARE(first, QStringList({"p1 y0 Group A", "p1 y10 1", "p1 y20 2", "p1 y30 3", "p1 y40 6 3"}));
        QCOMPARE(second, QStringList({"p1 y0 Group B", "p1 y10 1", "p1 y20 2", "p1 y30 3", "p1 y40 6 3"}));
    }

    void noRowCountPrintsNoData()
    {
        LoomReport engine;
        QVERIFY(loomLoadText(engine, reports(page(band("MasterData", 10, "row") + band("ReportSummary", 10, "s")))));
        // Zero rows: the data band draws nothing and the summary moves up to y0.
        engine.recordCount << 0;
        LoomRecordingTarget target;
        loomRunLayout(engine, target);
        QCOMPARE(target.drawn(), QStringList({"p1 y0 s"}));
    }
};

CORDANE_TEST_MAIN(TestLoomLayout)
#include "tst_loom_layout.moc"
