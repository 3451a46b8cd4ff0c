#ifndef LOOMBROKENPIPEGUARD_H
#define LOOMBROKENPIPEGUARD_H

#include <signal.h>

// While it lives, a write of this thread into a pipe or a FIFO whose reader has gone fails with
// EPIPE instead of ending the program with SIGPIPE.
class LoomBrokenPipeGuard
{
public:
    LoomBrokenPipeGuard();
    ~LoomBrokenPipeGuard();
    LoomBrokenPipeGuard(const LoomBrokenPipeGuard &) = delete;
    LoomBrokenPipeGuard &operator=(const LoomBrokenPipeGuard &) = delete;

private:
    static bool isPipeSignalPending();

    sigset_t pipeSignal;
    sigset_t previousMask;
    bool pendingBefore = false;
};

#endif
