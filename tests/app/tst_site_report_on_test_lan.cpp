// The PDF site report from Cordane's real start-up on the private test LAN: the main window's
// command, the report dialog with its filter, the save dialog and the PDF read back.
#include <QtTest>
#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <memory>
#include <sys/stat.h>

#include "../sitereport/site_report_bench.h"
#include "MainWindow.h"
#include "form_QueltPDFReport.h"
#include "form_report_filter.h"
#include "file_dialog_answer.h"
#include "messagebox_watcher.h"
#include "startup_test_support.h"
#include "test_lan_program.h"
#include "test_lan_test_base.h"
#include "TestRegistry.h"

using namespace SiteReportSite;
using namespace ReportFixture;

namespace {
const QList<SimDevice> ReportSite = {
    {16, 31, "2.4.0", "Gate panel"}, {22, 32, "1.0.0", "Lobby audio"}, {20, 33, "1.2.0", "Relay box"},
    {23, 34, "1.0.0", "Bus interface"}};
}

class TestSiteReportOnTestLan : public TestLanTestBase
{
    Q_OBJECT
    std::unique_ptr<CordaneStartup> startup;
    QTemporaryDir work;
    QStringList boxes;
    QString reportPath;  // empty: the save dialog is cancelled
    int fileDialogs = 0;
    QTimer installer;

    MainWindow *window() { return startup->GetMainWindow(); }
    form_QueltPDFReport *reportDialog() { return window()->findChild<form_QueltPDFReport *>(); }

    void actAsInstaller()
    {
        if (!startup)
            return;
        if (auto *files = qobject_cast<QFileDialog *>(QApplication::activeModalWidget()); files && files->isVisible()) {
            ++fileDialogs;
            if (reportPath.isEmpty()) {
                files->reject();
                return;
            }
            // The dialog asks before it replaces what stands at the path: yes. The box shows within
            // this call, where this timer cannot fire again.
            answerMessageBoxes([&] { answerFileDialog(files, reportPath); },
                               [](QMessageBox *box) { box->button(QMessageBox::Yes)->click(); });
            return;
        }
        if (QMessageBox *box = visibleMessageBox()) {
            boxes << box->text();
            box->button(QMessageBox::Ok) ? box->button(QMessageBox::Ok)->click() : box->accept();
        }
    }

    // The devices listed anew in the program the cases share.
    void discoverAgain()
    {
        releaseListedDevices(window());
        if (QTest::currentTestFailed())
            return;
        QTest::mouseClick(window()->findChild<QPushButton *>("btnDiscoveryQueltDevices"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(window()->findChild<QLabel *>("lblDetectedDevicesNumber")->text(), QString("4"),
                                  30000);
    }

    // Opens the report dialog from the window's command, with every section chosen.
    void openReportDialog()
    {
        boxes.clear();
        window()->findChild<QAction *>("actionCreate_Site_Report_Pdf")->trigger();
        QVERIFY(reportDialog()->isVisible());
        QTest::mouseClick(reportDialog()->findChild<QPushButton *>("pb_selectAll"), Qt::LeftButton);
    }

    void chooseIdRange(const QString &from, const QString &to)
    {
        QTest::mouseClick(reportDialog()->findChild<QPushButton *>("AddFilterButton"), Qt::LeftButton);
        auto *filter = reportDialog()->findChild<form_report_filter *>();
        QVERIFY(filter->isVisible());
        filter->findChild<QComboBox *>("comboBox")->setCurrentIndex(2);
        QWidget *panel = filter->findChild<QWidget *>("widget_filter_id_to_id");
        QTest::keyClicks(panel->findChild<QLineEdit *>("FilterFrom"), from);
        QTest::keyClicks(panel->findChild<QLineEdit *>("FilterTo"), to);
        QTest::mouseClick(panel->findChild<QPushButton *>("pushButton"), Qt::LeftButton);
        QVERIFY(!filter->isVisible());
    }

    void createReport()
    {
        QTest::mouseClick(reportDialog()->findChild<QPushButton *>("createReportButton"), Qt::LeftButton);
        if (!reportPath.isEmpty())
            QTRY_VERIFY_WITH_TIMEOUT(boxes.contains("Report Creation Completed!\n "), 60000);
    }

    QByteArray siteJson() const override { return SiteReportSite::siteJson(ReportSite); }

    void prepareCases() override
    {
        useOwnApplicationData();
        connect(&installer, &QTimer::timeout, this, &TestSiteReportOnTestLan::actAsInstaller);
        installer.start(5);
        startCordane(startup, *place);
        if (QTest::currentTestFailed())
            return;
        useTestLanDiscoveryWaits(startup->Engine(), 150);
    }

    void endCases() override
    {
        if (startup)
            closeProgramWindowUntilHidden(window());
        startup.reset();
        installer.stop();
    }

private slots:
    void init()
    {
        boxes.clear();
        fileDialogs = 0;
        discoverAgain();
    }

    // Without a filter every device but the IP interface is in the report; the table empties.
    void wholeSite()
    {
        reportPath = work.filePath("site.pdf");
        openReportDialog();
        createReport();
        QCOMPARE(fileDialogs, 1);
        QVERIFY(!reportDialog()->isVisible());
        const QString text = pdfText(reportPath);
        for (const char *description : {"Gate panel", "Lobby audio", "Relay box", "User of 31"})
            QVERIFY2(text.contains(description), description);
        QVERIFY(!text.contains("Bus interface"));
        QTRY_COMPARE(window()->findChild<QLabel *>("lblDetectedDevicesNumber")->text(), QString("0"));
    }

    // An ID range narrows the devices read to those in it.
    void idFilterNarrows()
    {
        reportPath = work.filePath("filtered.pdf");
        openReportDialog();
        chooseIdRange("32", "33");
        createReport();
        const QString text = pdfText(reportPath);
        QVERIFY(text.contains("Lobby audio"));
        QVERIFY(text.contains("Relay box"));
        QVERIFY(!text.contains("Gate panel"));
    }

    // A report saved to a FIFO that nobody reads fails at once: the run ends with its failure
    // message, the devices are released and the FIFO stays a FIFO.
    void fifoWithoutAReaderFailsTheReport()
    {
        reportPath = work.filePath("nobody-reads.pdf");
        QCOMPARE(::mkfifo(QFile::encodeName(reportPath).constData(), 0600), 0);
        openReportDialog();
        QTest::mouseClick(reportDialog()->findChild<QPushButton *>("createReportButton"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(boxes.contains("The report could not be written!"), 60000);
        QVERIFY(!boxes.contains("Report Creation Completed!\n "));
        QTRY_COMPARE(window()->findChild<QLabel *>("lblDetectedDevicesNumber")->text(), QString("0"));
        struct stat status = {};
        QCOMPARE(::lstat(QFile::encodeName(reportPath).constData(), &status), 0);
        QVERIFY(S_ISFIFO(status.st_mode));
    }

    // Cancelling the save dialog gives the registry back every device the filter took out.
    void cancelledSaveDialogKeepsTheRegistry()
    {
        reportPath.clear();
        openReportDialog();
        chooseIdRange("31", "31");
        createReport();
        QTRY_COMPARE(fileDialogs, 1);
        QTRY_COMPARE(startup->Registry()->GetDeviceCount(), 4);
        QVERIFY(reportDialog()->isVisible());
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join("|")));
    }
};

CORDANE_TEST_MAIN(TestSiteReportOnTestLan)
#include "tst_site_report_on_test_lan.moc"
