#include "loominplacewrite.h"

#include "wholewrite.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

LoomInPlaceWrite::~LoomInPlaceWrite()
{
    if (descriptor >= 0)
        ::close(descriptor);
}

// Without O_NONBLOCK, opening a FIFO waits until a reader opens it; with it, a FIFO without a
// reader answers ENXIO. Other nodes are then written with blocking writes, as a plain write does.
bool LoomInPlaceWrite::open(const QString &path)
{
    descriptor = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_TRUNC | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return fail(errno);
    struct stat node = {};
    if (::fstat(descriptor, &node) != 0)
        return fail(errno);
    if (!S_ISFIFO(node.st_mode) && ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK) != 0)
        return fail(errno);
    return true;
}

bool LoomInPlaceWrite::write(const QByteArray &bytes)
{
    const QDeadlineTimer deadline(FifoWriteMs);
    const char *next = bytes.constData();
    size_t left = size_t(bytes.size());
    while (left > 0) {
        const ssize_t count = ::write(descriptor, next, left);
        if (count > 0) {
            next += count;
            left -= size_t(count);
        } else if (count == 0) {
            return fail(EIO);
        } else if (errno == EAGAIN) {
            if (!waitForRoom(deadline))
                return false;
        } else if (errno != EINTR) {
            return fail(errno);
        }
    }
    return WholeWrite::SyncToDisk(descriptor) || fail(errno);
}

// Waits until the node takes bytes again, at most StallMs and never past the write's deadline. A
// signal ends a poll early; the next one waits only what is left.
bool LoomInPlaceWrite::waitForRoom(const QDeadlineTimer &deadline)
{
    const QDeadlineTimer end = std::min(QDeadlineTimer(StallMs), deadline);
    pollfd room = {descriptor, POLLOUT, 0};
    while (!end.hasExpired()) {
        const int ready = ::poll(&room, 1, int(end.remainingTime()));
        if (ready > 0)
            return true;
        if (ready < 0 && errno != EINTR)
            return fail(errno);
    }
    error = deadline.hasExpired() ? QStringLiteral("not all was taken within %1 s").arg(FifoWriteMs / 1000)
                                  : QStringLiteral("nothing was taken for %1 s").arg(StallMs / 1000);
    return false;
}

bool LoomInPlaceWrite::fail(int code)
{
    error = QString::fromLocal8Bit(std::strerror(code));
    return false;
}
