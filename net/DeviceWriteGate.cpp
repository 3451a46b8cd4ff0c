/*
 * Runs and the closed flag are read and changed under one mutex, so the close's check and Enter
 * never interleave.
 */
#include "DeviceWriteGate.h"

bool DeviceWriteGate::Enter()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    // A run nested in one that goes still enters, since m_runs is then above zero.
    if (m_closed && m_runs == 0)
        return false;
    ++m_runs;
    return true;
}

void DeviceWriteGate::Leave()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    --m_runs;
}

bool DeviceWriteGate::CloseUnlessWriting()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (m_runs > 0)
        return false;
    m_closed = true;
    return true;
}

void DeviceWriteGate::Close()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_closed = true;
}

bool DeviceWriteGate::IsWriting() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_runs > 0;
}
