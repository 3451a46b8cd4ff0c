// The binding-code sheet read back with pdftotext and, after pdftoppm, zbarimg; and two builders
// at work in two threads at once.
#include "report_fixture_devices.h"

#include "reportscreen.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>
#include "TestRegistry.h"

using namespace ReportFixture;

namespace {
// Renders page 1 of the PDF, saves it as a PNG and returns what zbarimg reads from that image. An
// empty string comes back when rendering or the tool fails, so a QCOMPARE against the expected
// code fails rather than passing by accident.
QString decodeQr(const QString &pdf)
{
    const QImage page = loomRenderPdfPage(pdf, 1, 150);
    if (page.isNull())
        return QString();
    // The image name follows the PDF name, so each sheet of the two-thread test gets its own PNG.
    const QString png = pdf + QStringLiteral(".qr.png");
    page.save(png);
    bool ok = false;
    // --raw prints only the decoded payload without the symbol type prefix, and --quiet drops the
    // scan summary, so the output is the code plus a line break that trimmed() removes.
    const QString decoded = loomRunTool(QStringLiteral("zbarimg"), {"--quiet", "--raw", png}, &ok);
    return ok ? decoded.trimmed() : QString();
}
} // namespace

class TestPaperloomSheet : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir settingsFolder;
    QTemporaryDir keepFolder;

private slots:
    void initTestCase()
    {
        setUpBuilderTests(settingsFolder.path(), keepFolder.path());
    }

    void cleanupTestCase() { ReportTemplateFile::setKeepFolder(QString()); }

    // Each row's code and description must come out of pdftotext exactly as given, so the rows
    // carry XML-special characters, bracketed words that look like template fields, and non-ASCII
    // text.
    void sheet_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("description");
        QTest::newRow("plain") << "QB-4F7A-99C2" << "Front door";
        QTest::newRow("ampersand, less-than and quotes") << "A&B<C>\"D'" << "Tom & \"Jerry\" <1>";
        QTest::newRow("script and references print as written") << "[code]<x>" << "<while(1){}> [Page]";
        QTest::newRow("non-ASCII description") << "QB-1" << QString::fromUtf8("Ingresso principale è qui");
    }

    void sheet()
    {
        QFETCH(QString, code);
        QFETCH(QString, description);
        QTemporaryDir output;
        const QString pdf = output.filePath("sheet.pdf");
        Paperloom builder(nullptr, {}, {}, {});
        // The spy counts ViewMessageBox emissions; an empty spy after generation shows the builder
        // raised no message.
        QSignalSpy messages(&builder, &Paperloom::ViewMessageBox);
        QVERIFY(builder.GenerateNubrioPdf(pdf, code, "101", "00:1A:2B:3C:00:65", "192.168.1.102", description));
        QVERIFY(messages.isEmpty());
        QCOMPARE(pdfPages(pdf), 1);
        const QString text = pdfText(pdf);
        for (const QString &expected : {QStringLiteral("Quelt Binding Code"), QStringLiteral("Binding Code of :"),
                                        QStringLiteral("ID:"), QStringLiteral("101"), QStringLiteral("MacAddress:"),
                                        QStringLiteral("00:1A:2B:3C:00:65"), QStringLiteral("192.168.1.102"),
                                        QStringLiteral("Description:"), description,
                                        QStringLiteral("Binding Code : ") + code})
            QVERIFY2(text.contains(expected), qPrintable(expected));
        QCOMPARE(decodeQr(pdf), code);
        // keptTemplates lists what landed in keepFolder. The last entry must be well-formed, and
        // leftTemplates must find nothing still lying around after the sheet.
        const QStringList kept = keptTemplates(keepFolder.path());
        QVERIFY(!kept.isEmpty());
        QVERIFY(wellFormed(kept.last()));
        QVERIFY(leftTemplates().isEmpty());
        // 28 is also the big size the settings test expects from the default FONT_BIG factor 2.12.
        QCOMPARE(builder.fontSizes().big, 28);
        QCOMPARE(builder.fontSizes().medium, 9);
    }

    // A sheet in this thread while a report is written in another: both print, nothing is left.
    void twoBuildersInTwoThreads()
    {
        QTemporaryDir output;
        const QString reportPdf = output.filePath("report.pdf");
        const QList<Device> devices = {doorPanel(16, 0x8000, 101, "Thread Pado"), pemo(104, "Thread Pemo"),
                                       videoIntercom(24, 0x20000, 108, "Thread Kenu"), bilo(109, "Thread Bilo")};
        // Written only by the worker and read only after wait(), which orders the write before the
        // read.
        bool reportSaved = false;
        QThread *worker = QThread::create([&]() {
            Paperloom builder(nullptr, {}, {}, {});
            // If the header cannot be started, the lambda returns with reportSaved still false,
            // and that fails the check after wait().
            if (!builder.createHeader(reportPdf, allSections()))
                return;
            // Writing every device three times lengthens the worker's run so it overlaps the sheet
            // loop.
            for (int round = 0; round < 3; ++round) {
                for (const Device &device : devices) {
                    // Device is const here, so the block is copied to get the mutable buffer that
                    // the unsigned char pointer needs.
                    QByteArray block = device.block;
                    builder.writeDeviceToFile(reinterpret_cast<unsigned char *>(block.data()), block.size(),
                                              {{device.id, device.files.data()}});
                }
            }
            reportSaved = builder.closeFile() && builder.Save(nullptr, reportPdf);
        });
        worker->start();
        int sheets = 0;
        // Sheets keep coming while the worker runs, and at least two are made even if it finishes
        // first; each gets its own file and code, CODE-0, CODE-1 and so on.
        while (!worker->isFinished() || sheets < 2) {
            const QString pdf = output.filePath(QStringLiteral("sheet%1.pdf").arg(sheets));
            Paperloom sheet(nullptr, {}, {}, {});
            QVERIFY(sheet.GenerateNubrioPdf(pdf, QStringLiteral("CODE-%1").arg(sheets), "7", "00:00:00:00:00:07",
                                            "10.0.0.7", "Sheet"));
            QCOMPARE(decodeQr(pdf), QStringLiteral("CODE-%1").arg(sheets));
            ++sheets;
        }
        // The thread must be finished before delete, since destroying a running QThread is a fatal
        // error.
        worker->wait();
        delete worker;
        QVERIFY(reportSaved);
        const QString text = pdfText(reportPdf);
        for (const char *expected : {"Thread Pado", "Thread Pemo", "Thread Kenu", "Thread Bilo", "Carla", "Pump"})
            QVERIFY2(text.contains(expected), expected);
        QVERIFY(leftTemplates().isEmpty());
    }
};

CORDANE_TEST_MAIN(TestPaperloomSheet)
#include "tst_paperloom_sheet.moc"
