#include "DetachedThreads.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

struct Running
{
    ~Running()
    {
        std::unique_lock<std::mutex> lock(mutex);
        none.wait(lock, [this] { return count == 0; });
    }

    std::mutex mutex;
    std::condition_variable none;
    int count = 0;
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
    // Counted once started; the thread counts itself out only after that.
    std::lock_guard<std::mutex> lock(running.mutex);
    std::thread([&running, work = std::move(work)]() mutable {
        work();
        work = nullptr;
        std::lock_guard<std::mutex> lock(running.mutex);
        if (--running.count == 0)
            running.none.notify_all();
    }).detach();
    ++running.count;
}
