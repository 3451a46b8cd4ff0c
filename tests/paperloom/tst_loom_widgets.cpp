/*
 * Tests the chart and barcode widgets through their meta-objects, their setters and param
 * accessors, the dynamic properties that storeProperties sets, data streams and painting. Painting
 * is checked by drawing onto a PDF page in a temporary folder and reading the text back with
 * pdftotext, so those tests need that tool. A new Chart starts with four example bars, so most
 * chart tests call clearData before addGraph. Each streaming test calls storeProperties before
 * writing the object.
 */
#include <QtTest>

#include "barcode.h"
#include "chart.h"
#include "loom_colors.h"
#include "loom_test_support.h"

#include <QMetaEnum>
#include <QPdfWriter>
#include <QPicture>
#include <QTemporaryDir>
#include "TestRegistry.h"

// The chart and barcode widgets: their meta-object information, values, streams and painting.
class TestLoomWidgets : public QObject
{
    Q_OBJECT
private:
    // Holds one PDF per test function, named after it; QTemporaryDir removes the folder with the
    // test object.
    QTemporaryDir folder;

    // Paints onto an A4 PDF page and returns the page's text.
    QString printedText(const std::function<void(QPainter &)> &paint)
    {
        const QString path = folder.filePath(QStringLiteral("%1.pdf").arg(QTest::currentTestFunction()));
        {
            // The inner scope ends painter and writer before pdftotext reads the file, so the PDF
            // is finished on disk.
            QPdfWriter writer(path);
            writer.setResolution(300);
            QPainter painter(&writer);
            paint(painter);
        }
        // -raw keeps text in content-stream order and "-" sends it to standard output, which is
        // the text compared by the callers.
        return loomRunTool("pdftotext", {"-raw", path, "-"});
    }
    static QVariant storedProperty(Chart &chart, const char *name)
    {
        // Chart declares no properties of its own, so the m_ names read here are dynamic
        // properties that exist once storeProperties has set them.
        chart.storeProperties();
        return chart.property(name);
    }
    static GraphParam graph(const QString &caption, float value, const char *colour = "rgba(10,20,30,255)")
    {
        GraphParam item;
        item.caption = caption;
        item.value = value;
        item.color = colorFromString(QLatin1String(colour));
        return item;
    }

private slots:
    void chartMetaObject()
    {
        Chart chart;
        const QMetaObject *meta = chart.metaObject();
        QCOMPARE(meta->className(), "Chart");
        QCOMPARE(meta->superClass(), &QWidget::staticMetaObject);
        // Equal counts and offsets mean Chart adds no declared properties or methods; the two
        // graph types must still be registered meta-types for the properties and streams.
        QCOMPARE(meta->propertyCount(), meta->propertyOffset());
        QCOMPARE(meta->methodCount(), meta->methodOffset());
        QVERIFY(QMetaType::type("GraphParam") != QMetaType::UnknownType);
        QVERIFY(QMetaType::type("GraphParamList") != QMetaType::UnknownType);
    }

    void chartStartsWithExampleBars()
    {
        Chart chart;
        const GraphParamList bars = chart.graphParamList();
        QCOMPARE(bars.size(), 4);
        QCOMPARE(bars.at(2).caption, QString("Graph 3"));
        QCOMPARE(colorToString(bars.at(3).color), QString("rgba(0,128,128,255)"));
        // relativeValue is a bar's value over the largest value, 220 here: bar 2 holds it and
        // reads 1, bar 0 reads 150/220.
        QCOMPARE(bars.at(0).relativeValue, 150.0f / 220.0f);
        QCOMPARE(bars.at(2).relativeValue, 1.0f);
        // param 5 is the caption, 0 to 4 and 6 are flags, and 7 is out of range, giving an invalid
        // QVariant.
        QCOMPARE(chart.param(5).toString(), QString("Example 1"));
        for (int index : {0, 1, 2, 3, 4})
            QCOMPARE(chart.param(index).toBool(), true);
        QCOMPARE(chart.param(6).toBool(), false);
        QVERIFY(!chart.param(7).isValid());
        QCOMPARE(storedProperty(chart, "m_rightSpaceWidth").toInt(), 110);
        QCOMPARE(storedProperty(chart, "m_correctValue").toFloat(), 1.0f);
    }

