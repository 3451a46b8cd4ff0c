// Restore of a system backup onto the devices of the site, all of them or those chosen: the
// backup's devices are matched to the site by MAC text, taken one after the other (every later one
// found again by its ID), prepared from the backup (RestoreImagePlan) and written by the
// firmware-updater library, or, for the Kenu, by the FTP restore of its "KENU_BACKUP". Failed
// devices go to the "restore_error" log; a site linked to the cloud ends with the relink question.
#include "QueltNetwork.h"

#include "DeviceWriteRun.h"
#include "LogMessageError.h"
#include "QueltDevices.h"
#include "RestoreImagePlan.h"
#include "eeprom__base.h"
#include "genlib_crc.h"
#include "genlib_models.h"

#include <QMutexLocker>
#include <QRegularExpression>
#include <QSet>
#include <QWaitCondition>

namespace restore_run {
// With 10 missing MACs, the question lists 8 of them and then adds "And more...".
constexpr int MaxMissingLines = 8;

// The backup image of a record as the log rows show it, when the record holds one.
bool recordImageReadable(const InfoDeviceBackup &record)
{
    // Both model-ID bytes must lie inside the block before they are read.
    if (!record.Eeprom || record.Eeprom->size() <= int(eeprom__base::ADDRESS_MODEL_ID) + 1)
        return false;
    // The model ID is stored high byte first; for example, bytes 0x00 and 0x10 give model 16.
    const quint16 model = quint16((quint8(record.Eeprom->at(int(eeprom__base::ADDRESS_MODEL_ID))) << 8)
                                  | quint8(record.Eeprom->at(int(eeprom__base::ADDRESS_MODEL_ID) + 1)));
    // A model that RestoreImagePlan gives size 0 makes the record unreadable, and so does a block
    // shorter than the model's whole image.
    const uint32_t size = RestoreImagePlan::ImageSize(GENLIB__GetDeviceModelNameFromModelID(model));
    return size > 0 && uint32_t(record.Eeprom->size()) >= size;
}

// Call only after recordImageReadable has passed, since it reads Eeprom without a null check.
eeprom__base recordView(const InfoDeviceBackup &record)
{
    return eeprom__base(reinterpret_cast<unsigned char *>(record.Eeprom->data()), uint32_t(record.Eeprom->size()));
}
} // namespace restore_run


