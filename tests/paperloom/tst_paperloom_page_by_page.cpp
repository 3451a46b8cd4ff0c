// The builder prints page by page; the same kept template printed as a whole document (the
// engine's load of the whole template) gives the same text and the same pages, in one document
// each.
#include "report_fixture_devices.h"

#include "reportscreen.h"

#include <QTemporaryDir>
#include <QtTest>
#include "TestRegistry.h"

using namespace ReportFixture;

// Prints each document once through the builder, which writes page by page, and once by loading
// the template the builder kept into LoomReport; the two PDFs must agree in structure, text, page
// count and every rendered page.
class TestPaperloomPageByPage : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir settingsFolder;
    QTemporaryDir keepFolder;
    QTemporaryDir output;
    // Created in initTestCase, deleted in cleanupTestCase and lent to the site-report builder.
    QueltDevices *registry = nullptr;

    QString keptTemplate() const
    {
        const QStringList kept = keptTemplates(keepFolder.path());
        return kept.isEmpty() ? QString() : kept.last();
    }
    // Called before each row, so that keptTemplate, the last kept file, is the one this row's
    // print left.
    void clearKeptTemplates() const
    {
        for (const QString &kept : keptTemplates(keepFolder.path()))
            QFile::remove(kept);
    }
    // The site report of one fixture device of every model, with every section.
    bool printSiteReport(const QString &pdf)
    {
        // Twelve devices, one of each model, with no device of an unknown model.
        const QList<Device> devices = {doorPanel(16, 0x8000, 101, "Pado"), doorPanel(28, 0x20000, 102, "Pava"),
                                       doorPanel(25, 0x20000, 103, "Pafe"), pemo(104, "Pemo"),
                                       videoIntercom(17, 0x8000, 105, "Mesk"), videoIntercom(19, 0x8000, 106, "Mavo"),
                                       videoIntercom(21, 0x8000, 107, "Moru"), videoIntercom(24, 0x20000, 108, "Kenu"),
                                       bilo(109, "Bilo"), corv(110, "Corv"), generalOnly(27, 0x20000, 111, "Kebo"),
                                       generalOnly(26, 0x8000, 112, "Pilk")};
        Paperloom builder(nullptr, {}, {}, {});
        if (!builder.createHeader(pdf, allSections()))
            return false;
        builder.setQueltDeviceList(registry);
        for (const Device &device : devices) {
            QByteArray block = device.block;
            builder.writeDeviceToFile(reinterpret_cast<unsigned char *>(block.data()), block.size(),
                                      {{device.id, device.files.data()}});
        }
        // Save is reached only when closeFile succeeds.
        return builder.closeFile() && builder.Save(nullptr, pdf);
    }
    static bool printBindingSheet(const QString &pdf)
    {
        Paperloom builder(nullptr, {}, {}, {});
        // The description holds an ampersand and angle brackets, characters that have meaning in
        // the XML template.
        return builder.GenerateNubrioPdf(pdf, "QB-4F7A-99C2", "101", "00:1A:2B:3C:00:65", "192.168.1.102",
                                         "Front door & <hall>");
    }

private slots:
    void initTestCase()
    {
        setUpBuilderTests(settingsFolder.path(), keepFolder.path());
        registry = new QueltDevices;
        fillRegistry(*registry);
    }

    void cleanupTestCase()
    {
        ReportTemplateFile::setKeepFolder(QString());
        delete registry;
    }

    void sameAsTheWholeDocument_data()
    {
        QTest::addColumn<bool>("siteReport");
        QTest::addColumn<int>("minimumPages");
        // The site report must run to at least ten pages, the sheet to at least one.
        QTest::newRow("every-model site report") << true << 10;
        QTest::newRow("binding-code sheet") << false << 1;
    }
    void sameAsTheWholeDocument()
    {
        QFETCH(bool, siteReport);
        QFETCH(int, minimumPages);
        const QString tag = siteReport ? QStringLiteral("site") : QStringLiteral("sheet");
        const QString byPage = output.filePath(tag + "-by-page.pdf");
        const QString whole = output.filePath(tag + "-whole.pdf");
        clearKeptTemplates();
        QVERIFY(siteReport ? printSiteReport(byPage) : printBindingSheet(byPage));
        QVERIFY(!keptTemplate().isEmpty());
        LoomReport engine;
        // The engine loads the very template the page-by-page print kept and prints it whole into
        // the second file.
        QVERIFY(engine.LoadReportFromFile(keptTemplate()));
        QVERIFY(engine.PrintReport(false, true, QString(), whole));

        // Both files must pass the structure check before their contents are compared.
        for (const QString &pdf : {byPage, whole}) {
            const QString fault = loomPdfStructureFault(pdf);
            QVERIFY2(fault.isEmpty(), qPrintable(pdf + ": " + fault));
        }
        const QString text = pdfText(byPage);
        QVERIFY(!text.isEmpty());
        QCOMPARE(text, pdfText(whole));
        const int pages = pdfPages(byPage);
        QVERIFY(pages >= minimumPages);
        QCOMPARE(pages, pdfPages(whole));
        // Both files are rendered with the same arguments; QImage equality compares the pixels,
        // and the message names the page that differs.
        for (int page = 1; page <= pages; ++page) {
            const QImage rendered = loomRenderPdfPage(byPage, page, 40, true);
            QVERIFY(!rendered.isNull());
            QVERIFY2(rendered == loomRenderPdfPage(whole, page, 40, true), qPrintable(QString::number(page)));
        }
        // Neither print may leave a template behind.
        QVERIFY(leftTemplates().isEmpty());
    }
};

CORDANE_TEST_MAIN(TestPaperloomPageByPage)
#include "tst_paperloom_page_by_page.moc"
