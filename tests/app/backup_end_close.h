#ifndef BACKUP_END_CLOSE_H
#define BACKUP_END_CLOSE_H

#include <QDeadlineTimer>
#include <QFile>
#include <QObject>
#include <QSemaphore>
#include <QThread>
#include <atomic>
#include <functional>

#include "CordaneStartup.h"
#include "EngineRequestRelay.h"
#include "MainWindow.h"
#include "QueltNetwork.h"
#include "form_backup_system.h"
#include "program_step_runner.h"

// The installer's close of the program right after the last device of a backup has been read, at
// a moment the test chooses. When the engine corrects the backup's device count (every device has
// been read; nothing about the file has gone to the backup dialog yet) it hands the GUI thread to
// this object before it goes on. The GUI thread then serves nothing the engine queues until `ready`
// holds; then it sends the window system's close to the backup dialog, which only hides while the
// run goes (shown, it is window-modal and Qt would drop the main window's close), and to the main
// window, notes what came of it and calls `afterTheClose`.
class BackupEndClose : public QObject
{
public:
    BackupEndClose(CordaneStartup &startup, const QString &backupPath, std::function<bool()> ready,
                   std::function<void()> afterTheClose = [] {})
        : startup(startup), backupPath(backupPath), ready(std::move(ready)), afterTheClose(std::move(afterTheClose))
    {
        connect(startup.Engine(), &QueltNetwork::BackupModifyInitHeader, this, [this] { takeTheGuiThread(); },
                Qt::DirectConnection);
    }

    bool Sent() const { return sent; }
    // Whether `ready` held before the wait's limit.
    bool CameReady() const { return cameReady; }
    // The main window stayed shown and no shut-down was asked for.
    bool Refused() const { return refused; }
    bool FileWasAtThePathAtTheClose() const { return fileAtTheClose; }

private:
    // How long the GUI thread waits for `ready`: far beyond a save on a loaded machine.
    static constexpr int ReadyLimitMs = 120000;

    // In the engine's thread: returns once the GUI thread runs closeWhenReady.
    void takeTheGuiThread()
    {
        QMetaObject::invokeMethod(this, [this] { closeWhenReady(); }, Qt::QueuedConnection);
        guiThreadTaken.acquire();
    }

    void closeWhenReady()
    {
        guiThreadTaken.release();
        const QDeadlineTimer limit(ReadyLimitMs);
        while (!ready() && !limit.hasExpired())
            QThread::msleep(1);
        cameReady = ready();
        if (cameReady) {
            MainWindow *window = startup.GetMainWindow();
            fileAtTheClose = QFile::exists(backupPath);
            if (startup.BackupSystemForm()->isVisible())
                sendWindowSystemClose(startup.BackupSystemForm());
            sendWindowSystemClose(window);
            refused = window->isVisible() && !startup.EngineRelay()->IsShutdownRequested();
            sent = true;
        }
        afterTheClose();
    }

    CordaneStartup &startup;
    const QString backupPath;
    const std::function<bool()> ready;
    const std::function<void()> afterTheClose;
    QSemaphore guiThreadTaken;
    bool sent = false;
    bool cameReady = false;
    bool refused = false;
    bool fileAtTheClose = false;
};

#endif