// Matches the backup's MACs against a copy of the site, asks the installer about any that are
// missing, then restores the matched devices one at a time in backup-list order and ends with
// finishRestore.
void QueltNetwork::OnRestoreSystemBackup(QList<InfoDeviceBackup> devices)
{
    const DeviceWriteRun writing(m_deviceWriteRuns);
    // Only the MAC texts are read; blocks that came along belong to us all the same.
    for (InfoDeviceBackup &item : devices)
        freeRecord(item);
    if (!writing.Started())
        return;
    // The log is recreated for each run, so it holds only this run's failures. Every row written
    // sets m_restoreFailed.
    LogMessageError *log = LogMessageError::GetInstance();
    log->DeleteLogFiles(QLatin1String(RestoreErrorLogName));
    log->CreateLogFiles(QLatin1String(RestoreErrorLogName));
    m_restoreFailed = false;
    m_restoreLinked = false;

    // This copy stays the reference for MACs and IDs while handOverNetworkForRestore empties the
    // registry between devices.
    QHash<QString, QueltDevice> site;
    {
        std::lock_guard<std::recursive_mutex> lock(m_registry->GetMutex());
        site = *m_registry->GetDevicesHash();
    }
    QStringList matched;
    int estimate = 0;
    // Each matching pair adds the model's estimate, plus 2 seconds unless the restore is fast.
    // With estimates of 40 and 25, a normal restore gives 40+2+25+2 = 69. A MAC listed twice in
    // the backup is matched, and counted, twice.
    for (auto device = site.cbegin(); device != site.cend(); ++device) {
        for (const InfoDeviceBackup &item : devices) {
            if (item.MacAddr != device.key())
                continue;
            matched << device.key();
            estimate += RestoreImagePlan::EstimateSeconds(GENLIB__GetDeviceModelNameFromModelID(device->ModelID),
                                                          m_fastRestore)
                        + (m_fastRestore ? 0 : 2);
        }
    }
    if (matched.isEmpty()) {
        closeMainProgress(false);
        emit ViewMessageBox(tr("The devices present into the selected backup not corresponding with this system."), 3);
        m_fastRestore = false;
        emit BackupError(BackupErrorAborted, QString());
        return;
    }
    // The backup's MACs minus those found on the site.
    QSet<QString> missing;
    for (const InfoDeviceBackup &item : devices)
        missing.insert(item.MacAddr);
    for (const QString &mac : matched)
        missing.remove(mac);
    if (!missing.isEmpty()) {
        QString question = QStringLiteral("Attention please, there's a trouble. The following devices wasn't found: \n");
        int lines = 0;
        // QSet order is unspecified, so which 8 are listed can vary. A malformed MAC is shown
        // masked.
        for (const QString &mac : missing)
            if (lines++ < restore_run::MaxMissingLines)
                question += QStringLiteral("- ") + shownMacText(mac) + QStringLiteral("\n");
        if (missing.size() > restore_run::MaxMissingLines)
            question += QStringLiteral("And more... \n");
        question += tr("Do you want continue to restore backup (YES) or do you want abort all (NO)?");
        // Any answer other than Yes aborts the run before anything is written.
        if (emit ViewMessageBox_YesOrNo(QStringLiteral("Quelt Cordane"), question, 2) != QuestionAnswer::Yes) {
            m_fastRestore = false;
            emit CloseRestoreBackup();
            return;
        }
        // After this, only records whose MAC is on the site remain, so the loop visits matched
        // devices only.
        devices.erase(std::remove_if(devices.begin(), devices.end(),
                                     [&missing](const InfoDeviceBackup &item) { return missing.contains(item.MacAddr); }),
                      devices.end());
    }
    emit ModifyDeviceToRestore(matched.size());
    emit CalculateTimeToFinish(estimate);

    // The first device is still in the registry. Each later one must be rediscovered, because
    // handOverNetworkForRestore emptied the registry after the previous write. Failed and Several
    // stop the whole run. Missing has already been logged and only skips that device.
    for (int index = 0; index < devices.size(); ++index) {
        const QString macText = devices.at(index).MacAddr;
        if (index > 0) {
            const Rediscovery found = rediscoverRestoreDevice(macText, site);
            if (found == Rediscovery::Failed)
                return stopRestore(QStringLiteral("General error (E)"));
            if (found == Rediscovery::Several)
                return stopRestore(QStringLiteral("General error (M|L)"));
            if (found == Rediscovery::Missing)
                continue;
        }
        restoreOneDevice(macText);
    }
    // Runs even when some devices failed; they are reported from the log.
    finishRestore();
}

// Fills the saved fields from the backup image when it is readable. A MAC known on the site
// overrides the image's ID with the site's ID.
QueltNetwork::Rediscovery QueltNetwork::rediscoverRestoreDevice(const QString &macText,
                                                                const QHash<QString, QueltDevice> &site)
{
    // The blocks are freed again right after the fields are read; restoreOneDevice fetches the
    // record once more.
    InfoDeviceBackup record = emit GetAllDataFromMac(macText, QString());
    const bool readable = restore_run::recordImageReadable(record);
    RestoreDevice saved;
    if (readable) {
        const eeprom__base view = restore_run::recordView(record);
        saved.id = view.Get_BaseSettings__DeviceID();
        saved.idText = view.Get_BaseSettings__DeviceID_Str();
        saved.ip = view.Get_BaseSettings__IpAddress_Str();
        saved.mac = view.Get_BaseSettings__MacAddress_Str();
        saved.description = view.Get_BaseSettings__Description();
        saved.modelType = QStringLiteral("ZQ ") + view.Get_BaseSettings__ModelName();
    }
    freeRecord(record);
    const bool known = site.contains(macText);
    if (known)
        saved.id = site.value(macText).DeviceID;
    // A placeholder row is logged for a device that cannot be searched for.
    if (!known && !readable) {
        // Nothing tells the device's ID: it cannot be looked for.
        reportRestoredDevice();
        logRestoreRow(QStringLiteral("-1"), QStringLiteral("0.0.0.0"), QStringLiteral("00:00:00:00:00:00"),
                      QStringLiteral("DISPOSITIVO NON TROVATO IN RETE"), QStringLiteral("NONE"));
        return Rediscovery::Missing;
    }
    debugLine(QStringLiteral("IDS TO DISCOVER: ") + QString::number(saved.id));
    QString errorText;
    // Discovery looks for that single ID. It is retried once after a pause, and a second failure
    // ends the run.
    const auto discover = [&] { return DiscoverDevices(2, QVector<quint16>{saved.id}, false, false, &errorText); };
    if (!discover()) {
        sleepMs(m_restoreTimings.rediscoveryRetryPauseMs);
        if (!discover())
            return Rediscovery::Failed;
    }
    sleepMs(m_restoreTimings.rediscoveryPauseMs);
    // Gives late answers time to arrive. The wait ends early if the reply condition is woken.
    boundedRestorePause(m_restoreTimings.lateAnswersWaitMs);
    const int count = m_registry->GetDeviceCount();
    // Exactly one device must answer. More than one means the ID is shared. None logs the saved
    // data as a failure.
    if (count > 1)
        return Rediscovery::Several;
    if (count == 0) {
        reportRestoredDevice();
        logRestoreDevice(saved);
        return Rediscovery::Missing;
    }
    return Rediscovery::Found;
}

