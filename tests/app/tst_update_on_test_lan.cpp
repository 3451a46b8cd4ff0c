/*
 * Drives the firmware update command of the real program against three simulated devices. A 5 ms
 * timer plays the installer: it answers file dialogs with the firmware path, records each message
 * box's text and clicks Yes, or Ok where there is no Yes. Most cases share one online program
 * started on demand with shortened engine waits. The refusal cases end that program and start one
 * of their own, so startup() resolves to whichever exists. cleanup closes the case's own program
 * and leaves the shared one with no dialog open and no device listed.
 */
#include <QtTest>
#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <memory>

#include "LogMessageError.h"
#include "MainWindow.h"
#include "QueltFirmwareUpdater.h"
#include "TestLanBench.h"
#include "../net/discovery_probe.h"
#include "form_update_multi_devices.h"
#include "form_update_one_or_more_devices.h"
#include "file_dialog_answer.h"
#include "messagebox_watcher.h"
#include "program_step_runner.h"
#include "progress_text_recorder.h"
#include "startup_test_support.h"
#include "test_lan_program.h"
#include "test_lan_test_base.h"
#include "TestRegistry.h"

// The firmware update of many devices from Cordane's real start-up on the private test LAN: the
// main window's gestures and refusals, and a batch whose updater answers are scripted while
// everything Cordane sends itself goes to the simulated devices.
class TestUpdateOnTestLan : public TestLanTestBase
{
    Q_OBJECT

public:
    // Qt's own dialogs are used, so the installer timer can find and click the file dialogs and
    // message boxes as widgets.
    static void initMain() { QApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }

private:
    // The program of a refusal's case, which ends the online program the cases share.
    std::unique_ptr<CordaneStartup> ownStartup;
    // Holds the dummy firmware file; prepareCases fails if it could not be created.
    QTemporaryDir firmwareFolder;

    // What the installer saw, answered as the installer would: Yes to questions, Ok to the rest,
    // the firmware file in file dialogs.
    QStringList boxes;
    // Answer to any file dialog; it stays empty until the batch case sets it.
    QString firmwarePath;
    // Runs actAsInstaller every 5 ms through all cases.
    QTimer installer;

    QByteArray siteJson() const override
    {
        return R"({"devices": [
            {"model": 16, "mac": "02:00:00:00:07:01", "id": 71, "ip": "172.20.1.71", "description": "Gate"},
            {"model": 16, "mac": "02:00:00:00:07:02", "id": 72, "ip": "172.20.1.72", "description": "Door"},
            {"model": 16, "mac": "02:00:00:00:07:03", "id": 73, "ip": "172.20.1.73", "description": "Hall"}]})";
    }
    // Inverse of the site's MAC scheme: mac(72) gives "02:00:00:00:07:02", that is id - 70 written
    // as two digits.
    static QString mac(int id) { return QStringLiteral("02:00:00:00:07:%1").arg(id - 70, 2, 10, QLatin1Char('0')); }

    // Prefers the shared program; without one, it dereferences ownStartup, which the refusal cases
    // start.
    CordaneStartup &startup() { return shared ? shared->program() : *ownStartup; }
    MainWindow *window() { return startup().GetMainWindow(); }
    QAction *updateAction() { return window()->findChild<QAction *>("actionUpdateOneOrMoreDevices"); }

    // Handles at most one dialog per timer tick, and a file dialog takes priority over a message
    // box.
    void actAsInstaller()
    {
        if ((!shared && !ownStartup) || !window())  // the program is still starting
            return;
        if (answerShownFileDialog(firmwarePath))
            return;
        QMessageBox *box = visibleMessageBox();
        if (!box)
            return;
        boxes << box->text();
        if (box->button(QMessageBox::Yes))
            box->button(QMessageBox::Yes)->click();
        else
            box->button(QMessageBox::Ok)->click();
    }

    // The shared online program, started by the first case that needs it.
    void useSharedProgram()
    {
        // Only the first case that needs the program starts it; later cases reuse it.
        if (shared)
            return;
        AppSettings().WriteSetting(APP_SETTING__OFFLINE_WORKING_MODE_ENABLED, "0");
        startSharedProgramSilently(shared, *place);
        // The engine waits are set only when the start succeeded, because they need a running
        // engine.
        if (QTest::currentTestFailed())
            return;
        setEngineWaits();
    }

    // A program of the case's own, once the shared one has ended.
    void startOwnProgram(bool offline)
    {
        // The shared program is ended before a case's own program starts, and a failure stops the
        // case there.
        endSharedProgram(shared);
        if (QTest::currentTestFailed())
            return;
        // Written before the start, so the new program starts in the offline mode that the row
        // chose.
        AppSettings().WriteSetting(APP_SETTING__OFFLINE_WORKING_MODE_ENABLED, offline ? "1" : "0");
        startCordane(ownStartup, *place);
        if (QTest::currentTestFailed())
            return;
        setEngineWaits();
    }

    void setEngineWaits()
    {
        QueltNetwork *engine = startup().Engine();
        // The timings are set on the engine's thread, and the caller waits for that; a blocking
        // queued call would deadlock if the engine lived on the calling thread.
        QMetaObject::invokeMethod(
            engine,
            [engine] {
                QueltNetwork::BatchUpdateTimings timings;
                // Pauses of 20 ms and a 300 ms wait for late answers keep a three-device batch
                // short.
                timings.teardownPauseMs = 20;
                timings.updaterStartPauseMs = 20;
                timings.rediscoveryPauseMs = 20;
                timings.lateAnswersWaitMs = 300;
                engine->SetBatchUpdateTimings(timings);
            },
            Qt::BlockingQueuedConnection);
        useTestLanDiscoveryWaits(engine, 150);
    }

    void discover()
    {
        QTest::mouseClick(window()->findChild<QPushButton *>("btnDiscoveryQueltDevices"), Qt::LeftButton);
        // Waits up to 30 s until all three devices are counted.
        QTRY_COMPARE_WITH_TIMEOUT(window()->findChild<QLabel *>("lblDetectedDevicesNumber")->text(), QString("3"),
                                  30000);
    }

    // The modifiers held while the command is given, through the window system as a keyboard would.
    void triggerHolding(Qt::KeyboardModifiers modifiers)
    {
        // Presses F24 with the modifiers so the window system reports them as held, checks that it
        // does, triggers the command and then releases every modifier.
        QWindow *handle = window()->windowHandle();
        QTest::keyPress(handle, Qt::Key_F24, modifiers);
        QCOMPARE(QGuiApplication::queryKeyboardModifiers(), modifiers);
        updateAction()->trigger();
        QTest::keyRelease(handle, Qt::Key_F24, Qt::NoModifier);
    }

    void prepareCases() override
    {
        QVERIFY(firmwareFolder.isValid());
        // The timer is connected once, for all cases; endCases stops it.
        connect(&installer, &QTimer::timeout, this, &TestUpdateOnTestLan::actAsInstaller);
        installer.start(5);
    }

    void endCases() override { installer.stop(); }

