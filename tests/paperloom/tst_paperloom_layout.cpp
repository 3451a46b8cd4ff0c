// The site report of one device of every model and the binding-code sheet, printed in the designed
// font: every word stays inside its cell, none covers another, none is cut, and Fira Sans is what
// the PDF embeds (pdftotext -bbox-layout, pdffonts).
#include "pdf_layout_check.h"
#include "report_fixture_devices.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include "TestRegistry.h"

using namespace ReportFixture;

namespace {
// The PDF one test printed and the template it was printed from; templatePath stays empty unless
// every step of the print succeeded, and printsAsDesigned reads that as "not printed".
struct Print
{
    QString pdf;
    QString templatePath;
};

// The fonts that pdffonts lists, each with whether it is embedded.
QStringList embeddedFonts(const QString &pdf)
{
    bool ok = false;
    const QStringList lines = loomRunTool(QStringLiteral("pdffonts"), {pdf}, &ok).split(QLatin1Char('\n'));
    QStringList fonts;
    // lines.mid(2) skips the two heading lines of the pdffonts table, the column names and the row
    // of dashes; the ok flag is not read, so only the caller's check for an empty list fails a run
    // that listed nothing.
    for (const QString &line : lines.mid(2)) {
        const QStringList columns = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Rows of fewer than five columns, such as the empty last line, are left out; the pattern
        // takes "yes" as the emb column only when exactly two more words and then two integers,
        // the object ID, follow it to the end of the line, so a yes under sub or uni alone reads
        // as not embedded.
        if (columns.size() >= 5)
            fonts << columns.first() + (line.contains(QRegularExpression(QStringLiteral("\\byes\\s+\\S+\\s+\\S+\\s+\\d+\\s+\\d+\\s*$")))
                                            ? QStringLiteral(" embedded")
                                            : QStringLiteral(" not embedded"));
    }
    return fonts;
}
} // namespace

// Prints with the real builder into temporary folders and checks each PDF with PdfLayoutCheck and
// pdffonts; initTestCase must run first, so that setUpBuilderTests has run and the registry is
// filled before any print.
class TestPaperloomLayout : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir settingsFolder;
    // Given to setUpBuilderTests as the keep folder; lastKeptTemplate looks here for the template
    // of the last print.
    QTemporaryDir keepFolder;
    // Every PDF is written here; autoRemove is switched off once a layout fault is found, so the
    // files stay on disk after the run.
    QTemporaryDir output;
    // Filled once in initTestCase and lent to the site-report builder through setQueltDeviceList.
    QueltDevices registry;

    // Returns the last entry of keptTemplates, or an empty string when the folder holds none, so a
    // print that kept no template reads as not printed.
    QString lastKeptTemplate()
    {
        const QStringList kept = keptTemplates(keepFolder.path());
        return kept.isEmpty() ? QString() : kept.last();
    }

    // Follows the order the builder needs: createHeader with every section, setQueltDeviceList,
    // one writeDeviceToFile per device, closeFile and then Save; any failing step returns the
    // Print with an empty template path.
    Print printEveryModel(const QString &name)
    {
        // Thirteen devices: three door panels, a Pemo, four video intercoms, a Bilo, a Corv and
        // three general-only devices, the last under code 23.
        const QList<Device> devices = {
            doorPanel(16, 0x8000, 101, "Pado at the main entrance"), doorPanel(28, 0x20000, 102, "Pava"),
            doorPanel(25, 0x20000, 103, "Pafe"), pemo(104, "Pemo"), videoIntercom(17, 0x8000, 105, "Mesk"),
            videoIntercom(19, 0x8000, 106, "Mavo"), videoIntercom(21, 0x8000, 107, "Moru"),
            videoIntercom(24, 0x20000, 108, "Kenu"), bilo(109, "Bilo"), corv(110, "Corv"),
            generalOnly(27, 0x20000, 111, "Kebo"), generalOnly(26, 0x8000, 112, "Pilk"),
            generalOnly(23, 0x8000, 113, "A device of no known model")};
        Print print{output.filePath(name), QString()};
        // Built with no registry and empty lists; the registry is handed over after createHeader
        // succeeds.
        Paperloom builder(nullptr, {}, {}, {});
        if (!builder.createHeader(print.pdf, allSections()))
            return print;
        builder.setQueltDeviceList(&registry);
        for (const Device &device : devices) {
            // A copy, because writeDeviceToFile takes a writable byte pointer and the Device is
            // reached through a const reference.
            QByteArray block = device.block;
            // Maps the device ID to a raw pointer to its file manager; the Device in the list
            // keeps ownership for the whole call.
            builder.writeDeviceToFile(reinterpret_cast<unsigned char *>(block.data()), block.size(),
                                      {{device.id, device.files.data()}});
        }
        // Save runs only when closeFile succeeded, and the template path is taken only when both
        // did.
        if (builder.closeFile() && builder.Save(nullptr, print.pdf))
            print.templatePath = lastKeptTemplate();
        return print;
    }

    // Prints the binding-code sheet in one call; the template path is set only when
    // GenerateNubrioPdf returns true.
    Print printSheet(const QString &name, const QString &description)
    {
        Print print{output.filePath(name), QString()};
        Paperloom builder(nullptr, {}, {}, {});
        if (builder.GenerateNubrioPdf(print.pdf, "QB-4F7A-99C2", "65535", "00:1A:2B:3C:FF:FF", "192.168.100.200",
                                      description))
            print.templatePath = lastKeptTemplate();
        return print;
    }