// Takes the first registry entry with the MAC. Every other entry, a duplicate of the MAC included,
// has its configuration address collected and gets a release frame. releaseDeviceAt restarts the
// client on the chosen card for each frame and sends nothing when no card is valid.
QueltNetwork::RestoreDevice QueltNetwork::takeRestoreDeviceAndReleaseOthers(const QString &macText)
{
    RestoreDevice device;
    QStringList others;
    {
        std::lock_guard<std::recursive_mutex> lock(m_registry->GetMutex());
        const QHash<QString, QueltDevice> *devices = m_registry->GetDevicesHash();
        for (auto entry = devices->cbegin(); entry != devices->cend(); ++entry) {
            const QString address = QueltDevices::Get_IpAddress_String(entry->ConfigurationIpAddress);
            if (entry.key() != macText || device.found) {
                others << address;
                continue;
            }
            device.found = true;
            device.id = entry->DeviceID;
            device.model = entry->ModelID;
            device.idText = QString::number(entry->DeviceID);
            device.ip = QueltDevices::Get_IpAddress_String(entry->IpAddress);
            device.configurationIp = address;
            device.mac = entry.key();
            device.description = entry->Description;
            device.modelName = GENLIB__GetDeviceModelNameFromModelID(entry->ModelID);
            device.modelType = QStringLiteral("ZQ ") + device.modelName;
            std::copy(entry->FirmwareVersion, entry->FirmwareVersion + 3, device.firmware);
        }
    }
    // Sent outside the lock: the socket thread takes it for every answer it files.
    for (const QString &address : others)
        releaseDeviceAt(address);
    return device;
}

void QueltNetwork::restoreOneDevice(const QString &macText)
{
    // Not found: the network is still handed over, and a placeholder row is logged.
    const RestoreDevice device = takeRestoreDeviceAndReleaseOthers(macText);
    if (!device.found) {
        handOverNetworkForRestore();
        reportRestoredDevice();
        logRestoreRow(QStringLiteral("-1"), QStringLiteral("0.0.0.0"), QStringLiteral("00:00:00:00:00:00"),
                      QStringLiteral("DISPOSITIVO NON TROVATO IN RETE"), QStringLiteral("NONE"));
        return;
    }
    QByteArray current;
    // A failed read of the current image logs the device and counts it as done.
    if (RestoreImagePlan::ReadsCurrentImage(device.modelName) && !readCurrentImage(device, &current)) {
        reportRestoredDevice();
        logRestoreDevice(device);
        return;
    }
    if (device.modelName == QLatin1String("Kenu"))
        sleepMs(m_restoreTimings.kenuPauseMs);
    // Fetched again by MAC, because the blocks of the incoming list were freed at the start.
    InfoDeviceBackup record = emit GetAllDataFromMac(macText, QString());
    // A record without the device's whole image, or of another model, is not written.
    if (!RestoreImagePlan::RecordFits(device.model, record.Eeprom)) {
        freeRecord(record);
        failRestoreCall(device);
        return;
    }
    bool linked = false;
    RestoreImagePlan::Prepare(device.modelName, current, record.Eeprom, &linked);
    // An OR across devices, so one linked device is enough for the relink question at the end.
    m_restoreLinked = m_restoreLinked || linked;
    const RestoreWrite written = writeRestoredRecord(device, record, !m_fastRestore);
    // Both failures log the device and report it; a successful write reports nothing here.
    if (written == RestoreWrite::NoAddress) {
        logRestoreDevice(device);
        reportRestoredDevice();
    } else if (written == RestoreWrite::Failed) {
        failRestoreCall(device);
    }
}

