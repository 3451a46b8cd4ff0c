/*
 * Resets every device to factory settings at once by broadcasting one factory-reset frame to
 * 255.255.255.255. The progress dialog then shows 0, 50 and 80 percent across two configured
 * pauses before it closes and the main window is reset. Nothing runs unless a device-write run can
 * start.
 */
#include "QueltNetwork.h"

#include "DeviceWriteRun.h"

#include <QDebug>

void QueltNetwork::OnResetAllDevicesToFactorySettings()
{
    const DeviceWriteRun writing(m_deviceWriteRuns);
    if (!writing.Started())
        return;
    const QString title = QStringLiteral("Quelt Cordane");
    const QString text = tr("Resetting All Devices...");
    emit Show_ProgramMainWindow_ProgressDialog(true, title, true, text, 0, 100, 0);

    Command reset;
    reset.Build_ResetToFactory();
    sendFrame(reset.ToByteArray(), QStringLiteral("255.255.255.255"), 0);

    sleepMs(m_timings.factoryResetHalfwayMs);
    emit Show_ProgramMainWindow_ProgressDialog(true, title, true, text, 0, 100, 50);
    sleepMs(m_timings.factoryResetHideMs);
    emit Show_ProgramMainWindow_ProgressDialog(false, title, true, text, 0, 100, 80);
    emit ResetMainWindow();
}
