#include "DetachedThreads.h"

#include <iterator>
#include <list>
#include <mutex>
#include <thread>

namespace {

struct StartedThread
{
    std::thread thread;
    // Set once the work has returned; the thread's own clean-up may still be running.
    bool workDone = false;
};

// The threads not yet joined. A thread's end is known for sure only by joining it: its
// thread-local state is freed after its work has returned.
struct Running
{
    ~Running() { JoinAll(); }

    // Takes out the threads whose work has returned, to be joined without the lock: each is at
    // most in its own clean-up. Called with the lock held.
    std::list<StartedThread> TakeDone()
    {
        std::list<StartedThread> done;
        for (auto started = threads.begin(); started != threads.end();) {
            const auto next = std::next(started);
            if (started->workDone)
                done.splice(done.end(), threads, started);
            started = next;
        }
        return done;
    }

    // Waits for every thread, also those still at work.
    void JoinAll()
    {
        std::list<StartedThread> taken;
        {
            std::lock_guard<std::mutex> lock(mutex);
            taken.splice(taken.end(), threads);
        }
        Join(taken);
    }

    // Without the lock, which a thread takes as its work returns.
    static void Join(std::list<StartedThread> &taken)
    {
        for (StartedThread &started : taken)
            started.thread.join();
    }

    std::mutex mutex;
    std::list<StartedThread> threads;
};

// Made at the first start, so destroyed at exit before what was set up until then.
Running &RunningThreads()
{
    static Running running;
    return running;
}

} // namespace

void DetachedThreads::Start(std::function<void()> work)
{
    Running &running = RunningThreads();
    std::list<StartedThread> done;
    {
        std::lock_guard<std::mutex> lock(running.mutex);
        done = running.TakeDone();
        running.threads.emplace_back();
        StartedThread &started = running.threads.back();
        started.thread = std::thread([&running, &started, work = std::move(work)]() mutable {
            work();
            work = nullptr;
            std::lock_guard<std::mutex> lock(running.mutex);
            started.workDone = true;
        });
    }
    Running::Join(done);
}

void DetachedThreads::WaitForAll()
{
    RunningThreads().JoinAll();
}
