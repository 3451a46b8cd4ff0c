// The site report run on the test LAN: what it reads of each model, its progress, the PDF it
// prints, the failure path, the early exit and the stop at the shut-down.
#include "site_report_bench.h"

#include "LogMessageError.h"
#include "genlib_models.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QTest>
#include <mutex>
#include "TestRegistry.h"

using namespace SiteReportSite;
using namespace ReportFixture;

namespace {

const QList<SimDevice> Site = {
    {16, 10, "2.4.0", "Pado new"},    {16, 11, "2.3.9", "Pado older"},  {16, 12, "2.1.9", "Pado oldest"},
    {25, 13, "1.0.0", "Pafe hall"},   {28, 14, "1.0.0", "Pava gate"},   {18, 15, "2.4.0", "Pemo new"},
    {18, 16, "2.1.1", "Pemo old"},    {17, 17, "1.3.0", "Mesk home"},   {19, 18, "1.0.0", "Mavo home"},
    {21, 19, "1.0.0", "Moru home"},   {24, 20, "2.4.0", "Kenu new"},    {24, 21, "1.3.9", "Kenu old"},
    {22, 22, "1.0.0", "Corv lobby"},  {20, 23, "1.2.0", "Bilo relays"}, {23, 24, "1.0.0", "Tarm bus"},
    {27, 25, "1.0.0", "Kebo home"},   {26, 26, "1.0.0", "Pilk door"},
};

SimDevice siteDevice(quint16 id)
{
    for (const SimDevice &device : Site)
        if (device.id == id)
            return device;
    return {};
}

}  // namespace

class TestSiteReportRun : public QObject
{
    Q_OBJECT

    EngineBench bench;
    QTemporaryDir work;
    std::mutex messagesMutex;
    QStringList messages;
    int runs = 0;
    QHash<quint16, quint16> registeredModels;

    // Registers the devices as a discovery would, runs one report and returns its PDF path (in
    // the given folder below the test's own, which need not exist).
    QString runReport(const QList<quint16> &ids, const Paperloom::CHOICE_REPORT &choice,
                      QHash<QString, QueltDevice> *chosen = nullptr, const QString &subFolder = QString())
    {
        prepareReport(ids);
        const QString pdf = work.filePath(subFolder + QStringLiteral("report%1.pdf").arg(++runs));
        bench.inEngine([&] { bench.engine->OnStartSiteReportCreation_Pdf(pdf, choice, chosen); });
        return pdf;
    }

    // A new engine with the devices registered as a discovery would, and nothing seen yet.
    void prepareReport(const QList<quint16> &ids)
    {
        bench.rebuildEngine();
        QObject::connect(bench.engine.get(), &QueltNetwork::ViewMessageBox, bench.engine.get(),
                         [this](QString text, uchar kind) {
                             std::lock_guard<std::mutex> lock(messagesMutex);
                             messages << QStringLiteral("%1 %2").arg(kind).arg(text);
                         },
                         Qt::DirectConnection);
        for (quint16 id : ids) {
            const SimDevice device = siteDevice(id);
            registerDevice(device, registeredModels.value(id, device.model));
        }
        bench.clearProgress();
        messages.clear();
    }

    // The file names the device opened since the line, in order.
    // The registry may give a device another model than its own (the image then tells otherwise).
    void registerDevice(const SimDevice &device, quint16 registeredModel)
    {
        bench.addDevice(device.mac(), device.id, registeredModel, device.type(), device.ip());
        bench.registry.SetDeviceParameter_DeviceDescription(device.id, device.description);
    }

    QStringList messagesSeen()
    {
        std::lock_guard<std::mutex> lock(messagesMutex);
        return messages;
    }

    static Paperloom::CHOICE_REPORT noSections() { return Paperloom::CHOICE_REPORT{}; }

