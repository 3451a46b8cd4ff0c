#include <QtTest>
#include <QDateTime>
#include <QMessageBox>
#include <QProcess>
#include <QProgressDialog>
#include <QSemaphore>
#include <QPushButton>
#include <QSettings>
#include <QSharedMemory>
#include <QStandardPaths>
#include <QTableWidget>
#include <QWindow>
#include <atomic>
#include <cstring>
#include <memory>

#include "MainWindow.h"
#include "QueltDevices.h"
#include "TestLanBench.h"
#include "messagebox_watcher.h"
#include "program_step_runner.h"
#include "startup_test_support.h"
#include "test_lan_test_base.h"

#include <qpa/qwindowsysteminterface.h>
#include "TestRegistry.h"

// Cordane's real start-up on the private test LAN with simulated devices: the fatal checks pass
// on their own, and closing the window or asking for the configuration address never leaves the
// GUI thread waiting on an engine that may itself be waiting on the GUI thread.
class TestStartupOnTestLan : public TestLanTestBase
{
    Q_OBJECT
    std::unique_ptr<CordaneStartup> startup;

    QByteArray siteJson() const override
    {
        return R"({"devices": [
            {"model": 16, "mac": "02:00:00:00:01:00", "id": 100, "ip": "172.20.1.100", "description": "Gate"},
            {"model": 20, "mac": "02:00:00:00:01:01", "id": 101, "ip": "172.20.1.101", "description": "Lift"},
            {"model": 23, "mac": "02:00:00:00:01:02", "id": 102, "ip": "172.20.1.102", "description": "Bus"}]})";
    }
    static QStringList siteDevices() { return {"100", "101", "102"}; }

    // The state a discovery leaves the engine in: connected, the client bound on the LAN's card.
    struct EngineAccess : QueltNetwork
    {
        using QueltNetwork::ConnectOnCard;
    };
    void connectEngine()
    {
        QueltNetwork *engine = startup->Engine();
        void (QueltNetwork::*connectOnCard)(uint32_t) = &EngineAccess::ConnectOnCard;
        QMetaObject::invokeMethod(engine, [engine, connectOnCard] { (engine->*connectOnCard)(0); },
                                  Qt::BlockingQueuedConnection);
        QVERIFY(startup->Engine()->IsConnected());
    }

    // Runs the work in the engine's thread, as one of its long operations.
    void inEngine(const std::function<void()> &work)
    {
        QMetaObject::invokeMethod(startup->Engine(), work, Qt::QueuedConnection);
    }

    static qint64 now() { return QDateTime::currentMSecsSinceEpoch(); }

    // Every device answers the discovery's identity reads (model, address, the four description
    // parts) 600 ms late, within the engine's wait: the reads take seconds.
    void slowDownIdentityReads()
    {
        for (int code : {528, 506, 537, 538, 539, 540})
            lan.control(QStringLiteral("fault * %1 delay=600").arg(code));
    }

    // Holds the calling worker thread until the gate is opened (released) or the time is up.
    static void waitUntil(QSemaphore &gate, int limitMs) { gate.tryAcquire(1, limitMs); }

    QList<QRegularExpressionMatch> releasesSince(int fromLine)
    {
        QList<QRegularExpressionMatch> found;
        const QRegularExpression release(R"(^RX (\d+) \S+ \S+ code=523 )");
        const QStringList lines = syncedLines(lan, fromLine);
        for (const QString &line : lines)
            if (const QRegularExpressionMatch match = release.match(line); match.hasMatch())
                found << match;
        return found;
    }

    // After the shut-down: the devices saw one release, sent after the engine's work ended.
    void verifyOneReleaseAfter(int fromLine, qint64 workEnd)
    {
        QVERIFY(lan.waitForLine(QRegularExpression(R"(^RX \d+ \S+ \S+ code=523 )"), 30000, fromLine).hasMatch());
        const QList<QRegularExpressionMatch> releases = releasesSince(fromLine);
        QCOMPARE(releases.size(), 1);
        QVERIFY(releases.first().captured(1).toLongLong() >= workEnd);
    }

    // The program started, with no message on the way, for a case that drives it from its start;
    // the cases that run it whole start their own.
    void startProgram()
    {
        startup = std::make_unique<CordaneStartup>(place->realMachine());
        bool running = false;
        const SeenMessageBox seen = answerMessageBoxes([&] { running = startup->Start(QByteArray()); }, pressOk);
        QVERIFY2(!seen.shown(), qPrintable(seen.text));
        QVERIFY(running);
    }

