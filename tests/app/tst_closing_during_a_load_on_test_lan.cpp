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
        enum Step { Discover, Open, Close } step = Discover;
        int closeLine = -1;
        const ClosedRun run = runProgramUntilItsClose(
            *startup,
            [&](MainWindow *window) {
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
                        sendWindowSystemClose(toProgressDialog ? static_cast<QWidget *>(progress) : window);
                        return true;
                    }
                    break;
                }
                return false;
            },
            "closing while a dialog loads");
        verifyEndAfterTheClose(run, *startup, "the dialog's load was seen");
        QVERIFY(startup->EngineRelay()->IsShutdownFinished());

        // The release comes once the load has returned, and nothing follows it.
        QStringList received;
        verifyReleaseIsTheLastFrame(lan, closeLine, &received);
    }
};

CORDANE_TEST_MAIN(TestClosingDuringALoadOnTestLan)
#include "tst_closing_during_a_load_on_test_lan.moc"
