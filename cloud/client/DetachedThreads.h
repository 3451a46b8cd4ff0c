#ifndef DETACHEDTHREADS_H
#define DETACHEDTHREADS_H

#include <functional>

// Threads that run on by themselves once their starter has gone. As the process exits it waits
// for those still running, before the libraries they use clean up; so the work given here must
// end by itself soon, and must never wait for the network.
class DetachedThreads
{
public:
    // Start the first thread only once the libraries the work uses are set up: the wait at exit
    // then comes before their own cleanup.
    static void Start(std::function<void()> work);

    // Waits until every thread started so far has ended, its per-thread clean-up (thread-local
    // state of the libraries it used) included, as the exit does.
    static void WaitForAll();
};

#endif
