#include "DetachedThreads.h"

#include <QtTest>
#include "TestRegistry.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

// Stands for a library's per-thread state (OpenSSL keeps one per thread): freed as its thread
// exits, after the work has returned. Its clean-up waits a little for the test to have looked,
// so that a wait which ends before it is seen.
class ThreadExitRecord
{
public:
    static ThreadExitRecord &Shared()
    {
        static ThreadExitRecord record;
        return record;
    }

    void Freed()
    {
        std::unique_lock<std::mutex> lock(mutex);
        looked.wait_for(lock, std::chrono::milliseconds(500), [this] { return lookedAt; });
        ++freedCount;
    }

    // How many states were freed; lets a clean-up still waiting go on.
    int LookAt()
    {
        std::lock_guard<std::mutex> lock(mutex);
        lookedAt = true;
        looked.notify_all();
        return freedCount;
    }

    void Reset()
    {
        std::lock_guard<std::mutex> lock(mutex);
        lookedAt = false;
        freedCount = 0;
    }

private:
    std::mutex mutex;
    std::condition_variable looked;
    bool lookedAt = false;
    int freedCount = 0;
};

struct PerThreadState
{
    ~PerThreadState() { ThreadExitRecord::Shared().Freed(); }
    void Use() {}
};

thread_local PerThreadState perThreadState;

// A per-thread clean-up that lasts until the next thread has started, at most a generous while;
// it records whether that thread started in time.
class NextStartWait
{
public:
    static constexpr auto Bound = std::chrono::seconds(30);

    static NextStartWait &Shared()
    {
        static NextStartWait wait;
        return wait;
    }

    void CleanUp()
    {
        std::unique_lock<std::mutex> lock(mutex);
        cleaningUp = true;
        changed.notify_all();
        sawNextStart = changed.wait_for(lock, Bound, [this] { return nextStarted; });
    }

    void NextStarted()
    {
        std::lock_guard<std::mutex> lock(mutex);
        nextStarted = true;
        changed.notify_all();
    }

    bool WaitForCleanUp()
    {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, Bound, [this] { return cleaningUp; });
    }

    bool SawNextStart()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return sawNextStart;
    }

private:
    std::mutex mutex;
    std::condition_variable changed;
    bool cleaningUp = false;
    bool nextStarted = false;
    bool sawNextStart = false;
};

struct CleanUpWaitingForNextStart
{
    ~CleanUpWaitingForNextStart() { NextStartWait::Shared().CleanUp(); }
};

// Gives the calling thread that clean-up; local, so that no other thread of the test gets one.
void WaitForNextStartAtExit()
{
    thread_local CleanUpWaitingForNextStart cleanUp;
    static_cast<void>(cleanUp);
}

} // namespace

// The wait for the request threads, which the exit does before the libraries clean up.
class TestDetachedThreads : public QObject
{
    Q_OBJECT

private slots:
    void init() { ThreadExitRecord::Shared().Reset(); }

    // The wait ends only once each thread's work has returned and its per-thread state is freed:
    // the libraries' own clean-up at exit must not come first.
    void waitIncludesEachThreadsCleanUp_data()
    {
        QTest::addColumn<int>("threads");
        QTest::addColumn<int>("workMs");
        QTest::newRow("one") << 1 << 0;
        QTest::newRow("three") << 3 << 0;
        QTest::newRow("three still at work") << 3 << 200;
    }

    void waitIncludesEachThreadsCleanUp()
    {
        QFETCH(int, threads);
        QFETCH(int, workMs);
        std::atomic<int> worked{0};
        for (int i = 0; i < threads; ++i) {
            DetachedThreads::Start([&worked, workMs] {
                perThreadState.Use();
                std::this_thread::sleep_for(std::chrono::milliseconds(workMs));
                ++worked;
            });
        }
        DetachedThreads::WaitForAll();
        QCOMPARE(ThreadExitRecord::Shared().LookAt(), threads);
        QCOMPARE(int(worked), threads);
    }

    // A start joins the threads whose work has returned without holding the lock, once its own
    // thread is on its way: a finished thread still in its clean-up holds no new thread back.
    void threadInItsCleanUpHoldsNoStartBack()
    {
        DetachedThreads::Start(WaitForNextStartAtExit);
        QVERIFY(NextStartWait::Shared().WaitForCleanUp());
        DetachedThreads::Start([] { NextStartWait::Shared().NextStarted(); });
        DetachedThreads::WaitForAll();
        QVERIFY(NextStartWait::Shared().SawNextStart());
    }
};

CORDANE_TEST_GUILESS_MAIN(TestDetachedThreads)
#include "tst_detached_threads.moc"
