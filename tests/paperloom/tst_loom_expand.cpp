/*
 * Checks LoomReport's text expansion through table-driven rows: expand feeds each row's text, host
 * answers and format string to expandText and compares the result, while conditionText passes true
 * as the third argument, so text values come back quoted for a script condition. Each test makes a
 * fresh LoomReport and, where values are needed, a LoomTestHost made over it and filled through
 * answer before the engine is asked. Further slots check splitExpression, the Date, Time and page
 * variables, a field's printing condition, literal fields, the script time limit, and images the
 * host hands over through setValueImage.
 */
#include <QtTest>

#include "loom_test_support.h"
#include "loomscriptlimit.h"
#include "TestRegistry.h"

class TestLoomExpand : public QObject
{
    Q_OBJECT
private:
    // "a=1|b=x" -> host answers
    static void answer(LoomTestHost &host, const QString &values)
    {
        // SkipEmptyParts makes an empty values string set nothing; each pair splits at its first
        // '=', so "name=x' || '1'=='1" sets name to everything after that first '='.
        for (const QString &pair : values.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
            const int equals = pair.indexOf(QLatin1Char('='));
            host.set(pair.left(equals), pair.mid(equals + 1));
        }
    }

private slots:
    void expand_data()
    {
        // values uses answer's "a=1|b=x" form; format goes to expandText as its last argument.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("values");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain text") << "Just text" << "" << "" << "Just text";
        QTest::newRow("references") << "[a]-[b]" << "a=1|b=2" << "" << "1-2";
        // A reference the host never answered expands to nothing.
        QTest::newRow("unanswered reference") << "x[missing]y" << "" << "" << "xy";
        // The reference is replaced before the angle-bracket expression runs: 12.5/2 gives 6.25,
        // and the format keeps two decimals.
        QTest::newRow("expression with reference")
            << "Total: <[price]/2> EUR" << "price=12.5" << "N#,###.##2" << "Total: 6.25 EUR";
        QTest::newRow("expression of numbers") << "<1+2>" << "" << "" << "3";
        QTest::newRow("format on reference") << "[p]" << "p=3.14159" << "N#,###.##2" << "3.14";
        // Only a format that starts with N touches the value; here 3.14159 passes through as it
        // is.
        QTest::newRow("format not N leaves value") << "[p]" << "p=3.14159" << "X#,###.##2" << "3.14159";
        // Under an N format, a value that is no number prints as zero with the pattern's decimals.
        QTest::newRow("format on non-number") << "[p]" << "p=abc" << "N#,###.##2" << "0.00";
        // Without a trailing digit there are no decimals, so 2.7 rounds to 3.
        QTest::newRow("format without digit") << "[p]" << "p=2.7" << "N#,###.##x" << "3";
        QTest::newRow("unknown pattern") << "[p]" << "p=2.5" << "N###2" << "2.5";
        QTest::newRow("french pattern") << "[p]" << "p=3.14159" << "N# ###,##2" << "3,14";
        QTest::newRow("german pattern") << "[p]" << "p=3.14159" << "N#.###,##2" << "3,14";
        QTest::newRow("C pattern with blank") << "[p]" << "p=0.5" << "N# ###.##1" << "0.5";
        // With this pattern the output is not grouped, while the German pattern below groups
        // 1234567.5 as 1.234.567,50.
        QTest::newRow("C locale does not group") << "[p]" << "p=1234567.5" << "N#,###.##2" << "1234567.50";
        QTest::newRow("german groups") << "[p]" << "p=1234567.5" << "N#.###,##2" << "1.234.567,50";
        // Frac gives the first two decimals as digits: 12.345 is cut to 34, not rounded, -1.25
        // gives 75, and infinity or 0/0 give 0.
        QTest::newRow("Frac") << "<Frac(12.25)>" << "" << "" << "25";
        QTest::newRow("Frac cuts") << "<Frac(12.345)>" << "" << "" << "34";
        QTest::newRow("Frac negative") << "<Frac(-1.25)>" << "" << "" << "75";
        QTest::newRow("Frac of infinity") << "<Frac(1/0)>" << "" << "" << "0";
        QTest::newRow("Frac of 0/0") << "<Frac(0/0)>" << "" << "" << "0";
        QTest::newRow("NumberToWords ENG") << "<NumberToWords('ENG', [total])>" << "total=21" << "" << "twenty-one";
        // The Ukrainian words end with the two decimals and a trailing blank; non-finite numbers
        // and other languages give an empty text.
        QTest::newRow("NumberToWords UKR")
            << "<NumberToWords('UKR', [total])>" << "total=21.05" << "" << "двадцять одна, 05 ";
        QTest::newRow("NumberToWords of 0/0") << "<NumberToWords('ENG', 0/0)>" << "" << "" << "";
        QTest::newRow("NumberToWords of infinity") << "<NumberToWords('UKR', 1/0)>" << "" << "" << "";
        QTest::newRow("NumberToWords of a nan value") << "<NumberToWords('ENG', [v])>" << "v=nan" << "" << "";
        QTest::newRow("NumberToWords of an inf value") << "<NumberToWords('UKR', [v])>" << "v=-inf" << "" << "";
        QTest::newRow("NumberToWords other language") << "<NumberToWords('RUS', 21)>" << "" << "" << "";
        QTest::newRow("unclosed bracket") << "a [b" << "" << "" << "a [b";
        QTest::newRow("unclosed angle") << "a <b" << "" << "" << "a <b";
        // A script error is printed in place of the value.
        QTest::newRow("script error printed")
            << "<nosuch>" << "" << "" << "ReferenceError: Can't find variable: nosuch";
        // A reference inside quotes is still replaced, so '[name]'.length is the length of abcd,
        // 4.
        QTest::newRow("quoted reference is text") << "<'[name]'.length>" << "name=abcd" << "" << "4";
        // A text value goes into the script as a string literal, so its semicolon and statement
        // are printed, not run.
        QTest::newRow("text value is a string, not code")
            << "<[v]>" << "v=1;this.x=7" << "" << "1;this.x=7";
        QTest::newRow("apostrophes in a value")
            << "<'[v]' + \"[v]\">" << "v=it's \\ \"q\"" << "" << "it's \\ \"q\"it's \\ \"q\"";
        // A number value is inserted so that 10 minus -5 gives 15.
        QTest::newRow("negative number value") << "<10-[v]>" << "v=-5" << "" << "15";
        QTest::newRow("empty value joins as text") << "<[v]+1>" << "" << "" << "1";
        // The inserted value is not expanded again.
        QTest::newRow("value with brackets stays") << "<[v]>" << "v=<[x]>" << "" << "<[x]>";
        QTest::newRow("line number") << "<LineNo>" << "" << "" << "1";
        QTest::newRow("line count without rows") << "n=<LineCount>" << "" << "" << "n=1";
        // Sum over a reference with no answered rows gives 0.
        QTest::newRow("aggregate of nothing") << "<Sum([a])>" << "" << "" << "0";
    }
    void expand()
    {
        QFETCH(QString, text);
        QFETCH(QString, values);
        QFETCH(QString, format);
        // A fresh engine and host per row, so answers never carry over between rows.
        LoomReport engine;
        LoomTestHost host(engine);
        answer(host, values);
        QTEST(engine.expandText(nullptr, text, false, false, format), "expected");
    }

