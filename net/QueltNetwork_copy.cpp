#include "QueltNetwork.h"

#include "ActionSettings_Entry.h"
#include "CopyRun.h"
#include "QueltDevices.h"
#include "genlib_ipaddress.h"
#include "genlib_models.h"

#include <mutex>

namespace {
const char *const CopyTitle = "Quelt Cordane";
}

void QueltNetwork::OnStartCopyDeviceSettings(QString sourceId, QList<QString> targetIds, CopyDeviceChoice choice)
{
    CopyRun run;
    run.choice = choice;
    {
        std::lock_guard<std::recursive_mutex> lock(m_registry->GetMutex());
        const QHash<QString, QueltDevice> &devices = *m_registry->GetDevicesHash();
        for (const QueltDevice &device : devices) {
            if (QString::number(device.DeviceID) == sourceId)
                run.source = device;
        }
        for (const QueltDevice &device : devices) {
            for (const QString &id : targetIds) {
                if (QString::number(device.DeviceID) != id)
                    continue;
                if (device.ModelID == run.source.ModelID)
                    run.targets.append(device);
                else
                    debugLine(QStringLiteral("COPY: TARGET %1 IS OF ANOTHER MODEL, LEFT OUT").arg(id));
            }
        }
    }
    const uint32_t imageSize = GENLIB__GetEepromSizeFromModelID(run.source.ModelID);
    if (imageSize == 0) {
        hideProgress(1);
        return;
    }
    run.sourceImage.fill('\0', int(imageSize));
    const QString address = m_registry->GetDeviceConfigurationIpAddress_Str(run.source.MacAddress_Str);
    if (!ReadDeviceEEPROM(run.source.DeviceID, address, reinterpret_cast<unsigned char *>(run.sourceImage.data()),
                          false, 0)) {
        endCopyWithError(run.source.DeviceID);
        return;
    }
    emit Show_ProgramMainWindow_ProgressDialog(true, CopyTitle, false, tr("Read Source Device..."), 0, 1, 1);
    hideProgress(1);
    run.startTime = QTime::currentTime();
    switch (run.source.ModelID) {
    case 17:
    case 19:
    case 21:
        copyIntercomSettings(run);
        return;
    case 22:
        copyCorvSettings(run);
        return;
    case 23:
        copyTarmSettings(run);
        return;
    case 24:
        copyKenuSettings(run);
        return;
    default:
        hideProgress(1);
        debugLine(QStringLiteral("COPIA DISPOSITIVI CONCLUSA"));
        return;
    }
}

void QueltNetwork::UpdateCopyDevicesProgress(int estimatedMs, QTime startTime, int totalSteps, int step)
{
    const int remaining = qMax(1, (estimatedMs - startTime.msecsTo(QTime::currentTime())) / 1000);
    emit Show_ProgramMainWindow_ProgressDialog(
        true, CopyTitle, false, tr("Copy Devices...\n\nRemain about  ") + QString::number(remaining) + tr(" seconds"),
        0, uint32_t(totalSteps), uint32_t(step + 1));
}

void QueltNetwork::DisableActionTargetingDevice(ActionSettings_Entry &entry, quint16 deviceId, const QString &ipText)
{
    const unsigned char *bytes = entry.Get_EntryPointer();
    int ipOffset = 0;
    if (entry.Get_ActionType() == ACTION_TYPE_TRIG_REMOTE_OUTPUT)
        ipOffset = 8;
    else if (entry.Get_ActionType() == ACTION_TYPE_START_INTERCOM_CALL)
        ipOffset = 4;
    else
        return;
    const quint16 id = quint16(bytes[2] | (bytes[3] << 8));
    if (id == deviceId && GENLIB__IpAddressToString(bytes + ipOffset) == ipText)
        entry.Set_Action_Disabled();
}

void QueltNetwork::advanceCopyProgress(CopyRun &run)
{
    UpdateCopyDevicesProgress(run.estimatedMs, run.startTime, run.totalSteps, run.step);
    ++run.step;
}

void QueltNetwork::showPlainCopyProgress(const CopyRun &run)
{
    emit Show_ProgramMainWindow_ProgressDialog(true, CopyTitle, false, tr("Copy Devices..."), 0,
                                               uint32_t(run.totalSteps), uint32_t(run.step + 1));
}

void QueltNetwork::endCopyNormally(const CopyRun &run)
{
    emit ViewMessageBox(tr("Copy of devices completed successfully"), 1);
    emit FinishCopyDevice();
    hideProgress(1);
    if (run.cloudLinked) {
        const bool relink = emit ViewMessageBox_YesOrNo(
            CopyTitle,
            tr("Site settings have been found on the Quelt Cloud, to maintain the correct operation please relink "
               "the device to the cloud.\nPress YES for Relink Site to Quelt Cloud otherwise will start the Unlink "
               "procedure (Fail this procedure may Nubrio App not working correctly)"),
            1);
        emit Show_ProgramMainWindow_ProgressDialog(true, CopyTitle, false, tr("Please wait.."), 0, 0, 0);
        if (relink)
            emit LinkSiteToQueltCloud(true);
        else
            emit UnlinkSiteToQueltCloud(true);
        hideProgress(1);
    }
    debugLine(QStringLiteral("COPIA DISPOSITIVI CONCLUSA"));
}

void QueltNetwork::endCopyWithError(quint16 deviceId)
{
    hideProgress(1);
    emit ViewMessageBox(tr("Error while contacting device (ID ") + QString::number(deviceId) + ")", 3);
}

void QueltNetwork::endCopyWriteFailure(quint16 deviceId)
{
    hideProgress(1);
    emit Write_EepromAndFiles_Esit(deviceId, false);
    emit FinishCopyDevice();
}
