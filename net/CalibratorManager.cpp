/*
 * Answers calibration starts from a settable script without placing any call. Each start is
 * recorded. A start whose script answers true marks a run and queues started(), each scripted
 * value and an optional error. stop_calibration counts every call and queues stopped() only while
 * a run is on.
 */
#include "CalibratorManager.h"

#include <QDebug>

CalibratorManager::CalibratorManager()
{
    qRegisterMetaType<CalibratorManager_ErrorEnum>("CalibratorManager_ErrorEnum");
    qRegisterMetaType<uint16_t>("uint16_t");
}

bool CalibratorManager::start_apt_calibration(const QString &localAddress, uint16_t localPort,
                                              const QString &deviceAddress, uint32_t devicePort, uint8_t phoneId,
                                              bool aptOption)
{
    // The phone start records door as false with the phone id; the door start below records door
    // as true, with aptOption false.
    return start({ false, localAddress, localPort, deviceAddress, devicePort, phoneId, aptOption });
}

bool CalibratorManager::start_door_calibration(const QString &localAddress, uint16_t localPort,
                                               const QString &deviceAddress, uint32_t devicePort, uint8_t doorId)
{
    return start({ true, localAddress, localPort, deviceAddress, devicePort, doorId, false });
}

void CalibratorManager::SetScript(const Script &newScript)
{
    script = newScript;
}

void CalibratorManager::stop_calibration()
{
    // Every stop is counted, even with no run; stopped() is queued once per run.
    ++stopCount;
    if (!running)
        return;
    running = false;
    QMetaObject::invokeMethod(this, [this] { emit stopped(); }, Qt::QueuedConnection);
}

bool CalibratorManager::start(const Request &request)
{
    // The request is recorded before the answer is checked, so refused starts also appear in
    // Requests().
    requests.append(request);
    if (!script.answer) {
        qDebug() << "CalibratorManager: no calibration library, nothing started for"
                 << (request.door ? "door" : "phone") << request.id << "via" << request.deviceAddress;
        return false;
    }
    running = true;
    // The call is queued, so the scripted signals reach receivers only after start has returned
    // true.
    QMetaObject::invokeMethod(this, [this] { playScript(); }, Qt::QueuedConnection);
    return true;
}

void CalibratorManager::playScript()
{
    if (script.emitStarted)
        emit started();
    for (uint16_t value : script.values)
        emit value_received(value);
    if (script.errorCode >= 0)
        emit error(CalibratorManager_ErrorEnum(script.errorCode));
}
