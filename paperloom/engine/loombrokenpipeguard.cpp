#include "loombrokenpipeguard.h"

#include <cerrno>
#include <ctime>
#include <pthread.h>

LoomBrokenPipeGuard::LoomBrokenPipeGuard()
{
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    pendingBefore = isPipeSignalPending();
    pthread_sigmask(SIG_BLOCK, &pipeSignal, &previousMask);
}

// A SIGPIPE raised while it was blocked is taken, so that unblocking does not deliver it.
LoomBrokenPipeGuard::~LoomBrokenPipeGuard()
{
    if (!pendingBefore && isPipeSignalPending()) {
        const timespec noWait = {0, 0};
        while (sigtimedwait(&pipeSignal, nullptr, &noWait) < 0 && errno == EINTR) {
        }
    }
    pthread_sigmask(SIG_SETMASK, &previousMask, nullptr);
}

bool LoomBrokenPipeGuard::isPipeSignalPending()
{
    sigset_t pending;
    sigemptyset(&pending);
    return sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE) == 1;
}
