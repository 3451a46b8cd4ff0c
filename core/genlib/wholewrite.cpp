/*
 * Wraps Qt device writes and POSIX fsync so that a short write, a failed flush or a failed sync
 * each shows up as false.
 */
#include "wholewrite.h"

#include <QByteArray>
#include <QFileDevice>

#include <cerrno>
#include <unistd.h>

bool WholeWrite::Write(QIODevice &device, const char *data, qint64 size)
{
    return device.write(data, size) == size;
}

bool WholeWrite::Write(QIODevice &device, const QByteArray &bytes)
{
    return Write(device, bytes.constData(), bytes.size());
}

bool WholeWrite::FlushToDisk(QFileDevice &file)
{
    return file.flush() && SyncToDisk(file.handle());
}

bool WholeWrite::SyncToDisk(int descriptor)
{
    // errno is read only after fsync has failed; EINVAL and EROFS still count as success.
    return ::fsync(descriptor) == 0 || errno == EINVAL || errno == EROFS;
}
