// Restore of one saved device onto the device that took its place: the new device (found by the
// MAC the backup manager wrote into the record) takes the saved image prepared as in a restore,
// the FLASH block only when its firmware is older than the saved one; every other device is
// released first, and a site linked to the cloud is waited for before it is relinked or unlinked.
#include "QueltNetwork.h"

#include "DeviceWriteRun.h"
#include "QueltDevices.h"
#include "RestoreImagePlan.h"
#include "genlib_models.h"

// Runs one replacement restore and frees the Eeprom, Flash and Qspi blocks of every record on each
// return, the early ones included, through the guard below. The guard is declared after the write
// run, so it runs first when the function returns.
void QueltNetwork::OnRestoreReplaceSystemBackup(QList<InfoDeviceBackup> devices, unsigned char *firmware)
{
    const DeviceWriteRun writing(m_deviceWriteRuns);
    struct RecordsGuard
    {
        QList<InfoDeviceBackup> &records;
        ~RecordsGuard()
        {
            for (InfoDeviceBackup &record : records)
                freeRecord(record);
        }
    } guard{devices};
    if (!writing.Started())
        return;
    // Taken before any release, so that finishReplacement can tell when rediscovery has brought
    // back the whole site.
    const int siteCount = m_registry->GetDeviceCount();
    // Only prepareReplacement sets this again, so a run that stops earlier never asks the relink
    // question.
    m_restoreLinked = false;

    RestoreDevice device;
    // A request without the saved firmware version cannot be decided: it fits nothing here.
    if (!firmware || !findReplacingDevice(devices, &device)) {
        closeMainProgress(true);
        emit ViewMessageBox(tr("The devices present into the selected backup not corresponding with this system."), 3);
        m_fastRestore = false;
        emit BackupError(BackupErrorAborted, QString());
        return;
    }
    // A Kenu always counts as needing its FLASH block; any other model needs it only when
    // RestoreImagePlan::FirmwareOlder finds the site device's three firmware bytes older than the
    // saved firmware.
    const bool updateFlash = device.modelName == QLatin1String("Kenu")
                             || RestoreImagePlan::FirmwareOlder(device.firmware, firmware);
    debugLine(QStringLiteral("------------------------------------------> FLASH DA AGGIORNARE : ")
              + QLatin1String(updateFlash ? "true" : "false"));
    // Worked out before the size check: the model's estimate plus 2 seconds.
    const int estimate = RestoreImagePlan::EstimateSeconds(device.modelName, m_fastRestore) + 2;
    // A replacement works on exactly one record. A list of any other size is closed here without a
    // write, and the guard still frees every block.
    if (devices.size() != 1) {
        emit ViewMessageBox(QLatin1String(QT_TRANSLATE_NOOP("MainWindow", "DEVICE NOT FOUND")), 3);
        m_fastRestore = false;
        emit CloseRestoreBackup();
        return;
    }
    emit ModifyDeviceToRestore(1);
    emit CalculateTimeToFinish(estimate);

    // A reference into the list, so the guard frees the same blocks that the write uses. The
    // lookup below replaces the device filled by findReplacingDevice, which held only the model
    // name and firmware.
    InfoDeviceBackup &record = devices.first();
    device = takeRestoreDeviceAndReleaseOthers(record.MacAddr);
    // The MAC has left the registry. m_restoreLinked is still false, so finishReplacement only
    // clears the replace path.
    if (!device.found) {
        handOverNetworkForRestore();
        finishReplacement(siteCount);
        return;
    }
    // Either failure, an unreadable current image or a record that does not fit, shows the EEPROM
    // read message.
    if (!prepareReplacement(device, record)) {
        failReplacement(device, true);
        return;
    }
    bool written = false;
    // The library write gets the FLASH block only when it is needed and the restore is not a fast
    // one.
    if (device.modelName == QLatin1String("Kenu"))
        written = OnPutDeviceInBootloaderModeAndStartRestoreProcessRPI(device.id, record.Flash);
    else
        written = writeThroughLibrary(device, record, updateFlash && !m_fastRestore);
    if (!written) {
        debugLine(QStringLiteral("STOOOOP!"));
        failReplacement(device, false);
        return;
    }
    finishReplacement(siteCount);
}

