#ifndef MANAGER_CALL_HOLD_H
#define MANAGER_CALL_HOLD_H

#include <QEvent>
#include <QObject>
#include <QSemaphore>
#include <atomic>

#include "BackupManager.h"
#include "QueltNetwork.h"

// Holds, in the backup manager's thread, the first call that reaches the manager after the engine
// has corrected a backup's device count (the save of the file, whoever asks for it) until Release:
// meanwhile whoever waits for that call waits on. Made in the GUI thread while the manager is idle;
// it ends itself in the manager's thread after Release.
class ManagerCallHold : public QObject
{
public:
    ManagerCallHold(BackupManager *manager, QueltNetwork *engine)
    {
        moveToThread(manager->thread());
        QMetaObject::invokeMethod(this, [this, manager] { manager->installEventFilter(this); },
                                  Qt::BlockingQueuedConnection);
        // Armed behind the count's correction, which the engine queued to the manager first.
        connect(engine, &QueltNetwork::BackupModifyInitHeader, this, [this] { armed = true; }, Qt::QueuedConnection);
    }

    // A call is being held.
    bool Holding() const { return holding; }
    // Lets a held call run, or the next one pass, and holds nothing more.
    void Release()
    {
        armed = false;
        released.release();
        deleteLater();
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::MetaCall || !armed.exchange(false))
            return false;
        holding = true;
        released.acquire();
        return false;
    }

private:
    std::atomic<bool> armed{false};
    std::atomic<bool> holding{false};
    QSemaphore released;
};

#endif
