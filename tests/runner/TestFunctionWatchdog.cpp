/*
 * Keeps a time limit for each test function and data row on a thread of its own. A logger added to
 * QtTest's log calls started() as each function or row begins; under the mutex, started() names it
 * and moves the deadline. The watcher thread sleeps until the deadline. If the deadline passes
 * unchanged, it prints the function, the waits in progress and the stacks, then aborts. The
 * destructor sets the stop flag under the mutex and joins the watcher.
 */
#include "TestFunctionWatchdog.h"

#include "TestWait.h"

#include <QStandardPaths>
#include <QtTest>
#include <QtTest/private/qabstracttestlogger_p.h>
#include <QtTest/private/qtestlog_p.h>

#include <cstdio>
#include <cstdlib>
#include <limits>
#include <unistd.h>

namespace {

// Writes nothing: tells the watchdog where the test run is. QtTest's log owns it.
class WatchdogLogger : public QAbstractTestLogger
{
public:
    // Output goes to /dev/null; only the calls the logger receives matter.
    explicit WatchdogLogger(TestFunctionWatchdog *watchdog)
        : QAbstractTestLogger("/dev/null"), m_watchdog(watchdog)
    {
    }

    void enterTestFunction(const char *function) override
    {
        m_function = function;
        m_watchdog->started(m_function + "()");
    }
    void enterTestData(QTestData *) override
    {
        // A row is named after its function, with the data tag in the parentheses, such as
        // check(small). Each row resets the deadline, so each row gets the whole limit.
        m_watchdog->started(m_function + '(' + QTest::currentDataTag() + ')');
    }
    void leaveTestFunction() override {}
    void addIncident(IncidentTypes, const char *, const char *, int) override {}
    void addBenchmarkResult(const QBenchmarkResult &) override {}
    void addMessage(MessageTypes, const QString &, const char *, int) override {}

private:
    TestFunctionWatchdog *const m_watchdog;
    QByteArray m_function;
};

void PrintStacks()
{
    if (qEnvironmentVariableIntValue("QTEST_DISABLE_STACK_DUMP") != 0
        || QStandardPaths::findExecutable(QStringLiteral("gdb")).isEmpty())
        return;
    // gdb writes the backtraces of every thread of this process to stderr, and its own error
    // output is discarded.
    const QByteArray command = "gdb --batch --pid " + QByteArray::number(qint64(getpid()))
                               + " -ex 'thread apply all backtrace' 1>&2 2>/dev/null";
    if (std::system(command.constData()) != 0)
        std::fprintf(stderr, "gdb could not print the stacks\n");
}

} // namespace

// The fields are set in declaration order and m_watcher is last, so the thread starts only after
// the limit and first deadline it reads exist. The first deadline names initTestCase() until the
// logger reports another function.
TestFunctionWatchdog::TestFunctionWatchdog(const QObject *test)
    : m_testClass(test->metaObject()->className())
    , m_limit(takeLimit())
    , m_function("initTestCase()")
    , m_deadline(std::chrono::steady_clock::now() + m_limit)
    , m_watcher([this] { watch(); })
{
    QTestLog::addLogger(new WatchdogLogger(this));
}

TestFunctionWatchdog::~TestFunctionWatchdog()
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        // Setting the flag under the mutex means the watcher cannot miss it between its check and
        // its wait.
        m_stopping = true;
    }
    m_changed.notify_all();
    m_watcher.join();
}

void TestFunctionWatchdog::started(const QByteArray &function)
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_function = function;
        m_deadline = std::chrono::steady_clock::now() + m_limit;
    }
    m_changed.notify_all();
}

// The limit QtTest would apply, which this watchdog applies in its place; QtTest's own is set
// out of reach.
std::chrono::milliseconds TestFunctionWatchdog::takeLimit()
{
    bool set = false;
    const int limitMs = qEnvironmentVariableIntValue("QTEST_FUNCTION_TIMEOUT", &set);
    qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(std::numeric_limits<int>::max()));
    // An unset, unreadable, zero or negative value gives five minutes. For example, 3000 gives
    // three seconds.
    return std::chrono::milliseconds(set && limitMs > 0 ? limitMs : 5 * 60 * 1000);
}

void TestFunctionWatchdog::watch()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_stopping) {
        // Whatever woke it, the watcher reads the deadline of the function running now.
        const auto deadline = m_deadline;
        // This returns on a notification from started() or the destructor, on a spurious wakeup,
        // or at the deadline.
        m_changed.wait_until(lock, deadline);
        // Only an unmoved deadline ends the program. If started() ran during the wait, m_deadline
        // differs and the loop waits again on the new one.
        if (!m_stopping && m_deadline == deadline && std::chrono::steady_clock::now() >= deadline)
            endProgram();
    }
}

void TestFunctionWatchdog::endProgram() const
{
    // Flushing stdout first makes what the test already printed appear before the failure line.
    std::fflush(stdout);
    std::fprintf(stderr, "FAIL!  : %s::%s passed its time limit of %lld ms (QTEST_FUNCTION_TIMEOUT)\n",
                 m_testClass.constData(), m_function.constData(), static_cast<long long>(m_limit.count()));
    for (const QString &wait : TestWait::inProgress())
        std::fprintf(stderr, "   while waiting for %s\n", qPrintable(wait));
    std::fflush(stderr);
    PrintStacks();
    std::fflush(nullptr);
    // abort ends the process with a crash status, which tst_function_limit checks for.
    std::abort();
}
