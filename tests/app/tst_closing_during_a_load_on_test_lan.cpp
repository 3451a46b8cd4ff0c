#include <QtTest>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QWindow>
#include <memory>

#include "MainWindow.h"
#include "messagebox_watcher.h"
#include "program_step_runner.h"
#include "startup_test_support.h"
#include "test_lan_program.h"
#include "test_lan_test_base.h"

#include <qpa/qwindowsysteminterface.h>
#include "TestRegistry.h"

// The real program closed while an options dialog loads from a device that answers slowly: the
// load that returns afterwards opens no dialog, shows no box and asks the device for nothing more,
// and the program ends once the engine is free.
class TestClosingDuringALoadOnTestLan : public TestLanTestBase
{
    Q_OBJECT
    std::unique_ptr<CordaneStartup> startup;

    static constexpr char Mac[] = "02:00:00:00:03:02";

    // A Mavo of firmware 2.1 with its action files and address books, which its dialog reads
    // once it shows.
    QByteArray siteJson() const override
    {
        QStringList files;
        for (const char *trigger : {"button_answer__short_pressure", "button_key__short_pressure",
                                    "button_privacy__short_pressure", "button_service__short_pressure",
                                    "in1__status_changed_to_on", "in2__status_changed_to_on"})
            for (const char *state : {"standby_state", "conversation_and_ringing_state"})
                files << QStringLiteral(R"({"name": "action_settings__%1__%2", "size": 683})").arg(trigger, state);
        for (const char *book : {"cameras", "intercoms", "outputs"})
            files << QStringLiteral(R"({"name": "address_book__%1", "size": 2048})").arg(book);
        return QStringLiteral(R"({"devices": [{"model": 19, "mac": "%1", "id": 302, "ip": "172.20.3.102",
                                  "description": "Mavo", "firmware": "2.1.0", "files": [%2]}]})")
            .arg(QLatin1String(Mac), files.join(", "))
            .toUtf8();
    }

private slots:
    void cleanup()
    {
        startup.reset();
        lan.control("clear-faults");
    }

    // The close comes as the window system sends it, while the main window's "Reading Settings.."
    // box shows the dialog's image on its way: to the main window (its title bar), or to the box
    // (Alt+F4 while it has the focus).
    void closingWhileADialogLoadsEndsTheProgramWithNothingAfter_data()
    {
        QTest::addColumn<bool>("toProgressDialog");
        QTest::newRow("title bar of the main window") << false;
        QTest::newRow("Alt+F4 on the progress dialog") << true;
    }
    void closingWhileADialogLoadsEndsTheProgramWithNothingAfter()
    {
        QFETCH(bool, toProgressDialog);
        // Every block of the image comes 50 ms late, within the engine's wait: the load takes seconds.
        QVERIFY(controlSimulator(lan, QStringLiteral("fault %1 576 delay=50").arg(QLatin1String(Mac))));
        startup = std::make_unique<CordaneStartup>(place->realMachine());
        enum Step { Discover, Open, Close, Closed } step = Discover;
        int closeLine = -1;
        bool closedByTheTest = false;
        QStringList shownAfterTheClose;
        const auto tick = [&](MainWindow *window) {
            if (step == Closed) {
                shownAfterTheClose << windowsShownAfterTheClose();
                // Each box is answered, so that a program that shows them still ends.
                if (QMessageBox *box = visibleMessageBox())
                    answerWithOk(box);
                return;
            }
            if (!window->isVisible())
                return;
            auto *table = window->findChild<QTableWidget *>("tableQueltDevices");
            switch (step) {
            case Discover:
                window->findChild<QPushButton *>("btnDiscoveryQueltDevices")->click();
                step = Open;
                break;
            case Open:
                if (clickWhenEnabled(editButtonOfRow(table, QLatin1String(Mac))))
                    step = Close;
                break;
            case Close:
                if (auto *progress = window->findChild<QProgressDialog *>();
                    progress && progress->isVisible() && progress->labelText().startsWith("Reading")) {
                    closeLine = lan.lines().size();
                    step = Closed;
                    QWidget *target = toProgressDialog ? static_cast<QWidget *>(progress) : window;
                    QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(
                        target->windowHandle());
                }
                break;
            case Closed:
                break;
            }
        };
        QCOMPARE(runProgramWithTick(*startup, "closing while a dialog loads", tick, &closedByTheTest), 0);
        QVERIFY2(closeLine >= 0, "the dialog's load was seen");
        QVERIFY2(!closedByTheTest, "the program ended within the run limit");
        shownAfterTheClose.removeDuplicates();
        QVERIFY2(shownAfterTheClose.isEmpty(), qPrintable(shownAfterTheClose.join(", ")));
        QVERIFY(startup->EngineRelay()->IsShutdownFinished());
        for (QThread *thread : workerThreads(*startup))
            QVERIFY(thread->isFinished());

        // The release comes once the load has returned, and nothing follows it.
        const QRegularExpression release(R"(^RX \d+ \S+ \S+ code=523 )");
        QVERIFY(lan.waitForLine(release, 30000, closeLine).hasMatch());
        const QStringList received = syncedLines(lan, closeLine).filter(QRegularExpression("^RX "));
        int releaseAt = 0;
        while (!received.at(releaseAt).contains(release))
            ++releaseAt;
        QVERIFY2(received.size() == releaseAt + 1, qPrintable(received.mid(releaseAt).join('\n')));
    }
};

CORDANE_TEST_MAIN(TestClosingDuringALoadOnTestLan)
#include "tst_closing_during_a_load_on_test_lan.moc"