bool QueltNetwork::readCurrentImage(const RestoreDevice &device, QByteArray *current)
{
    // The buffer is zero-filled to the model's image size, so a model of size 0 gives an empty
    // buffer.
    current->fill('\0', int(RestoreImagePlan::ImageSize(device.modelName)));
    return ReadDeviceEEPROM(device.id, m_registry->GetDeviceConfigurationIpAddress_Str(device.id),
                            reinterpret_cast<unsigned char *>(current->data()), false, 0);
}

// The record's blocks are freed on every path here.
QueltNetwork::RestoreWrite QueltNetwork::writeRestoredRecord(const RestoreDevice &device, InfoDeviceBackup &record,
                                                             bool writeFlash)
{
    const bool kenu = device.modelName == QLatin1String("Kenu");
    if (kenu) {
        const QString address = m_registry->GetDeviceConfigurationIpAddress_Str(device.mac);
        if (address == QLatin1String("0.0.0.0")) {
            freeRecord(record);
            return RestoreWrite::NoAddress;
        }
        sleepMs(m_restoreTimings.kenuPauseMs);
        const bool written = OnPutDeviceInBootloaderModeAndStartRestoreProcessRPI(device.id, record.Flash);
        sleepMs(m_restoreTimings.kenuPauseMs);
        freeRecord(record);
        return written ? RestoreWrite::Written : RestoreWrite::Failed;
    }
    const bool written = writeThroughLibrary(device, record, writeFlash);
    freeRecord(record);
    return written ? RestoreWrite::Written : RestoreWrite::Failed;
}

// Sends the bootloader command to ID 0xFFFF at the device's configuration address. The card
// address is taken before the network is handed over, and the library then searches and writes
// through that card. The CRC is only logged. Returns the library's result and does not free the
// record.
bool QueltNetwork::writeThroughLibrary(const RestoreDevice &device, InfoDeviceBackup &record, bool writeFlash)
{
    Command bootMode;
    bootMode.Build_PlainCommand(0xFFFF, Command::ENTER_BOOTLOADER);
    sendFrame(bootMode.ToByteArray(), device.configurationIp, 0);
    const QString card = cardAddress();
    handOverNetworkForRestore();
    if (m_fastRestore)
        debugLine(QStringLiteral("#######################   FAST BACKUP   #######################"));
    // With no FLASH block, the CRC is taken over zero bytes.
    const QByteArray &flash = record.Flash ? *record.Flash : QByteArray();
    debugLine(QStringLiteral("----> CHECKSUM FLASH: ")
              + QString::number(GENLIB__CalculateCrc16(uint16_t(flash.size()), 0,
                                                       reinterpret_cast<const unsigned char *>(flash.constData()))));
    return emit StartDeviceSearchAndRestoreProcess(50, false, card, QString(), QStringList(), writeFlash, record.Flash,
                                                   true, record.Eeprom,
                                                   RestoreImagePlan::WritesQspi(device.modelName), record.Qspi);
}

void QueltNetwork::handOverNetworkForRestore()
{
    // In order: the main window is reset, keep-alives stop, the code pauses, the registry is
    // emptied, the client is stopped, and the code pauses again.
    emit ResetMainWindow();
    setConnected(false);
    sleepMs(m_restoreTimings.teardownPauseMs);
    m_registry->RemoveAllDevices();
    emit StopClient();
    sleepMs(m_restoreTimings.clientStopPauseMs);
}