    void pieces()
    {
        // References become pieces of their own, and the text between them is kept with its
        // brackets and operators.
        QCOMPARE(LoomReport::splitExpression("<Sum([a])+[b]>"), QStringList({"<Sum(", "[a]", ")+", "[b]", ">"}));
    }

    void date()
    {
        LoomReport engine;
        // Date is today's date as dd.MM.yyyy.
        QCOMPARE(engine.expandText(nullptr, "on <Date>", false, false, QString()),
                 "on " + QDate::currentDate().toString("dd.MM.yyyy"));
        const QString time = engine.expandText(nullptr, "<Time>", false, false, QString());
        QVERIFY2(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d$").match(time).hasMatch(), qPrintable(time));
        // Outside a layout, TotalPages is 0 and Page is 1; a name the engine does not know gives
        // an invalid QVariant.
        QCOMPARE(engine.variableValue("TotalPages").toString(), QString("0"));
        QCOMPARE(engine.variableValue("Page").toString(), QString("1"));
        QVERIFY(!engine.variableValue("Other").isValid());
    }

    void conditionText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("values");
        QTest::addColumn<QString>("expected");
        QTest::newRow("number stays") << "[qty] > 0" << "qty=5" << "5 > 0";
        QTest::newRow("text is quoted") << "[name] == 'x'" << "name=abc" << "'abc' == 'x'";
        QTest::newRow("apostrophe escaped") << "[name]" << "name=O'Brien" << "'O\\u0027Brien'";
        // The text between < and > is still evaluated: 1 || 2 gives 1, so 5, 1 and 6 join into
        // 516.
        QTest::newRow("angle brackets are operators") << "[a] < 1 || 2 > [b]" << "a=5|b=6" << "516";
    }
    void conditionText()
    {
        QFETCH(QString, text);
        QFETCH(QString, values);
        LoomReport engine;
        LoomTestHost host(engine);
        answer(host, values);
        QTEST(engine.expandText(nullptr, text, true, false, QString()), "expected");
    }

