/*
 * Drives LoomReport through its print, PDF, HTML and preview entries using templates built as XML
 * strings. It checks the results with pdfinfo, pdftotext, pdfimages and zbarimg, and by sampling
 * the grey level of rendered pages. The static builders nest from the bottom up: field makes one
 * TContainerField element, label wraps it with clear borders, band puts a label in a ReportBand,
 * page puts bands in a Report of fixed size and margins, and everyKind assembles a two-page
 * document. Two pieces of state are shared: the temporary folder, where every output lands, and
 * the LoomOpenedFiles recorder. initTestCase installs that recorder as the handler for file URLs,
 * so an export that opens its result is recorded instead of launching a viewer.
 */
#include <QtTest>

#include "loom_test_support.h"

#include <QBuffer>
#include <QDesktopServices>
#include <QFileDialog>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>
#include <QToolBar>
#include <QXmlStreamReader>
#include "TestRegistry.h"

// Records the files the engine asks the desktop to open, instead of opening them.
class LoomOpenedFiles : public QObject
{
    Q_OBJECT
public:
    // Local paths in arrival order; htmlExportIsWellFormedAndEscaped expects it empty, and
    // previewOpensRendersAndExports reads it and then clears it for later tests.
    QStringList paths;
public slots:
    // The name must match the string given to QDesktopServices::setUrlHandler, because the handler
    // is invoked by method name with the QUrl as its one argument.
    void open(const QUrl &url) { paths.append(url.toLocalFile()); }
};

// Prints templates into real PDF files and reads them back with poppler-utils and zbarimg.
class TestLoomPrint : public QObject
{
    Q_OBJECT
private:
    // Every PDF, HTML and template file the tests write goes here, so runs never collide with
    // files elsewhere.
    QTemporaryDir folder;
    LoomOpenedFiles opened;
    // Fully transparent white, used for borders and backgrounds that must leave the page
    // untouched.
    static QString clear() { return QStringLiteral("rgba(255,255,255,0)"); }

