/*
 * Keeps a process-wide list of live TestWait objects under one mutex. The watchdog's thread can
 * read their descriptions while other threads add and remove their own.
 */
#include "TestWait.h"

#include <QList>

#include <mutex>

namespace {

std::mutex &WaitsMutex()
{
    static std::mutex mutex;
    return mutex;
}

QList<const TestWait *> &Waits()
{
    static QList<const TestWait *> waits;
    return waits;
}

} // namespace

TestWait::TestWait(const QString &what)
    : m_what(what)
{
    const std::lock_guard<std::mutex> lock(WaitsMutex());
    Waits().append(this);
}

TestWait::~TestWait()
{
    const std::lock_guard<std::mutex> lock(WaitsMutex());
    Waits().removeOne(this);
}

QStringList TestWait::inProgress()
{
    const std::lock_guard<std::mutex> lock(WaitsMutex());
    QStringList waits;
    for (const TestWait *wait : Waits())
        waits << wait->m_what;
    return waits;
}