    // A script that does not end is stopped after the time limit; its field prints empty, the
    // others print, and a debug line names the field.
    void runawayScriptsStop_data()
    {
        QTest::addColumn<QString>("attributes");
        QTest::addColumn<QStringList>("drawn");
        // The XML-escaped value becomes <while(1){}>; the stopped field draws empty and the plain
        // field still draws.
        QTest::newRow("value loops") << "value='&lt;while(1){}&gt;'" << QStringList{"p1 y0 ", "p1 y0 after"};
        // A looping printing condition hides its field, so only the plain field is drawn.
        QTest::newRow("printing condition loops") << "value='hidden' printing='while(1){}'"
                                                  << QStringList{"p1 y0 after"};
    }
    void runawayScriptsStop()
    {
        QFETCH(QString, attributes);
        // The limit is set through a static call, so it is saved here and restored below.
        const int limit = LoomScriptLimit::timeLimit();
        LoomScriptLimit::setTimeLimit(150);
        LoomReport engine;
        QVERIFY(loomLoadText(engine, "<Reports><Report pageHeight='1188' pageWidth='840'>"
                                     "<ReportBand type='ReportTitle' height='40'>"
                                     "<TContainerField name='runaway' " + attributes + "/>"
                                     "<TContainerField name='plain' value='after'/>"
                                     "</ReportBand></Report></Reports>"));
        LoomRecordingTarget target;
        // The expected debug line must be registered before layoutPass writes it.
        QTest::ignoreMessage(QtDebugMsg, "LoomReport: script of field \"runaway\" stopped after 150 ms");
        engine.layoutPass(&target, true);
        // Restored before QTEST, which returns from the test on a mismatch and would skip the
        // restore.
        LoomScriptLimit::setTimeLimit(limit);
        QTEST(target.drawn(), "drawn");
    }

    void visibility_data()
    {
        QTest::addColumn<QString>("printing");
        QTest::addColumn<QString>("values");
        QTest::addColumn<bool>("visible");
        // Only a condition that evaluates true shows the field; "0", an empty condition, plain
        // "x", errors and unknown aggregates all hide it.
        QTest::newRow("1 shows") << "1" << "" << true;
        QTest::newRow("0 hides") << "0" << "" << false;
        QTest::newRow("empty hides") << "" << "" << false;
        QTest::newRow("x hides") << "x" << "" << false;
        QTest::newRow("condition true") << "[qty] > 0" << "qty=5" << true;
        QTest::newRow("condition false") << "[qty] > 0" << "qty=0" << false;
        QTest::newRow("text compared as text") << "[name] == 'abc'" << "name=abc" << true;
        // many is quoted as text, and 'many' > 0 is false.
        QTest::newRow("non-number against number") << "[qty] > 0" << "qty=many" << false;
        QTest::newRow("apostrophe in value compares") << "[name] == \"O'Brien\"" << "name=O'Brien" << true;
        QTest::newRow("value cannot close the string")
            << "[name] == 'x'" << "name=x' || '1'=='1" << false;
        QTest::newRow("script error hides") << "nosuch(1)" << "" << false;
        QTest::newRow("aggregates are unknown here") << "Sum([a]) >= 0" << "a=1" << false;
        // 0.7 is taken as 0, so the field is hidden.
        QTest::newRow("fractions truncate") << "0.5 + 0.2" << "" << false;
    }
    void visibility()
    {
        QFETCH(QString, printing);
        QFETCH(QString, values);
        LoomReport engine;
        LoomTestHost host(engine);
        answer(host, values);
        // A bare field with only its printing condition set; no band or page is needed.
        LoomField field;
        field.printing = printing;
        QTEST(engine.isFieldVisible(&field), "visible");
    }

    void literalFieldsEvaluateNothing_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("endless script") << "<while(1){}>";
        QTest::newRow("reference") << "[x]";
        QTest::newRow("mixed") << "a [x] <1+1> <Page>";
    }
    void literalFieldsEvaluateNothing()
    {
        QFETCH(QString, value);
        LoomReport engine;
        LoomTestHost host(engine);
        // A non-literal field would print "answered"; asked records whether the host was
        // consulted.
        host.set("x", "answered");
        QVERIFY(loomLoadText(engine, "<Reports><Report><ReportBand type='MasterData'>"
                                     "<TContainerField literal='1' format='N#,###.##2'/>"
                                     "</ReportBand></Report></Reports>"));
        // The template's only page, band and field.
        LoomBand *band = engine.pageList.at(0)->bandList.at(0);
        LoomField *field = band->fieldList.at(0);
        field->value = value;
        // A literal field's text is its value as written, and its N format is not applied.
        QCOMPARE(engine.fieldText(*field), value);
        // Collecting the band's values asks the host nothing and registers no value for a literal
        // field.
        engine.collectBandValues(band);
        QVERIFY(host.asked.isEmpty());
        QVERIFY(engine.valueRegister().isEmpty());

        // The same field with literal off and no format expands its reference, so the empty checks
        // above come from the literal flag.
        field->literal = 0;
        field->value = "[x]";
        field->formatString.clear();
        QCOMPARE(engine.fieldText(*field), QString("answered"));
    }

    void hostImage()
    {
        LoomReport engine;
        QString askedName;
        // The handler records the name it was asked for and fills the picture it is handed.
        connect(&engine, &LoomReport::setValueImage, [&askedName](int, QString name, QImage &picture, int) {
            askedName = name;
            picture = QImage(3, 2, QImage::Format_RGB32);
        });
        // The brackets are stripped from the reference before the host is asked.
        QCOMPARE(engine.imageValue("[logo]").size(), QSize(3, 2));
        QCOMPARE(askedName, QString("logo"));
    }
};

CORDANE_TEST_MAIN(TestLoomExpand)
#include "tst_loom_expand.moc"
