/*
 * Tests the report template loader: it reads XML into LoomReport pages, bands and fields, checks
 * the parsers behind their attributes, checks the LoomTemplateGuard limits on nesting depth and
 * picture size, and checks LoomPageReader, which reads one page at a time. Most tests feed text
 * through loomLoadText or a temporary file and then inspect the object graph that results. Others
 * call the attribute parsers such as readAlignment, readFieldType and penStyleFromName directly.
 * The describe helpers flatten a page into text lines, so a streamed load can be compared line by
 * line with a whole-document load. Where a template is refused, the expected debug message is
 * registered with QTest::ignoreMessage before the load, so a missing refusal also shows up as a
 * failure.
 */
#include <QtTest>

#include "loom_template.h"
#include "loompagereader.h"
#include "loomtemplateguard.h"
#include "loom_test_support.h"
#include "TestRegistry.h"

// Q_OBJECT is needed so that QtTest can find the private slots as test functions; the moc include
// at the end of the file supplies the meta-object for a class declared in a .cpp file.
class TestLoomTemplate : public QObject
{
    Q_OBJECT
private:
    // The result of setContent is not checked, so malformed text yields a null element rather than
    // a failure; the tests that use this helper always pass well-formed snippets.
    static QDomElement element(const QString &xml)
    {
        QDomDocument document;
        document.setContent(xml);
        return document.documentElement();
    }
    // A template whose field holds levels - 4 nested elements, so that its deepest element lies
    // at the given level.
    static QByteArray nestedTemplate(int levels)
    {
        // The four fixed wrappers (Reports, Report, ReportBand, TContainerField) already take four
        // levels. For levels = 5 the template holds one <x>, and its deepest element lies at depth
        // 5.
        const int inner = levels - 4;
        return "<Reports><Report><ReportBand type='ReportTitle'><TContainerField>" + QByteArray("<x>").repeated(inner)
             + QByteArray("</x>").repeated(inner) + "</TContainerField></ReportBand></Report></Reports>";
    }
    // Returns false both when the file cannot be opened and when fewer bytes are written than the
    // content holds, so a short write cannot pass silently.
    static bool writeFile(const QString &path, const QByteArray &content)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
    }
    // Encodes the image into an in-memory buffer; the result of save is not checked, so an image
    // that cannot be encoded gives an empty array.
    static QByteArray pngOf(const QImage &picture)
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        return bytes;
    }
    // Writes one PNG chunk: the data length (big-endian, the default byte order of QDataStream),
    // then type and data, then the CRC-32 that PNG computes over type and data only.
    static void appendPngChunk(QDataStream &out, const QByteArray &type, const QByteArray &data)
    {
        const QByteArray chunk = type + data;
        // The CRC starts at all ones and is inverted when written out, as the PNG chunk format
        // requires.
        quint32 crc = 0xFFFFFFFF;
        for (const char byte : chunk) {
            crc ^= quint8(byte);
            // 0 - (crc & 1) is all ones when the low bit is set and zero otherwise, so the
            // polynomial is XORed in only for set bits, without a branch.
            for (int bit = 0; bit < 8; ++bit)
                crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
        }
        out << quint32(data.size());
        out.writeRawData(chunk.constData(), chunk.size());
        out << ~crc;
    }
    // A PNG file that declares the given size and holds almost no pixels.
    static QByteArray pngHeader(quint32 width, quint32 height)
    {
        // IHDR data: width, height, then a bit depth of 8, colour type 2 and zero compression,
        // filter and interlace bytes, 13 bytes in all.
        QByteArray header;
        {
            // The stream lives in its own scope so that it is finished with the array before the
            // array is passed on as chunk data.
            QDataStream stream(&header, QIODevice::WriteOnly);
            stream << width << height << quint8(8) << quint8(2) << quint8(0) << quint8(0) << quint8(0);
        }
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // The eight-byte PNG signature, written raw so that QDataStream adds no length prefix.
        out.writeRawData("\x89PNG\r\n\x1a\n", 8);
        appendPngChunk(out, "IHDR", header);
        // qCompress puts a four-byte length in front of the zlib stream; mid(4) strips it so the
        // IDAT chunk holds plain zlib data. 64 zero bytes are far fewer than the declared size
        // needs, so only the header states the size.
        appendPngChunk(out, "IDAT", qCompress(QByteArray(64, '\0')).mid(4));
        appendPngChunk(out, "IEND", QByteArray());
        return bytes;
    }
    static LoomField loadField(const QString &xml)
    {
        // The field is loaded with a null parent band, so these tests see what the element alone
        // yields.
        LoomField field;
        field.loadFromElement(nullptr, element(xml));
        return field;
    }
    // What the engine takes from a page: its geometry, data source, bands and fields.
    static QStringList describe(const LoomPage &page)
    {
        // A multi-argument arg fills the lowest remaining markers in order, so each .arg call here
        // takes the next numbers; inserting a marker shifts every later one.
        QStringList lines{QStringLiteral("page %1 %2x%3 margins %4 %5 %6 %7 orientation %8")
                              .arg(page.pageNo)
                              .arg(page.pageWidth)
                              .arg(page.pageHeight)
                              .arg(page.marginsLeft)
                              .arg(page.marginsTop)
                              .arg(page.marginsRight)
                              .arg(page.marginsBottom)
                              .arg(page.orientation)};
        // Data source attributes are sorted so that their order does not affect the comparison
        // between two loads.
        QStringList source;
        for (const QXmlStreamAttribute &attribute : page.dataSource)
            source.append(attribute.qualifiedName() + "=" + attribute.value());
        source.sort();
        lines.append("source " + source.join(' '));
        lines.append("query " + page.dataSourceQuery);
        for (const LoomBand *band : page.bandList) {
            lines.append(QStringLiteral("band %1 %2 %3 %4 %5 %6")
                             .arg(int(band->type))
                             .arg(band->name)
                             .arg(band->height)
                             .arg(band->groupingField)
                             .arg(band->showInGroup)
                             .arg(band->startNewPage));
            for (const LoomField *field : band->fieldList)
                lines.append(describe(*field));
        }
        return lines;
    }
    static QStringList describe(const LoomField &field)
    {
        // The picture goes in as base64, so two loads match only when their stored picture bytes
        // match exactly.
        QStringList lines{QStringLiteral("field %1 %2 '%3' %4,%5 %6x%7 %8 %9 %10 %11 %12 %13 %14 picture %15")
                              .arg(int(field.fieldType))
                              .arg(field.name, field.value)
                              .arg(field.rect.left())
                              .arg(field.rect.top())
                              .arg(field.rect.width())
                              .arg(field.rect.height())
                              .arg(field.font.toString(), field.fontColor.name(QColor::HexArgb),
                                   field.borderTop.name(QColor::HexArgb), field.borderStyle)
                              .arg(field.borderWidth)
                              .arg(field.alignment)
                              .arg(field.literal)
                              .arg(QString::fromLatin1(field.picture.toBase64()))};
        // Each diagram item gets its own line, so the item count and the item order both take part
        // in the comparison.
        for (const GraphParam &graph : field.graphList)
            lines.append(QStringLiteral("item %1 %2 %3 %4")
                             .arg(graph.color.name(QColor::HexArgb), graph.formula, graph.caption)
                             .arg(graph.value));
        return lines;
    }