    void chartParamsAndScaling()
    {
        Chart chart;
        // Arguments do not map to param indexes in order: the third argument is true, yet param(2)
        // reads false.
        chart.setParams(false, false, true, false, true, "Sales", true);
        QCOMPARE(chart.param(0).toBool(), false);
        QCOMPARE(chart.param(2).toBool(), false);
        QCOMPARE(chart.param(5).toString(), QString("Sales"));
        QCOMPARE(chart.param(6).toBool(), true);
        // These settings bring the right margin down from the default 110 to 30.
        QCOMPARE(storedProperty(chart, "m_rightSpaceWidth").toInt(), 30);
        // The first two arguments land in m_koefRes_w and m_koefRes_h, the fourth in m_top.
        chart.setScaling(2.0f, 3.0f, 40.0f, 50.0f);
        QCOMPARE(storedProperty(chart, "m_koefRes_w").toFloat(), 2.0f);
        QCOMPARE(storedProperty(chart, "m_koefRes_h").toFloat(), 3.0f);
        QCOMPARE(storedProperty(chart, "m_top").toFloat(), 50.0f);
    }

    void addGraphScales_data()
    {
        QTest::addColumn<float>("scaleMaximum");
        QTest::addColumn<QList<float>>("relative");
        QTest::addColumn<float>("correctValue");
        // With maximum 0, values scale to the largest: 100 and 200 give 0.5 and 1 with correction
        // 1. A maximum of 400 gives 0.25 and 0.5 with correction 400/200 = 2. All-zero values give
        // 0 with correction 1.
        QTest::newRow("largest value fills") << 0.0f << QList<float>({0.5f, 1.0f}) << 1.0f;
        QTest::newRow("given maximum") << 400.0f << QList<float>({0.25f, 0.5f}) << 2.0f;
        QTest::newRow("all values zero draw flat bars") << 0.0f << QList<float>({0.0f, 0.0f}) << 1.0f;
    }
    void addGraphScales()
    {
        QFETCH(float, scaleMaximum);
        QFETCH(QList<float>, relative);
        QFETCH(float, correctValue);
        // The table has no value column, so the data tag chooses between zeros and 100 and 200.
        const bool zero = QByteArray(QTest::currentDataTag()).startsWith("all values zero");
        Chart chart;
        // Removes the four example bars so only the two added ones take part in scaling.
        chart.clearData();
        chart.addGraph(graph("a", zero ? 0.0f : 100.0f), scaleMaximum);
        chart.addGraph(graph("b", zero ? 0.0f : 200.0f), scaleMaximum);
        QList<float> got;
        for (const GraphParam &item : chart.graphParamList())
            got.append(item.relativeValue);
        QCOMPARE(got, relative);
        QCOMPARE(storedProperty(chart, "m_correctValue").toFloat(), correctValue);
    }

    void chartReadsXml()
    {
        QDomDocument document;
        QVERIFY(document.setContent(QString("<chart><item color='rgba(255,0,0,255)' value='2.5' caption='x'/>"
                                            "<item value='5' caption='y'/></chart>")));
        Chart chart;
        chart.loadXml(document.documentElement());
        const GraphParamList bars = chart.graphParamList();
        QCOMPARE(bars.size(), 2);
        // valueText keeps the attribute text, and 2.5 scales against the largest item, 5, to 0.5.
        QCOMPARE(bars.at(0).valueText, QString("2.5"));
        QCOMPARE(bars.at(0).relativeValue, 0.5f);
        // An item without a color attribute gets an invalid QColor.
        QVERIFY(!bars.at(1).color.isValid());
        // An element without item children leaves the loaded bars in place instead of clearing
        // them.
        chart.loadXml(document.createElement("empty"));
        QCOMPARE(chart.graphParamList().size(), 2);
    }