private slots:
    void initTestCase()
    {
        setUpBuilderTests(settingsFolder.path(), keepFolder.path());
        fillRegistry(registry);
    }

    // Clears the keep-folder setting, which points into keepFolder, a directory removed together
    // with this object.
    void cleanupTestCase() { ReportTemplateFile::setKeepFolder(QString()); }

    void printsAsDesigned_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("description");
        QTest::newRow("site report of every model") << "report" << QString();
        QTest::newRow("binding sheet") << "sheet" << "Front door";
        // The longest description of the rows, with a non-ASCII letter, so the widest sheet text
        // is the one the layout check measures.
        QTest::newRow("binding sheet, longest description")
            << "sheet" << QString::fromUtf8("Ingresso principale \u00e8 qui WWW");
    }

    void printsAsDesigned()
    {
        QFETCH(QString, kind);
        QFETCH(QString, description);
        // The file name is the row tag with spaces turned into underscores, e.g. "binding sheet"
        // gives binding_sheet.pdf.
        const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'))
                             + QStringLiteral(".pdf");
        const Print print = kind == QLatin1String("report") ? printEveryModel(name) : printSheet(name, description);
        QVERIFY2(!print.templatePath.isEmpty(), "not printed");
        const QStringList faults = PdfLayoutCheck::faults(print.pdf, print.templatePath);
        // Keeps the output folder, and so this PDF, on disk when the layout check finds a fault.
        if (!faults.isEmpty())
            output.setAutoRemove(false);
        QVERIFY2(faults.isEmpty(), qPrintable(print.pdf + QLatin1Char('\n') + faults.join(QLatin1Char('\n'))));
        const QStringList fonts = embeddedFonts(print.pdf);
        QVERIFY2(!fonts.isEmpty(), "no font listed");
        // Each listed font must be a Fira Sans face and be embedded; the message lists every font,
        // so a single stray one shows at once.
        for (const QString &font : fonts)
            QVERIFY2(font.startsWith(QLatin1String("FiraSans-")) && font.endsWith(QLatin1String(" embedded")),
                     qPrintable(fonts.join(QStringLiteral(", "))));
    }

    // Page 1 holds 32 rows and a later page 38, as in pageBreaks: 33 rows leave row 33 alone on
    // page 2, and 32 + 38 = 70 rows fill page 2 exactly.
    void lastPageHoldsRows_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("sections");
        QTest::addColumn<int>("pages");
        QTest::newRow("first page full, general rows only") << 32 << false << 1;
        QTest::newRow("first page full, with the table's bottom line") << 32 << true << 1;
        QTest::newRow("one row on the second page") << 33 << true << 2;
        QTest::newRow("second page full") << 32 + 38 << true << 2;
    }

    // A report whose rows end with a page prints no page after it, with or without the bottom line.
    void lastPageHoldsRows()
    {
        QFETCH(int, rows);
        QFETCH(bool, sections);
        QFETCH(int, pages);
        const QString pdf = output.filePath(QStringLiteral("rows%1.pdf").arg(rows));
        Paperloom builder(nullptr, {}, {}, {});
        // With every section the table also gets its bottom line; choice() with no argument is the
        // nothing-chosen case, which writes the general rows only.
        QVERIFY(builder.createHeader(pdf, sections ? allSections() : choice()));
        // Rows are numbered from 1 and described "Row n", so the last one reads "Row" followed by
        // the row count.
        for (int row = 0; row < rows; ++row)
            builder.writeFailedDeviceToFile(QString::number(row + 1), "00:11:22:33:44:55", "10.0.0.9", "ZQ Pado",
                                            QStringLiteral("Row %1").arg(row + 1));
        QVERIFY(builder.closeFile());
        // The builder's page count after closeFile must equal the expected count and, after Save,
        // the PDF's own page count.
        QCOMPARE(builder.currentPageNumber(), pages);
        QVERIFY(builder.Save(nullptr, pdf));
        QVERIFY(wellFormed(lastKeptTemplate()));
        QCOMPARE(pdfPages(pdf), pages);
        const QStringList faults = PdfLayoutCheck::faults(pdf, lastKeptTemplate());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        bool ok = false;
        // With -f and -l set to the same number pdftotext extracts only the last page, written to
        // standard output by "-"; it must hold the last row, so the rows end on the final page.
        const QString lastPage = loomRunTool("pdftotext", {"-f", QString::number(pages), "-l", QString::number(pages),
                                                           pdf, "-"}, &ok);
        QVERIFY(lastPage.contains(QStringLiteral("Row %1").arg(rows)));
    }
};

CORDANE_TEST_MAIN(TestPaperloomLayout)
#include "tst_paperloom_layout.moc"
