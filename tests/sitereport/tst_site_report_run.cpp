// The site report run on the test LAN: what it reads of each model, its progress, the PDF it
// prints, the failure path and the early exit.
#include "site_report_bench.h"

#include "LogMessageError.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <mutex>

using namespace SiteReportSite;
using namespace ReportFixture;

namespace {

const QList<SimDevice> Site = {
    {16, 10, "2.4.0", "Pado new"},    {16, 11, "2.3.9", "Pado older"},  {16, 12, "2.1.9", "Pado oldest"},
    {25, 13, "1.0.0", "Pafe hall"},   {28, 14, "1.0.0", "Pava gate"},   {18, 15, "2.4.0", "Pemo new"},
    {18, 16, "2.1.1", "Pemo old"},    {17, 17, "1.3.0", "Mesk flat"},   {19, 18, "1.0.0", "Mavo flat"},
    {21, 19, "1.0.0", "Moru flat"},   {24, 20, "2.4.0", "Kenu new"},    {24, 21, "1.3.9", "Kenu old"},
    {22, 22, "1.0.0", "Corv lobby"},  {20, 23, "1.2.0", "Bilo relays"}, {23, 24, "1.0.0", "Tarm bus"},
    {27, 25, "1.0.0", "Kebo flat"},   {26, 26, "1.0.0", "Pilk door"},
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

    // Registers the devices as a discovery would, runs one report and returns its PDF path.
    QString runReport(const QList<quint16> &ids, const Paperloom::CHOICE_REPORT &choice,
                      QHash<QString, QueltDevice> *chosen = nullptr)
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
            bench.addDevice(device.mac(), device.id, device.model, device.type(), device.ip());
            bench.registry.SetDeviceParameter_DeviceDescription(device.id, device.description);
        }
        bench.clearProgress();
        messages.clear();
        const QString pdf = work.filePath(QStringLiteral("report%1.pdf").arg(++runs));
        bench.inEngine([&] { bench.engine->OnStartSiteReportCreation_Pdf(pdf, choice, chosen); });
        return pdf;
    }

    // The file names the device opened since the line, in order.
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
};

QTEST_MAIN(TestSiteReportRun)
#include "tst_site_report_run.moc"
