#ifndef PROGRAM_STEP_RUNNER_H
#define PROGRAM_STEP_RUNNER_H

#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTimer>
#include <functional>

#include "CordaneStartup.h"
#include "MainWindow.h"
#include "TestLanBench.h"
#include "messagebox_watcher.h"
#include "startup_test_support.h"
#include "test_lan_program.h"

#include <qpa/qwindowsysteminterface.h>

// Tries each step every 50 ms in the running program until it answers true. Message boxes are
// recorded in `messages` (cleared first) and answered with OK. True when every step was done; a
// step not reached is noted in the messages. The main window stays open.
inline bool driveProgramSteps(TestLanProgram &program, const QList<std::function<bool()>> &steps,
                              QStringList *messages, const char *what)
{
    messages->clear();
    int step = 0;
    const bool done = program.drive(
        [&] {
            if (QMessageBox *box = visibleMessageBox()) {
                *messages << box->text();
                answerWithOk(box);
                return false;
            }
            if (step == steps.size())
                return true;
            if (steps.at(step)())
                ++step;
            return false;
        },
        what);
    if (step != steps.size())
        *messages << QStringLiteral("stopped at step %1").arg(step);
    return done;
}

// Runs the real program from its start to its end: the steps in between, as above.
inline void runProgramSteps(TestLanProgram &program, const QList<std::function<bool()>> &steps, QStringList *messages,
                            const char *what)
{
    messages->clear();
    if (!program.start()) {
        *messages << QStringLiteral("the program did not start");
        return;
    }
    driveProgramSteps(program, steps, messages, what);
    if (const int exitCode = program.finish())
        *messages << QStringLiteral("exit code %1").arg(exitCode);
}

// Runs the real program as `main` does, from its start to its end, and calls `tick` with its main
// window every 50 ms once the window is made; its discoveries are gated as startCordane's are. Past
// the run limit the test closes the program itself, until its window hides, and says so in
// *closedByTheTest where given. The program's exit code.
inline int runProgramWithTick(CordaneStartup &startup, const char *what, const std::function<void(MainWindow *)> &tick,
                              bool *closedByTheTest = nullptr)
{
    bool closed = false;
    bool gated = false;
    QElapsedTimer running;
    running.start();
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, [&] {
        MainWindow *window = startup.GetMainWindow();
        if (!window)
            return;
        if (!gated) {
            gateDiscoveryOnTestLan(startup);
            gated = true;
        }
        if (closed || running.elapsed() > TestLanRunLimitMs) {
            closed = true;
            closeProgramWindowWhileShown(window);
            return;
        }
        tick(window);
    });
    driver.start(50);
    const DeadlockWatchdog watchdog(what, TestLanDeadlockLimit);
    const int exitCode = startup.Run(QByteArray());
    if (closedByTheTest)
        *closedByTheTest = closed;
    return exitCode;
}

// The discovery asked for with the main window's button, with the test LAN's short waits.
inline void discoverFromTheWindow(CordaneStartup &startup, MainWindow *window)
{
    useTestLanDiscoveryWaits(startup.Engine(), 150);
    window->findChild<QPushButton *>("btnDiscoveryQueltDevices")->click();
}

// Steps of a program run: the discovery asked for from the main window, then the settings button of
// the device's row once it is listed and takes a click.
inline QList<std::function<bool()>> discoverAndOpenRow(CordaneStartup &startup, const QString &mac)
{
    return {[&startup] {
                discoverFromTheWindow(startup, startup.GetMainWindow());
                return true;
            },
            [&startup, mac] {
                auto *table = startup.GetMainWindow()->findChild<QTableWidget *>(QStringLiteral("tableQueltDevices"));
                return clickWhenEnabled(editButtonOfRow(table, mac));
            }};
}

// A close as the window system sends it: the title bar's, or Alt+F4 while the window has the focus.
inline void sendWindowSystemClose(QWidget *target)
{
    QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(target->windowHandle());
}

// How a run of the program that the test closes went.
struct ClosedRun
{
    int exitCode = -1;
    bool closed = false;  // the test's step closed the main window
    QStringList shownAfterTheClose;
};

