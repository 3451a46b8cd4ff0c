#ifndef DEVICEWRITERUN_H
#define DEVICEWRITERUN_H

#include <atomic>

// Counts a run that writes to the devices for as long as it lives (runs may nest), so that other
// threads can tell that one works.
class DeviceWriteRun
{
public:
    explicit DeviceWriteRun(std::atomic<int> &runs) : m_runs(runs) { ++m_runs; }
    ~DeviceWriteRun() { --m_runs; }
    DeviceWriteRun(const DeviceWriteRun &) = delete;
    DeviceWriteRun &operator=(const DeviceWriteRun &) = delete;

private:
    std::atomic<int> &m_runs;
};

#endif
