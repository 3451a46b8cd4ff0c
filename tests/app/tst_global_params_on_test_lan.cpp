/*
 * Starts the whole program on the test LAN and drives its main window one step at a time through
 * the callback given to run.drive. The callback returns true once it reaches Done. It answers any
 * message box first; otherwise it moves a step machine through discovery, opening the dialog,
 * changing the calling time, and then, in a second opening, updating only the date and time. The
 * values shown, the registry contents before and during the answer, and the LAN log position at
 * each click are recorded for the checks that follow the run.
 */
#include <QtTest>
#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <memory>

#include "MainWindow.h"
#include "QueltDevices.h"
#include "TestLanBench.h"
#include "form_change_global_params.h"
#include "messagebox_watcher.h"
#include "program_step_runner.h"
#include "startup_test_support.h"
#include "test_lan_program.h"
#include "test_lan_test_base.h"
#include "TestRegistry.h"

// The global-parameters dialog driven from the real main window on the private test LAN: the
// times and the date reach every simulated device, and the registry follows only the answer. The
// devices ring 45 s, a time the ringing list lacks: it shows no entry but names the time, and a
// change of the calling time sends the ringing time they hold, never the list's first entry.
class TestGlobalParamsOnTestLan : public TestLanTestBase
{
    Q_OBJECT

    QByteArray siteJson() const override
    {
        // Both devices hold a ringing time of 45, the value the dialog must keep sending.
        return R"({"devices": [
            {"model": 16, "mac": "02:00:00:00:02:00", "id": 200, "ip": "172.20.2.100", "description": "Gate",
             "globalParams": {"ringing": 45}},
            {"model": 20, "mac": "02:00:00:00:02:01", "id": 201, "ip": "172.20.2.101", "description": "Lift",
             "globalParams": {"ringing": 45}}]})";
    }
    static QStringList macs() { return {"02:00:00:00:02:00", "02:00:00:00:02:01"}; }

    // Counts matching lines from every device after fromLine; the test uses it to prove that an
    // event is absent.
    int countEvents(const QString &event, int fromLine)
    {
        int count = 0;
        for (const QString &line : lan.lines().mid(fromLine))
            if (line.startsWith("EV ") && line.endsWith(event))
                ++count;
        return count;
    }

    bool everyDeviceLogged(const QString &event, int fromLine)
    {
        const QStringList lines = lan.lines().mid(fromLine);
        for (const QString &mac : macs()) {
            // The event text is inserted into the pattern without escaping, so callers can pass
            // patterns such as the hexadecimal datetime value; the MAC address is escaped.
            const QRegularExpression pattern("^EV \\d+ " + QRegularExpression::escape(mac) + " " + event + "$");
            if (lines.filter(pattern).isEmpty())
                return false;
        }
        return true;
    }

