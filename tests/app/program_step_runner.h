#ifndef PROGRAM_STEP_RUNNER_H
#define PROGRAM_STEP_RUNNER_H

#include <QMessageBox>
#include <QRegularExpression>
#include <QSignalSpy>
#include <functional>

#include "CordaneStartup.h"
#include "MainWindow.h"
#include "TestLanBench.h"
#include "messagebox_watcher.h"
#include "startup_test_support.h"
#include "test_lan_program.h"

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

// The bytes of the simulator's answer to a `dump` or `file` control line.
inline QByteArray simulatorReply(TestLanBench &lan, const QString &control, const char *tag)
{
    const int from = lan.lines().size();
    lan.control(control);
    const QRegularExpressionMatch match = lan.waitForLine(
        QRegularExpression(QStringLiteral("^%1 \\S+ \\S+ ?([0-9a-f]*)$").arg(QLatin1String(tag))), 30000, from);
    return QByteArray::fromHex(match.captured(1).toLatin1());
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