    // Pixels of the failed rows' red on the report's first page.
    static int redPixels(const QString &pdf)
    {
        const QImage page = loomRenderPdfPage(pdf, 1, 100, true);
        int count = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x) {
                const QColor colour = page.pixelColor(x, y);
                count += colour.red() > 150 && colour.red() - colour.green() > 70 && colour.red() - colour.blue() > 70;
            }
        return count;
    }

    QStringList filesOpened(int from, const SimDevice &device)
    {
        QStringList names;
        const QRegularExpression open(QStringLiteral("^EV \\d+ %1 file-open (\\S+) ").arg(device.mac()));
        for (const QString &line : bench.lan.lines().mid(from)) {
            const QRegularExpressionMatch match = open.match(line);
            if (match.hasMatch())
                names << match.captured(1);
        }
        return names;
    }

    int memoryReads(int from, quint16 id)
    {
        return bench.received(from, Command::READ_DEVICE_MEMORY).filter(QStringLiteral(" dst=%1 ").arg(id)).size();
    }

    static QStringList logLines(const QString &extension)
    {
        QFile file(LogMessageError::GetLogFilePath(QStringLiteral("report_pdf_error"), extension));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    }

private slots:
    void initTestCase()
    {
        START_ENGINE_BENCH(bench, siteJson(Site));
        setUpBuilderTests(work.filePath("settings"), QString());
        for (const SimDevice &device : Site)
            if (device.model == 24)
                QVERIFY(bench.waitForFtpServer(device.ip()));
    }

    void cleanupTestCase() { bench.stop(); }

    // Every model with every section chosen: the device files each one opens, in order.
    void readsFollowEachModel_data()
    {
        QTest::addColumn<quint16>("id");
        QTest::addColumn<bool>("imageRead");
        QTest::addColumn<QStringList>("files");
        const QStringList tables = {"rfid_tags_table", "users_table"};
        const QStringList keypad = {"apartments_table", "users_table", "rfid_tags_table", "access_codes_table"};
        const QStringList kenu = videoIntercomFiles() + QStringList{"address_book__integrations"};
        QTest::newRow("Pado 2.4.0") << quint16(10) << true << inputFiles() + tables;
        QTest::newRow("Pado 2.3.9: no input files") << quint16(11) << true << tables;
        QTest::newRow("Pado 2.1.9: image only") << quint16(12) << true << QStringList();
        QTest::newRow("Pafe") << quint16(13) << true << inputFiles() + tables;
        QTest::newRow("Pava") << quint16(14) << true << inputFiles() + tables;
        QTest::newRow("Pemo 2.4.0") << quint16(15) << true
                                    << keypad + QStringList{"sip_address_book_table"} + inputFiles();
        QTest::newRow("Pemo 2.1.1: no address book, no input files") << quint16(16) << true << keypad;
        QTest::newRow("Mesk") << quint16(17) << true << videoIntercomFiles();
        QTest::newRow("Mavo") << quint16(18) << true << videoIntercomFiles();
        QTest::newRow("Moru") << quint16(19) << true << videoIntercomFiles();
        QTest::newRow("Kenu 2.4.0, over FTP")
            << quint16(20) << true << kenu + QStringList{"address_book__thermostat_cold", "address_book__thermostat_heat"};
        QTest::newRow("Kenu 1.3.9: no thermostat books") << quint16(21) << true << kenu;
        QTest::newRow("Corv") << quint16(22) << true << buttonFiles({"key", "s1", "s2", "s3", "s4"}) + inputFiles();
        QTest::newRow("Bilo: image only") << quint16(23) << true << QStringList();
        QTest::newRow("Tarm: skipped") << quint16(24) << false << QStringList();
        QTest::newRow("Kebo: skipped") << quint16(25) << false << QStringList();
        QTest::newRow("Pilk: skipped") << quint16(26) << false << QStringList();
    }

    void readsFollowEachModel()
    {
        QFETCH(quint16, id);
        QFETCH(bool, imageRead);
        QFETCH(QStringList, files);
        const int from = bench.lineCount();
        runReport({id}, allSections());
        QCOMPARE(filesOpened(from, siteDevice(id)), files);
        QCOMPARE(memoryReads(from, id) > 0, imageRead);
        QVERIFY(logLines(".csv").size() == 1);
    }

    // The first device's ticks show its count after the rise, later ticks the count before;
    // Kebo keeps its steps in the total without a tick; Tarm counts nothing.
    void progressOfARun()
    {
        runReport({14, 22, 24}, allSections());
        const QString head = QStringLiteral("main 1 Quelt Cordane Creating Site Report.. 0 ");
        QStringList expected = {head + "3 0"};
        for (int value : {1, 1, 2, 3, 4, 5, 6})
            expected << head + QStringLiteral("21 %1").arg(value);
        expected << head + "21 8";
        for (int value = 8; value <= 21; ++value)
            expected << head + QStringLiteral("21 %1").arg(value);
        expected << "main 1 Quelt Cordane Creation PDF... 0 100 0"
                 << "main 0 Quelt Cordane  0 0 0";
        QCOMPARE(bench.progressCalls(), expected);
        QCOMPARE(messagesSeen(), QStringList{"1 Report Creation Completed!\n "});
    }

    // A Kenu of firmware 2.4.0 raises the total by two right after its memory read's tick.
    void kenuRaisesTheTotal()
    {
        runReport({20}, allSections());
        const QString head = QStringLiteral("main 1 Quelt Cordane Creating Site Report.. 0 ");
        QStringList expected = {head + "1 0", head + "17 1"};
        for (int value = 1; value <= 18; ++value)
            expected << head + QStringLiteral("19 %1").arg(value);
        QCOMPARE(bench.progressCalls().mid(0, expected.size()), expected);
        QCOMPARE(bench.progressCalls().size(), expected.size() + 2);
    }

    // Every device of the site with every section: each reported one has its row and the texts
    // of its tables; the skipped ones are absent; Kebo only says so.
    void reportOfTheWholeSite()
    {
        QList<quint16> ids;
        for (const SimDevice &device : Site)
            ids << device.id;
        const QString pdf = runReport(ids, allSections());
        const QString text = pdfText(pdf);
        QVERIFY(!text.isEmpty());
        for (const SimDevice &device : Site) {
            const bool reported = device.model != 23 && device.model != 26 && device.model != 27;
            QVERIFY2(text.contains(device.description) == reported, qPrintable(device.description));
            QVERIFY2(!reported || text.contains("ZQ " + GENLIB__GetDeviceModelNameFromModelID(device.model)),
                     qPrintable(device.description));
        }
        for (const char *read : {"User of 10", "User of 11", "User of 13", "User of 14", "User of 15", "A15", "4015"})
            QVERIFY2(text.contains(read), read);
        QVERIFY(!text.contains("User of 12"));
        QVERIFY(pdfPages(pdf) >= 2);
        QCOMPARE(redPixels(pdf), 0);
        QCOMPARE(messagesSeen(), QStringList({"0 WORK IN PROGRESS", "1 Report Creation Completed!\n "}));
        QCOMPARE(logLines(".txt").filter("  13  ").size(), 0);
        QVERIFY(bench.registry.GetDevicesHash()->isEmpty());
    }

    // A device that cannot be read: its red row, an entry in both logs, the failure message.
    void failedDevice_data()
    {
        QTest::addColumn<quint16>("id");
        QTest::addColumn<quint16>("registeredModel");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("modelText");
        QTest::newRow("memory read") << quint16(17) << quint16(17) << "576 drop 5" << "ZQ Mesk";
        QTest::newRow("first input file") << quint16(13) << quint16(25) << "600 drop 5" << "ZQ Pafe";
        QTest::newRow("image of another model") << quint16(18) << quint16(17) << "" << "ZQ Mesk";
    }

    void failedDevice()
    {
        QFETCH(quint16, id);
        QFETCH(quint16, registeredModel);
        QFETCH(QString, fault);
        QFETCH(QString, modelText);
        const SimDevice device = siteDevice(id);
        if (!fault.isEmpty())
            QVERIFY(bench.control(QStringLiteral("fault %1 %2").arg(device.mac(), fault)));
        registeredModels.insert(id, registeredModel);
        const QString pdf = runReport({14, id}, allSections());
        registeredModels.clear();
        QVERIFY(bench.control("clear-faults"));
        const QString text = pdfText(pdf);
        QVERIFY(text.contains("Pava gate"));
        QVERIFY(text.contains(device.description));
        QVERIFY(redPixels(pdf) > 0);
        const QStringList csv = logLines(".csv");
        QCOMPARE(csv.size(), 2);
        QCOMPARE(csv.at(1), QStringLiteral("%1;%2;%3;%4;%5").arg(id).arg(device.ip(), device.mac(), device.description,
                                                                      modelText));
        QCOMPARE(logLines(".txt").filter(device.mac()).size(), 1);
        const QStringList seen = messagesSeen();
        QCOMPARE(seen.size(), 2);
        QCOMPARE(seen.at(0), QString("1 Report Creation Completed!\n "));
        QVERIFY(seen.at(1).startsWith("5 Some devices failed the procedure.<br>"));
        QVERIFY(seen.at(1).contains(LogMessageError::GetLogFilePath("report_pdf_error", ".txt")));
        QVERIFY(seen.at(1).contains(LogMessageError::GetLogFilePath("report_pdf_error", ".csv")));
    }

    // A template that cannot be written: no device is read, the logs stay, one critical message.
    void templateFolderUnwritable()
    {
        QFile csv(LogMessageError::GetLogFilePath("report_pdf_error", ".csv"));
        QVERIFY(csv.open(QIODevice::WriteOnly));
        csv.write("earlier run\n");
        csv.close();
        QFile blocker(work.filePath("blocker"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QByteArray home = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(blocker.fileName() + "/home"));
        const int from = bench.lineCount();
        const QString pdf = runReport({14}, allSections());
        qputenv("XDG_DATA_HOME", home);
        QCOMPARE(memoryReads(from, 14), 0);
        QCOMPARE(logLines(".csv"), QStringList{"earlier run"});
        QCOMPARE(messagesSeen(), QStringList{"3 I cannot access to file!"});
        QCOMPARE(bench.progressCalls().last(), QString("main 0 Quelt Cordane  0 0 0"));
        QVERIFY(!QFile::exists(pdf));
    }

    // A PDF that cannot be written (its folder is missing; a full disk fails the same way): the
    // devices are read and the run ends with the write-failure message.
    void reportNotWritten()
    {
        const int from = bench.lineCount();
        const QString pdf = runReport({14}, allSections(), nullptr, QStringLiteral("missing-folder/"));
        QVERIFY(memoryReads(from, 14) > 0);
        QCOMPARE(messagesSeen(), QStringList{"3 The report could not be written!"});
        QVERIFY(!QFile::exists(pdf));
    }

    // The shut-down asked for while the first device is read (an interruption of the engine's
    // thread, as the program asks for it): the next device is not read, nothing is printed over
    // the file at the path, no message shows and the devices are released.
    void shutdownStopsBeforeTheNextDevice()
    {
        prepareReport({14, 22});
        const QString pdf = work.filePath("kept.pdf");
        const QByteArray old("%PDF-1.4 an earlier report\n");
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(old);
        file.close();
        QObject::connect(
            bench.engine.get(), &QueltNetwork::Show_ProgramMainWindow_ProgressDialog, bench.engine.get(),
            [](bool, QString, bool, QString text, uint32_t, uint32_t, uint32_t value) {
                if (text == QLatin1String("Creating Site Report..") && value >= 1)
                    QThread::currentThread()->requestInterruption();
                return false;
            },
            Qt::DirectConnection);
        const int from = bench.lineCount();
        bench.inEngineThreadOfItsOwn(
            [&] { bench.engine->OnStartSiteReportCreation_Pdf(pdf, allSections(), nullptr); });
        QVERIFY(memoryReads(from, 14) > 0);
        QCOMPARE(memoryReads(from, 22), 0);
        QCOMPARE(bench.received(from, Command::RELEASE).size(), 1);
        QVERIFY(bench.registry.GetDevicesHash()->isEmpty());
        QVERIFY2(messagesSeen().isEmpty(), qPrintable(messagesSeen().join('|')));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), old);
        QCOMPARE(QDir(work.path()).entryList({"kept.pdf*"}, QDir::Files | QDir::Hidden), QStringList{"kept.pdf"});
    }
};

CORDANE_TEST_MAIN(TestSiteReportRun)
#include "tst_site_report_run.moc"
