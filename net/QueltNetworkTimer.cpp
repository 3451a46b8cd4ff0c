/*
 * Sends a keep-alive frame to the broadcast address every IntervalMs, but only while the last
 * connection report was true. The object runs in its own thread while its QTimer stays in the
 * constructing thread, so each timeout reaches OnTimerElapsed as a queued call on that thread.
 */
#include "QueltNetworkTimer.h"

#include "Command.h"

#include <QThread>
#include <QTimer>

QueltNetworkTimer::QueltNetworkTimer(QObject *timerParent)
    : m_thread(new QThread), m_connected(false)
{
    moveToThread(m_thread);
    m_thread->start(QThread::InheritPriority);
    m_thread->setPriority(QThread::TimeCriticalPriority);
    m_timer = new QTimer(timerParent);
    connect(m_timer, &QTimer::timeout, this, &QueltNetworkTimer::OnTimerElapsed);
    m_timer->setInterval(IntervalMs);
    m_timer->start();
}

QueltNetworkTimer::~QueltNetworkTimer()
{
    // A timer with a parent is left to that parent; the QPointer turns null if the parent deleted
    // it first.
    if (m_timer && !m_timer->parent())
        delete m_timer;
    m_thread->quit();
    m_thread->wait();
    delete m_thread;
}

void QueltNetworkTimer::OnQueltNetworkConnected(bool connected)
{
    m_connected = connected;
}

void QueltNetworkTimer::OnTimerElapsed()
{
    Command keepAlive;
    keepAlive.SetSourceID(0);
    keepAlive.SetDestinationID(Command::BroadcastID);
    keepAlive.SetCommandCode(Command::KEEP_ALIVE);
    keepAlive.SetParamA(0);
    keepAlive.SetParamB(0);
    if (m_connected)
        emit SendCommand(keepAlive.ToByteArray(), QStringLiteral("255.255.255.255"), 0);
}