void QueltNetwork::boundedRestorePause(uint32_t milliseconds)
{
    // Waits on the reply condition for at most the given milliseconds.
    QMutexLocker lock(m_replyMutex);
    m_replyCondition->wait(m_replyMutex, milliseconds);
}

void QueltNetwork::logRestoreRow(const QString &id, const QString &ip, const QString &mac, const QString &description,
                                 const QString &modelType)
{
    LogMessageError::GetInstance()->AddLogEntry(QLatin1String(RestoreErrorLogName), id, ip, mac, description,
                                                modelType);
    // Any logged row marks the run as failed.
    m_restoreFailed = true;
}

void QueltNetwork::logRestoreDevice(const RestoreDevice &device)
{
    logRestoreRow(device.idText, device.ip, device.mac, device.description, device.modelType);
}

void QueltNetwork::reportRestoredDevice()
{
    // One status update for each device finished, whether written, missing or failed.
    emit UpdateDeviceProcess_NewStatus(0, 1, 1, QString(), false, false, true, true);
}

void QueltNetwork::failRestoreCall(const RestoreDevice &device)
{
    debugLine(QStringLiteral("STOOOOP!"));
    logRestoreDevice(device);
    reportRestoredDevice();
}

void QueltNetwork::stopRestore(const QString &text)
{
    m_fastRestore = false;
    closeMainProgress(true);
    emit BackupError(16, text);
}

// Failures are reported with the log's message. When a linked device was restored, the relink
// answer is taken, the site is discovered once and the answer is followed; this is a single
// attempt, unlike the replacement's loop.
void QueltNetwork::finishRestore()
{
    m_fastRestore = false;
    emit ClearReplaceFilePath();
    if (m_restoreFailed)
        emit BackupError(BackupErrorSomeFailed, FailureLogMessage(QLatin1String(RestoreErrorLogName)));
    if (!m_restoreLinked)
        return;
    const QuestionAnswer relink = askRelink();
    handOverNetworkForRestore();
    boundedRestorePause(m_restoreTimings.siteSettleWaitMs);
    OnStartDiscoveryProcedure();
    followRelinkAnswer(relink);
}

// Closes the progress dialog for the question, then reopens it as "Please wait.." for the
// discovery that follows.
QuestionAnswer QueltNetwork::askRelink()
{
    closeMainProgress(true);
    const QuestionAnswer relink = emit ViewMessageBox_YesOrNo(
        QStringLiteral("Quelt Cordane"),
        tr("Site settings have been found on the Quelt Cloud, to maintain the correct operation please relink the "
           "device to the cloud.\nPress YES for Relink Site to Quelt Cloud otherwise will start the Unlink procedure "
           "(Fail this procedure may Nubrio App not working correctly)"),
        1);
    emit Show_ProgramMainWindow_ProgressDialog(true, QStringLiteral("Quelt Cordane"), true, tr("Please wait.."), 0, 0,
                                               0);
    return relink;
}

void QueltNetwork::followRelinkAnswer(QuestionAnswer answer)
{
    // Any answer other than Yes or No does nothing.
    if (answer == QuestionAnswer::Yes)
        emit LinkSiteToQueltCloud(true);
    else if (answer == QuestionAnswer::No)
        emit UnlinkSiteToQueltCloud(true);
}

void QueltNetwork::closeMainProgress(bool cancelButton, const QString &title)
{
    emit Show_ProgramMainWindow_ProgressDialog(false, title, cancelButton, QString(), 0, 0, 0);
}

void QueltNetwork::freeRecord(InfoDeviceBackup &record)
{
    delete record.Eeprom;
    delete record.Flash;
    delete record.Qspi;
    // Nulled so that a second call on the same record deletes only null pointers.
    record.Eeprom = record.Flash = record.Qspi = nullptr;
}

QString QueltNetwork::shownMacText(const QString &macText)
{
    // Only six colon-separated hex pairs are shown as they are; for example, "AA-BB-CC-DD-EE-FF"
    // is shown as question marks.
    static const QRegularExpression macForm(QStringLiteral("^[0-9A-Fa-f]{2}(:[0-9A-Fa-f]{2}){5}$"));
    return macForm.match(macText).hasMatch() ? macText : QStringLiteral("??:??:??:??:??:??");
}
