#ifndef PROGRAM_STEP_RUNNER_H
#define PROGRAM_STEP_RUNNER_H

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTimer>
#include <functional>

#include "CordaneStartup.h"
#include "MainWindow.h"
#include "TestLanBench.h"
#include "messagebox_watcher.h"
#include "startup_test_support.h"

// Closes the program's main window; a dialog left open would keep it from closing.
inline void closeProgramWindow(MainWindow *window)
{
    for (QWidget *shown : QApplication::topLevelWidgets())
        if (shown != window && qobject_cast<QDialog *>(shown))
            shown->hide();
    window->close();
}

// Runs the real program; each step is tried every 50 ms until it answers true. Message boxes are
// recorded in `messages` (cleared first) and answered with OK. The program ends after the last
// step or when its time is up; a step not reached is noted in the messages.
inline void runProgramSteps(CordaneStartup &startup, const QList<std::function<bool()>> &steps, QStringList *messages,
                            const char *what)
{
    messages->clear();
    int step = 0;
    QElapsedTimer running;
    running.start();
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, [&] {
        MainWindow *window = startup.GetMainWindow();
        if (!window || !window->isVisible())
            return;
        if (QMessageBox *box = visibleMessageBox()) {
            *messages << box->text();
            if (QAbstractButton *ok = box->button(QMessageBox::Ok))
                ok->click();
            else
                box->reject();
            return;
        }
        if (running.elapsed() > TestLanRunLimitMs || step == steps.size()) {
            closeProgramWindow(window);
            return;
        }
        if (steps.at(step)())
            ++step;
    });
    driver.start(50);
    const DeadlockWatchdog watchdog(what, TestLanDeadlockLimit);
    startup.Run(QByteArray());
    driver.stop();
    if (step != steps.size())
        *messages << QStringLiteral("stopped at step %1").arg(step);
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

#endif
