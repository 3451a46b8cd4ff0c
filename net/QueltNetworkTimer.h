#ifndef QUELTNETWORKTIMER_H
#define QUELTNETWORKTIMER_H

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

class QThread;
class QTimer;

// Tells the devices every 3000 ms that the program is still there (keep-alive broadcast),
// but only while the engine reports it is connected. Runs in a thread of its own; the
// interval timer lives in the thread that constructs the broadcaster.
class QueltNetworkTimer : public QObject
{
    Q_OBJECT
public:
    static constexpr int IntervalMs = 3000;

    explicit QueltNetworkTimer(QObject *timerParent = nullptr);
    // Stops the broadcaster's thread; call it from the constructing thread.
    ~QueltNetworkTimer() override;

signals:
    void SendCommand(QByteArray frame, QString address, unsigned short expectedCode);

public slots:
    void OnTimerElapsed();
    void OnQueltNetworkConnected(bool connected);

private:
    QThread *m_thread;
    QPointer<QTimer> m_timer;
    bool m_connected;
};

#endif
