#ifndef ENGINEREQUESTRELAY_H
#define ENGINEREQUESTRELAY_H

#include "NetworkCardInfo.h"
#include "WindowCallGate.h"

#include <QList>
#include <QObject>

class QueltNetwork;

// The GUI thread's side of the requests that want an answer from the engine: the shut-down, the
// test for the configuration network's address and whether the engine writes to the devices. The
// engine may itself be waiting on the GUI thread (a question, a progress dialog) inside a long
// operation, so the GUI thread never waits on it here: the shut-down is queued behind the engine's
// current work, which it asks to stop (an interruption of the engine's thread: a run that only
// reads stops before its next device), and the program waits for it only after its event loop has
// ended (WaitForShutdown, which keeps serving the engine's calls); the address test is answered
// from the card that the engine reported in use, the writing from the engine's write gate, which a
// close that goes on shuts. From the shut-down request on, no write job starts (DeviceWriteGate) and
// nothing the engine or another worker answers reaches a window (WindowCallGate). From the close
// taken on, the program is closing: the options dialogs then close without asking to save, since
// their write would no longer start.
class EngineRequestRelay : public QObject
{
    Q_OBJECT
public:
    static constexpr char MagicAddress[] = "172.20.0.1";

    // Construct it in the GUI thread right after the engine, so that both read the same cards.
    explicit EngineRequestRelay(QueltNetwork *engine);

    bool IsShutdownRequested() const { return shutdownRequested; }
    bool IsShutdownFinished() const { return shutdownFinished; }
    // Requests the shut-down when nobody has yet, then serves the GUI thread's events until the
    // engine has run it.
    void WaitForShutdown();

public slots:
    // Stops the calls to the windows and the write runs not yet started, asks the engine's work to
    // stop and queues the engine's shut-down (once); returns at once.
    void OnShutdownQueltNetwork();
    bool OnCheckIfCurrentNetworkCardHasTheZqMagicIP() const;
    // The close's check: whether a run that writes to the devices works, which a close of the main
    // window waits for. When none does, the close is taken and from then on no write run starts.
    bool OnDevicesBeingWritten();
    // Whether a close has been taken or the shut-down asked for: no write starts any more.
    bool OnCheckIfProgramIsClosing() const { return closing; }
    void OnDevicesDetected(int cardIndex);

private:
    QueltNetwork *engine;
    QList<NetworkCardInfo> cards;
    int cardIndex = 0;
    bool shutdownRequested = false;
    bool closing = false;
    bool shutdownFinished = false;
    WindowCallGate windowCalls;
};

#endif
