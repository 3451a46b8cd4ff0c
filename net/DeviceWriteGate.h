#ifndef DEVICEWRITEGATE_H
#define DEVICEWRITEGATE_H

#include <mutex>

// The runs that write to the devices and the program's close, decided under one lock. The close's
// check is refused while a run goes, or else closes the gate; from then on no run starts, except
// one nested in a run that has started (runs nest, all in the engine's thread), so that a started
// job ends whole and a job still queued writes nothing.
class DeviceWriteGate
{
public:
    // A run begins; false, and nothing counted, when the gate is closed and no run goes.
    bool Enter();
    // A run that began has ended.
    void Leave();
    // The close's check: false while a run goes; else the gate closes.
    bool CloseUnlessWriting();
    // No run starts from now on, but one nested in a run that goes.
    void Close();
    bool IsWriting() const;

private:
    mutable std::mutex m_mutex;
    int m_runs = 0;
    bool m_closed = false;
};

#endif
