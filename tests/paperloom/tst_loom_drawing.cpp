/*
 * Tests the report engine's drawing in two ways. Some tests ask the engine directly for
 * highlighting results or field geometry. Others print a template to PDF and read it back, as text
 * through pdftotext or as a rendered page sampled for grey levels and colours. Each test loads its
 * own engine from an XML template built by the static string helpers, and LoomTestHost supplies
 * data values such as [qty]. Data-driven tests pair a _data slot, which adds rows, with a slot of
 * the same name that fetches them. All PDFs go into one temporary folder, named by test or data
 * tag so rows do not overwrite each other.
 */
#include <QtTest>

#include "chart.h"
#include "loom_colors.h"
#include "loom_test_support.h"
#include "loompaintertarget.h"

#include <QTemporaryDir>
#include "TestRegistry.h"

// Conditional formatting, printing conditions and the device geometry of fields.
class TestLoomDrawing : public QObject
{
    Q_OBJECT
private:
    // Holds every PDF the tests write. QTemporaryDir removes the directory with its files when the
    // test object is destroyed.
    QTemporaryDir folder;

    // Wraps the given field XML in a single report band on a page 840 units wide and 1188 high,
    // with 40-unit margins on every side. That leaves a printable width of 760, which the
    // cell-width check uses, and puts the band's origin 40 units in, which the pixel sampling in
    // conditionsChangeThePrintedPage adds back. The fields string is inserted raw, so callers
    // escape their own attribute values.
    static QString report(const QString &fields, int bandHeight = 40, const QString &bandType = "ReportTitle")
    {
        // The fields go in by the last arg call, so a percent sign inside them is never taken as a
        // placeholder by an earlier substitution.
        return QStringLiteral("<Reports><Report pageHeight='1188' pageWidth='840' marginsLeft='40'"
                              " marginsRight='40' marginsTop='40' marginsBottom='40'>"
                              "<ReportBand type='%1' height='%2'>%3</ReportBand></Report></Reports>")
            .arg(bandType)
            .arg(bandHeight)
            .arg(fields);
    }
    // Builds a 300 by 30 label at the band origin with black text on an opaque white background.
    // The value is HTML-escaped so quotes and brackets in it cannot end the attribute. The extra
    // attributes are inserted unescaped, which is why callers write &gt; inside rule text. The
    // two-argument arg replaces both placeholders in one pass, so a %2 in the value is not
    // substituted.
    static QString label(const QString &value, const QString &extra)
    {
        return QStringLiteral("<TContainerField type='label' left='0' top='0' width='300' height='30' value='%1'"
                              " fontColor='rgba(0,0,0,255)' backgroundColor='rgba(255,255,255,255)' %2/>")
            .arg(value.toHtmlEscaped(), extra);
    }
    // Prints the engine's template into a PDF file and renders its first page.
    QImage printedPage(LoomReport &engine, const QString &name, int dpi = 100)
    {
        const QString path = folder.filePath(name + ".pdf");
        // A failed print yields a null QImage, so every caller checks isNull before sampling
        // pixels.
        return engine.PrintToPdfFile(path, false) ? loomRenderPdfPage(path, 1, dpi) : QImage();
    }
    // Returns a reference into the engine's own page, band and field lists, so tests that change
    // the result change what the engine prints. The loaded template has to have at least one page,
    // band and field.
    static LoomField &firstField(LoomReport &engine) { return *engine.pageList.at(0)->bandList.at(0)->fieldList.at(0); }

private slots:
    // Each row gives a highlighting string, the field's own font attributes, the qty value seen by
    // the rule, the kind asked for, and the expected result. An invalid QVariant means the engine
    // reports nothing for that kind.
    void highlightingValues_data()
    {
        QTest::addColumn<QString>("highlighting");
        QTest::addColumn<QString>("fontAttributes");
        QTest::addColumn<QString>("qty");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QVariant>("expected");
        // The kinds are stored as int so the column needs only a built-in type. The slot converts
        // back with HighlightKind(kind).
        const int bold = int(HighlightKind::Bold);
        const int italic = int(HighlightKind::Italic);
        const int underline = int(HighlightKind::Underline);
        const int strikeout = int(HighlightKind::Strikeout);
        const int font = int(HighlightKind::FontColor);
        const int background = int(HighlightKind::BackgroundColor);
        // One condition followed by semicolon-separated kind=?true:false entries. With qty 12 the
        // condition [qty] > 10 holds and the first branch is taken; with qty 5 the second branch
        // is taken.
        const QString rules = "[qty] > 10;bold=?1:0;fontColor=?rgba(255,0,0,255);backgroundColor=?rgba(0,255,0,255)";
        // With no rules, the font flags come from the field's own attributes.
        QTest::newRow("empty: own bold") << "" << "fontBold='1'" << "12" << bold << QVariant(true);
        QTest::newRow("empty: own italic") << "" << "fontItalic='1'" << "12" << italic << QVariant(true);
        QTest::newRow("empty: own underline") << "" << "fontUnderline='1'" << "12" << underline << QVariant(true);
        QTest::newRow("empty: no strike-out") << "" << "" << "12" << strikeout << QVariant(false);
        QTest::newRow("empty: default font colour") << "" << "" << "12" << font << QVariant("rgba(0,0,0,255)");
        QTest::newRow("rule true") << rules << "" << "12" << bold << QVariant(1);
        // qty 5 makes the condition false, so bold becomes 0 even though the field itself is bold.
        QTest::newRow("rule false beats a bold font") << rules << "fontBold='1'" << "5" << bold << QVariant(0);
        QTest::newRow("colour rule true") << rules << "" << "12" << font << QVariant("rgba(255,0,0,255)");
        // A false colour rule gives the field's default font colour, black here, not an empty
        // value.
        QTest::newRow("colour rule false gives default") << rules << "" << "5" << font << QVariant("rgba(0,0,0,255)");
        QTest::newRow("background rule true") << rules << "" << "12" << background << QVariant("rgba(0,255,0,255)");
        QTest::newRow("background rule false") << rules << "" << "5" << background
                                               << QVariant("rgba(255,255,255,255)");
        // The rule names only bold, and the background still reports the field's own white.
        QTest::newRow("background without rule") << "[qty] > 10;bold=?1:0" << "" << "12" << background
                                                  << QVariant("rgba(255,255,255,255)");
        // The rule names only bold, so italic is reported as invalid even though the field sets
        // fontItalic.
        QTest::newRow("undecided kind is empty") << "[qty] > 10;bold=?1:0" << "fontItalic='1'" << "12" << italic
                                                 << QVariant();
        // The empty entry between the double semicolons is passed over. Of the two bold entries,
        // the first gives 1 at qty 12 and decides; the second would have given 0.
        QTest::newRow("first matching rule decides") << "[qty] > 10;;bold=?1:0;bold=?0:1" << "" << "12" << bold
                                                     << QVariant(1);
        // The C++ escape yields \' inside the rule, and the host's qty is the text ab'c, so the
        // comparison is made as text.
        QTest::newRow("text value compared as text") << "[qty] == 'ab\\'c';italic=?1:0" << "" << "ab'c" << italic
                                                     << QVariant(1);
        // A condition the engine cannot evaluate takes the false branch, so underline reports 0.
        QTest::newRow("script error gives 0") << "www.example.com;italic=?1:0;underline=?1:0;" << "" << "12"
                                              << underline << QVariant(0);
    }
    void highlightingValues()
    {
        QFETCH(QString, highlighting);
        QFETCH(QString, fontAttributes);
        QFETCH(QString, qty);
        QFETCH(int, kind);
        QFETCH(QVariant, expected);
        LoomReport engine;
        LoomTestHost host(engine);
        host.set("qty", qty);
        // The highlighting attribute is quoted with double quotes because toHtmlEscaped turns <,
        // >, & and " into entities but leaves single quotes alone. The quoted text in the ab'c row
        // therefore survives.
        QVERIFY(loomLoadText(engine, report(label("x", fontAttributes + " highlighting=\"" + highlighting.toHtmlEscaped()
                                                           + "\""))));
        const QVariant result = engine.highlightingValue(firstField(engine), HighlightKind(kind));
        // Validity is compared first because an invalid QVariant's toString is empty and would
        // match an empty expectation. Comparing as strings means a rule's 1 reads "1" while a
        // field's own flag, stored as bool true, reads "true". Each expected value carries the
        // matching type.
        QCOMPARE(result.isValid(), expected.isValid());
        if (expected.isValid())
            QCOMPARE(result.toString(), expected.toString());
    }