    // Builds one self-closing field element. extra is pasted raw into the attribute list, so it
    // must already be well-formed attributes with any special characters escaped.
    static QString field(const QString &type, int left, int top, int width, int height, const QString &extra)
    {
        return QStringLiteral("<TContainerField type='%1' left='%2' top='%3' width='%4' height='%5' %6/>")
            .arg(type)
            .arg(left)
            .arg(top)
            .arg(width)
            .arg(height)
            .arg(extra);
    }
    // A 40 by 20 dark green PNG, base64-encoded for the picture attribute; every call encodes the
    // same image, which the object-count test relies on.
    static QString pngBase64()
    {
        QImage picture(40, 20, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        return QString::fromLatin1(bytes.toBase64());
    }
    // A label on a clear background; every border not given in extra is clear.
    static QString label(int top, const QString &value, const QString &extra = QString())
    {
        // A side named anywhere in extra is skipped so it is not written twice; e.g. extra holding
        // borderTop='...' leaves only borderBottom, borderLeft and borderRight set to clear here.
        QString borders;
        for (const char *side : {"borderTop", "borderBottom", "borderLeft", "borderRight"}) {
            if (!extra.contains(QLatin1String(side)))
                borders += QStringLiteral(" %1='%2'").arg(QLatin1String(side), clear());
        }
        // Every label is 400 by 40 at left 40. The value is HTML-escaped because it sits inside an
        // attribute, so & and < become entities in the XML and the parser returns the original
        // text.
        return field("label", 40, top, 400, 40,
                     QStringLiteral("value='%1' fontSize='12' fontColor='rgba(0,0,0,255)' backgroundColor='%2' %3 %4")
                         .arg(value.toHtmlEscaped(), clear(), borders, extra));
    }
    // Every field kind on one page; a second page holds a title only.
    static QString everyKind(const QString &qrValue)
    {
        // One ReportTitle band 1000 units tall holds everything: labels at tops 0, 50, 100 and
        // 900, rich text at 150, the picture and three shapes at 220, a line at 340 and the
        // barcode at 360. The textRich value is written pre-escaped because it does not go through
        // label.
        const QString bands =
            "<ReportBand type='ReportTitle' height='1000'>"
            + label(0, "Left aligned text", "aligmentH='hLeft' borderTop='rgba(255,0,0,255)' borderStyle='solid'")
            + label(50, "Right aligned text", "aligmentH='hRight' borderBottom='rgba(0,0,255,255)'")
            + label(100, "Centred text", "aligmentH='hCenter' borderStyle='dashed'")
            + label(900, "Tom & Jerry <b>tags</b>", "literal='1'")
            + field("textRich", 40, 150, 400, 60, "value='&lt;p&gt;Rich &lt;b&gt;bold&lt;/b&gt; words&lt;/p&gt;' backgroundColor='rgba(255,255,255,255)'")
            + field("image", 40, 220, 200, 100, "imgFormat='PNG' picture='" + pngBase64() + "'")
            + field("reactangle", 300, 220, 100, 60, "backgroundColor='rgba(200,200,0,255)'")
            + field("roundedReactangle", 420, 220, 100, 60, "backgroundColor='rgba(0,200,200,255)'")
            + field("circle", 540, 220, 100, 60, "backgroundColor='rgba(200,0,200,255)'")
            + "<TContainerLine type='line' lineStartX='40' lineStartY='340' lineEndX='600' lineEndY='340'"
              " arrowEnd='1' borderColor='rgba(0,0,0,255)'/>"
            + field("barcode", 40, 360, 300, 300, "value='" + qrValue + "' barcodeType='20'")
            + "</ReportBand>";
        // A second Report element forces a second page; its title is one of the texts the tests
        // search for.
        return "<Reports lib='LoomReport'>" + page(bands) + page(band("ReportTitle", 100, "Second page title"))
             + "</Reports>";
    }
    // 840 by 1188 units with 40 unit margins. At a quarter millimetre per unit (see
    // paperSizeAndScale) that is 210 by 297 mm, which pdfinfo reports as A4. extra lands in the
    // attribute list and bands become the element content.
    static QString page(const QString &bands, const QString &extra = QString())
    {
        return QStringLiteral("<Report pageHeight='1188' pageWidth='840' marginsLeft='40' marginsRight='40'"
                              " marginsTop='40' marginsBottom='40' orientation='0' %1>%2</Report>")
            .arg(extra, bands);
    }
    // Works by plain text replacement, so it depends on page writing exactly orientation='0'.
    static QString landscape(const QString &bands)
    {
        return page(bands).replace("orientation='0'", "orientation='1'");
    }
    // A band of the given type and height holding one label at its top; extra carries band
    // attributes such as groupingField or showInGroup.
    static QString band(const QString &type, int height, const QString &value, const QString &extra = QString())
    {
        return QStringLiteral("<ReportBand type='%1' height='%2' %3>").arg(type).arg(height).arg(extra)
             + label(0, value) + "</ReportBand>";
    }
    // The pngBase64 image in a 200 by 100 field at left 500; only top differs between calls, so
    // repeated calls draw one picture in several places.
    static QString picture(int top)
    {
        return field("image", 500, top, 200, 100, "imgFormat='PNG' picture='" + pngBase64() + "'");
    }
    // Rows with a name, a customer and an amount each; customers A and B take turns.
    static void answerRows(LoomTestHost &host, int rows)
    {
        // amount equals the row index, so the first 90 rows sum to 0 + 1 + ... + 89 = 4005, the
        // total the groups row expects. row % 3 == 1 makes rows 1, 4, 7, ... customer B and all
        // others A.
        for (int row = 0; row < rows; ++row) {
            host.set("n", QString("row%1").arg(row), row);
            host.set("customer", row % 3 == 1 ? "B" : "A", row);
            host.set("amount", row, row);
        }
    }
    bool writeTemplate(const QString &path, const QString &xml) const
    {
        QFile file(path);
        // False when the file cannot be opened or nothing is written, so empty xml also counts as
        // failure.
        return file.open(QIODevice::WriteOnly) && file.write(xml.toUtf8()) > 0;
    }
    // The number of distinct image objects in a PDF file: pdfimages lists every drawing of one,
    // with its object number in the eleventh column, under two heading lines.
    static int pdfImageObjects(const QString &path)
    {
        bool ok = false;
        // Only the first two lines are headings. simplified collapses runs of spaces so that
        // section(' ', 10, 10) picks the eleventh field; two drawings of one object give two lines
        // but a single set entry.
        const QStringList lines = loomRunTool("pdfimages", {"-list", path}, &ok).split('\n', Qt::SkipEmptyParts);
        QSet<QString> objects;
        for (const QString &line : lines.mid(2))
            objects.insert(line.simplified().section(' ', 10, 10));
        // -1 when the tool run is reported as not ok, so a failed run cannot pass as a count.
        return ok ? objects.size() : -1;
    }
    // Rows "row0", "row1", ... of 30 units under a page footer of 40 units.
    static bool loadRows(LoomReport &engine, LoomTestHost &host, int rows, const QString &footer)
    {
        // Sets one n answer per row before loading. The single recordCount entry matches the one
        // MasterData band, and the footer goes in a 40 unit PageFooter band.
        for (int row = 0; row < rows; ++row)
            host.set("n", QString("row%1").arg(row), row);
        engine.recordCount << rows;
        return loomLoadText(engine, "<Reports>" + page(band("MasterData", 30, "[n]") + band("PageFooter", 40, footer))
                                        + "</Reports>");
    }
    QString pdfPath(const QString &name) const { return folder.filePath(name + ".pdf"); }
    static QString pdfInfo(const QString &path) { return loomRunTool("pdfinfo", {path}); }
    // -layout keeps horizontal positions, so columns can be compared across lines; the trailing
    // "-" writes the text to standard output, which loomRunTool returns.
    static QString pdfText(const QString &path) { return loomRunTool("pdftotext", {"-layout", path, "-"}); }

    // Runs the action on the next modal dialog of the given kind, once it shows.
    template <typename Dialog>
    static void onNextModal(const std::function<void(Dialog *)> &action)
    {
        // The dialog is shown from inside a blocking call, so the action must run from that call's
        // event loop. The timer has no parent and polls every 20 ms until a modal of the wanted
        // type is active; if none ever appears, it keeps polling.
        auto *timer = new QTimer;
        QObject::connect(timer, &QTimer::timeout, [timer, action] {
            // qobject_cast yields null when there is no modal or it is of another type, so the
            // timer simply waits for the next tick.
            auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            // Stop before the action runs: the action may open further modal dialogs, and a
            // running timer could fire inside their loops and run the action again. deleteLater is
            // used because the timer is still emitting its own signal here.
            timer->stop();
            timer->deleteLater();
            action(dialog);
        });
        timer->start(20);
    }
    static void answerNextFileDialog(const QString &path)
    {
        onNextModal<QFileDialog>([path](QFileDialog *files) {
            // Finds the file name edit by object name, types the full path, then accepts through a
            // queued call so accept runs after this lambda has returned.
            files->findChild<QLineEdit *>("fileNameEdit")->setText(path);
            QMetaObject::invokeMethod(files, "accept", Qt::QueuedConnection);
        });
    }

private slots:
    void initTestCase()
    {
        // From here on, every file URL the engine passes to QDesktopServices::openUrl reaches
        // opened.open instead of the desktop.
        QDesktopServices::setUrlHandler("file", &opened, "open");
    }
    void cleanupTestCase()
    {
        // Removes the handler so the process opens file URLs normally again after the tests.
        QDesktopServices::unsetUrlHandler("file");
    }

    void everyFieldKindPrints()
    {
        // An arbitrary barcode value; zbarimg must read exactly this string back from the rendered
        // page.
        const QString code = "K7Q2M9X4T1B8R5W3Z6N0P2L4H8J1D5F7";
        LoomReport engine;
        QVERIFY(loomLoadText(engine, everyKind(code)));
        const QString path = pdfPath("every");
        QVERIFY(engine.PrintReport(false, true, QString(), path));
        const QString info = pdfInfo(path);
        // 595 by 842 points is A4 at 72 points per inch (297 mm is 841.89 pt). The pattern accepts
        // 841 or 842 and an optional fraction because of rounding.
        QVERIFY2(info.contains(QRegularExpression("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)")), qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression("Pages:\\s+2\\n")), qPrintable(info));
        const QString text = pdfText(path);
        for (const char *expected : {"Left aligned text", "Right aligned text", "Centred text", "Rich bold words",
                                     "Second page title", "Tom & Jerry <b>tags</b>"})
            QVERIFY2(text.contains(QLatin1String(expected)), qPrintable(text));
        // The right-aligned text ends further right than the left-aligned one starts.
        const QStringList lines = text.split('\n');
        const QString leftLine = lines.filter("Left aligned text").value(0);
        const QString rightLine = lines.filter("Right aligned text").value(0);
        // With -layout, character columns follow page position. A gap of more than 10 columns
        // shows that the right alignment moved the text, not merely that both lines exist.
        QVERIFY(rightLine.indexOf("Right") > leftLine.indexOf("Left") + 10);

        // Page 1 rendered at 100 dpi. The next step reads path + ".page.png", the image this
        // render is expected to leave beside the PDF.
        const QImage rendered = loomRenderPdfPage(path, 1, 100);
        QVERIFY(!rendered.isNull());
        const QString decoded = loomRunTool("zbarimg", {"--raw", "-q", path + ".page.png"});
        QCOMPARE(decoded.trimmed(), code);

        // Shapes and the picture are painted: sample the rendered page.
        QVERIFY(loomGreyAt(rendered, 140, 270) < 200);  // picture
        QVERIFY(loomGreyAt(rendered, 350, 250) < 250);  // rectangle
        QVERIFY(loomGreyAt(rendered, 470, 250) < 250);  // rounded rectangle
        QVERIFY(loomGreyAt(rendered, 590, 250) < 250);  // circle
        // A point inside the circle field's bounding box but past its curve must stay pure white,
        // showing the shape is an ellipse, not a filled box.
        QCOMPARE(loomGreyAt(rendered, 540, 222), 255);  // outside the ellipse's corner
        QVERIFY(loomGreyAt(rendered, 300, 340) < 128);  // line
    }