// Runs the real program as runProgramWithTick does. `step` is called while the main window shows,
// until it answers true: it has sent the close. From then on what shows is noted and each box is
// answered, so that a program that shows them still ends.
inline ClosedRun runProgramUntilItsClose(CordaneStartup &startup, const std::function<bool(MainWindow *)> &step,
                                         const char *what)
{
    ClosedRun run;
    run.exitCode = runProgramWithTick(startup, what, [&](MainWindow *window) {
        if (run.closed) {
            run.shownAfterTheClose << windowsShownAfterTheClose();
            if (QMessageBox *box = visibleMessageBox())
                answerWithOk(box);
        } else if (window->isVisible()) {
            run.closed = step(window);
        }
    });
    run.shownAfterTheClose.removeDuplicates();
    return run;
}

// The closed program ended cleanly: exit code 0, nothing shown after the close, every worker
// thread finished. `closeSeen` names what the close waited for.
inline void verifyEndAfterTheClose(const ClosedRun &run, const CordaneStartup &startup, const char *closeSeen)
{
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.closed, closeSeen);
    QVERIFY2(run.shownAfterTheClose.isEmpty(), qPrintable(run.shownAfterTheClose.join(", ")));
    for (QThread *thread : workerThreads(startup))
        QVERIFY(thread->isFinished());
}

// The bytes of the simulator's answer to a `dump` or `file` control line.
inline QByteArray simulatorReply(TestLanBench &lan, const QString &control, const char *tag)
{
    const int from = lan.lines().size();
    lan.control(control);
    const QRegularExpressionMatch match = lan.waitForLine(
        QRegularExpression(QStringLiteral("^%1 \\S+ \\S+ ?([0-9a-f]*)$").arg(QLatin1String(tag))), 30000, from);
    return QByteArray::fromHex(match.captured(1).toLatin1());
}

// The device's image from its start, `size` bytes, as the simulator holds it.
inline QByteArray simulatorImage(TestLanBench &lan, int id, int size)
{
    return simulatorReply(lan, QStringLiteral("dump %1 0 %2").arg(id).arg(size), "MEM");
}

// The device's file as the simulator holds it.
inline QByteArray simulatorFile(TestLanBench &lan, int id, const QString &name)
{
    return simulatorReply(lan, QStringLiteral("file %1 %2").arg(id).arg(name), "FILE");
}

// A control line for the device side; true once it has been carried out.
inline bool controlSimulator(TestLanBench &lan, const QString &line)
{
    const int from = lan.lines().size();
    lan.control(line);
    return lan.waitForLine(QRegularExpression(QStringLiteral("^OK ")), 30000, from).hasMatch();
}

// Once true, every line the simulator logged before the call has come through: its lines come
// through a pipe, so a frame's answer may reach the program before them.
inline bool syncSimulatorLog(TestLanBench &lan) { return controlSimulator(lan, QStringLiteral("sync")); }

// The simulator's lines from line `from` on, every line it logged before the call included.
inline QStringList syncedLines(TestLanBench &lan, int from)
{
    syncSimulatorLog(lan);
    return lan.lines().mid(from);
}

// The devices' release (code 523) came after line `from` of the simulator, and it is the last
// frame they received: the program sent nothing after it. `received`: the frames from `from` on.
inline void verifyReleaseIsTheLastFrame(TestLanBench &lan, int from, QStringList *received)
{
    const QRegularExpression release(R"(^RX \d+ \S+ \S+ code=523 )");
    QVERIFY(lan.waitForLine(release, 30000, from).hasMatch());
    *received = syncedLines(lan, from).filter(QRegularExpression("^RX "));
    int releaseAt = 0;
    while (!received->at(releaseAt).contains(release))
        ++releaseAt;
    QVERIFY2(received->size() == releaseAt + 1, qPrintable(received->mid(releaseAt).join('\n')));
}

// Whether the spied relay of live tags has carried one from the device.
inline bool tagRelayedFrom(const QSignalSpy &tags, int id)
{
    for (const QList<QVariant> &tag : tags)
        if (tag.at(1).toInt() == id)
            return true;
    return false;
}

#endif