    // Without rules a field takes the six results of its own formatting, as a field with rules
    // takes those of its rules: the same font flags and colours, without asking for them.
    void applyHighlightingWithoutRules_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("weight");
        QTest::addColumn<int>("style");
        // The plain label has a non-default font colour and a fully transparent white background.
        // The no-colours row leaves both unset, to check that validity carries over as well.
        const QString plain = "<TContainerField type='label' value='x' fontColor='rgba(10,20,30,255)'"
                              " backgroundColor='rgba(255,255,255,0)'/>";
        // Weights use Qt's 0 to 99 scale: 50 is normal, 75 is bold, 63 lies between them and 40 is
        // light.
        QTest::newRow("plain") << plain << 50 << int(QFont::StyleNormal);
        QTest::newRow("bold, italic, underlined, struck out")
            << "<TContainerField type='label' value='x' fontBold='1' fontItalic='1' fontUnderline='1'"
               " fontStrikeout='1'/>"
            << 75 << int(QFont::StyleItalic);
        QTest::newRow("a weight between") << plain << 63 << int(QFont::StyleNormal);
        QTest::newRow("a light weight") << plain << 40 << int(QFont::StyleNormal);
        QTest::newRow("oblique") << plain << 50 << int(QFont::StyleOblique);
        QTest::newRow("no colours") << "<TContainerField type='label' value='x'/>" << 50 << int(QFont::StyleNormal);
    }
    void applyHighlightingWithoutRules()
    {
        QFETCH(QString, field);
        QFETCH(int, weight);
        QFETCH(int, style);
        LoomReport engine;
        QVERIFY(loomLoadText(engine, report(field)));
        LoomField &loaded = firstField(engine);
        // The weight and style are changed after loading, so the working font differs from the
        // template's. The expected font is copied only after this change.
        loaded.font.setWeight(weight);
        loaded.font.setStyle(QFont::Style(style));
        QFont expected = loaded.font;
        // Whatever the engine's Bold result for a given weight, applyHighlighting must end at
        // exactly 75 or 50. For example, the 63 row may not keep 63.
        expected.setWeight(engine.highlightingValue(loaded, HighlightKind::Bold).toInt() != 0 ? 75 : 50);
        // setItalic replaces the style, so the oblique row expects StyleItalic or StyleNormal,
        // never StyleOblique.
        expected.setItalic(engine.highlightingValue(loaded, HighlightKind::Italic).toInt() != 0);
        expected.setUnderline(engine.highlightingValue(loaded, HighlightKind::Underline).toInt() != 0);
        expected.setStrikeOut(engine.highlightingValue(loaded, HighlightKind::Strikeout).toInt() != 0);
        const QColor background =
            colorFromString(engine.highlightingValue(loaded, HighlightKind::BackgroundColor).toString());
        const QColor font = colorFromString(engine.highlightingValue(loaded, HighlightKind::FontColor).toString());
        loaded.applyHighlighting();
        QCOMPARE(loaded.font.weight(), expected.weight());
        QCOMPARE(loaded.font.style(), expected.style());
        QCOMPARE(loaded.font.underline(), expected.underline());
        QCOMPARE(loaded.font.strikeOut(), expected.strikeOut());
        // Validity is checked before rgba because an invalid QColor's rgba still yields a number
        // that could match by chance.
        QCOMPARE(loaded.backgroundColor.isValid(), background.isValid());
        QCOMPARE(loaded.backgroundColor.rgba(), background.rgba());
        QCOMPARE(loaded.fontColor.isValid(), font.isValid());
        QCOMPARE(loaded.fontColor.rgba(), font.rgba());
    }

    void applyHighlightingChangesOnlyTheWorkingFormat()
    {
        LoomReport engine;
        LoomTestHost host(engine);
        // qty 12 is greater than 10, so every branch in this rule takes its first value.
        host.set("qty", 12);
        QVERIFY(loomLoadText(engine, report(label("x", "fontBold='1' fontItalic='1' highlighting='[qty] &gt; 10;"
                                                       "underline=?1:0;fontColor=?rgba(255,0,0,255)'"))));
        LoomField &field = firstField(engine);
        field.applyHighlighting();
        QVERIFY(field.font.underline());
        // Bold and italic are set on the field, but when rules exist, kinds the rules do not name
        // end up off.
        QCOMPARE(field.font.weight(), 50); // not decided by the rules: off
        QVERIFY(!field.font.italic());
        QCOMPARE(colorToString(field.fontColor), QString("rgba(255,0,0,255)"));
        QCOMPARE(colorToString(field.backgroundColor), QString("rgba(255,255,255,255)"));
        // The default font colour is kept apart from the working fontColor, which the rule turned
        // red.
        QCOMPARE(colorToString(field.defaultFontColor), QString("rgba(0,0,0,255)"));
        // With the rules cleared, the next apply falls back to the field's own formatting.
        field.highlighting.clear();
        field.applyHighlighting();
        QCOMPARE(colorToString(field.fontColor), QString("rgba(0,0,0,255)"));
        QVERIFY(field.font.underline()); // the working font now is the field's own
    }

    // Rows print or not by their printing condition; the printed ones take their highlighting.
    void conditionsChangeThePrintedPage()
    {
        LoomReport engine;
        LoomTestHost host(engine);
        const QStringList names = {"alpha", "beta", "gamma", "delta"};
        // The printing condition [qty] > 0 leaves out delta (0). The highlighting rule [qty] > 10
        // turns alpha (12) and gamma (30) red and leaves beta (5) on its white background.
        const QStringList quantities = {"12", "5", "30", "0"};
        for (int row = 0; row < names.size(); ++row) {
            host.set("name", names.at(row), row);
            host.set("qty", quantities.at(row), row);
        }
        const QString fields =
            label("[name]", "printing='[qty] &gt; 0' highlighting='[qty] &gt; 10;backgroundColor=?rgba(255,0,0,255)'"
                            " borderTop='rgba(255,255,255,0)' borderBottom='rgba(255,255,255,0)'"
                            " borderLeft='rgba(255,255,255,0)' borderRight='rgba(255,255,255,0)'");
        QVERIFY(loomLoadText(engine, report(fields, 100, "MasterData")));
        // The count 4 matches the four host rows, 0 to 3, set above.
        engine.recordCount << 4;
        const QString path = folder.filePath("conditions.pdf");
        QVERIFY(engine.PrintToPdfFile(path, false));
        // The "-" argument makes pdftotext write to standard output, which loomRunTool returns as
        // a string.
        const QString text = loomRunTool("pdftotext", {path, "-"});
        QVERIFY(text.contains("alpha") && text.contains("beta") && text.contains("gamma"));
        QVERIFY(!text.contains("delta"));
        const QImage page = loomRenderPdfPage(path, 1, 50, true);
        QVERIFY(!page.isNull());
        // Converts template units to pixels of the rendered page. The page is 840 units wide, so
        // at 50 dpi scale is the image width divided by 840.
        const double scale = page.width() / 840.0;
        auto colourAtRow = [&](int row) {
            // x is the 40-unit margin plus 280, inside the 300-wide label. y is the margin plus
            // row times the 100-unit band height plus 15, the middle of the 30-high label. For
            // example, row 1 samples 155 units down. Since delta is not printed, only rows 0 to 2
            // exist: alpha, beta and gamma.
            return QColor(page.pixel(int((40 + 280) * scale), int((40 + row * 100 + 15) * scale)));
        };
        QCOMPARE(colourAtRow(0), QColor(Qt::red));
        QCOMPARE(colourAtRow(1), QColor(Qt::white));
        QCOMPARE(colourAtRow(2), QColor(Qt::red));
    }

    // Both fields sit at left 10, top 20 in the same band. The second has autoHeight, so its
    // height follows the band.
    void geometryInDevicePixels()
    {
        LoomReport engine;
        QVERIFY(loomLoadText(engine, report("<TContainerField left='10' top='20' width='150' height='30'/>"
                                            "<TContainerField left='10' top='20' width='150' height='30'"
                                            " autoHeight='1'/>")));
        LoomField &fixed = firstField(engine);
        LoomField &grown = *engine.pageList.at(0)->bandList.at(0)->fieldList.at(1);
        // Setting the band height directly stands in for growth during printing. The expected
        // rectangles show the autoHeight field taking 70 while the fixed field keeps 30.
        grown.parentBand->height = 70;
        // Scale factors 1.0 before any page set-up.
        QCOMPARE(LoomPainterTarget::fieldGeometry(engine, fixed, 100), QRect(10, 120, 149, 30));
        // In both results the top is 20 + 100 = 120 with the argument 100, the left stays 10, and
        // the width is 149, one less than the template's 150.
        QCOMPARE(LoomPainterTarget::fieldGeometry(engine, grown, 100), QRect(10, 120, 149, 70));
    }

    // A label whose text needs three lines grows its band; a label with no pen never does.
    void autoHeightGrowsTheBand_data()
    {
        QTest::addColumn<QString>("borderStyle");
        QTest::addColumn<bool>("grows");
        QTest::newRow("solid") << "solid" << true;
        QTest::newRow("none") << "none" << false;
    }
    void autoHeightGrowsTheBand()
    {
        QFETCH(QString, borderStyle);
        QFETCH(bool, grows);
        LoomReport engine;
        int measured = 0;
        // Twelve words at font size 10 in a 120-wide cell wrap over several lines, more than the
        // band's 20 units can hold.
        const QString text = "one two three four five six seven eight nine ten eleven twelve";
        QVERIFY(loomLoadText(engine, report("<TContainerField type='label' left='0' top='0' width='120' height='20'"
                                            " autoHeight='1' fontSize='10' textWrap='1' borderStyle='"
                                            + borderStyle + "' value='" + text + "'/>",
                                            20)));
        // Connected after loading and before printing, so the handler sees each field's band
        // height while the page is laid out. It keeps the largest height seen.
        connect(&engine, &LoomReport::setField, [&measured](LoomField &field) {
            measured = qMax(measured, field.parentBand->height);
        });
        QVERIFY(engine.PrintToPdfFile(folder.filePath("grow.pdf"), false));
        if (grows)
            QVERIFY2(measured >= 60, qPrintable(QString::number(measured)));
        else
            QCOMPARE(measured, 20);
        // The last word reaches the PDF only when the band grew to show every line. Otherwise the
        // text is cut to the 20-unit cell.
        QCOMPARE(loomRunTool("pdftotext", {folder.filePath("grow.pdf"), "-"}).contains("twelve"), grows);
    }

    // A text that does not fit its cell is cut with an ellipsis, never drawn past the cell; a text that
    // fits prints whole; a word longer than the cell wraps inside it.
    void labelTextStaysInItsCell_data()
    {
        QTest::addColumn<QString>("attributes");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("printed");
        const QString longLine = "alpha beta gamma delta epsilon zeta eta theta iota kappa";
        QTest::newRow("fits") << "width='300' height='30' textWrap='0'" << "alpha beta" << "alpha beta";
        // Without wrapping, a 120-unit cell holds only "alpha beta" before the ellipsis.
        QTest::newRow("one line too long") << "width='120' height='30' textWrap='0'" << longLine << "alpha beta";
        QTest::newRow("wrapped lines beyond the height")
            << "width='120' height='30' textWrap='1'" << longLine << "alpha beta";
        QTest::newRow("wrapped lines that fit") << "width='120' height='200' textWrap='1'" << longLine << longLine;
        // A single word wider than the 60-unit cell breaks across lines instead of being cut.
        QTest::newRow("one long word wraps") << "width='60' height='200' textWrap='1'"
                                             << "rtsp://camera.example/abcdefghijklmnop"
                                             << "rtsp://camera.example/abcdefghijklmnop";
    }
    void labelTextStaysInItsCell()
    {
        QFETCH(QString, attributes);
        QFETCH(QString, value);
        QFETCH(QString, printed);
        LoomReport engine;
        QVERIFY(loomLoadText(engine, report("<TContainerField type='label' left='0' top='0' " + attributes
                                                + " fontSize='10' fontColor='rgba(0,0,0,255)' value='" + value + "'/>",
                                            200)));
        // The data tag in the file name keeps each row's PDF separate.
        const QString pdf = folder.filePath(QString("cell-%1.pdf").arg(QTest::currentDataTag()));
        QVERIFY(engine.PrintToPdfFile(pdf, false));
        // The -raw option keeps the text in content-stream order, and simplified below joins lines
        // with single blanks.
        const QString text = loomRunTool("pdftotext", {"-raw", pdf, "-"});
        QString joined = text.simplified();
        // A word broken across lines reads back with a blank where it was broken.
        if (printed.startsWith(QLatin1String("rtsp")))
            joined.remove(QLatin1Char(' '));
        QVERIFY2(joined.startsWith(printed), qPrintable(joined));
        // An ellipsis (U+2026) must appear exactly in the rows where the printed text is shorter
        // than the value.
        QCOMPARE(joined.contains(QChar(0x2026)), printed != value);
        // The text's right edge (pdftotext -bbox) stays within the cell: the width in points.
        const QRegularExpression box("xMax=\"([0-9.]+)\"");
        // The attributes always begin with width='…', so the text between the first pair of single
        // quotes is the cell width.
        const QString cellWidth = attributes.section('\'', 1, 1);
        // The formula treats the sheet as 210 mm wide with 10.01 mm margins holding 760 units, and
        // converts millimetres to points by 72/25.4. For a 120-unit cell: 10.01 mm is about 28.4
        // pt, and 120 × 189.98 / 760 mm is about 30.0 mm, or 85.0 pt. The right edge is therefore
        // about 113.4 pt.
        const double right = 10.01 * 72 / 25.4 + cellWidth.toInt() * (210 - 2 * 10.01) * 72 / 25.4 / 760;
        QRegularExpressionMatchIterator boxes = box.globalMatch(loomRunTool("pdftotext", {"-bbox", pdf, "-"}));
        while (boxes.hasNext())
            QVERIFY(boxes.next().captured(1).toDouble() <= right + 0.5);
    }

    void literalRichTextPrintsAsItStands()
    {
        LoomReport engine;
        LoomTestHost host(engine);
        host.set("code", "expanded");
        const QString rich = "<p>value [code] here</p>";
        // The first field replaces [code] with the host's value. The second, marked literal,
        // prints the placeholder unchanged. Escaping lets the <p> markup sit inside an XML
        // attribute.
        QVERIFY(loomLoadText(engine, report("<TContainerField type='textRich' width='400' height='30' value='"
                                            + rich.toHtmlEscaped() + "'/>"
                                            "<TContainerField type='textRich' top='40' width='400' height='30'"
                                            " literal='1' value='" + rich.toHtmlEscaped() + "'/>",
                                            100)));
        const QString path = folder.filePath("rich.pdf");
        QVERIFY(engine.PrintToPdfFile(path, false));
        const QString text = loomRunTool("pdftotext", {path, "-"});
        QVERIFY2(text.contains("value expanded here"), qPrintable(text));
        QVERIFY2(text.contains("value [code] here"), qPrintable(text));
    }

    // A 700 by 500 chart with two items, one taking its value from [a] and one fixed at 30. A
    // plain label sits at top 600 inside the 800-high band. When the chart is left out, that label
    // still shows the page was printed. autoFill picks between the template's items and the host's
    // setValueDiagram handler.
    static QString diagramReport(int autoFill)
    {
        return report(QStringLiteral("<TContainerField type='diagram' left='0' top='0' width='700' height='500' name='chart1'"
                                     " caption='Monthly' autoFillData='%1' backgroundColor='rgba(255,255,255,0)'>"
                                     "<item color='rgba(255,0,0,255)' value='[a]' caption='north'/>"
                                     "<item color='rgba(0,0,255,255)' value='30' caption='second'/>"
                                     "</TContainerField>")
                          .arg(autoFill)
                      + label("Beside the chart", "top='600'"),
                      800);
    }

    void diagramFilledFromItems()
    {
        LoomReport engine;
        LoomTestHost host(engine);
        // With a = 10 the items are 10 and 30. 10 against the larger value 30 prints 33.3%, and 30
        // prints 100.0%.
        host.set("a", "10");
        QVERIFY(loomLoadText(engine, diagramReport(1)));
        const QString path = folder.filePath("diagram-items.pdf");
        QVERIFY(engine.PrintToPdfFile(path, false));
        const QString text = loomRunTool("pdftotext", {path, "-"});
        for (const char *expected : {"Monthly", "north", "second", "33.3%", "100.0%"})
            QVERIFY2(text.contains(QLatin1String(expected)), qPrintable(text));
    }

    void diagramFilledByHost()
    {
        LoomReport engine;
        QStringList charts;
        // Called once per chart when autoFillData is 0. The handler adds one graph of value 4 with
        // 8 as the second argument, and the page then shows 50.0%.
        connect(&engine, &LoomReport::setValueDiagram, [&charts](Chart &chart) {
            charts.append(chart.objectName());
            GraphParam bar;
            bar.caption = "hosted";
            bar.value = 4;
            bar.color = Qt::green;
            chart.addGraph(bar, 8);
        });
        QVERIFY(loomLoadText(engine, diagramReport(0)));
        const QString path = folder.filePath("diagram-host.pdf");
        QVERIFY(engine.PrintToPdfFile(path, false));
        QCOMPARE(charts.size(), 1);
        const QString text = loomRunTool("pdftotext", {path, "-"});
        // "north" must be absent, because the template's items are not used when the host fills
        // the chart.
        QVERIFY2(text.contains("hosted") && text.contains("50.0%") && !text.contains("north"), qPrintable(text));
    }

    // A print job outside the GUI thread writes its PDF and leaves diagrams out.
    void diagramSkippedOutsideTheGuiThread()
    {
        const QString path = folder.filePath("diagram-thread.pdf");
        bool printed = false;
        // The engine and host are created inside the worker, so the whole print job runs in that
        // thread.
        QThread *worker = QThread::create([&] {
            LoomReport engine;
            LoomTestHost host(engine);
            host.set("a", "10");
            printed = loomLoadText(engine, diagramReport(1)) && engine.PrintToPdfFile(path, false);
        });
        worker->start();
        // The 20-second limit turns a hung print into a failure instead of a stuck test run.
        QVERIFY(worker->wait(20000));
        // The thread object is deleted only after wait reports it finished.
        delete worker;
        QVERIFY(printed);
        const QString text = loomRunTool("pdftotext", {path, "-"});
        QVERIFY2(text.contains("Beside the chart") && !text.contains("Monthly"), qPrintable(text));
    }

    // A label drawn over a grey rectangle: white, clear and absent border colours.
    void borderColours_data()
    {
        QTest::addColumn<QString>("borders");
        QTest::addColumn<int>("topEdgeGrey");
        const QString white = "rgba(255,255,255,255)";
        const QString clear = "rgba(255,255,255,0)";
        // A null top colour leaves the borderTop attribute out entirely. The other three sides
        // always get the second colour.
        auto sides = [](const QString &top, const QString &others) {
            QString text = top.isNull() ? QString() : QString(" borderTop='%1'").arg(top);
            for (const char *side : {"borderBottom", "borderLeft", "borderRight"})
                text += QString(" %1='%2'").arg(QLatin1String(side), others);
            return text;
        };
        QTest::newRow("opaque white is drawn") << sides(white, white) << 255;
        QTest::newRow("clear white is not drawn") << sides(clear, clear) << 128;
        // With no borderTop attribute the top edge is drawn black (grey 0), while the clear sides
        // leave the grey showing.
        QTest::newRow("absent colour draws black") << sides(QString(), clear) << 0;
        QTest::newRow("style none draws nothing") << sides(QString(), clear) + " borderStyle='none'" << 128;
    }
    void borderColours()
    {
        QFETCH(QString, borders);
        QFETCH(int, topEdgeGrey);
        LoomReport engine;
        // A 500 by 200 grey rectangle lies behind a 300 by 100 label at (100, 50) whose borders
        // are 4px wide.
        QVERIFY(loomLoadText(engine, report("<TContainerField type='reactangle' left='0' top='0' width='500' height='200'"
                                            " backgroundColor='rgba(128,128,128,255)' borderWidth='0px'/>"
                                            "<TContainerField type='label' left='100' top='50' width='300'"
                                            " height='100' value='' borderWidth='4px'"
                                            " backgroundColor='rgba(255,255,255,0)'" + borders + "/>",
                                            300)));
        const QImage page = printedPage(engine, QString("borders-%1").arg(QTest::currentDataTag()));
        QVERIFY(!page.isNull());
        // x 250 is the middle of the label's width (100 + 300 / 2) and y 50 is its top edge. The
        // sample therefore shows the border if one is drawn, and the grey 128 rectangle if not.
        QCOMPARE(loomGreyAt(page, 250, 50), topEdgeGrey);
        QCOMPARE(loomGreyAt(page, 250, 100), 128); // inside
    }

    // Shapes fill their outline only: sample the centre and a corner of the field.
    void shapeOutlines_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("centreGrey");
        QTest::addColumn<int>("cornerGrey");
        // At (15, 15), a corner sample lies inside the 400 by 200 rectangle but outside the
        // circle, triangle and rhombus drawn in the same box. The centre (200, 100) is black for
        // all four.
        QTest::newRow("rectangle") << "reactangle" << 0 << 0;
        QTest::newRow("circle") << "circle" << 0 << 255;
        QTest::newRow("triangle") << "triangle" << 0 << 255;
        QTest::newRow("rhombus") << "rhombus" << 0 << 255;
    }
    void shapeOutlines()
    {
        QFETCH(QString, type);
        QFETCH(int, centreGrey);
        QFETCH(int, cornerGrey);
        LoomReport engine;
        QVERIFY(loomLoadText(engine, report("<TContainerField type='" + type + "' left='0' top='0' width='400'"
                                            " height='200' backgroundColor='rgba(0,0,0,255)'"
                                            " borderColor='rgba(0,0,0,255)'/>",
                                            300)));
        const QImage page = printedPage(engine, "shape-" + type);
        QVERIFY(!page.isNull());
        QCOMPARE(loomGreyAt(page, 200, 100), centreGrey);
        QCOMPARE(loomGreyAt(page, 15, 15), cornerGrey);
    }

    // A field drawn after another looks as it does alone: the painter's pen, brush and font, set
    // only when they change, follow each field.
    void neighbouringFieldsKeepTheirOwnState_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        // Places a 500 by 120 field at the given top. The second field of each row always goes at
        // top 400.
        const auto at = [](int top, const QString &attributes) {
            return QStringLiteral("<TContainerField left='20' top='%1' width='500' height='120' %2/>")
                .arg(top)
                .arg(attributes);
        };
        const auto framedLabel = [&at](int top, const QString &font, const QString &colours) {
            return at(top, "type='label' value='Wg 0123' fontFamily='DejaVu Sans' literal='1'"
                           " backgroundColor='rgba(255,255,255,0)' borderWidth='2px' "
                               + font + " " + colours);
        };
        const QString black = "fontColor='rgba(0,0,0,255)' borderTop='rgba(0,0,0,255)' borderBottom='rgba(0,0,0,255)'"
                              " borderLeft='rgba(0,0,0,255)' borderRight='rgba(0,0,0,255)'";
        const QString red = "fontColor='rgba(220,0,0,255)' borderTop='rgba(0,0,220,255)'"
                            " borderBottom='rgba(0,0,220,255)' borderLeft='rgba(0,0,220,255)'"
                            " borderRight='rgba(0,0,220,255)'";
        const QString rectangle = "type='reactangle' borderColor='rgba(0,0,0,255)' borderWidth='2px'";
        QTest::newRow("equal fonts and pens")
            << framedLabel(0, "fontSize='14'", black) << framedLabel(400, "fontSize='14'", black);
        QTest::newRow("font sizes differ")
            << framedLabel(0, "fontSize='20'", black) << framedLabel(400, "fontSize='10'", black);
        QTest::newRow("bold, then plain")
            << framedLabel(0, "fontSize='14' fontBold='1'", black) << framedLabel(400, "fontSize='14'", black);
        QTest::newRow("text and border colours differ")
            << framedLabel(0, "fontSize='14'", black) << framedLabel(400, "fontSize='14'", red);
        QTest::newRow("border styles differ")
            << framedLabel(0, "fontSize='14' borderStyle='dotted'", black)
            << framedLabel(400, "fontSize='14'", black);
        QTest::newRow("a filled shape, then a framed label")
            << at(0, rectangle + " backgroundColor='rgba(128,128,128,255)'")
            << framedLabel(400, "fontSize='14'", black);
        QTest::newRow("brushes differ")
            << at(0, rectangle + " backgroundColor='rgba(128,128,128,255)'")
            << at(400, rectangle + " backgroundColor='rgba(0,160,0,255)'");
        QTest::newRow("a line with arrow heads, then a shape")
            << "<TContainerLine type='line' lineStartX='20' lineStartY='60' lineEndX='500' lineEndY='60' arrowEnd='1'"
               " borderColor='rgba(0,0,220,255)' borderWidth='3px'/>"
            << at(400, rectangle + " backgroundColor='rgba(0,160,0,255)'");
        QTest::newRow("a shape, then a label in another colour")
            << at(0, rectangle + " backgroundColor='rgba(128,128,128,255)'") << framedLabel(400, "fontSize='14'", red);
    }
    void neighbouringFieldsKeepTheirOwnState()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        // Blanks and commas are taken out of the data tag so it can serve as a file name.
        const QString tag = QString(QTest::currentDataTag()).replace(' ', '_').remove(',');
        LoomReport both;
        // The second field is printed twice: once after the first field, and once alone as the
        // reference.
        QVERIFY(loomLoadText(both, report(first + second, 600)));
        LoomReport alone;
        QVERIFY(loomLoadText(alone, report(second, 600)));
        const QString bothPath = folder.filePath(tag + "-both.pdf");
        const QString alonePath = folder.filePath(tag + "-alone.pdf");
        QVERIFY(both.PrintToPdfFile(bothPath, false));
        QVERIFY(alone.PrintToPdfFile(alonePath, false));
        const QImage withFirst = loomRenderPdfPage(bothPath, 1, 150, true);
        const QImage secondAlone = loomRenderPdfPage(alonePath, 1, 150, true);
        QVERIFY(!withFirst.isNull() && !secondAlone.isNull());
        // The second field lies below 90 mm on the sheet, the first above it.
        const QRect below(0, 90 * 150 * 10 / 254, withFirst.width(), withFirst.height() / 2);
        // QImage equality is pixel-exact, so any pen, brush or font left over from the first field
        // makes the regions differ.
        QVERIFY2(withFirst.copy(below) == secondAlone.copy(below), qPrintable(bothPath));
    }

    void lineWithArrowHeads()
    {
        LoomReport engine;
        // A horizontal line from x 100 to 600 at y 100 with heads at both ends, and a line of zero
        // length at (300, 200).
        QVERIFY(loomLoadText(engine, report("<TContainerLine type='line' lineStartX='100' lineStartY='100'"
                                            " lineEndX='600' lineEndY='100' arrowStart='1' arrowEnd='1'"
                                            " borderColor='rgba(0,0,0,255)' borderWidth='1px'/>"
                                            "<TContainerLine type='line' lineStartX='300' lineStartY='200'"
                                            " lineEndX='300' lineEndY='200' arrowEnd='1'/>",
                                            300)));
        const QImage page = printedPage(engine, "arrows", 300);
        QVERIFY(!page.isNull());
        // Heads 10 units long with their tips on the line's ends, 5 units wide either side at their base.
        QCOMPARE(loomGreyAt(page, 106, 101.5), 0);
        QCOMPARE(loomGreyAt(page, 594, 98.5), 0);
        // x 350 lies between the heads, and 3 units below a 1px line falls outside it, so the
        // sample is white.
        QCOMPARE(loomGreyAt(page, 350, 103), 255);
        QCOMPARE(loomGreyAt(page, 300, 200), 255); // a line of length 0 has no heads
    }

    void hostPictureCentred()
    {
        LoomReport engine;
        QStringList asked;
        // The handler receives the [logo] name and replaces the picture through its reference with
        // a 10 by 10 black image.
        connect(&engine, &LoomReport::setValueImage, [&asked](int, QString name, QImage &picture, int) {
            asked.append(name);
            picture = QImage(10, 10, QImage::Format_RGB32);
            picture.fill(Qt::black);
        });
        QVERIFY(loomLoadText(engine, report("<TContainerField type='labelImage' left='0' top='0' width='401'"
                                            " height='100' value='[logo]' aligmentH='hCenter' aligmentV='vCenter'"
                                            " backgroundColor='rgba(255,255,255,0)' borderTop='rgba(255,255,255,0)'"
                                            " borderBottom='rgba(255,255,255,0)' borderLeft='rgba(255,255,255,0)'"
                                            " borderRight='rgba(255,255,255,0)'/>",
                                            200)));
        const QImage page = printedPage(engine, "host-picture");
        QVERIFY(!page.isNull());
        QCOMPARE(asked, QStringList({"logo"}));
        // Scaled to the 100-unit height, the square picture is 100 wide, centred in the 401-wide
        // field around x 200.5. It therefore spans about 150 to 251, leaving x 20 and x 380 white.
        QCOMPARE(loomGreyAt(page, 200, 50), 0);   // the picture fills the height, centred
        QCOMPARE(loomGreyAt(page, 20, 50), 255);  // nothing at the left edge
        QCOMPARE(loomGreyAt(page, 380, 50), 255); // nor at the right
    }

    void emptyOrOversizedQrValueDrawsNothing()
    {
        LoomReport engine;
        // The second barcode gets 3000 characters, and the test expects it to draw nothing, just
        // as the empty one does.
        const QString tooLong(3000, QLatin1Char('x'));
        QVERIFY(loomLoadText(engine, report("<TContainerField type='barcode' width='300' height='300' value=''/>"
                                            "<TContainerField type='barcode' left='400' width='300' height='300'"
                                            " value='" + tooLong + "'/>",
                                            400)));
        const QString path = folder.filePath("qr-empty.pdf");
        QVERIFY(engine.PrintToPdfFile(path, false));
        const QImage page = loomRenderPdfPage(path, 1, 30);
        QVERIFY(!page.isNull());
        // Every pixel of the page rendered at 30 dpi must be white: neither barcode, nor anything
        // else, may appear.
        for (int y = 0; y < page.height(); ++y) {
            for (int x = 0; x < page.width(); ++x)
                QCOMPARE(qGray(page.pixel(x, y)), 255);
        }
    }
};

CORDANE_TEST_MAIN(TestLoomDrawing)
#include "tst_loom_drawing.moc"