    void htmlExportIsWellFormedAndEscaped()
    {
        LoomReport engine;
        QVERIFY(loomLoadText(engine, everyKind("qr")));
        const QString path = folder.filePath("every.html");
        QVERIFY(engine.ExportToHtml(path, false));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        // The exact opening and closing tags let the same file be read below as XML.
        QVERIFY(content.startsWith("<HTML><BODY>"));
        QVERIFY(content.trimmed().endsWith("</BODY></HTML>"));
        // Escaping is checked on the raw bytes; the parsed text at 248 must match the original
        // label value.
        QVERIFY(content.contains("Tom &amp; Jerry &lt;b&gt;tags&lt;/b&gt;"));
        QXmlStreamReader xml(content);
        QHash<QString, int> topOfText;
        int currentTop = -1;
        int images = 0;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("div")) {
                const QRegularExpressionMatch top =
                    QRegularExpression("top: (\\d+);").match(xml.attributes().value("style").toString());
                QVERIFY(top.hasMatch());
                // The top of the latest div is remembered and attached to every text node that
                // follows it until the next div.
                currentTop = top.captured(1).toInt();
            } else if (xml.isStartElement() && xml.name() == QLatin1String("img")) {
                ++images;
                // The prefix is the base64 form of the PNG signature, so the picture is embedded
                // inline as PNG data.
                QVERIFY(xml.attributes().value("src").startsWith(QLatin1String("data:image/png;base64,iVBOR")));
                // 200 is the width of the image field in the template.
                QCOMPARE(xml.attributes().value("width").toInt(), 200);
            } else if (xml.isCharacters() && !xml.isWhitespace()) {
                topOfText.insert(xml.text().toString(), currentTop);
            }
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(images, 1);
        // Keys are distinct texts, so text repeated in several divs counts once and keeps the last
        // top seen.
        QCOMPARE(topOfText.keys().size(), 5);
        QVERIFY(topOfText.contains("Tom & Jerry <b>tags</b>"));
        // Printed tops come back from device pixels, truncated.
        QVERIFY(qAbs(topOfText.value("Left aligned text") - 0) <= 1);
        QVERIFY(qAbs(topOfText.value("Right aligned text") - 50) <= 1);
        // This export must not reach the recorded URL handler.
        QVERIFY(opened.paths.isEmpty());
    }

    // HTML is one continuous page: rows never break it and the page footer is left out.
    void htmlRowsRunOnOnePage()
    {
        LoomReport engine;
        LoomTestHost host(engine);
        QVERIFY(loadRows(engine, host, 60, "footer"));
        // While the export runs, it lays out on a printer without a file: no scratch PDF appears.
        QSet<QString> scratchFiles;
        // setValue fires while the export asks for field values, so the temp folder is listed
        // mid-export and any PDF name seen then is collected.
        connect(&engine, &LoomReport::setValue, [&scratchFiles](int, QString, QVariant &, int) {
            for (const QString &name : QDir(QDir::tempPath()).entryList({"*.pdf"}, QDir::Files | QDir::Hidden))
                scratchFiles.insert(name);
        });
        const QString path = folder.filePath("rows.html");
        QVERIFY(engine.ExportToHtml(path, false));
        QVERIFY(engine.html().contains("row59"));
        // The PageFooter band's text must be missing from the HTML.
        QVERIFY(!engine.html().contains("footer"));
        const QRegularExpressionMatch last =
            QRegularExpression("top: (\\d+);[^>]*>row59<").match(engine.html());
        QVERIFY(last.hasMatch());
        // Row 59 at 59 * 30 = 1770 units shows no break was inserted; on paper, 1108 usable units
        // less a 40 unit footer hold only 33 rows.
        QVERIFY(qAbs(last.captured(1).toInt() - 59 * 30) <= 1);
        QCOMPARE(scratchFiles.values(), QStringList());
    }

    void previewOpensRendersAndExports()
    {
        LoomReport engine;
        QVERIFY(loomLoadText(engine, everyKind("preview")));
        const QString pdf = folder.filePath("from-preview.pdf");
        const QString html = folder.filePath("from-preview.html");
        int previewPages = 0;
        QStringList toolBarTexts;
        QList<bool> firstToolsEnabled;
        QList<bool> iconsLoaded;
        // The dialog exists only while PrintReport blocks, so every observation is stored in
        // locals and asserted after the call returns. A QVERIFY here would only leave the lambda.
        onNextModal<QPrintPreviewDialog>([&](QPrintPreviewDialog *dialog) {
            previewPages = dialog->findChild<QPrintPreviewWidget *>()->pageCount();
            const QList<QAction *> tools = dialog->findChild<QToolBar *>()->actions();
            for (QAction *action : tools)
                toolBarTexts.append(action->text());
            for (int position : {0, 1, 2, 3})
                firstToolsEnabled.append(tools.at(position)->isEnabled());
            for (const char *name : {"actExpToPdf", "actExpToHtml", "actExpToOdt"})
                iconsLoaded.append(!engine.findChild<QAction *>(name)->icon().pixmap(16).isNull());
            // Each answerNextFileDialog arms its timer before the trigger opens the file dialog,
            // so the path is typed once that dialog becomes the active modal.
            answerNextFileDialog(pdf);
            engine.findChild<QAction *>("actExpToPdf")->trigger();
            answerNextFileDialog(html);
            engine.findChild<QAction *>("actExpToHtml")->trigger();
            answerNextFileDialog(folder.filePath("never.odt"));
            engine.findChild<QAction *>("actExpToOdt")->trigger();
            dialog->reject();
        });
        // Opens the preview even though the printer name matches no printer; the action above
        // closes the dialog with reject.
        QVERIFY(engine.PrintReport(true, false, "no such printer", QString()));
        QCOMPARE(previewPages, 2);
        QVERIFY(toolBarTexts.contains("Save as PDF"));
        QVERIFY(toolBarTexts.contains("Save as HTML"));
        QVERIFY(!toolBarTexts.contains("Save as ODT"));
        QCOMPARE(firstToolsEnabled, QList<bool>({false, false, true, false}));
        QCOMPARE(iconsLoaded, QList<bool>({true, true, true}));
        QVERIFY(loomRunTool("pdftotext", {pdf, "-"}).contains("Second page title"));
        QVERIFY(QFile::exists(html));
        QVERIFY(!QFile::exists(folder.filePath("never.odt")));
        QCOMPARE(opened.paths, QStringList({html})); // the HTML export opens its file, the PDF export does not
        // The export actions are children of engine only while the preview lives.
        QVERIFY(engine.findChildren<QAction *>().isEmpty()); // released with the dialog
        // Clears the record so later tests start with no paths.
        opened.paths.clear();
    }

    void printerEntryPreviewCloses()
    {
        QWidget owner;
        LoomReport engine(&owner);
        // Prints nothing and returns false before any dialog is shown, so no timer is armed yet.
        QVERIFY(!engine.PrintReport(false, false, QString())); // nothing loaded
        QVERIFY(loomLoadText(engine, "<Reports>" + page(band("ReportTitle", 50, "x")) + "</Reports>"));
        QString parentName;
        onNextModal<QPrintPreviewDialog>([&parentName](QPrintPreviewDialog *dialog) {
            parentName = dialog->parentWidget() ? dialog->parentWidget()->objectName() : "none";
            dialog->reject();
        });
        // Named after the timer is armed but before PrintReport, because the lambda reads the
        // parent's name only once the dialog shows.
        owner.setObjectName("owner");
        QVERIFY(engine.PrintReport(false, false, QString()));
        // The preview must take the engine's parent widget as its own parent.
        QCOMPARE(parentName, QString("owner"));
    }

    // Landscape paper, and the painter turned a quarter before the first band: a wide black label at
    // the top left of the template lands as a tall strip at the right edge of the sheet.
    void landscapePaper()
    {
        LoomReport engine;
        QVERIFY(loomLoadText(engine, "<Reports>"
                                         + page("<ReportBand type='ReportTitle' height='100'>"
                                                "<TContainerField type='reactangle' width='600' height='60'"
                                                " backgroundColor='rgba(0,0,0,255)'/></ReportBand>"
                                                + band("PageFooter", 50, "Wide"),
                                                "orientation='1'")
                                         + "</Reports>"));
        const QString path = pdfPath("landscape");
        QVERIFY(engine.PrintToPdfFile(path, false));
        // Width and height are swapped relative to A4, i.e. the sheet itself is landscape.
        QVERIFY(pdfInfo(path).contains(QRegularExpression("Page size:\\s+84[12](\\.\\d+)? x 595(\\.\\d+)? pts")));
        QVERIFY(pdfText(path).contains("Wide"));
        const QImage sheet = loomRenderPdfPage(path, 1, 50);
        QVERIFY(sheet.width() > sheet.height());
        // Samples at fractions of the sheet, so the checks do not depend on the render resolution.
        auto grey = [&sheet](double x, double y) {
            return qGray(sheet.pixel(int(x * sheet.width()), int(y * sheet.height())));
        };
        QCOMPARE(grey(0.1, 0.1), 255);
        // 95% across and 30% down falls in the right-edge strip the rotated black rectangle
        // becomes.
        QCOMPARE(grey(0.95, 0.3), 0);
        QCOMPARE(grey(0.5, 0.5), 255);
    }

    void paperSizeAndScale_data()
    {
        QTest::addColumn<int>("pageWidth");
        QTest::addColumn<int>("pageHeight");
        QTest::addColumn<QString>("size");
        QTest::newRow("A4") << 840 << 1188 << "595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)";
        // 842 units is 210.5 mm, which must round down to the 210 mm of A4.
        QTest::newRow("odd width rounds down to whole millimetres") << 842 << 1188 << "595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)";
        // 592 by 840 units is 148 by 210 mm, about 419.5 by 595 points, so the pattern accepts 41x
        // or 42x for the width.
        QTest::newRow("A5") << 592 << 840 << "4[12]\\d.* x 595.*";
    }
    void paperSizeAndScale()
    {
        QFETCH(int, pageWidth);
        QFETCH(int, pageHeight);
        QFETCH(QString, size);
        LoomReport engine;
        // No orientation attribute here, so the page prints in its default orientation.
        QVERIFY(loomLoadText(engine, QStringLiteral("<Reports><Report pageHeight='%1' pageWidth='%2' marginsLeft='40'"
                                                    " marginsRight='40' marginsTop='40' marginsBottom='40'>")
                                             .arg(pageHeight)
                                             .arg(pageWidth)
                                         + band("ReportTitle", 50, "x") + "</Report></Reports>"));
        const QString path = pdfPath(QTest::currentDataTag());
        QVERIFY(engine.PrintToPdfFile(path, false));
        QVERIFY2(pdfInfo(path).contains(QRegularExpression("Page size:\\s+" + size)), qPrintable(pdfInfo(path)));
        // Device pixels per quarter millimetre at 1200 dpi, over the usable area.
        QVERIFY(qAbs(engine.koefResW() - 1200 / 25.4 / 4) < 0.2);
        QVERIFY(qAbs(engine.koefResH() - 1200 / 25.4 / 4) < 0.2);
    }

    // The same template printed whole and page by page: the same text and the same pages, with the
    // whole-document features (total pages, data bands, aggregates, groups) and without them; each
    // PDF one document whose cross-reference offsets a strict reader takes.
    void pageByPageMatchesWholeDocument_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<QString>("expected");
        QTest::newRow("total pages and a data band")
            << "<Reports>"
                   + page(band("ReportTitle", 100, "Rows of <TotalPages> pages") + band("MasterHeader", 30, "Header")
                          + band("MasterData", 30, "[n] amount [amount]")
                          + band("PageFooter", 40, "Page <Page> of <TotalPages>")
                          + band("ReportSummary", 40, "sum <Sum([amount])>"))
                   + landscape(band("ReportTitle", 60, "Landscape page <Page> of <TotalPages>"))
                   + page(band("MasterData", 30, "again [n]")) + "</Reports>"
            << QList<int>{70, 0, 40} << "Landscape page 4 of 6";
        QTest::newRow("groups with sums")
            << "<Reports>"
                   + page(band("DataGroupHeader", 30, "Group [customer]", "groupingField='[customer]'")
                          + band("MasterData", 30, "[customer] <LineNo> [amount]")
                          + band("DataGroupFooter", 30, "sum <Sum([amount])>", "showInGroup='1'")
                          + band("MasterFooter", 30, "total <Sum([amount])>"))
                   + "</Reports>"
            << QList<int>{90} << "total 4005";
        QTest::newRow("literal pages, one pass")
            << "<Reports>"
                   + page("<ReportBand type='ReportTitle' height='900'>" + label(0, "[not] <a> value", "literal='1'")
                          + picture(100) + picture(300) + "</ReportBand>")
                   + landscape("<ReportBand type='ReportTitle' height='900'>" + label(0, "landscape", "literal='1'")
                               + picture(100) + "</ReportBand>")
                   + page("<ReportBand type='ReportTitle' height='900'>" + label(0, "last", "literal='1'")
                          + picture(500) + "</ReportBand>")
                   + "</Reports>"
            << QList<int>() << "[not] <a> value";
        QTest::newRow("the first pass found on a later page")
            << "<Reports>"
                   + page("<ReportBand type='ReportTitle' height='900'>" + label(0, "[first] page", "literal='1'")
                          + "</ReportBand>")
                   + page(band("ReportTitle", 60, "second of <TotalPages>")) + page(band("ReportTitle", 60, "third"))
                   + "</Reports>"
            << QList<int>() << "second of 3";
        // Holds an XML comment, an element nested in a bar and a Note element containing a band.
        // Only "chart" is expected, so both modes must handle these the same way.
        QTest::newRow("a diagram's items and elements passed over")
            << "<Reports>"
                   + page("<ReportBand type='ReportTitle' height='900'>" + label(0, "chart", "literal='1'")
                          + "<TContainerField type='diagram' autoFillData='1' left='40' top='100' width='600'"
                            " height='400' caption='Doors'><bar color='rgba(255,0,0,255)' value='30' caption='A'/>"
                            "<!-- an empty bar --><bar color='rgba(0,0,255,255)' value='70' caption='B'><x/></bar>"
                            "</TContainerField></ReportBand><Note><ReportBand type='ReportTitle' height='50'/></Note>")
                   + "</Reports>"
            << QList<int>() << "chart";
    }
    void pageByPageMatchesWholeDocument()
    {
        QFETCH(QString, xml);
        QFETCH(QList<int>, rows);
        QFETCH(QString, expected);
        // Spaces and commas are removed so the data tag can serve as a file name.
        const QString tag = QString(QTest::currentDataTag()).replace(' ', '_').remove(',');
        const QString whole = pdfPath(tag + "-whole");
        const QString byPage = pdfPath(tag + "-by-page");
        const QString templatePath = folder.filePath(tag + ".xml");
        QVERIFY(writeTemplate(templatePath, xml));
        {
            LoomReport engine;
            LoomTestHost host(engine);
            // 100 answered rows covers the largest count any row of data requests.
            answerRows(host, 100);
            engine.recordCount = rows;
            QVERIFY(engine.LoadReportFromFile(templatePath));
            QVERIFY(engine.PrintToPdfFile(whole, false));
        }
        LoomReport engine;
        LoomTestHost host(engine);
        answerRows(host, 100);
        engine.recordCount = rows;
        QVERIFY(engine.printTemplateFileToPdf(templatePath, byPage));
        // After the page-by-page print, the engine keeps no page list.
        QVERIFY(engine.pageList.isEmpty());
        for (const QString &pdf : {whole, byPage}) {
            // An empty fault string means a strict reader accepted the file's structure and
            // cross-reference offsets.
            const QString fault = loomPdfStructureFault(pdf);
            QVERIFY2(fault.isEmpty(), qPrintable(pdf + ": " + fault));
        }
        const QString text = pdfText(byPage);
        QVERIFY2(text.contains(expected), qPrintable(text));
        QCOMPARE(text, pdfText(whole));
        const QString info = pdfInfo(byPage);
        const int pages = QRegularExpression("Pages:\\s+(\\d+)").match(info).captured(1).toInt();
        QVERIFY(pages > 0);
        QCOMPARE(pages, QRegularExpression("Pages:\\s+(\\d+)").match(pdfInfo(whole)).captured(1).toInt());
        for (int number = 1; number <= pages; ++number) {
            const QImage rendered = loomRenderPdfPage(byPage, number, 40, true);
            QVERIFY(!rendered.isNull());
            // Every page must render identically at 40 dpi in both PDFs; the failure message names
            // the page.
            QVERIFY2(rendered == loomRenderPdfPage(whole, number, 40, true), qPrintable(QString::number(number)));
        }
    }

    // One picture drawn from many fields on many pages is one image object in the PDF.
    void onePictureObjectPerDistinctPicture()
    {
        QString pages;
        // Three pages with two drawings each, six drawings in all, that must still share one image
        // object.
        for (int number = 0; number < 3; ++number)
            pages += page("<ReportBand type='ReportTitle' height='900'>" + picture(100) + picture(400)
                          + "</ReportBand>");
        const QString templatePath = folder.filePath("pictures.xml");
        QVERIFY(writeTemplate(templatePath, "<Reports>" + pages + "</Reports>"));
        LoomReport whole;
        QVERIFY(whole.LoadReportFromFile(templatePath));
        QVERIFY(whole.PrintToPdfFile(pdfPath("pictures-whole"), false));
        QCOMPARE(pdfImageObjects(pdfPath("pictures-whole")), 1);
        LoomReport byPage;
        QVERIFY(byPage.printTemplateFileToPdf(templatePath, pdfPath("pictures-by-page")));
        QCOMPARE(pdfImageObjects(pdfPath("pictures-by-page")), 1);
    }

    // Templates the page-by-page print fails on, before it draws anything or after some pages: the
    // print entry returns false and leaves no PDF.
    void pageByPageFailures_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QString>("message");
        const QString good = page(band("ReportTitle", 50, "good"));
        const QString later = page(band("ReportTitle", 50, "later <TotalPages>"));
        QString deep = "<Reports>" + good;
        // Forty unclosed nested elements take the parse past a nesting limit; the body also
        // expects the "nest deeper than" message for this row.
        for (int level = 0; level < 40; ++level)
            deep += "<e>";
        QTest::newRow("not well-formed") << "<Reports>" + good + "<Report>" << "cannot be read";
        QTest::newRow("no page") << "<Reports/>" << "cannot be read";
        QTest::newRow("nests too deep") << deep << "cannot be read";
        QTest::newRow("broken after pages drawn")
            << "<Reports>" + good + good + good + "<Report><ReportBand></Report></Reports>" << "cannot be read";
        QTest::newRow("content after the document element") << "<Reports>" + good + "</Reports><Reports/>"
                                                              << "cannot be read";
        QTest::newRow("broken after a page that needs the first pass")
            << "<Reports>" + good + later + "<Report>" << "cannot be read";
        QTest::newRow("a page without printable area after a good one")
            << "<Reports>" + good + "<Report>" + band("ReportTitle", 50, "x") + "</Report></Reports>"
            << "has no printable area";
    }
    void pageByPageFailures()
    {
        QFETCH(QString, xml);
        QFETCH(QString, message);
        const QString tag = QString(QTest::currentDataTag()).replace(' ', '_');
        const QString templatePath = folder.filePath(tag + ".xml");
        QVERIFY(writeTemplate(templatePath, xml));
        // Only the deep row emits the extra nesting message. ignoreMessage also fails the test if
        // the message never arrives, so each expected message is asserted.
        if (QString(QTest::currentDataTag()).contains("deep"))
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression("nest deeper than"));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(message));
        LoomReport engine;
        QVERIFY(!engine.printTemplateFileToPdf(templatePath, pdfPath(tag)));
        QVERIFY(!QFile::exists(pdfPath(tag)));
        // No file starting with the tag and ".pdf" may remain, so partial or scratch files are
        // covered as well as the final PDF.
        QCOMPARE(QDir(folder.path()).entryList({tag + ".pdf*"}), QStringList());
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("cannot be read"));
        // A template path that does not exist fails the same way and leaves no PDF.
        QVERIFY(!engine.printTemplateFileToPdf(folder.filePath("no-such-template.xml"), pdfPath("none")));
        QVERIFY(!QFile::exists(pdfPath("none")));
    }

    void pageCountAndNumbering()
    {
        LoomReport engine;
        LoomTestHost host(engine);
        // The footer carries both placeholders, so the last page must read "Page 4 of 4".
        QVERIFY(loadRows(engine, host, 120, "Page <Page> of <TotalPages>"));
        const QString path = pdfPath("rows");
        QVERIFY(engine.PrintToPdfFile(path, false));
        // 1108 usable units less a 40 unit footer hold 33 rows of 30 units: 4 pages for 120 rows.
        QVERIFY(pdfInfo(path).contains(QRegularExpression("Pages:\\s+4\\n")));
        const QString text = pdfText(path);
        QVERIFY(text.contains("Page 4 of 4"));
        QVERIFY(text.contains("row0") && text.contains("row119"));
    }

    void printRangeFromPrinter()
    {
        LoomReport engine;
        QVERIFY(loomLoadText(engine, "<Reports>" + page(band("ReportTitle", 50, "one"))
                                         + page(band("ReportTitle", 50, "two")) + page(band("ReportTitle", 50, "three"))
                                         + "</Reports>"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfPath("range"));
        // Restricts output to pages 2 and 3 of the three.
        printer.setFromTo(2, 3);
        QVERIFY(engine.renderReport(&printer));
        // The range limits only what is printed: layout still counts all three pages.
        QCOMPARE(engine.totalPageCount(), 3);
        const QString text = pdfText(pdfPath("range"));
        QVERIFY(!text.contains("one"));
        QVERIFY(text.contains("two") && text.contains("three"));
    }

    void failuresAreReported()
    {
        LoomReport engine;
        QVERIFY(!engine.PrintToPdfFile(pdfPath("nothing"), false)); // nothing loaded
        QVERIFY(!QFile::exists(pdfPath("nothing")));
        // An empty Reports element loads, but nothing can be printed or exported from it, and no
        // file is left.
        QVERIFY(loomLoadText(engine, "<Reports/>"));
        QVERIFY(!engine.PrintReport(false, true, QString(), pdfPath("empty")));
        QVERIFY(!QFile::exists(pdfPath("empty")));
        QVERIFY(!engine.ExportToHtml(folder.filePath("empty.html"), false));
        QVERIFY(loomLoadText(engine, "<Reports>" + page(band("ReportTitle", 50, "x")) + "</Reports>"));
        // A destination folder that does not exist must make both outputs fail.
        QVERIFY(!engine.PrintToPdfFile(folder.filePath("missing/folder/out.pdf"), false));
        QVERIFY(!engine.ExportToHtml(folder.filePath("missing/folder/out.html"), false));
        QVERIFY(!engine.LoadReportFromFile(folder.filePath("no-such-template.xml")));
    }

    // A page whose scale factors cannot be finite fails the print entry instead of printing blank.
    void pagesWithoutPrintableArea_data()
    {
        QTest::addColumn<QString>("badPage");
        QTest::newRow("no size") << "<Report>";
        // 600 + 588 = 1188 leaves zero usable height.
        QTest::newRow("margins fill the height")
            << "<Report pageHeight='1188' pageWidth='840' marginsTop='600' marginsBottom='588'>";
        // 400 + 440 = 840 leaves zero usable width.
        QTest::newRow("margins fill the width")
            << "<Report pageHeight='1188' pageWidth='840' marginsLeft='400' marginsRight='440'>";
        QTest::newRow("margins beyond the page")
            << "<Report pageHeight='1188' pageWidth='840' marginsTop='1000' marginsBottom='1000'>";
        // Sizes of two thousand million units fit in an int, but the resulting scale factors are
        // expected to fail.
        QTest::newRow("two thousand million units")
            << "<Report pageHeight='2000000000' pageWidth='2000000000' marginsLeft='40' marginsRight='40'"
               " marginsTop='40' marginsBottom='40'>";
    }
    void pagesWithoutPrintableArea()
    {
        QFETCH(QString, badPage);
        const QString content = band("ReportTitle", 50, "x") + "</Report>";
        // On the second pass the bad page follows a good one, so failure must also happen after a
        // page has been laid out. Both passes check the PDF and HTML entries.
        for (const bool second : {false, true}) {
            LoomReport engine;
            const QString pages = second ? page(band("ReportTitle", 50, "good")) + badPage + content
                                         : badPage + content;
            QVERIFY(loomLoadText(engine, "<Reports>" + pages + "</Reports>"));
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression("report page \\d+ has no printable area"));
            QVERIFY(!engine.PrintToPdfFile(pdfPath(QTest::currentDataTag()), false));
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression("report page \\d+ has no printable area"));
            QVERIFY(!engine.ExportToHtml(folder.filePath("noarea.html"), false));
        }
    }

    // A field too large to be drawn fails the print entry instead of printing a blank page.
    void fieldsThatCannotBeDrawn_data()
    {
        // Used only by the line row, where the size is built into the string by concatenation.
        const QString huge = QStringLiteral("2000000000");
        QTest::addColumn<QString>("badField");
        QTest::newRow("label two thousand million units wide") << field("label", 40, 0, 2000000000, 40, "value='w'");
        QTest::newRow("label two thousand million units down") << field("label", 40, 2000000000, 400, 40, "value='d'");
        QTest::newRow("shape two thousand million units high") << field("reactangle", 40, 0, 100, 2000000000, "");
        QTest::newRow("line two thousand million units long")
            << "<TContainerLine type='line' lineStartX='40' lineStartY='0' lineEndX='" + huge
                   + "' lineEndY='0' borderColor='rgba(0,0,0,255)'/>";
    }
    void fieldsThatCannotBeDrawn()
    {
        QFETCH(QString, badField);
        LoomReport engine;
        QVERIFY(loomLoadText(engine, "<Reports>"
                                         + page("<ReportBand type='ReportTitle' height='100'>" + label(0, "good")
                                                + badField + "</ReportBand>")
                                         + "</Reports>"));
        // The "cannot be drawn" message must appear, and PrintToPdfFile must return false.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("cannot be drawn"));
        QVERIFY(!engine.PrintToPdfFile(pdfPath(QTest::currentDataTag()), false));
    }

    void dataSourcesStayClosedOnThePdfRoad()
    {
        const QString database = folder.filePath("rows.sqlite");
        const QString source = QStringLiteral("<DataSource type='SQL' name='src' dbType='QSQLITE' dbName='%1'"
                                              " dbConnectionName='print'>SELECT 1 AS a</DataSource>")
                                   .arg(database);
        LoomReport engine;
        QVERIFY(loomLoadText(engine, "<Reports><Report pageHeight='1188' pageWidth='840'>"
                                         + band("MasterData", 20, "[src.a]") + source + "</Report></Reports>"));
        // The MasterData band names a field of src, yet the print succeeds.
        QVERIFY(engine.PrintToPdfFile(pdfPath("nosource"), false));
        QVERIFY(engine.dataSource() == nullptr);
        QVERIFY(engine.recordCount.isEmpty());
        // No SQLite file was created, so the source was never opened.
        QVERIFY(!QFile::exists(database));
    }

    void backgroundCoversTheSheet()
    {
        // A plain black 10 by 10 pixmap; the whole sheet turns black only if it is stretched over
        // all of the sheet.
        QPixmap background(10, 10);
        background.fill(Qt::black);
        LoomReport engine;
        engine.setBackgroundImage(&background);
        QVERIFY(loomLoadText(engine, "<Reports>" + page(band("ReportTitle", 50, "x")) + "</Reports>"));
        const QString path = pdfPath("background");
        QVERIFY(engine.PrintToPdfFile(path, false));
        const QImage rendered = loomRenderPdfPage(path, 1, 20);
        QVERIFY(!rendered.isNull());
        // Pixel (1,1) of the 20 dpi render lies in the 40 unit margin, so the background must
        // extend beyond the printable area.
        QCOMPARE(qGray(rendered.pixel(1, 1)), 0); // inside the margin
        // Two pixels in from the bottom-right corner must also be black, so the background reaches
        // both far edges.
        QCOMPARE(qGray(rendered.pixel(rendered.width() - 2, rendered.height() - 2)), 0);
    }
};

CORDANE_TEST_MAIN(TestLoomPrint)
#include "tst_loom_print.moc"
