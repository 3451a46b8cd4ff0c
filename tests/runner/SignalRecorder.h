#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QList>
#include <QObject>
#include <QVariant>

// The arguments of each emission of one signal, recorded in the thread that made the recorder.
// A QSignalSpy connects directly, so a signal emitted in another thread grows its list while the
// test reads it; the recorder takes each emission as a queued call instead.
class SignalRecorder : public QObject
{
public:
    template <typename Sender, typename... Args>
    SignalRecorder(const Sender *sender, void (Sender::*signal)(Args...))
    {
        connect(sender, signal, this, [this](Args... args) { m_calls.append({QVariant::fromValue(args)...}); },
                Qt::QueuedConnection);
    }

    // Every emission posted so far, the oldest first: also those whose call still waits in this
    // thread's queue, such as the ones made during a blocking call into the emitting thread.
    QList<QList<QVariant>> calls()
    {
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
        return m_calls;
    }

    int count() { return calls().size(); }

private:
    QList<QList<QVariant>> m_calls;
};
