#ifndef TEST_LAN_PROGRAM_H
#define TEST_LAN_PROGRAM_H

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "CordaneStartup.h"
#include "MainWindow.h"
#include "messagebox_watcher.h"
#include "startup_test_support.h"

// Hides every dialog left open over the main window.
inline void closeDialogs(const QWidget *window)
{
    for (QWidget *shown : QApplication::topLevelWidgets())
        if (shown != window && qobject_cast<QDialog *>(shown))
            shown->hide();
}

// Closes the program's main window; a dialog left open would keep it from closing.
inline void closeProgramWindow(QWidget *window)
{
    closeDialogs(window);
    window->close();
}

// Closes the program's main window while it shows, for a driver that calls it until the window
// hides: the window refuses a close while a run writes to the devices, and the run may still count
// a write when its last message shows.
inline void closeProgramWindowWhileShown(QWidget *window)
{
    if (window->isVisible())
        closeProgramWindow(window);
}

// Closes the program's main window, again until it hides (see above).
inline void closeProgramWindowUntilHidden(QWidget *window)
{
    closeProgramWindow(window);
    QTRY_VERIFY_WITH_TIMEOUT((closeProgramWindowWhileShown(window), !window->isVisible()), 60000);
}

// What shows once the program's main window has closed: each visible window (a message box with
// its text), and a modal window left hidden, which would still take the keyboard.
inline QStringList windowsShownAfterTheClose()
{
    QStringList shown;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        shown << QString::fromLatin1(window->metaObject()->className());
        if (auto *box = qobject_cast<QMessageBox *>(window))
            shown.last() += QStringLiteral(" \"%1\"").arg(box->text());
    }
    if (QWidget *modal = QApplication::activeModalWidget(); modal && !modal->isVisible())
        shown << QStringLiteral("a hidden modal ") + modal->metaObject()->className();
    return shown;
}

// Answers a message box with OK, or rejects it when it has no OK button.
inline void answerWithOk(QMessageBox *box)
{
    if (QAbstractButton *ok = box->button(QMessageBox::Ok))
        ok->click();
    else
        box->reject();
}

// Clicks the button as the user does, only when it takes a click: a click on a disabled button is
// lost, and the main window disables its table's buttons while the engine's progress shows, which
// may end after the devices are listed. True when clicked.
inline bool clickWhenEnabled(QAbstractButton *button)
{
    if (!button || !button->isEnabled())
        return false;
    button->click();
    return true;
}

// The settings button in the main window's row that shows the MAC text; null before the row is listed.
inline QPushButton *editButtonOfRow(QTableWidget *table, const QString &mac)
{
    const QList<QTableWidgetItem *> found = table->findItems(mac, Qt::MatchExactly);
    if (found.isEmpty())
        return nullptr;
    for (int column = 0; column < table->columnCount(); ++column)
        if (auto *button = qobject_cast<QPushButton *>(table->cellWidget(found.first()->row(), column)))
            return button;
    return nullptr;
}

// Ends the devices' listing as the user does (the release goes on in the engine), so that a case
// starts from an empty main window.
inline void releaseListedDevices(MainWindow *window)
{
    closeDialogs(window);
    auto *discovery = window->findChild<QPushButton *>(QStringLiteral("btnDiscoveryQueltDevices"));
    if (discovery->text() != QLatin1String("Detect Quelt Devices")) {
        QTRY_VERIFY_WITH_TIMEOUT(discovery->isEnabled(), 60000);
        discovery->click();
    }
    QCOMPARE(discovery->text(), QStringLiteral("Detect Quelt Devices"));
}

// Cordane started in-process on the test LAN as `main` starts it, driven by the test between its
// start and its end. A test class may start it once and drive it through all of its cases.
class TestLanProgram
{
public:
    explicit TestLanProgram(const StartupTestPlace &place) : startup(place.realMachine()) {}
    ~TestLanProgram() { finish(); }
    TestLanProgram(const TestLanProgram &) = delete;
    TestLanProgram &operator=(const TestLanProgram &) = delete;

    CordaneStartup &program() { return startup; }
    MainWindow *window() const { return startup.GetMainWindow(); }

    // Start-up up to the shown main window; false when the program ended at once.
    bool start()
    {
        running = startup.Start(QByteArray());
        if (running)
            gateDiscoveryOnTestLan(startup);
        return running;
    }

    // Calls `tick` every `periodMs` until it answers true, the main window is closed or the run's
    // time is up; true when `tick` answered true. The main window stays open.
    bool drive(const std::function<bool()> &tick, const char *what, int periodMs = 50)
    {
        if (!running)
            return false;
        bool done = false;
        QElapsedTimer elapsed;
        elapsed.start();
        QEventLoop loop;
        QTimer driver;
        QObject::connect(&driver, &QTimer::timeout, [&] {
            if (done)
                return;
            // A hidden main window: the program has ended.
            if (!window()->isVisible() || elapsed.elapsed() > TestLanRunLimitMs) {
                loop.exit(1);
                return;
            }
            if (tick()) {
                done = true;
                loop.quit();
            }
        });
        driver.start(periodMs);
        const DeadlockWatchdog watchdog(what, TestLanDeadlockLimit);
        loop.exec();
        return done;
    }

    // Closes the main window, as the user does, and ends the program as `main` does; its exit code.
    int finish()
    {
        if (!running)
            return startup.ExitCode();
        running = false;
        const DeadlockWatchdog watchdog("the end of the program", TestLanDeadlockLimit);
        int exitCode = 0;
        if (window()->isVisible()) {
            QTimer closer;
            QObject::connect(&closer, &QTimer::timeout, window(), [this] { closeProgramWindowWhileShown(window()); });
            closer.start(50);
            exitCode = QApplication::exec();
        }
        startup.Finish();
        return exitCode;
    }

private:
    CordaneStartup startup;
    bool running = false;
};

// The program a test class starts once in initTestCase and its cases share.
inline void startSharedProgram(std::unique_ptr<TestLanProgram> &program, const StartupTestPlace &place)
{
    program = std::make_unique<TestLanProgram>(place);
    QVERIFY(program->start());
}

// The shared program, started with no message on the way.
inline void startSharedProgramSilently(std::unique_ptr<TestLanProgram> &program, const StartupTestPlace &place)
{
    const SeenMessageBox seen = answerMessageBoxes([&] { startSharedProgram(program, place); }, pressOk);
    QVERIFY2(!seen.shown(), qPrintable(seen.text));
}

// Ends the shared program, if it runs; its exit code must be 0.
inline void endSharedProgram(std::unique_ptr<TestLanProgram> &program)
{
    const int exitCode = program ? program->finish() : 0;
    program.reset();
    QCOMPARE(exitCode, 0);
}

#endif
