#ifndef WINDOWCALLGATE_H
#define WINDOWCALLGATE_H

#include <QObject>

// The one place where the workers' answers stop reaching the windows once the shut-down has
// begun. The engine and the other workers reach the GUI thread only through queued calls (their
// signals, blocking or not); once the gate is closed, every queued call to a widget is dropped, so
// a load or any answer that returns afterwards opens no window, shows no box and asks the engine
// for nothing more. A worker blocked on such a call goes on as with an empty answer (false, no).
// Queued calls to other objects, such as the shut-down's own or an event loop waiting for a
// reply, still run.
class WindowCallGate : public QObject
{
public:
    // Installs the gate on the application, for good.
    void Close();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

#endif
