#ifndef DEVICEWRITERUN_H
#define DEVICEWRITERUN_H

#include "DeviceWriteGate.h"

// Counts a run that writes to the devices at the gate for as long as it lives (runs may nest), so
// that other threads can tell that one works. A run the closed gate refused has not started: its
// job returns at once, writing and showing nothing.
class DeviceWriteRun
{
public:
    explicit DeviceWriteRun(DeviceWriteGate &gate) : m_gate(gate), m_started(gate.Enter()) {}
    ~DeviceWriteRun()
    {
        if (m_started)
            m_gate.Leave();
    }
    DeviceWriteRun(const DeviceWriteRun &) = delete;
    DeviceWriteRun &operator=(const DeviceWriteRun &) = delete;

    bool Started() const { return m_started; }

private:
    DeviceWriteGate &m_gate;
    const bool m_started;
};

#endif
