#pragma once

#include <QByteArray>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

class QObject;

// Ends a test program when a test function (each data row of it) runs longer than
// QTEST_FUNCTION_TIMEOUT (5 minutes when unset), naming the function, the waits in progress
// (TestWait) and, where gdb is installed, every thread's stack. It stands in for QtTest's own
// watchdog: Qt 5.15 restarts that one's clock only if its thread runs between the end of one
// function and the start of the next, so a loaded machine has it end a function for the time
// of the functions before it.
class TestFunctionWatchdog
{
public:
    // After QTest::qInit(test, ...): follows the test's run through a logger of QtTest's log.
    explicit TestFunctionWatchdog(const QObject *test);
    ~TestFunctionWatchdog();
    TestFunctionWatchdog(const TestFunctionWatchdog &) = delete;
    TestFunctionWatchdog &operator=(const TestFunctionWatchdog &) = delete;

    // A function or one of its rows starts: its time limit starts anew.
    void started(const QByteArray &function);

private:
    static std::chrono::milliseconds takeLimit();
    void watch();
    [[noreturn]] void endProgram() const;

    const QByteArray m_testClass;
    const std::chrono::milliseconds m_limit;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    QByteArray m_function;
    std::chrono::steady_clock::time_point m_deadline;
    bool m_stopping = false;
    std::thread m_watcher;
};
