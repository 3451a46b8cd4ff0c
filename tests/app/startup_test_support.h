#ifndef STARTUP_TEST_SUPPORT_H
#define STARTUP_TEST_SUPPORT_H

#include "BackupManager.h"
#include "CordaneStartup.h"
#include "EngineRequestRelay.h"
#include "MainWindow.h"
#include "QueltFtpClient.h"
#include "QueltNetwork.h"
#include "QueltNetworkSocket.h"
#include "QueltNetworkTimer.h"
#include "TestLanBench.h"
#include "appsettings.h"
#include "form_change_global_params.h"
#include "messagebox_watcher.h"
#include "../net/discovery_answer_gate.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>
#include <QtGlobal>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

// Folders and a single-instance key of one test program, so that start-ups under test never
// meet the program's own language.ini, Settings.ini or a running Cordane.
class StartupTestPlace
{
public:
    StartupTestPlace()
    {
        AppSettings::Set_StoreDirectory(settingsFolder.path());
        BackupManager::Set_TemporaryFileDirectory(programFolder.path());
        // The online version check stays on loopback, where nothing answers.
        qputenv("CORDANE_CLOUD_HOST", "127.0.0.1:1");
        qputenv("CORDANE_CLOUD_PROBE_URL", "http://127.0.0.1:1/");
    }
    ~StartupTestPlace()
    {
        AppSettings::Set_StoreDirectory(QString());
        BackupManager::Set_TemporaryFileDirectory(QString());
    }

    QString programDirectory() const { return programFolder.path(); }
    QString languageFile() const { return CordaneStartup::LanguageFilePath(programFolder.path()); }
    static QString instanceKey()
    {
        return QStringLiteral("CordaneTest-%1").arg(QCoreApplication::applicationPid());
    }

    // The machine of the tests: the real checks are replaced by passing ones.
    CordaneStartup::Machine passingMachine() const
    {
        CordaneStartup::Machine machine = realMachine();
        machine.networkAdapterCount = [] { return quint32(1); };
        machine.administrativeRights = [](QueltNetwork &) { return true; };
        return machine;
    }
    // The real checks, with the test's own folders and key.
    CordaneStartup::Machine realMachine() const
    {
        CordaneStartup::Machine machine;
        machine.programDirectory = programFolder.path();
        machine.instanceKey = instanceKey();
        return machine;
    }

private:
    QTemporaryDir programFolder;
    QTemporaryDir settingsFolder;
};

// How long one run of the program in the test LAN may take on a loaded machine before the test
// closes it and fails, and how long the watchdog waits before it calls the run a deadlock. The
// start-up alone (every options dialog built and polished) takes over two minutes on a loaded
// two-core machine, a whole run with a discovery and a dialog five.
constexpr qint64 TestLanRunLimitMs = 480000;
constexpr std::chrono::seconds TestLanDeadlockLimit{600};
// The engine's wait on the test LAN for a device's answer to an identity or memory read: it ends at
// the answer, so only a lost one costs it.
constexpr int TestLanReplyWaitMs = 5000;

// Ends the test program with a message when the guarded code has not finished in time, so a
// deadlock shows as a failure instead of a hang.
class DeadlockWatchdog
{
public:
    DeadlockWatchdog(const char *what, std::chrono::seconds limit)
        : watcher([this, what, limit] {
              std::unique_lock<std::mutex> lock(mutex);
              if (!disarmed.wait_for(lock, limit, [this] { return done; }))
                  qFatal("Deadlock: %s did not finish in time", what);
          })
    {
    }
    ~DeadlockWatchdog()
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            done = true;
        }
        disarmed.notify_all();
        watcher.join();
    }

private:
    std::mutex mutex;
    std::condition_variable disarmed;
    bool done = false;
    std::thread watcher;
};

// The worker objects' threads: all started apart from the GUI thread, or all finished.
inline QList<QThread *> workerThreads(const CordaneStartup &startup)
{
    QList<QThread *> threads{startup.Engine()->thread(), startup.Socket()->thread(),
                             startup.KeepAliveTimer()->thread(), static_cast<QObject *>(startup.FtpClient())->thread()};
    if (startup.GetBackupManager())
        threads << startup.GetBackupManager()->thread();
    return threads;
}

// On the test LAN, the engine's listening window for discovery answers opens only once the
// simulator's answers are listed (DiscoveryAnswerGate): a loaded machine's late delivery cannot cut
// the devices found. Call it once the program has started, before its first discovery.
inline void gateDiscoveryOnTestLan(CordaneStartup &program)
{
    if (TestLanBench *lan = TestLanBench::current())
        new DiscoveryAnswerGate(*lan, program.Engine(), program.Registry(), program.GetMainWindow());
}

// Cordane started in-process as `main` starts it, with no message on the way.
inline void startCordane(std::unique_ptr<CordaneStartup> &startup, const StartupTestPlace &place)
{
    startup = std::make_unique<CordaneStartup>(place.realMachine());
    bool running = false;
    const SeenMessageBox seen = answerMessageBoxes([&] { running = startup->Start(QByteArray()); }, pressOk);
    QVERIFY2(!seen.shown(), qPrintable(seen.text));
    QVERIFY(running);
    gateDiscoveryOnTestLan(*startup);
}

// The engine's discovery on the test LAN: short pauses, the given listening window, and waits for
// the devices' answers that a loaded machine does not outrun.
inline void useTestLanDiscoveryWaits(QueltNetwork *engine, int listenMs)
{
    QMetaObject::invokeMethod(
        engine,
        [engine, listenMs] {
            QueltNetwork::Timings waits = engine->GetTimings();
            waits.arpResetPauseMs = 5;
            waits.arpResetSettleMs = 5;
            waits.macAnnouncePauseMs = 80;
            waits.discoverListenMs = uint32_t(listenMs);
            // Under the sanitizers on a loaded machine an identity's answer was seen to miss all
            // five tries of the engine's 1 s, and a memory block's all five of its 100 ms.
            waits.discoveryReplyWaitMs = uint32_t(std::max(listenMs + 100, TestLanReplyWaitMs));
            waits.memoryReplyWaitMs = uint32_t(TestLanReplyWaitMs);
            waits.slowMemoryReplyWaitMs = uint32_t(TestLanReplyWaitMs);
            engine->SetTimings(waits);
        },
        Qt::BlockingQueuedConnection);
}

#endif