private slots:
    void pageAttributes()
    {
        LoomReport engine;
        // Two Report elements give two pages, in document order; the second one sets only
        // pageWidth.
        QVERIFY(loomLoadText(engine, "<Reports lib='LoomReport'>"
                                     "<Report pageHeight='1188' pageWidth='840' marginsLeft='41' marginsRight='42'"
                                     " marginsTop='43' marginsBottom='44' orientation='1' pageNo='7'/>"
                                     "<Report pageWidth='600'/></Reports>"));
        QCOMPARE(engine.pageList.size(), 2);
        const LoomPage *first = engine.pageList.at(0);
        QCOMPARE(first->pageHeight, 1188);
        QCOMPARE(first->pageWidth, 840);
        QCOMPARE(first->marginsLeft, 41);
        QCOMPARE(first->marginsRight, 42);
        QCOMPARE(first->marginsTop, 43);
        QCOMPARE(first->marginsBottom, 44);
        QCOMPARE(first->orientation, 1);
        QCOMPARE(first->pageNo, 7);
        QVERIFY(first->bandList.isEmpty());
        const LoomPage *second = engine.pageList.at(1);
        // Together with newPageDefaults, this shows that loading replaces the constructor values
        // of 1188 and 40 with 0 where the attributes are absent.
        QCOMPARE(second->pageHeight, 0); // absent values overwrite the object's defaults
        QCOMPARE(second->marginsTop, 0);
        QCOMPARE(second->pageWidth, 600);
    }

    void newPageDefaults()
    {
        const LoomPage page;
        QCOMPARE(page.pageHeight, 1188);
        QCOMPARE(page.pageWidth, 840);
        QCOMPARE(page.marginsLeft, 40);
        QCOMPARE(page.orientation, 0);
    }

    void bandAttributes()
    {
        LoomReport engine;
        // Of the four children of Report, only ReportBand elements become bands; the Other element
        // is skipped, whatever its type attribute says.
        QVERIFY(loomLoadText(engine, "<Reports><Report pageHeight='100'>"
                                     "<ReportBand name='g' height='30' width='760' left='40' right='5' top='99'"
                                     " groupingField='[customer]' showInGroup='1' startNewPage='1'"
                                     " type='DataGroupHeader'><TContainerField/><TContainerLine/></ReportBand>"
                                     "<Other type='MasterData'/>"
                                     "<ReportBand type='Nonsense'/>"
                                     "<ReportBand/>"
                                     "</Report></Reports>"));
        const LoomPage *page = engine.pageList.at(0);
        // Three bands come from the three ReportBand elements; Other is absent from the list.
        QCOMPARE(page->bandList.size(), 3);
        const LoomBand *band = page->bandList.at(0);
        QCOMPARE(band->name, QString("g"));
        QCOMPARE(band->height, 30);
        // templateHeight takes the same value as height when loaded, here 30.
        QCOMPARE(band->templateHeight, 30);
        QCOMPARE(band->width, 760);
        QCOMPARE(band->left, 40);
        QCOMPARE(band->right, 5);
        QCOMPARE(band->groupingField, QString("[customer]"));
        QCOMPARE(band->showInGroup, 1);
        QCOMPARE(band->startNewPage, 1);
        // restartNumbering has no attribute in the template and reads as 0.
        QCOMPARE(band->restartNumbering, 0);
        QCOMPARE(band->type, BandType::DataGroupHeader);
        QCOMPARE(band->fieldList.size(), 2);
        // The loader links each field back to its band and each band back to its page.
        QCOMPARE(band->fieldList.at(0)->parentBand, band);
        QCOMPARE(band->parentPage, page);
        // An unrecognised type string still yields a band, typed Unknown, rather than being
        // dropped.
        QCOMPARE(page->bandList.at(1)->type, BandType::Unknown);
        QVERIFY(page->bandList.at(2)->fieldList.isEmpty());
        QCOMPARE(page->bandList.at(2)->showInGroup, 0);
    }

    void bandTypeNames_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("code");
        // The expected code is the index in this list, so the test pins the numeric order of the
        // band types as well as their names.
        const QStringList names{"ReportTitle", "PageHeader", "DataGroupHeader", "MasterHeader", "MasterData",
                                "MasterFooter", "DataGroupFooter", "ReportSummary", "PageFooter"};
        for (int code = 0; code < names.size(); ++code)
            QTest::newRow(qPrintable(names.at(code))) << names.at(code) << code;
        // Type names are matched exactly, so a lower-case name is not recognised.
        QTest::newRow("case-sensitive") << "masterdata" << -1;
    }
    void bandTypeNames()
    {
        QFETCH(QString, text);
        QFETCH(int, code);
        LoomBand band;
        // The type text is put into a bare ReportBand element with a null parent page.
        band.loadFromElement(nullptr, element(QStringLiteral("<ReportBand type='%1'/>").arg(text)));
        QCOMPARE(int(band.type), code);
    }

    void fieldConstructorDefaults()
    {
        const LoomField field;
        // 0x81 is Qt::AlignLeft | Qt::AlignVCenter, the value a field has before anything is
        // loaded into it.
        QCOMPARE(field.alignment, 0x81);
        QCOMPARE(field.borderTop, QColor(Qt::black));
        QCOMPARE(field.borderColor, QColor(Qt::black));
        QCOMPARE(field.fontColor, QColor(Qt::black));
        QCOMPARE(field.backgroundColor, QColor(Qt::white));
        QCOMPARE(field.defaultBackgroundColor, QColor(Qt::white));
        QCOMPARE(field.font.pointSize(), 12);
        QCOMPARE(field.printing, QString("1"));
        QCOMPARE(field.borderWidth, 1);
        QVERIFY(field.rect.isEmpty());
        // A default QRect has right() equal to left() - 1, which is why an empty rect reports -1
        // here.
        QCOMPARE(field.rect.right(), -1);
    }

    void fieldLoadDefaults()
    {
        // Loading an empty element gives different defaults from the constructor: colours become
        // invalid and alignment becomes 0, while printing and borderWidth keep the values they
        // had.
        const LoomField field = loadField("<TContainerField/>");
        QCOMPARE(field.printing, QString("1"));
        QCOMPARE(field.alignment, 0); // absent alignment attributes give no flags at all
        QVERIFY(!field.borderTop.isValid());
        QVERIFY(!field.backgroundColor.isValid());
        QVERIFY(!field.defaultFontColor.isValid());
        QCOMPARE(field.borderWidth, 1);
        QCOMPARE(field.borderStyle, QString("solid"));
        QCOMPARE(field.autoHeight, 0);
        QCOMPARE(field.textWrap, 1);
        QCOMPARE(field.imgFormat, QString("PNG"));
        QCOMPARE(field.fieldType, FieldType::Label);
        QCOMPARE(field.barcodeType, 13);
        QCOMPARE(field.barcodeFrameType, 0);
        QCOMPARE(field.ignoreAspectRatio, 1);
        QCOMPARE(field.showGrid, 1);
        QCOMPARE(field.showPercent, 1);
        QCOMPARE(field.caption, QString("Example"));
        QCOMPARE(field.autoFillData, 0);
        // Weight 50 is QFont::Normal in Qt 5; the bold case below expects 75, QFont::Bold.
        QCOMPARE(field.font.weight(), 50);
        QVERIFY(!field.font.italic());
        QCOMPARE(field.font.family(), QFont().family());
        QCOMPARE(field.literal, 0);
        // Loading sets the rect to a zero-sized rect at the origin, where a default-constructed
        // field has an empty rect whose right() is -1.
        QCOMPARE(field.rect, QRect(0, 0, 0, 0));
    }

    void fieldAttributes()
    {
        // Every attribute the loader reads is set at once. The alignment attributes are spelled
        // aligmentH and aligmentV, as the loader expects; fontColor carries trailing text after
        // the rgba value; borderWidth carries a px suffix.
        const LoomField field = loadField(
            "<TContainerField name='n' value='v [x]' left='-10' top='20' width='100' height='30'"
            " borderTop='rgba(1,2,3,4)' borderBottom='rgba(5,6,7,8)' borderLeft='rgba(9,9,9,9)'"
            " borderRight='rgba(0,0,0,255)' borderWidth='2px' borderStyle='dashed' borderColor='rgba(1,1,1,1)'"
            " aligmentH='hRight' aligmentV='vBottom' autoHeight='1' fontSize='9' fontFamily='Fira Sans'"
            " fontBold='2' fontItalic='1' fontUnderline='1' fontStrikeout='1'"
            " backgroundColor='rgba(10,20,30,40)' fontColor='rgba(255,255,255,255) transparent'"
            " imgFormat='JPG' textWrap='0' format='N#,###.##2' highlighting='h' printing='[a] > 1'"
            " barcodeType='58' barcodeFrameType='3' ignoreAspectRatio='0' showGrid='0' showLegend='0'"
            " showCaption='0' showGraphCaption='0' showPercent='0' caption='Cap' lineStartX='1' lineEndX='2'"
            " lineStartY='3' lineEndY='4' arrowStart='1' arrowEnd='1' literal='1' groupName='ignored'/>");
        QCOMPARE(field.name, QString("n"));
        QCOMPARE(field.value, QString("v [x]"));
        QCOMPARE(field.rect.left(), -10);
        QCOMPARE(field.rect.top(), 20);
        // QRect keeps an inclusive right edge: -10 + 100 - 1 = 89, and likewise the bottom is 20 +
        // 30 - 1 = 49.
        QCOMPARE(field.rect.right(), 89);
        QCOMPARE(field.rect.bottom(), 49);
        QCOMPARE(field.borderTop, QColor(1, 2, 3, 4));
        QCOMPARE(field.borderBottom, QColor(5, 6, 7, 8));
        QCOMPARE(field.borderLeft, QColor(9, 9, 9, 9));
        QCOMPARE(field.borderRight, QColor(0, 0, 0, 255));
        QCOMPARE(field.borderWidth, 2);
        QCOMPARE(field.borderStyle, QString("dashed"));
        QCOMPARE(field.borderColor, QColor(1, 1, 1, 1));
        QCOMPARE(field.alignment, int(Qt::AlignRight | Qt::AlignBottom));
        QCOMPARE(field.autoHeight, 1);
        QCOMPARE(field.font.pointSize(), 9);
        QCOMPARE(field.font.family(), QString("Fira Sans"));
        // fontBold='2' yields weight 75, so the value is not required to be 1 for bold.
        QCOMPARE(field.font.weight(), 75);
        QVERIFY(field.font.italic());
        QVERIFY(field.font.underline());
        QVERIFY(field.font.strikeOut());
        QCOMPARE(field.backgroundColor, QColor(10, 20, 30, 40));
        QCOMPARE(field.defaultBackgroundColor, QColor(10, 20, 30, 40));
        // The text after the rgba value is ignored, and the colour is stored both as the current
        // and as the default font colour.
        QCOMPARE(field.fontColor, QColor(255, 255, 255, 255));
        QCOMPARE(field.defaultFontColor, QColor(255, 255, 255, 255));
        QCOMPARE(field.imgFormat, QString("JPG"));
        QCOMPARE(field.textWrap, 0);
        QCOMPARE(field.formatString, QString("N#,###.##2"));
        QCOMPARE(field.highlighting, QString("h"));
        QCOMPARE(field.printing, QString("[a] > 1"));
        QCOMPARE(field.barcodeType, 58);
        QCOMPARE(field.barcodeFrameType, 3);
        QCOMPARE(field.ignoreAspectRatio, 0);
        // Summing the five flags checks that all of them were cleared by their '0' attributes.
        QCOMPARE(field.showGrid + field.showLegend + field.showCaption + field.showGraphCaption + field.showPercent, 0);
        QCOMPARE(field.caption, QString("Cap"));
        QCOMPARE(field.lineStartX, 1);
        QCOMPARE(field.lineEndX, 2);
        QCOMPARE(field.lineStartY, 3);
        QCOMPARE(field.lineEndY, 4);
        QCOMPARE(field.arrowStart, 1);
        QCOMPARE(field.arrowEnd, 1);
        QCOMPARE(field.literal, 1);
    }

    void numbers_data()
    {
        QTest::addColumn<QString>("attributes");
        QTest::addColumn<int>("borderWidth");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("autoHeight");
        // Each row sets a few numeric attributes and states the borderWidth, left and autoHeight
        // expected; the absent borderWidth keeps 1, while unparsable text reads as 0.
        QTest::newRow("px suffix") << "borderWidth='2px'" << 2 << 0 << 0;
        QTest::newRow("plain number") << "borderWidth='2'" << 2 << 0 << 0;
        QTest::newRow("absent width") << "" << 1 << 0 << 0;
        QTest::newRow("not a number reads 0") << "borderWidth='wide' left='abc'" << 0 << 0 << 0;
        QTest::newRow("signed") << "left='+12'" << 1 << 12 << 0;
        // Only the value 1 switches autoHeight on; 2 leaves it at 0.
        QTest::newRow("autoHeight only 1") << "autoHeight='2'" << 1 << 0 << 0;
    }
    void numbers()
    {
        QFETCH(QString, attributes);
        const LoomField field = loadField(QStringLiteral("<TContainerField %1/>").arg(attributes));
        QTEST(field.borderWidth, "borderWidth");
        QTEST(field.rect.left(), "left");
        QTEST(field.autoHeight, "autoHeight");
    }

    void alignment_data()
    {
        QTest::addColumn<QString>("horizontal");
        QTest::addColumn<QString>("vertical");
        QTest::addColumn<int>("flags");
        // Expected values are Qt alignment flags: 0x21 is AlignLeft | AlignTop, 0x42 is AlignRight
        // | AlignBottom, 0x84 is AlignHCenter | AlignVCenter, 0x8 is AlignJustify.
        QTest::newRow("left top") << "hLeft" << "vTop" << 0x21;
        QTest::newRow("right bottom") << "hRight" << "vBottom" << 0x42;
        QTest::newRow("centre centre") << "hCenter" << "vCenter" << 0x84;
        QTest::newRow("justify only") << "hJustify" << "" << 0x8;
        // Texts without the h or v prefix match nothing and contribute no flag.
        QTest::newRow("unknown texts") << "left" << "middle" << 0;
        QTest::newRow("vertical only") << "" << "vCenter" << 0x80;
    }
    void alignment()
    {
        QFETCH(QString, horizontal);
        QFETCH(QString, vertical);
        // An empty column means the attribute is left out entirely, not given an empty value.
        QString xml = "<TContainerField";
        if (!horizontal.isEmpty())
            xml += QStringLiteral(" aligmentH='%1'").arg(horizontal);
        if (!vertical.isEmpty())
            xml += QStringLiteral(" aligmentV='%1'").arg(vertical);
        xml += "/>";
        QTEST(readAlignment(loomAttributes(element(xml))), "flags");
    }

    void penStyles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("style");
        // The codes are Qt::PenStyle values: DashLine 2, DotLine 3, DashDotLine 4, DashDotDotLine
        // 5, NoPen 0, SolidLine 1.
        QTest::newRow("dashed") << "dashed" << 2;
        QTest::newRow("dotted") << "dotted" << 3;
        QTest::newRow("dot-dash") << "dot-dash" << 4;
        QTest::newRow("dot-dot-dash") << "dot-dot-dash" << 5;
        QTest::newRow("none") << "none" << 0;
        QTest::newRow("solid") << "solid" << 1;
        // An unknown name falls back to solid.
        QTest::newRow("unknown") << "wavy" << 1;
    }
    void penStyles()
    {
        QFETCH(QString, name);
        QTEST(penStyleFromName(name), "style");
    }

    void fieldTypes_data()
    {
        QTest::addColumn<QString>("attributes");
        QTest::addColumn<int>("code");
        // Names are matched exactly, including the reactangle spelling, and an unmatched or
        // wrongly cased name reads as a label (0).
        QTest::newRow("absent") << "" << 0;
        QTest::newRow("label") << "type='label'" << 0;
        QTest::newRow("labelImage") << "type='labelImage'" << 1;
        QTest::newRow("textRich") << "type='textRich'" << 2;
        QTest::newRow("image") << "type='image'" << 3;
        QTest::newRow("diagram") << "type='diagram'" << 4;
        QTest::newRow("reactangle") << "type='reactangle'" << 5;
        QTest::newRow("roundedReactangle") << "type='roundedReactangle'" << 6;
        QTest::newRow("circle") << "type='circle'" << 7;
        QTest::newRow("triangle") << "type='triangle'" << 8;
        QTest::newRow("rhombus") << "type='rhombus'" << 9;
        QTest::newRow("line") << "type='line'" << 10;
        QTest::newRow("barcode") << "type='barcode'" << 11;
        QTest::newRow("unknown") << "type='rectangle'" << 0;
        QTest::newRow("case-sensitive") << "type='Image'" << 0;
        // These rows pin how a picture attribute interacts with the type: with a picture, line,
        // diagram and unknown types read as image (3); absent, label and the other named types
        // keep their code.
        QTest::newRow("label with picture") << "type='label' picture='AAAA'" << 0;
        QTest::newRow("no type with picture") << "picture='AAAA'" << 0;
        QTest::newRow("line with picture") << "type='line' picture='AAAA'" << 3;
        QTest::newRow("unknown with picture") << "type='odd' picture='AAAA'" << 3;
        QTest::newRow("picture text means none") << "type='circle' picture='text'" << 7;
        QTest::newRow("diagram with picture") << "type='diagram' picture='AAAA'" << 3;
        QTest::newRow("barcode with picture") << "type='barcode' picture='AAAA'" << 11;
        QTest::newRow("rectangle with picture") << "type='reactangle' picture='AAAA'" << 5;
        QTest::newRow("rounded rectangle with picture") << "type='roundedReactangle' picture='AAAA'" << 6;
        QTest::newRow("circle with picture") << "type='circle' picture='AAAA'" << 7;
        QTest::newRow("triangle with picture") << "type='triangle' picture='AAAA'" << 8;
        QTest::newRow("rhombus with picture") << "type='rhombus' picture='AAAA'" << 9;
        QTest::newRow("rich text with picture") << "type='textRich' picture='AAAA'" << 2;
        QTest::newRow("image label with picture") << "type='labelImage' picture='AAAA'" << 1;
    }
    void fieldTypes()
    {
        QFETCH(QString, attributes);
        // Only readFieldType is called here, on the attributes of a bare element; no field is
        // built.
        QTEST(int(readFieldType(loomAttributes(element(QStringLiteral("<TContainerField %1/>").arg(attributes))))), "code");
    }

    void fieldTypeNames()
    {
        QCOMPARE(fieldTypeName(FieldType::Reactangle), QString("reactangle"));
        QCOMPARE(fieldTypeName(FieldType::Barcode), QString("barcode"));
        // Codes outside the enum, both above and below, map back to the label name.
        QCOMPARE(fieldTypeName(FieldType(12)), QString("label"));
        QCOMPARE(fieldTypeName(FieldType(-3)), QString("label"));
    }

    void pictureBytes()
    {
        // Only the first six bytes of a PNG signature: these bytes are not a decodable image, yet
        // they are stored unchanged after the base64 round trip.
        const QByteArray png("\x89PNG\r\n", 6);
        const LoomField field =
            loadField(QStringLiteral("<TContainerField type='image' picture='%1'/>").arg(QString(png.toBase64())));
        QCOMPARE(field.fieldType, FieldType::Image);
        QCOMPARE(field.picture, png);
    }

    void graphItems_data()
    {
        QTest::addColumn<QString>("autoFill");
        QTest::addColumn<int>("items");
        QTest::newRow("filled from template") << "1" << 3;
        QTest::newRow("application fills") << "0" << 0;
    }
    void graphItems()
    {
        QFETCH(QString, autoFill);
        LoomReport engine;
        // The test host is what supplies the value of [a]; here it sets it to 5 before loading, so
        // the formula can be evaluated during the load.
        LoomTestHost host(engine);
        host.set("a", 5);
        QVERIFY(loomLoadText(engine, QStringLiteral("<Reports><Report><ReportBand type='MasterData'>"
                                                    "<TContainerField type='diagram' autoFillData='%1'>"
                                                    "<bar color='rgba(255,0,0,255)' value='[a]' caption='A'/>"
                                                    "<other value='2.5'/><!-- a comment is an item too -->"
                                                    "</TContainerField></ReportBand></Report></Reports>")
                                         .arg(autoFill)));
        // The diagram field is reached through the first page, its first band and that band's
        // first field.
        LoomField *field = engine.pageList.at(0)->bandList.at(0)->fieldList.at(0);
        QCOMPARE(field->fieldType, FieldType::Diagram);
        // With autoFillData='1' every child node, the comment included, becomes an item, giving 3;
        // with '0' the items are left for the application to fill, giving none.
        QTEST(field->graphList.size(), "items");
        if (field->graphList.isEmpty())
            return;
        QCOMPARE(field->graphList.at(0).color, QColor(255, 0, 0));
        QCOMPARE(field->graphList.at(0).formula, QString("[a]"));
        // value comes from evaluating the formula [a], not from the raw text.
        QCOMPARE(field->graphList.at(0).value, 5.0f);
        QCOMPARE(field->graphList.at(0).caption, QString("A"));
        QCOMPARE(field->graphList.at(1).value, 2.5f);
        // An item without a color attribute has an invalid colour.
        QVERIFY(!field->graphList.at(1).color.isValid());
        QCOMPARE(field->graphList.at(2).value, 0.0f);
        QCOMPARE(field->graphList.at(2).caption, QString());

        // refreshGraphValues evaluates the stored formulas again, so a changed value for [a] shows
        // up only after this call.
        host.set("a", 7);
        field->refreshGraphValues();
        QCOMPARE(field->graphList.at(0).value, 7.0f);
    }

    void lookups()
    {
        LoomReport engine;
        QVERIFY(loomLoadText(engine, "<Reports><Report>"
                                     "<ReportBand name='one' type='MasterData'><TContainerField name='x' value='1'/>"
                                     "</ReportBand>"
                                     "<ReportBand name='two' type='MasterData'><TContainerField name='x' value='2'/>"
                                     "<TContainerField name='y'/></ReportBand>"
                                     "</Report></Reports>"));
        const LoomPage *page = engine.pageList.at(0);
        // Both bands are MasterData; bandByType returns the later one, two.
        QCOMPARE(page->bandByType(BandType::MasterData)->name, QString("two"));
        QVERIFY(!page->bandByType(BandType::PageFooter));
        // Both bands hold a field named x; fieldByName returns the one in the first band, value 1.
        QCOMPARE(page->fieldByName("x")->value, QString("1"));
        QCOMPARE(page->fieldByName("y")->parentBand->name, QString("two"));
        QVERIFY(!page->fieldByName("z"));

        QDomDocument document;
        document.setContent(QStringLiteral("<Report><ReportBand type='PageFooter' name='a'/><ReportBand name='b'/>"
                                           "<ReportBand type='PageFooter' name='c'/></Report>"));
        const QDomElement report = document.documentElement();
        // bandElementByType works on raw DOM elements and returns the first match; for Unknown it
        // matches the band that has no type attribute.
        QCOMPARE(LoomReport::bandElementByType(BandType::PageFooter, report).attribute("name"), QString("a"));
        QCOMPARE(LoomReport::bandElementByType(BandType::Unknown, report).attribute("name"), QString("b"));
        // When no band element matches, a null element is returned.
        QVERIFY(LoomReport::bandElementByType(BandType::MasterData, report).isNull());
    }

    void ownershipHelpers()
    {
        LoomPage page;
        auto *band = new LoomBand;
        // addBand and addField set the back pointers that the loader also sets.
        page.addBand(band);
        QCOMPARE(band->parentPage, &page);
        auto *field = new LoomField;
        band->addField(field);
        QCOMPARE(field->parentBand, band);
        // The setDefault methods set both the current colour and the remembered default.
        field->setDefaultFontColor(QColor(1, 2, 3));
        QCOMPARE(field->fontColor, QColor(1, 2, 3));
        QCOMPARE(field->defaultFontColor, QColor(1, 2, 3));
        field->setDefaultBackgroundColor(QColor(4, 5, 6));
        QCOMPARE(field->backgroundColor, QColor(4, 5, 6));
        QCOMPARE(field->defaultBackgroundColor, QColor(4, 5, 6));
        page.pageNo = 3;
        QString text;
        // QDebug writes into the string here, so its output can be checked.
        QDebug(&text) << page;
        QVERIFY2(text.startsWith("Report #3("), qPrintable(text));
    }

    // Templates nested deeper than a report needs are refused before they are parsed into a tree.
    void nestingDepth_data()
    {
        QTest::addColumn<int>("levels");
        QTest::addColumn<bool>("loads");
        // Five levels is the depth nestedTemplate gives with a single inner element.
        QTest::newRow("a report's own depth") << 5 << true;
        QTest::newRow("at the bound") << LoomTemplateGuard::MaxDepth << true;
        QTest::newRow("one level beyond") << LoomTemplateGuard::MaxDepth + 1 << false;
        // A depth this large must be refused, by a template guard that is expected to emit its
        // refusal message.
        QTest::newRow("fifty thousand levels") << 50000 << false;
    }
    // What the quick pass steps over, and a document type, which goes to the full reader.
    void nestingDepthMarkup_data()
    {
        QTest::addColumn<QByteArray>("inner");
        QTest::addColumn<bool>("loads");
        // The inner markup sits under four levels, so room nested <x> elements reach exactly
        // MaxDepth, and beyond goes one level past it.
        const int room = LoomTemplateGuard::MaxDepth - 4;
        const QByteArray deepest = QByteArray("<x>").repeated(room) + QByteArray("</x>").repeated(room);
        const QByteArray beyond = QByteArray("<x>").repeated(room + 1) + QByteArray("</x>").repeated(room + 1);
        // Each self-closing tag opens and closes at once, so one hundred of them add no depth
        // before the deepest chain.
        QTest::newRow("self-closing tags do not deepen") << QByteArray("<x/>").repeated(100) + deepest << true;
        // Tags inside a comment are not counted, even though the comment's chain alone goes past
        // the bound.
        QTest::newRow("tags in a comment") << "<!--" + beyond + "-->" + deepest << true;
        // The <y> element adds one level, but the markup inside its CDATA section is text, so it
        // adds none.
        QTest::newRow("tags in character data") << "<y><![CDATA[" + beyond + "]]></y>" << true;
        // A '>' and a '/>' inside quoted attribute values must not end the tag or close it; the
        // outer x adds one level to beyond, so the total goes two levels past MaxDepth and is
        // refused.
        QTest::newRow("closing bracket in an attribute") << "<x a='>' b=\"/>\">" + beyond + "</x>" << false;
        QTest::newRow("beyond") << beyond << false;
    }
    void nestingDepthMarkup()
    {
        QFETCH(QByteArray, inner);
        QFETCH(bool, loads);
        LoomReport engine;
        if (!loads)
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression("template refused, elements nest deeper"));
        QCOMPARE(engine.loadReportFromData("<Reports><Report><ReportBand type='ReportTitle'><TContainerField>" + inner
                                           + "</TContainerField></ReportBand></Report></Reports>"),
                 loads);
    }
    void nestingDepthThroughEntities()
    {
        // Elements that only an entity adds are counted by the full reader.
        const int levels = LoomTemplateGuard::MaxDepth;
        // The entity expands to MaxDepth nested elements under Reports and Report, putting the
        // deepest one two levels past the bound.
        const QByteArray entity = QByteArray("<x>").repeated(levels) + QByteArray("</x>").repeated(levels);
        LoomReport engine;
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("template refused, elements nest deeper"));
        QVERIFY(!engine.loadReportFromData("<!DOCTYPE Reports [<!ENTITY deep \"" + entity
                                           + "\">]><Reports><Report>&deep;</Report></Reports>"));
    }
    void nestingDepth()
    {
        QFETCH(int, levels);
        QFETCH(bool, loads);
        // The same template is tried through the file loader and, where it is small enough to
        // parse here, through an already parsed QDomDocument.
        QTemporaryDir dir;
        const QString path = dir.filePath("nested.xml");
        QVERIFY(writeFile(path, nestedTemplate(levels)));
        LoomReport engine;
        if (!loads)
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression("template refused, elements nest deeper"));
        QCOMPARE(engine.LoadReportFromFile(path), loads);
        // A refused file leaves a fresh engine with no pages.
        QCOMPARE(engine.pageList.size(), loads ? 1 : 0);
        if (levels > 1000)
            return; // a tree this deep is not built here either
        QDomDocument document;
        QVERIFY(document.setContent(nestedTemplate(levels)));
        if (!loads)
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression("template refused, elements nest deeper"));
        // The depth check also applies to an already built document.
        QCOMPARE(engine.loadReportFromDocument(document), loads);
    }

    // A stored picture is measured before it is decoded; one beyond the bounds fails the load.
    void pictureSize_data()
    {
        QTest::addColumn<QByteArray>("picture");
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("loads");
        QImage small(40, 20, QImage::Format_RGB32);
        small.fill(Qt::darkGreen);
        // One pixel wider than the bound; a one-bit image keeps the encoded file small.
        QImage wide(LoomTemplateGuard::MaxPictureSide + 1, 1, QImage::Format_Mono);
        wide.fill(0);
        QTest::newRow("small picture") << pngOf(small) << "image" << true;
        QTest::newRow("side beyond the bound") << pngOf(wide) << "image" << false;
        // These headers declare sizes that their pixel data does not hold, so a refusal shows that
        // the size is taken from the header before any decoding.
        QTest::newRow("40000 x 40000 declared") << pngHeader(40000, 40000) << "image" << false;
        QTest::newRow("9000 x 9000 declared") << pngHeader(9000, 9000) << "image" << false;
        // Bytes that are not an image do not fail the load.
        QTest::newRow("not a picture") << QByteArray("no picture") << "image" << true;
        // An unknown type with a picture reads as an image, so the size check applies to it too.
        QTest::newRow("unknown type becomes an image") << pngHeader(40000, 40000) << "odd" << false;
    }
    void pictureSize()
    {
        QFETCH(QByteArray, picture);
        QFETCH(QString, type);
        QFETCH(bool, loads);
        LoomReport engine;
        if (!loads)
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression("picture of \\d+ x \\d+ pixels refused"));
        QCOMPARE(loomLoadText(engine, QStringLiteral("<Reports><Report><ReportBand type='ReportTitle'>"
                                                     "<TContainerField type='%1' picture='%2'/>"
                                                     "</ReportBand></Report></Reports>")
                                          .arg(type, QString::fromLatin1(picture.toBase64()))),
                 loads);
        QCOMPARE(engine.pageList.size(), loads ? 1 : 0);
        // decodePicture returns a null image for a refused size and for bytes that do not start
        // with the PNG signature, and a real image only for the small picture.
        QCOMPARE(LoomTemplateGuard::decodePicture(picture, "PNG").isNull(), !loads || !picture.startsWith("\x89PNG"));
    }

    // Pages read one at a time from the file are built as the whole-document load builds them.
    void streamedPagesMatchTheWholeLoad_data()
    {
        QTest::addColumn<QString>("xml");
        // The shared label sets escaped text, font, colour, border and alignment attributes, so
        // both loaders must agree on each of them.
        const QString label = "<TContainerField type='label' name='l' value='[a] &amp; &lt;b&gt;' left='10' top='20'"
                              " width='300' height='40' fontFamily='DejaVu Sans' fontSize='9' fontBold='1'"
                              " fontColor='rgba(1,2,3,255)' borderTop='rgba(255,0,0,128)' borderStyle='dashed'"
                              " borderWidth='3px' aligmentH='hRight' aligmentV='vBottom' literal='1'/>";
        QTest::newRow("pages, bands and fields")
            << "<Reports lib='LoomReport'><Report pageNo='3' pageHeight='1188' pageWidth='840' marginsLeft='41'"
               " marginsTop='42' orientation='1'><ReportBand type='ReportTitle' name='t' height='90'>"
                   + label
                   + "<TContainerLine type='line' lineStartX='1' lineEndX='9'/>"
                     "<TContainerField type='image' imgFormat='PNG' picture='"
                   + QString::fromLatin1(pngOf(QImage(4, 3, QImage::Format_RGB32)).toBase64())
                   + "'/></ReportBand>"
                     "<ReportBand type='MasterData' height='30' groupingField='[g]' showInGroup='1' startNewPage='1'/>"
                     "</Report><Report pageWidth='600'/></Reports>";
        // Unknown elements, a band nested inside one, mixed text, comments and a top-level Extra
        // element: the streamed reader must pass over the same things as the whole load.
        QTest::newRow("elements passed over")
            << "<Reports><Report pageHeight='1188'><Note><ReportBand type='PageFooter' height='5'/></Note>"
               "<ReportBand type='PageHeader' height='50'>"
                   + label
                   + "<TContainerField type='label' value='x'><inner><deeper a='1'/></inner>text</TContainerField>"
                     "</ReportBand><!-- a comment --><Other/></Report><Extra pageHeight='700'/></Reports>";
        QTest::newRow("diagram items")
            << "<Reports><Report><ReportBand type='MasterData' height='200'>"
               "<TContainerField type='diagram' autoFillData='1' left='5'>"
               "<bar color='rgba(255,0,0,255)' value='2.5' caption='A'><nested/></bar>"
               "<!-- a comment is an item too -->text<?pi data?><other value='7'/>"
               "</TContainerField></ReportBand></Report></Reports>";
        // Two data sources on one page, the second with CDATA and a child element inside its query
        // text; the row name states that the last one is kept.
        QTest::newRow("data sources, the last one kept")
            << "<Reports><Report><DataSource type='SQL' name='first'>SELECT 1</DataSource>"
               "<ReportBand type='MasterData' height='10'/>"
               "<DataSource type='SQL' name='src' dbType='QSQLITE' dbName='rows.sqlite' dbPort='5'>"
               "SELECT a <![CDATA[FROM t WHERE b < 3]]><part> ORDER BY id</part></DataSource></Report></Reports>";
    }
    void streamedPagesMatchTheWholeLoad()
    {
        QFETCH(QString, xml);
        QTemporaryDir dir;
        const QString path = dir.filePath("template.xml");
        QVERIFY(writeFile(path, xml.toUtf8()));
        LoomReport whole;
        // The whole load gives the expected pages; the reader then has to return exactly as many
        // pages, each with the same description.
        QVERIFY(whole.LoadReportFromFile(path));
        LoomReport streamed;
        LoomPageReader reader(path);
        for (const LoomPage *expected : qAsConst(whole.pageList)) {
            // Each call reads the next page and passes ownership to the caller through unique_ptr.
            const std::unique_ptr<LoomPage> page = reader.readPage(&streamed);
            QVERIFY(page);
            QCOMPARE(describe(*page), describe(*expected));
        }
        // After the last page, readPage returns null; failed() stays false, which tells a clean
        // end from a read error.
        QVERIFY(!reader.readPage(&streamed));
        QVERIFY(!reader.failed());
    }

    // Whether a first layout pass is needed is known from the pages read so far: a literal page
    // needs none, a page with a reference, an expression, a data source or a group needs one.
    void firstPassNeedsNoticedWhileReading_data()
    {
        QTest::addColumn<QString>("secondPage");
        QTest::addColumn<bool>("needed");
        // Wraps the given content in a one-band page.
        const auto page = [](const QString &content) {
            return "<Report pageHeight='1188' pageWidth='840'><ReportBand type='ReportTitle' height='90'>" + content
                 + "</ReportBand></Report>";
        };
        QTest::newRow("literal value") << page("<TContainerField value='[a] &lt;b&gt;' literal='1'/>") << false;
        QTest::newRow("plain text") << page("<TContainerField value='plain' fontColor='rgba(1,2,3,4)'/>") << false;
        // Brackets inside a picture attribute do not count as a reference.
        QTest::newRow("picture with brackets") << page("<TContainerField type='image' picture='[&lt;'/>") << false;
        QTest::newRow("reference") << page("<TContainerField value='[a]'/>") << true;
        QTest::newRow("expression") << page("<TContainerField value='&lt;TotalPages&gt;'/>") << true;
        QTest::newRow("literal 0 keeps the reference") << page("<TContainerField value='[a]' literal='0'/>") << true;
        QTest::newRow("printing condition") << page("<TContainerField value='x' printing='[a] > 1'/>") << true;
        QTest::newRow("data source")
            << "<Report><DataSource type='SQL'>SELECT 1</DataSource></Report>" << true;
        QTest::newRow("group") << "<Report><ReportBand type='DataGroupHeader' height='10'/></Report>" << true;
        // A reference inside an element the reader passes over still marks the pass as needed.
        QTest::newRow("inside an element passed over") << "<Report><Note><x value='[a]'/></Note></Report>" << true;
    }
    void firstPassNeedsNoticedWhileReading()
    {
        QFETCH(QString, secondPage);
        QFETCH(bool, needed);
        QTemporaryDir dir;
        const QString path = dir.filePath("template.xml");
        // The first page holds only a literal field, so after it has been read no first pass is
        // needed yet.
        QVERIFY(writeFile(path, ("<Reports><Report pageHeight='1188' pageWidth='840'><ReportBand type='ReportTitle'"
                                 " height='9'><TContainerField value='first' literal='1'/></ReportBand></Report>"
                                 + secondPage + "</Reports>")
                                    .toUtf8()));
        LoomReport engine;
        LoomPageReader reader(path);
        QVERIFY(reader.readPage(&engine));
        QVERIFY(!reader.needsFirstPass());
        QVERIFY(reader.readPage(&engine));
        // After the second page, the answer depends only on that page's content.
        QCOMPARE(reader.needsFirstPass(), needed);
        QVERIFY(!reader.readPage(&engine));
        QVERIFY(!reader.failed());
    }

    void loadFromFile()
    {
        QTemporaryDir dir;
        LoomReport engine;
        // A missing file fails the load without throwing.
        QVERIFY(!engine.LoadReportFromFile(dir.filePath("missing.xml")));

        const QString good = dir.filePath("good.xml");
        QFile file(good);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The good file includes an XML declaration and a comment, both of which must be skipped
        // without producing pages.
        file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Reports lib=\"LoomReport\">"
                   "<!-- a comment -->"
                   "<Report pageHeight=\"1188\"><ReportBand type=\"ReportTitle\" height=\"40\"/></Report>"
                   "<Report pageHeight=\"500\"/></Reports>");
        file.close();
        QVERIFY(engine.LoadReportFromFile(good));
        QCOMPARE(engine.pageList.size(), 2);

        const QString bad = dir.filePath("bad.xml");
        QFile broken(bad);
        QVERIFY(broken.open(QIODevice::WriteOnly));
        // The Report element is never closed, so the XML is malformed.
        broken.write("<Reports><Report></Reports>");
        broken.close();
        QVERIFY(!engine.LoadReportFromFile(bad));
        QCOMPARE(engine.pageList.size(), 2); // the previous pages stay
        // The height 500 belongs to the second page of the good file, which shows that the failed
        // load did not replace anything.
        QCOMPARE(engine.pageList.at(1)->pageHeight, 500);
    }
};

CORDANE_TEST_MAIN(TestLoomTemplate)
#include "tst_loom_template.moc"