    void chartStreamsThroughProperties()
    {
        Chart source;
        source.setParams(true, false, true, true, false, "Streamed", false);
        source.clearData();
        source.addGraph(graph("only", 7.0f, "rgba(1,2,3,255)"), 0.0f);
        source.storeProperties();
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out << source;
        }
        Chart target;
        QDataStream in(bytes);
        in >> target;
        QCOMPARE(in.status(), QDataStream::Ok);
        QCOMPARE(target.param(5).toString(), QString("Streamed"));
        QCOMPARE(target.param(2).toBool(), false);
        QCOMPARE(target.graphParamList().size(), 1);
        QCOMPARE(target.graphParamList().at(0).caption, QString("only"));
        QCOMPARE(colorToString(target.graphParamList().at(0).color), QString("rgba(1,2,3,255)"));
        // The formula is empty after the round trip.
        QVERIFY(target.graphParamList().at(0).formula.isEmpty());
    }

    void chartPaintsCaptionBarsLabelsAndAxes_data()
    {
        QTest::addColumn<bool>("percent");
        QTest::addColumn<bool>("empty");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        // Bars of 75, 150 and 2.5. In percent mode 75 prints as 50.0% and 150 as 100.0%, with no
        // raw 150. Value mode prints 2.5 and 150 and no % sign. With no bars, only the caption and
        // the X and Y labels appear.
        QTest::newRow("percent labels") << true << false << QStringList({"Sales", "50.0%", "100.0%", "half", "X", "Y"})
                                        << QStringList({"150"});
        QTest::newRow("value labels") << false << false << QStringList({"2.5", "150"}) << QStringList({"%"});
        QTest::newRow("no bars") << true << true << QStringList({"Sales", "X", "Y"}) << QStringList({"%", "half"});
    }
    void chartPaintsCaptionBarsLabelsAndAxes()
    {
        QFETCH(bool, percent);
        QFETCH(bool, empty);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        Chart chart;
        chart.setParams(true, true, true, true, percent, "Sales", false);
        chart.clearData();
        if (!empty) {
            chart.addGraph(graph("half", 75.0f), 0.0f);
            chart.addGraph(graph("full", 150.0f), 0.0f);
            chart.addGraph(graph("small", 2.5f), 0.0f);
        }
        // paintChart draws straight onto the PDF painter, using the scaling and widget size set
        // here.
        chart.setScaling(3.0f, 3.0f, 100.0f, 100.0f);
        chart.resize(1800, 1200);
        const QString text = printedText([&chart](QPainter &painter) { chart.paintChart(&painter); });
        for (const QString &expected : qAsConst(present))
            QVERIFY2(text.contains(expected), qPrintable(text));
        for (const QString &unexpected : qAsConst(absent))
            QVERIFY2(!text.contains(unexpected), qPrintable(text));
        QVERIFY(!chart.grab().isNull()); // the widget paints itself as well
    }

    void barcodeMetaObject()
    {
        BarCode barcode;
        const QMetaObject *meta = barcode.metaObject();
        QCOMPARE(meta->className(), "BarCode");
        QCOMPARE(meta->superClass(), &QWidget::staticMetaObject);
        QVERIFY(meta->indexOfSlot("setValue(QString)") >= meta->methodOffset());
        // BarCode adds one property, value, and two enums. BarcodeTypes values are not contiguous,
        // so index and value differ: index 70 has value 139.
        QCOMPARE(meta->propertyCount() - meta->propertyOffset(), 1);
        const QMetaProperty value = meta->property(meta->indexOfProperty("value"));
        QVERIFY(value.isReadable() && value.isWritable() && value.isStored() && value.isDesignable()
                && value.isScriptable());
        QCOMPARE(value.typeName(), "QString");
        QCOMPARE(meta->enumeratorCount() - meta->enumeratorOffset(), 2);
        const QMetaEnum frames = meta->enumerator(meta->indexOfEnumerator("FrameTypes"));
        QCOMPARE(frames.keyCount(), 3);
        const QMetaEnum types = meta->enumerator(meta->indexOfEnumerator("BarcodeTypes"));
        QCOMPARE(types.keyCount(), 71);
        QCOMPARE(types.key(0), "CODE11");
        QCOMPARE(types.keyToValue("MICROQR"), 97);
        QCOMPARE(types.key(70), "RSS_EXPSTACK_CC");
        QCOMPARE(types.value(70), 139);
    }

    void barcodeTypes()
    {
        BarCode barcode;
        QCOMPARE(barcode.value(), QString("LoomReport"));
        // A new barcode has value LoomReport, type 20 and frame 0.
        QCOMPARE(barcode.barcodeType, 20);
        QCOMPARE(barcode.frameType, 0);
        QCOMPARE(BarCode::barcodeTypeName(58), QString("QRCODE"));
        // Names are looked up by enum value, so values with no key, such as type 5 or frame 1,
        // give an empty string; frame values are 0, 2 and 4.
        QCOMPARE(BarCode::barcodeTypeName(5), QString());
        QCOMPARE(BarCode::frameTypeName(2), QString("BIND"));
        QCOMPARE(BarCode::frameTypeName(1), QString());
        QCOMPARE(BarCode::frameTypeList(),
                 BarCode::TypeList({{0, "NO_BORDER"}, {2, "BIND"}, {4, "BOX"}}));
        QCOMPARE(BarCode::barcodeTypeList().size(), 71);
        const QStringList names = BarCode::barcodeTypeNames();
        // barcodeTypeNames omits four of the 71 keys, FIM, PZN, KIX and DPD, leaving 67, while
        // barcodeTypeList keeps all 71.
        QCOMPARE(names.size(), 67);
        for (const char *left : {"FIM", "PZN", "KIX", "DPD"})
            QVERIFY(!names.contains(QLatin1String(left)));
        QCOMPARE(names.first(), QString("CODE11"));
    }

    void barcodeStreamsThroughProperties()
    {
        BarCode source;
        source.setValue("streamed value");
        // barcodeType is a public field set directly, while value and frame go through setters.
        source.barcodeType = BarCode::QRCODE;
        source.setFrameType(BarCode::BOX);
        source.storeProperties();
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out << source;
        }
        BarCode target;
        QDataStream in(bytes);
        in >> target;
        QCOMPARE(in.status(), QDataStream::Ok);
        QCOMPARE(target.value(), QString("streamed value"));
        QCOMPARE(target.barcodeType, int(BarCode::QRCODE));
        QCOMPARE(target.frameType, int(BarCode::BOX));
    }

    void barcodeDrawsPlaceholder()
    {
        // The static drawBarcode, given only a rectangle, paints a NO_BARCODE placeholder.
        const QString text =
            printedText([](QPainter &painter) { BarCode::drawBarcode(&painter, 100.0, 100.0, 1200.0, 300.0); });
        QVERIFY2(text.contains("NO_BARCODE"), qPrintable(text));
        BarCode barcode;
        barcode.resize(300, 100);
        QPicture picture;
        // The widget renders into a QPicture, which is replayed onto the PDF with clipping off so
        // the recorded drawing is not cut.
        barcode.render(&picture);
        const QString painted = printedText([&picture](QPainter &painter) {
            painter.setClipping(false);
            painter.drawPicture(200, 200, picture);
        });
        QVERIFY2(painted.contains("NO_BARCODE"), qPrintable(painted));
    }
};

CORDANE_TEST_MAIN(TestLoomWidgets)
#include "tst_loom_widgets.moc"