private slots:
    void callingTimeThenPcDateReachEveryDevice()
    {
        TestLanProgram run(*place);
        QVERIFY(run.start());
        CordaneStartup &startup = run.program();
        enum Step { Discover, Listed, Open, Applied, Reopen, DateOnly, Done } step = Discover;
        int messagesAtClick = 0;
        int fromLine = 0;
        int dateLine = 0;
        // -1 marks a registry read that has not happened yet.
        QPair<int, int> storedBeforeAnswer{-1, -1};
        QPair<int, int> storedAtAnswer{-1, -1};
        QStringList messages;
        bool closedAfterApply = false;
        bool openAfterDateOnly = false;
        QPair<int, QString> ringingShown{0, QString()};
        auto stored = [&] {
            const DevicesGlobalParams params = startup.Registry()->GetDevicesGlobalParams();
            return qMakePair(int(params.Get_CallingMaxTime()), int(params.Get_RingingMaxTime()));
        };

        run.drive([&] {
            MainWindow *window = startup.GetMainWindow();
            form_change_global_params *dialog = startup.GlobalParamsForm();
            // A visible box is answered before anything else, and the callback returns without
            // moving to another step; in Applied, the registry is read before the answer is given.
            if (QMessageBox *box = visibleMessageBox()) {
                messages << box->text();
                if (step == Applied)
                    storedAtAnswer = stored();
                answerWithOk(box);
                return false;
            }
            auto *table = window->findChild<QTableWidget *>("tableQueltDevices");
            // The main window's button, once it takes the click: it is disabled while the engine's
            // progress shows, which may end after the rows are listed.
            const auto openDialog = [&](Step opening) {
                if (clickWhenEnabled(window->findChild<QPushButton *>("btnShowDeviceGlobalParameterForm"))) {
                    messagesAtClick = messages.size();
                    step = opening;
                }
            };
            // The engine answered the click with a message in place of the dialog: click again.
            const bool answeredWithoutDialog = !dialog->isVisible() && messages.size() > messagesAtClick;
            switch (step) {
            case Discover:
                window->findChild<QPushButton *>("btnDiscoveryQueltDevices")->click();
                step = Listed;
                break;
            case Listed:
                if (table->rowCount() == macs().size())
                    openDialog(Open);
                break;
            case Open:
                if (answeredWithoutDialog) {
                    step = Listed;
                } else if (dialog->isVisible() && dialog->isEnabled()) {
                    // Marks where the log stands before Apply, so only events caused by this run
                    // are counted.
                    fromLine = lan.lines().size();
                    const auto *ringing = dialog->findChild<QComboBox *>("cmbRingingMaxTime");
                    // An index of -1 with the placeholder "45" means the held time is named but no
                    // list entry is selected.
                    ringingShown = {ringing->currentIndex(), ringing->placeholderText()};
                    dialog->findChild<QComboBox *>("cmbCallingMaxTime")->setCurrentText("120");
                    dialog->findChild<QPushButton *>("btnApplyGlobalParams")->click();
                    // Read right after the click, while the confirmation is still unanswered; the
                    // checks expect 60 and 45, so the registry has not changed yet.
                    storedBeforeAnswer = stored();
                    step = Applied;
                }
                break;
            case Applied:
                if (!dialog->isVisible()) {
                    closedAfterApply = true;
                    step = Reopen;
                }
                break;
            case Reopen:
                openDialog(DateOnly);
                break;
            case DateOnly:
                // dateLine is still 0 until the date button has been clicked. The last branch
                // waits until the dialog is enabled again and the second message has been seen,
                // then records whether the dialog stayed open.
                if (dateLine == 0 && answeredWithoutDialog) {
                    step = Reopen;
                } else if (dialog->isVisible() && dialog->isEnabled() && dateLine == 0) {
                    dateLine = lan.lines().size();
                    dialog->findChild<QPushButton *>("btnUpdateDevicesTimeAndDate")->click();
                } else if (dateLine > 0 && dialog->isEnabled() && messages.size() >= 2) {
                    openAfterDateOnly = dialog->isVisible();
                    dialog->close();
                    step = Done;
                }
                break;
            case Done:
                break;
            }
            return step == Done;
        }, "the global-parameters run");
        QCOMPARE(run.finish(), 0);

        QCOMPARE(int(step), int(Done));
        // Brings the simulator log up to date before any of the event checks read it.
        QVERIFY(syncSimulatorLog(lan));
        QVERIFY(everyDeviceLogged("global-param 1 120", fromLine));
        QVERIFY(everyDeviceLogged("global-param 2 45", fromLine));
        QCOMPARE(countEvents("global-param 2 10", fromLine), 0);
        QVERIFY(everyDeviceLogged("datetime [0-9a-f]{16}", fromLine));
        QCOMPARE(ringingShown, qMakePair(-1, QString("45")));
        QCOMPARE(storedBeforeAnswer, qMakePair(60, 45));
        QCOMPARE(storedAtAnswer, qMakePair(120, 45));
        QCOMPARE(messages, QStringList({"Devices Global Parameters Updated!", "Devices Date And Time Updated!"}));
        QVERIFY(closedAfterApply);
        QVERIFY(openAfterDateOnly);
        // The date alone touches no parameter.
        QCOMPARE(countEvents("global-param 1 120", dateLine) + countEvents("global-param 2 45", dateLine), 0);
        QVERIFY(everyDeviceLogged("datetime [0-9a-f]{16}", dateLine));
    }
};

CORDANE_TEST_MAIN(TestGlobalParamsOnTestLan)
#include "tst_global_params_on_test_lan.moc"