// Under the registry lock, finds the first site entry in hash order whose MAC matches any record.
// Only the model name and the three firmware bytes are filled. Returns false when no MAC matches.
bool QueltNetwork::findReplacingDevice(const QList<InfoDeviceBackup> &devices, RestoreDevice *device)
{
    QString macText;
    {
        std::lock_guard<std::recursive_mutex> lock(m_registry->GetMutex());
        const QHash<QString, QueltDevice> *site = m_registry->GetDevicesHash();
        for (auto entry = site->cbegin(); entry != site->cend() && macText.isEmpty(); ++entry)
            for (const InfoDeviceBackup &record : devices)
                if (record.MacAddr == entry.key())
                    macText = entry.key();
        if (macText.isEmpty())
            return false;
        const QueltDevice &found = site->value(macText);
        device->modelName = GENLIB__GetDeviceModelNameFromModelID(found.ModelID);
        std::copy(found.FirmwareVersion, found.FirmwareVersion + 3, device->firmware);
    }
    return true;
}

// The current image is read only for the models RestoreImagePlan names. It goes to Prepare with
// the record's EEPROM block, and Prepare's linked flag decides whether finishReplacement asks
// about the cloud.
bool QueltNetwork::prepareReplacement(const RestoreDevice &device, InfoDeviceBackup &record)
{
    QByteArray current;
    if (RestoreImagePlan::ReadsCurrentImage(device.modelName) && !readCurrentImage(device, &current))
        return false;
    // A record without the device's whole image, or of another model, is not written.
    if (!RestoreImagePlan::RecordFits(device.model, record.Eeprom))
        return false;
    bool linked = false;
    RestoreImagePlan::Prepare(device.modelName, current, record.Eeprom, &linked);
    m_restoreLinked = linked;
    return true;
}

void QueltNetwork::failReplacement(const RestoreDevice &device, bool readFailure)
{
    // For example, "Kenu (ID = 12)", passed with error code 16.
    const QString text = device.modelName + QStringLiteral(" (ID = ") + device.idText + QStringLiteral(")");
    if (readFailure)
        emit ViewMessageBox(QLatin1String(QT_TRANSLATE_NOOP("MainWindow", "ERROR READING DEVICE EEPROM")), 3);
    closeMainProgress(true);
    m_fastRestore = false;
    emit BackupError(16, text);
}

// When the saved image was linked, the installer's answer is taken first. Then, up to siteAttempts
// times, the network is handed over, the code waits and discovery runs. The answer is followed
// only when the registry holds exactly siteCount devices again. If every attempt finds a different
// count, the general error is shown.
void QueltNetwork::finishReplacement(int siteCount)
{
    m_fastRestore = false;
    emit ClearReplaceFilePath();
    if (!m_restoreLinked)
        return;
    const QuestionAnswer relink = askRelink();
    for (int attempt = 0; attempt < m_restoreTimings.siteAttempts; ++attempt) {
        handOverNetworkForRestore();
        boundedRestorePause(m_restoreTimings.siteSettleWaitMs);
        OnStartDiscoveryProcedure();
        if (m_registry->GetDeviceCount() == siteCount) {
            followRelinkAnswer(relink);
            closeMainProgress(true);
            return;
        }
    }
    handOverNetworkForRestore();
    m_fastRestore = false;
    closeMainProgress(false, QStringLiteral("Quelt Cordane"));
    emit ViewMessageBox(QLatin1String(QT_TRANSLATE_NOOP("MainWindow", "General error, please try again..")), 3);
}