private slots:
    void cleanup()
    {
        if (startup)
            closeProgramWindowUntilHidden(startup->GetMainWindow());
        startup.reset();
        lan.control("clear-faults");
    }

    void closingWhileTheEngineCallsTheGuiWaitsForItsWorkThenReleases()
    {
        startProgram();
        if (QTest::currentTestFailed())
            return;
        const int fromLine = lan.lines().size();
        connectEngine();
        std::atomic<int> steps{0};
        std::atomic<qint64> workEnd{0};
        QSemaphore closed;
        QueltNetwork *engine = startup->Engine();
        inEngine([&, engine] {
            for (int step = 0; step < 10; ++step) {
                emit engine->ChangeStatusLabelText(QStringLiteral("step %1").arg(step));
                QThread::msleep(50);
                ++steps;
                // The engine is held until the window has closed: a close that waited on it
                // would only return once the hold gave up, with all steps done.
                if (step == 1)
                    waitUntil(closed, 60000);
            }
            workEnd = now();
        });
        QTRY_VERIFY_WITH_TIMEOUT(steps >= 2, 30000);

        const DeadlockWatchdog watchdog("closing while the engine works", TestLanDeadlockLimit);
        QVERIFY(startup->GetMainWindow()->close());
        QVERIFY2(steps < 10, "the close does not wait on the engine");
        closed.release();
        const QList<QThread *> threads = workerThreads(*startup);
        startup->Finish();
        QCOMPARE(steps.load(), 10);
        verifyOneReleaseAfter(fromLine, workEnd);
        for (QThread *thread : threads)
            QVERIFY(thread->isFinished());
    }

    // A close while the engine reads the devices, sent as the window system sends it: to the
    // main window (its title bar), or to the progress dialog (Alt+F4 while it has the focus). The
    // close is kept: once the engine is free the devices are released
    // and the program ends; meanwhile nothing of the program shows and no hidden modal window
    // is left to take the focus.
    void closingDuringADiscoveryReleasesAndEndsOnceTheEngineIsFree_data()
    {
        QTest::addColumn<bool>("toProgressDialog");
        QTest::newRow("title bar of the main window") << false;
        QTest::newRow("Alt+F4 on the progress dialog") << true;
    }
    void closingDuringADiscoveryReleasesAndEndsOnceTheEngineIsFree()
    {
        QFETCH(bool, toProgressDialog);
        slowDownIdentityReads();
        startup = std::make_unique<CordaneStartup>(place->realMachine());
        int closeLine = -1;
        QString closedWindow;
        bool discoveryClicked = false;
        bool closedByTheTest = false;
        QStringList strayWindows;
        const auto tick = [&](MainWindow *window) {
            if (closeLine >= 0) {
                strayWindows << windowsShownAfterTheClose();
                return;
            }
            if (!window->isVisible())
                return;
            if (!discoveryClicked) {
                discoveryClicked = true;
                window->findChild<QPushButton *>("btnDiscoveryQueltDevices")->click();
                return;
            }
            auto *progress = window->findChild<QProgressDialog *>();
            if (!progress || !progress->isVisible() || !progress->labelText().startsWith("Reading"))
                return;
            QWindow *target = (toProgressDialog ? static_cast<QWidget *>(progress) : window)->windowHandle();
            closedWindow = target->objectName();
            closeLine = lan.lines().size();
            QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(target);
        };
        QCOMPARE(runProgramWithTick(*startup, "closing during a discovery", tick, &closedByTheTest), 0);
        QVERIFY2(closeLine >= 0, "the discovery's reads were seen");
        QVERIFY2(!closedByTheTest, qPrintable("the close of " + closedWindow + " was lost"));
        strayWindows.removeDuplicates();
        QVERIFY2(strayWindows.isEmpty(), qPrintable(strayWindows.join(", ")));
        // One release, after the last identity read; the keep-alives ended with the program.
        QVERIFY(lan.waitForLine(QRegularExpression(R"(^RX \d+ \S+ \S+ code=523 )"), 30000, closeLine).hasMatch());
        const QStringList after = syncedLines(lan, closeLine);
        QCOMPARE(releasesSince(closeLine).size(), 1);
        int release = 0;
        while (!after.at(release).contains(QRegularExpression(R"(^RX \d+ \S+ \S+ code=523 )")))
            ++release;
        const QStringList late =
            after.mid(release).filter(QRegularExpression(R"(^RX \d+ \S+ \S+ code=(527|505|529|530|531|532|584) )"));
        QVERIFY2(late.isEmpty(), qPrintable(late.join('\n')));
        for (QThread *thread : workerThreads(*startup))
            QVERIFY(thread->isFinished());
    }

    // The program under test has an IPC namespace of its own: the single-instance segment of
    // another Cordane on the machine (here one the test holds) does not stop it.
    void theProgramItselfPassesItsChecksInTheTestLan()
    {
        QSharedMemory otherCordane(QStringLiteral("QueltCordane"));
        QVERIFY2(otherCordane.create(1) || otherCordane.attach(), qPrintable(otherCordane.errorString()));
        const QString unshare = QStandardPaths::findExecutable("unshare");
        QVERIFY2(!unshare.isEmpty(), "unshare (util-linux) is installed");
        // The program's own folder holds language.ini and Settings.ini.
        QTemporaryDir folder;
        const QString program = folder.filePath("cordane");
        QVERIFY(QFile::copy(CORDANE_BINARY_DIR "/cordane", program));
        QProcess cordane;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        cordane.setProcessEnvironment(environment);
        cordane.setProcessChannelMode(QProcess::MergedChannels);
        // unshare replaces itself with the program, so the process is the program.
        cordane.start(unshare, {"--ipc", program});
        QVERIFY(cordane.waitForStarted());
        QByteArray output;
        QElapsedTimer waiting;
        waiting.start();
        while (!output.contains("OnResetMainWindow()    END") && waiting.elapsed() < 180000
               && cordane.state() == QProcess::Running) {
            cordane.waitForReadyRead(200);
            output += cordane.readAll();
        }
        // Its segment ends with its namespace.
        cordane.kill();
        cordane.waitForFinished();
        QVERIFY2(output.contains("OnResetMainWindow()    END"), output.constData());
        QCOMPARE(QSettings(folder.filePath("language.ini"), QSettings::IniFormat).value("CURRENT_LANG").toString(),
                 QString("Cordane_en"));
    }

    void closingBeforeAnyDiscoverySendsNothing()
    {
        startProgram();
        if (QTest::currentTestFailed())
            return;
        const int fromLine = lan.lines().size();
        QVERIFY(startup->GetMainWindow()->close());
        startup->Finish();
        QVERIFY(startup->EngineRelay()->IsShutdownFinished());
        QVERIFY(releasesSince(fromLine).isEmpty());
    }

    void closingInsideAQuestionOfTheEngineEndsWithoutDeadlock()
    {
        startProgram();
        if (QTest::currentTestFailed())
            return;
        const int fromLine = lan.lines().size();
        connectEngine();
        std::atomic<int> answer{-1};
        std::atomic<qint64> workEnd{0};
        QueltNetwork *engine = startup->Engine();
        inEngine([&, engine] {
            answer = int(emit engine->ViewMessageBox_YesOrNo(QStringLiteral("Quelt Cordane"), QStringLiteral("Go on?"), 1));
            workEnd = now();
        });
        // The close arrives inside the question's own event loop, as a window-system close would.
        bool closed = false;
        QTimer closer;
        connect(&closer, &QTimer::timeout, [&] {
            QMessageBox *box = visibleMessageBox();
            if (!box)
                return;
            if (!closed) {
                closed = true;
                startup->GetMainWindow()->close();
            } else {
                box->button(QMessageBox::No)->click();
            }
        });
        closer.start(10);
        const DeadlockWatchdog watchdog("closing inside the engine's question", TestLanDeadlockLimit);
        QTRY_VERIFY_WITH_TIMEOUT(answer != -1, 30000);
        closer.stop();
        QVERIFY(closed);
        QCOMPARE(answer.load(), int(QuestionAnswer::WindowClosed));
        startup->Finish();
        verifyOneReleaseAfter(fromLine, workEnd);
    }

    void descriptionTypedInTheTableReachesTheDevice()
    {
        startProgram();
        if (QTest::currentTestFailed())
            return;
        QueltDevice gate;
        const QByteArray mac = QByteArray::fromHex("020000000100");
        std::memcpy(gate.MacAddress, mac.constData(), 6);
        const unsigned char address[4] = {172, 20, 1, 100};
        std::memcpy(gate.IpAddress, address, 4);
        gate.DeviceID = 100;
        gate.ModelID = 16;
        gate.TypeOfDevice = QueltDevices::TYPE_DOOR_PANEL;
        QueltDevices *registry = startup->Registry();
        registry->AddDevice(gate);
        registry->SetDeviceParameter_DeviceModel("02:00:00:00:01:00", 16);
        registry->SetDeviceConfigurationIpAddress(gate.MacAddress, gate.IpAddress);
        connectEngine();

        emit startup->GetMainWindow()->DeviceParamChanged("02:00:00:00:01:00", 100, 3, QVariant(QString("Lobby")));
        QTRY_COMPARE_WITH_TIMEOUT(registry->GetDeviceParameter_DeviceDescription_Str("02:00:00:00:01:00"),
                                  QString("Lobby"), 30000);
    }

    void configurationAddressIsAnsweredAtOnceWhileTheEngineWorks()
    {
        startProgram();
        if (QTest::currentTestFailed())
            return;
        std::atomic<bool> working{false};
        QSemaphore answered;
        std::atomic<bool> done{false};
        QueltNetwork *engine = startup->Engine();
        inEngine([&, engine] {
            working = true;
            emit engine->ChangeStatusLabelText(QStringLiteral("working"));
            // Held until the GUI thread has had its answer: an answer that waited on the
            // engine would only come once the hold gave up, with the work done.
            waitUntil(answered, 60000);
            done = true;
        });
        QTRY_VERIFY_WITH_TIMEOUT(working, 30000);
        const DeadlockWatchdog watchdog("the configuration-address test", TestLanDeadlockLimit);
        MainWindow *window = startup->GetMainWindow();
        // The LAN's only card has the configuration address.
        QVERIFY(emit window->CheckIfCurrentNetworkCardHasTheZqMagicIP());
        QVERIFY(!done);
        answered.release();

        startup->EngineRelay()->OnDevicesDetected(7);
        QVERIFY(!emit window->CheckIfCurrentNetworkCardHasTheZqMagicIP());
        startup->EngineRelay()->OnDevicesDetected(0);
        QVERIFY(emit window->CheckIfCurrentNetworkCardHasTheZqMagicIP());
        QTRY_VERIFY_WITH_TIMEOUT(done, 60000);
        bool engineAnswer = false;
        QMetaObject::invokeMethod(
            engine, [&, engine] { engineAnswer = engine->OnCheckIfCurrentNetworkCardHasTheZqMagicIP(); },
            Qt::BlockingQueuedConnection);
        QVERIFY(engineAnswer);
    }

    void discoveryFromTheMainWindowListsEveryDeviceAndTheProgramEndsCleanly()
    {
        startup = std::make_unique<CordaneStartup>(place->realMachine());
        const int fromLine = lan.lines().size();
        QStringList listed;
        bool discoveryClicked = false;
        QElapsedTimer running;
        running.start();
        QTimer driver;
        connect(&driver, &QTimer::timeout, [&] {
            // A discovery that lists nothing in time ends the run, and the test fails below.
            if (running.elapsed() > TestLanRunLimitMs && startup->GetMainWindow())
                startup->GetMainWindow()->close();
            if (QMessageBox *box = visibleMessageBox())
                answerWithOk(box);
            MainWindow *window = startup->GetMainWindow();
            if (!window || !window->isVisible())
                return;
            if (!discoveryClicked) {
                discoveryClicked = true;
                window->findChild<QPushButton *>("btnDiscoveryQueltDevices")->click();
                return;
            }
            auto *table = window->findChild<QTableWidget *>("tableQueltDevices");
            QStringList cells;
            for (int row = 0; row < table->rowCount(); ++row)
                for (int column = 0; column < table->columnCount(); ++column)
                    if (QTableWidgetItem *item = table->item(row, column))
                        cells << item->text();
            const QStringList devices = siteDevices();
            const bool all = std::all_of(devices.begin(), devices.end(),
                                         [&](const QString &id) { return cells.contains(id); });
            if (table->rowCount() == devices.size() && all) {
                listed = cells;
                window->close();
            }
        });
        driver.start(50);
        const DeadlockWatchdog watchdog("the program with a discovery", TestLanDeadlockLimit);
        const int exitCode = startup->Run(QByteArray());
        driver.stop();
        QCOMPARE(exitCode, 0);
        QVERIFY2(!listed.isEmpty(), "every simulated device was listed");
        QCOMPARE(releasesSince(fromLine).size(), 1);
        for (QThread *thread : workerThreads(*startup))
            QVERIFY(thread->isFinished());
    }
};

CORDANE_TEST_MAIN(TestStartupOnTestLan)
#include "tst_startup_on_test_lan.moc"