private slots:
    void init()
    {
        boxes.clear();
    }

    // The shared program is left with no dialog open and no device listed.
    void cleanup()
    {
        // The case's own program is closed until hidden before it is destroyed; the shared one is
        // only tidied for the next case.
        if (ownStartup)
            closeProgramWindowUntilHidden(window());
        ownStartup.reset();
        if (!shared)
            return;
        closeDialogs(window());
        releaseListedDevices(window());
    }

    void gesturesOpenTheirDialog_data()
    {
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("multiModel");
        QTest::addColumn<QString>("title");
        // Without modifiers the single-model dialog opens with its plain title; Shift gives it the
        // developer title; all four modifiers open the multi-model dialog instead.
        QTest::newRow("plain") << int(Qt::NoModifier) << false << "Update Device Firmware";
        QTest::newRow("shift") << int(Qt::ShiftModifier) << false << "Update Device Firmware (Developer Mode)";
        QTest::newRow("all four") << int(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)
                                  << true << "Update Device Firmware (Developer Mode)";
    }
    void gesturesOpenTheirDialog()
    {
        QFETCH(int, modifiers);
        QFETCH(bool, multiModel);
        QFETCH(QString, title);
        useSharedProgram();
        discover();
        triggerHolding(Qt::KeyboardModifiers(modifiers));
        QDialog *opened = multiModel ? static_cast<QDialog *>(startup().UpdateMultiDevicesForm())
                                     : static_cast<QDialog *>(startup().UpdateOneOrMoreDevicesForm());
        QDialog *other = multiModel ? static_cast<QDialog *>(startup().UpdateOneOrMoreDevicesForm())
                                    : static_cast<QDialog *>(startup().UpdateMultiDevicesForm());
        QVERIFY(opened->isVisible());
        QVERIFY(!other->isVisible());
        QCOMPARE(opened->windowTitle(), title);
        // No gesture may raise a message box.
        QVERIFY(boxes.isEmpty());
    }

    void batchOfThreeWithTheSecondFailing()
    {
        useSharedProgram();
        QueltFirmwareUpdater *updater = startup().FirmwareUpdater();
        // The scripted updater accepts the first and third updates and fails the second; each
        // update reports "Writing" at 50 of 100, then finishes.
        updater->QueueAnswers(QueltFirmwareUpdater::Update, {true, false, true});
        QueltFirmwareUpdater::StatusCall writing;
        writing.maximum = 100;
        writing.value = 50;
        writing.text = "Writing";
        QueltFirmwareUpdater::StatusCall finished;
        finished.finished = true;
        updater->SetStatusScript(QueltFirmwareUpdater::Update, {writing, finished});
        QFile file(firmwareFolder.filePath("pado_2.6.0.zqfw"));
        // An 8-byte file, so write() must return 8.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("firmware") == 8);
        file.close();
        firmwarePath = file.fileName();
        discover();
        // Index of the first LAN log line of this case, so only the batch's own traffic is
        // searched below.
        const int from = lan.lines().size();
        const ProgressTextRecorder progress(window());

        updateAction()->trigger();
        auto *dialog = startup().UpdateOneOrMoreDevicesForm();
        QVERIFY(dialog->isVisible());
        // The batch goes in the list's order; the updater fails the second device.
        QList<int> order;
        auto *list = dialog->findChild<QListWidget *>("DeviceList");
        for (int row = 0; row < list->count(); ++row)
            order << list->item(row)->text().section(' ', 0, 0).toInt();
        QCOMPARE(order.size(), 3);
        QTest::mouseClick(dialog->findChild<QPushButton *>("pbSelectAll"), Qt::LeftButton);
        QTest::mouseClick(dialog->findChild<QToolButton *>("pbUpdate"), Qt::LeftButton);
        QCOMPARE(dialog->GetUpdateDeviceCount(), 3);

        QTRY_VERIFY_WITH_TIMEOUT(boxes.filter("Some devices failed the procedure.").size() == 1, 90000);
        // Three boxes in all: the confirmation, then the completion and failure boxes.
        QCOMPARE(boxes.size(), 3);
        QCOMPARE(boxes.at(0), QString("The device will be upgrade with FW Version : pado_2.6.0.zqfw, are you sure "
                                      "to continue?"));
        // The two final boxes are queued one behind the other; the second opens inside the first.
        QVERIFY(boxes.contains("Update Device(s) completed!"));
        QVERIFY(boxes.filter("Some devices failed the procedure.").first().contains(
            LogMessageError::GetLogFilePath("update_batch_error", ".csv")));
        QVERIFY(!dialog->isVisible());
        QVERIFY(progress.texts.contains("Writing\n\nUpgrade device : 1/3"));
        QVERIFY(progress.texts.contains("Writing\n\nUpgrade device : 2/3"));
        // No progress text for a third device may appear.
        QVERIFY(progress.texts.filter("3/3").isEmpty());
        QCOMPARE(updater->Requests().size(), 3);

        const QStringList lines = syncedLines(lan, from);
        // Returns the index of every line matching the pattern, in log order.
        const auto indexes = [&lines](const QString &pattern) {
            QList<int> found;
            for (int index = 0; index < lines.size(); ++index)
                if (QRegularExpression(pattern).match(lines.at(index)).hasMatch())
                    found << index;
            return found;
        };
        for (int id : {71, 72, 73})
            QCOMPARE(indexes(QStringLiteral("^EV \\d+ %1 command 590 0$").arg(mac(id))).size(), 3);
        const int firstBootMode = indexes(QStringLiteral("^EV \\d+ %1 command 590 0$").arg(mac(order[0]))).first();
        // The other two devices must be released before the first device in the list gets its
        // first boot-mode command.
        for (int other : {order[1], order[2]}) {
            const QList<int> releases = indexes(QStringLiteral("^EV \\d+ %1 released$").arg(mac(other)));
            QVERIFY(!releases.isEmpty() && releases.first() < firstBootMode);
        }
        QFile csv(LogMessageError::GetLogFilePath("update_batch_error", ".csv"));
        QVERIFY(csv.open(QIODevice::ReadOnly));
        // The CSV holds two non-empty lines, and the second must start with the failed device's id
        // and a semicolon.
        const QStringList rows = QString::fromLatin1(csv.readAll()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(rows.size(), 2);
        QVERIFY2(rows.at(1).startsWith(QStringLiteral("%1;").arg(order[1])), qPrintable(rows.at(1)));
    }

    void refusals_data()
    {
        QTest::addColumn<bool>("offline");
        QTest::addColumn<QString>("message");
        QTest::newRow("offline mode") << true
                                      << "this feature is not available while in OFFLINE MODE, please disable offline "
                                         "mode in application preferences and try again";
        QTest::newRow("no card with 172.20.0.1 in use")
            << false << "For use this feature you must select/change the ip of network interface with: 172.20.0.1";
    }
    void refusals()
    {
        QFETCH(bool, offline);
        QFETCH(QString, message);
        // The card's own address is moved off the configuration network for the second case.
        const bool moved = !offline && DiscoveryProbe::setPcAddress(lan, "172.20.0.1/16", "172.20.0.2/16");
        QVERIFY(offline || moved);
        startOwnProgram(offline);
        updateAction()->trigger();
        QTRY_COMPARE(boxes, QStringList{message});
        QVERIFY(!startup().UpdateOneOrMoreDevicesForm()->isVisible());
        // The program is closed and reset before the address is moved back, so cleanup finds no
        // own program left.
        if (moved) {
            closeProgramWindowUntilHidden(window());
            ownStartup.reset();
            QVERIFY(DiscoveryProbe::setPcAddress(lan, "172.20.0.2/16", "172.20.0.1/16"));
        }
    }
};

CORDANE_TEST_MAIN(TestUpdateOnTestLan)

#include "tst_update_on_test_lan.moc"
