#include "SingleInstanceGuard.h"

SingleInstanceGuard::SingleInstanceGuard(const QString &key) : segment(key)
{
}

SingleInstanceGuard::Outcome SingleInstanceGuard::Acquire()
{
    if (Create())
        return Held;
    if (segment.error() != QSharedMemory::AlreadyExists)
        return Unavailable;
    // Another instance, or a segment no process holds any more: a crashed instance's, or one whose
    // key file shared our key file's system key.
    RemoveUnattachedSegment();
    if (Create())
        return Held;
    return segment.error() == QSharedMemory::AlreadyExists ? HeldByAnother : Unavailable;
}

bool SingleInstanceGuard::Create()
{
    return segment.create(1, QSharedMemory::ReadWrite);
}

// The last process to detach from a segment removes it and its key file.
void SingleInstanceGuard::RemoveUnattachedSegment() const
{
    QSharedMemory(segment.key()).attach(QSharedMemory::ReadOnly);
}
