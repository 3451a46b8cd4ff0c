// The real program closed while a site report reads devices that answer slowly: the report reads
// no further device, prints nothing over the chosen path, the devices are released and the
// program ends, instead of running on unseen until the whole site is read.
#include <QtTest>
#include <QAction>
#include <QFileDialog>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <memory>

#include "../sitereport/site_report_bench.h"
#include "MainWindow.h"
#include "file_dialog_answer.h"
#include "form_QueltPDFReport.h"
#include "messagebox_watcher.h"
#include "program_step_runner.h"
#include "startup_test_support.h"
#include "test_lan_program.h"
#include "test_lan_test_base.h"
#include "TestRegistry.h"

using namespace SiteReportSite;

namespace {
// Twelve door panels of the models with the largest image (128 blocks); each block comes in
// slowly (below), so the whole report takes many times as long as the read of one device.
QList<SimDevice> slowSite()
{
    QList<SimDevice> devices;
    for (quint16 id = 40; id < 52; ++id)
        devices.append({id % 2 ? quint16(25) : quint16(28), id, "1.0.0", QStringLiteral("Panel %1").arg(id)});
    return devices;
}

const QString SiteSize = QStringLiteral("12");
// Once the site is listed, every block of a device's image comes this late, within the engine's wait.
const QString SlowImages = QStringLiteral("fault * 576 delay=40");
// How long the program may take from the close to its end: the device being read when the close
// comes, the release and the threads' end, with a wide margin for a loaded machine; far less than
// the rest of the site takes.
constexpr qint64 EndAfterTheCloseLimitMs = 30000;
}  // namespace

class TestClosingDuringASiteReportOnTestLan : public TestLanTestBase
{
    Q_OBJECT
    std::unique_ptr<CordaneStartup> startup;
    QTemporaryDir work;

    // The devices whose image the program asked for in the lines.
    static QSet<QString> devicesRead(const QStringList &lines)
    {
        QSet<QString> devices;
        const QRegularExpression memoryRead(R"(^RX \d+ \S+ (\S+) code=576 )");
        for (const QString &line : lines) {
            const QRegularExpressionMatch match = memoryRead.match(line);
            if (match.hasMatch())
                devices.insert(match.captured(1));
        }
        return devices;
    }

    // The report dialog opened from the window's command, every section chosen, and its report
    // asked for; its save dialog runs in the event loop, where the test's step answers it.
    static void startReport(MainWindow *window)
    {
        window->findChild<QAction *>("actionCreate_Site_Report_Pdf")->trigger();
        auto *report = window->findChild<form_QueltPDFReport *>();
        report->findChild<QPushButton *>("pb_selectAll")->click();
        QMetaObject::invokeMethod(report->findChild<QPushButton *>("createReportButton"), "click",
                                  Qt::QueuedConnection);
    }

    // The report's file dialog answered with the path; a replace question is answered yes.
    static bool answerSaveDialog(const QString &path)
    {
        auto *files = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!files || !files->isVisible())
            return false;
        answerMessageBoxes([&] { answerFileDialog(files, path); },
                           [](QMessageBox *box) { box->button(QMessageBox::Yes)->click(); });
        return true;
    }

    QByteArray siteJson() const override { return SiteReportSite::siteJson(slowSite()); }
    void prepareCases() override { useOwnApplicationData(); }

private slots:
    void cleanup()
    {
        startup.reset();
        lan.control("clear-faults");
    }

    // The close comes as the window system sends it, once the report has read its first device:
    // with no file at the chosen path, and with an earlier report there.
    void closingDuringASiteReportEndsItAtTheNextDevice_data()
    {
        QTest::addColumn<QByteArray>("earlierFile");
        QTest::newRow("no file at the path") << QByteArray();
        QTest::newRow("an earlier report at the path") << QByteArray("%PDF-1.4 an earlier report\n");
    }
    void closingDuringASiteReportEndsItAtTheNextDevice()
    {
        QFETCH(QByteArray, earlierFile);
        QTemporaryDir folder(work.filePath("report-XXXXXX"));
        const QString path = folder.filePath("site.pdf");
        if (!earlierFile.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(earlierFile), qint64(earlierFile.size()));
        }
        startup = std::make_unique<CordaneStartup>(place->realMachine());
        enum Step { Discover, Open, Save, Close } step = Discover;
        int closeLine = -1;
        QElapsedTimer sinceTheClose;
        const ClosedRun run = runProgramUntilItsClose(
            *startup,
            [&](MainWindow *window) {
                // A box on the way (the version check's) is answered, so that the case goes on.
                if (QMessageBox *box = visibleMessageBox()) {
                    answerWithOk(box);
                    return false;
                }
                switch (step) {
                case Discover:
                    discoverFromTheWindow(*startup, window);
                    step = Open;
                    break;
                case Open:
                    if (window->findChild<QLabel *>("lblDetectedDevicesNumber")->text() == SiteSize
                        && window->menuBar()->isEnabled() && controlSimulator(lan, SlowImages)) {
                        startReport(window);
                        step = Save;
                    }
                    break;
                case Save:
                    if (answerSaveDialog(path))
                        step = Close;
                    break;
                case Close:
                    if (auto *progress = window->findChild<QProgressDialog *>();
                        progress && progress->isVisible() && progress->labelText() == "Creating Site Report.."
                        && progress->value() >= 1) {
                        closeLine = lan.lines().size();
                        sinceTheClose.start();
                        sendWindowSystemClose(window);
                        return true;
                    }
                    break;
                }
                return false;
            },
            "closing during a site report");
        const qint64 endAfterTheClose = sinceTheClose.isValid() ? sinceTheClose.elapsed() : -1;
        verifyEndAfterTheClose(run, *startup, "the report's first device was seen");
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(endAfterTheClose < EndAfterTheCloseLimitMs, qPrintable(QString::number(endAfterTheClose)));

        // At most the device being read when the close came is read on; the release ends it all.
        QStringList received;
        verifyReleaseIsTheLastFrame(lan, closeLine, &received);
        const QSet<QString> readAfterTheClose = devicesRead(received);
        QVERIFY2(readAfterTheClose.size() <= 1, qPrintable(QStringList(readAfterTheClose.values()).join(' ')));

        // No report, nor a temporary file of one; an earlier report keeps its bytes.
        const QStringList left = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
        if (earlierFile.isEmpty()) {
            QVERIFY2(left.isEmpty(), qPrintable(left.join(' ')));
        } else {
            QCOMPARE(left, QStringList{"site.pdf"});
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), earlierFile);
        }
    }
};

CORDANE_TEST_MAIN(TestClosingDuringASiteReportOnTestLan)
#include "tst_closing_during_a_site_report_on_test_lan.moc"
