// Firmware update of many devices, one after the other. Each update ends with the engine
// disconnected from every device, so before each device all others are released and after it
// the next one is found again. The batch updates the devices of one model with one file and logs
// its failures; the developer run updates every listed device with the file of its model.
#include "QueltNetwork.h"

#include "DeviceWriteRun.h"
#include "LogMessageError.h"
#include "QueltDevices.h"
#include "genlib_models.h"

#include <QDateTime>
#include <QFileInfo>
#include <QMutexLocker>
#include <mutex>

namespace {
// Models 24 and 27 take their firmware by FTP upload and a FILE_OPEN confirmation; every other
// model goes through the updater library.
constexpr quint16 KenuModel = 24;
constexpr quint16 KeboModel = 27;

bool takesFirmwareOverFtp(quint16 model)
{
    return model == KenuModel || model == KeboModel;
}
} // namespace

// Resets the error log, checks the path and the .tgz name, and asks for confirmation; then it
// updates the listed devices in order. A failed update is logged and the run goes on. A next
// device that cannot be found, or is found more than once, stops the run, and the rest are logged
// as failed.
void QueltNetwork::OnUpdateDevicesEmitted(QList<QString> deviceIds, QString firmwarePath, bool eraseFlag)
{
    const DeviceWriteRun writing(m_deviceWriteRuns);
    if (!writing.Started())
        return;
    LogMessageError *log = LogMessageError::GetInstance();
    log->DeleteLogFiles(QLatin1String(BatchErrorLogName));
    log->CreateLogFiles(QLatin1String(BatchErrorLogName));
    // An empty path closes the form with no message; the log has already been recreated.
    if (firmwarePath.isEmpty()) {
        emit CloseUpdateOneOrMoreDeviceForm();
        return;
    }
    // A name the firmware-name command cannot carry whole would fail every intercom silently.
    const QString fileName = QFileInfo(firmwarePath).fileName();
    // Only .tgz names are checked here; the FTP path checks any name again before sending.
    if (fileName.endsWith(QLatin1String(".tgz"), Qt::CaseInsensitive) && !FirmwareFileNameSendable(fileName)) {
        emit ViewMessageBox(tr("Invalid file name %1, firmware update failed").arg(fileName), 3);
        emit CloseUpdateOneOrMoreDeviceForm();
        return;
    }
    // Any answer other than Yes cancels.
    if (emit ViewMessageBox_YesOrNo(QStringLiteral("Quelt Cordane"),
                                    tr("The device will be upgrade with FW Version : %1, are you sure to continue?")
                                        .arg(firmwarePath.section(QLatin1Char('/'), -1)),
                                    2)
        != QuestionAnswer::Yes) {
        emit CloseUpdateOneOrMoreDeviceForm();
        return;
    }

    // Snapshot taken before the first release, so stopBatch can log the remaining devices with
    // their descriptions after the registry has been emptied.
    const QHash<quint16, BatchTarget> startRecords = batchTargetsById();
    const int count = deviceIds.size();
    bool anyFailed = false;
    // The index counts from 1 so it can be shown as "Device: index/count".
    for (int index = 1; index <= count; ++index) {
        // takeFirst leaves the next device's ID at the head of deviceIds.
        const BatchTarget target = takeTargetAndReleaseOthers(deviceIds.takeFirst().toUShort());
        if (!updateBatchDevice(target, firmwarePath, eraseFlag, index, count)) {
            anyFailed = true;
            logFailedDevice(QLatin1String(BatchErrorLogName), target);
        }
        // No search follows the last device.
        if (index >= count)
            break;
        const quint16 nextId = deviceIds.first().toUShort();
        const NextDevice next = findNextDevice(nextId);
        if (next == NextDevice::NotFound) {
            const BatchTarget sought = startRecords.value(nextId);
            stopBatch("STOOOOP!",
                      tr("Error on Device id: %1\nDescription: %2").arg(QString::number(nextId), sought.description),
                      deviceIds, startRecords);
            return;
        }
        if (next == NextDevice::SeveralFound) {
            stopBatch("STOOOOP! (2)", tr("General error during the update procedure"), deviceIds, startRecords);
            return;
        }
    }
    finishBatch(anyFailed);
}

// Updates each listed device with the file mapped to its model, and collects a text for each
// device not updated instead of logging it. Between devices a full discovery runs rather than
// findNextDevice, so a missing or duplicated device does not stop the run.
void QueltNetwork::OnUpdateMultiDevicesEmitted(QList<unsigned short> deviceIds,
                                               QMap<unsigned short, QString> firmwareFiles, bool eraseFlag)
{
    const DeviceWriteRun writing(m_deviceWriteRuns);
    if (!writing.Started())
        return;
    const int count = deviceIds.size();
    QStringList failures;
    for (int index = 1; index <= count; ++index) {
        const BatchTarget target = takeTargetAndReleaseOthers(deviceIds.takeFirst());
        // A device whose model has no file is not touched at all.
        const QString firmwarePath = firmwareFiles.value(target.model);
        // Short-circuit: nothing is sent to a device that was not found or whose model has no
        // file.
        const bool updated = target.found && !firmwarePath.isEmpty()
                             && updateBatchDevice(target, firmwarePath, eraseFlag, index, count);
        if (!updated)
            failures << failureText(target);
        if (index >= count)
            break;
        OnStartDiscoveryProcedure();
        sleepMs(m_batchTimings.rediscoveryPauseMs);
        WaitForReply(m_batchTimings.lateAnswersWaitMs);
    }
    finishMultiDeviceRun(failures);
}

// Maps each device ID to the first registry entry met for it; with duplicated IDs, which entry
// that is depends on hash order.
QHash<quint16, QueltNetwork::BatchTarget> QueltNetwork::batchTargetsById()
{
    QHash<quint16, BatchTarget> targets;
    std::lock_guard<std::recursive_mutex> lock(m_registry->GetMutex());
    const QHash<QString, QueltDevice> *devices = m_registry->GetDevicesHash();
    for (auto device = devices->cbegin(); device != devices->cend(); ++device) {
        if (!targets.contains(device->DeviceID))
            targets.insert(device->DeviceID, batchTargetOf(device.key(), *device));
    }
    return targets;
}

QueltNetwork::BatchTarget QueltNetwork::batchTargetOf(const QString &macText, const QueltDevice &device)
{
    BatchTarget target;
    target.found = true;
    target.id = device.DeviceID;
    target.ip = QueltDevices::Get_IpAddress_String(device.IpAddress);
    target.configurationIp = QueltDevices::Get_IpAddress_String(device.ConfigurationIpAddress);
    target.mac = macText;
    target.description = device.Description;
    target.model = device.ModelID;
    return target;
}

// Returns the first registry device with the ID and releases every other device by its
// configuration address. If no device has the ID, the result carries only the ID. The registry
// lock is held only while the list is built.
QueltNetwork::BatchTarget QueltNetwork::takeTargetAndReleaseOthers(quint16 deviceId)
{
    QStringList others;
    BatchTarget target;
    target.id = deviceId;
    {
        std::lock_guard<std::recursive_mutex> lock(m_registry->GetMutex());
        const QHash<QString, QueltDevice> *devices = m_registry->GetDevicesHash();
        for (auto device = devices->cbegin(); device != devices->cend(); ++device) {
            // Released by its own address: a second device with the target's ID is released too.
            if (device->DeviceID != deviceId || target.found)
                others << QueltDevices::Get_IpAddress_String(device->ConfigurationIpAddress);
            else
                target = batchTargetOf(device.key(), *device);
        }
    }
    // Sent outside the lock: the socket thread takes it for every answer it files.
    for (const QString &other : others)
        releaseDeviceAt(other);
    return target;
}

// Ends in false for a device the registry did not know; otherwise it chooses FTP or the updater
// library by model.
bool QueltNetwork::updateBatchDevice(const BatchTarget &target, const QString &firmwarePath, bool eraseFlag,
                                     int index, int count)
{
    // Nothing is sent to a device the registry does not know: it has no address.
    if (!target.found) {
        debugLine(QStringLiteral("Device not found: ") + QString::number(target.id));
        return false;
    }
    if (takesFirmwareOverFtp(target.model))
        return updateOverFtpInRun(target, firmwarePath, index, count);
    return updateThroughLibraryInRun(target, firmwarePath, eraseFlag);
}

// After the FTP run, whatever its result, the engine is disconnected, the registry emptied and the
// ARP table reset, leaving the state that findNextDevice expects.
bool QueltNetwork::updateOverFtpInRun(const BatchTarget &target, const QString &firmwarePath, int index, int count)
{
    debugLine(QStringLiteral("ID: ") + QString::number(target.id));
    emit ResetMainWindow();
    const bool ok = OnPutDeviceInBootloaderModeAndStartUpdateBatchProcessRPI(target.id, firmwarePath, index, count);
    emit ResetMainWindow();
    disconnectAfterDevice();
    sleepMs(m_batchTimings.registryEmptiedPauseMs);
    ResetArpTable();
    sleepMs(m_batchTimings.ftpSettlePauseMs);
    return ok;
}

// Boot mode is sent three times with a pause after each. The engine then disconnects and stops its
// client, so the library works with the device alone; the result returned is the library's.
bool QueltNetwork::updateThroughLibraryInRun(const BatchTarget &target, const QString &firmwarePath, bool eraseFlag)
{
    ResetArpTable();
    for (int send = 0; send < 3; ++send) {
        sendBootModeCommand(target.id, target.configurationIp, 0);
        sleepMs(m_batchTimings.bootModeSendPauseMs);
    }
    emit ResetMainWindow();
    disconnectAfterDevice();
    emit StopClient();
    debugLine(QStringLiteral("ID = ") + QString::number(target.id));
    debugLine(QStringLiteral("IP = ") + target.configurationIp);
    ResetArpTable();
    sleepMs(m_batchTimings.updaterStartPauseMs);
    // The library reports to the main window's status display itself while it works.
    return emit StartDeviceSearchAndUpdateProcess(firmwarePath, 50, eraseFlag, false, cardAddress(), QString(),
                                                  QStringList());
}

// Emptying the registry lets findNextDevice tell from the device count whether the next ID
// answered once or more than once.
void QueltNetwork::disconnectAfterDevice()
{
    setConnected(false);
    sleepMs(m_batchTimings.teardownPauseMs);
    m_registry->RemoveAllDevices();
}

// Rejects a name the command cannot carry, releasing the devices. A missing address or a failed
// boot mode returns false without that release. Otherwise it uploads the file by FTP and asks the
// device to install it.
bool QueltNetwork::OnPutDeviceInBootloaderModeAndStartUpdateBatchProcessRPI(ushort deviceId, QString firmwarePath,
                                                                          int index, int count)
{
    const QString fileName = QFileInfo(firmwarePath).fileName();
    if (!FirmwareFileNameSendable(fileName)) {
        releaseAfterFirmwareUpdate();
        return false;
    }
    const QString address = m_registry->GetDeviceConfigurationIpAddress_Str(deviceId);
    if (address == QLatin1String("0.0.0.0") || !enterBootModeWithRetries(deviceId, address))
        return false;
    if (!emit UploadFile_ViaFtp(address, QString(), QString(), DevicePort, firmwarePath, 0, false))
        return false;
    return installNamedFirmwareWithRetries(deviceId, address, fileName, index, count);
}

bool QueltNetwork::enterBootModeWithRetries(quint16 deviceId, const QString &address)
{
    Command bootMode;
    bootMode.Build_PlainCommand(deviceId, Command::ENTER_BOOTLOADER);
    // exchange sends the frame, waits for the reply, and accepts it only if the predicate holds: a
    // reply from this device with the same code and both parameters 0.
    return exchange(bootMode.ToByteArray(), address, Command::ENTER_BOOTLOADER, m_batchTimings.bootModeReplyWaitMs,
                    [deviceId](const Command &reply) {
                        return isReplyFrom(reply, deviceId, Command::ENTER_BOOTLOADER) && reply.GetParamA() == 0
                               && reply.GetParamB() == 0;
                    });
}

bool QueltNetwork::installNamedFirmwareWithRetries(quint16 deviceId, const QString &address,
                                                   const QString &fileName, int index, int count)
{
    Command firmwareName;
    firmwareName.Build_PlainCommand(deviceId, Command::FILE_OPEN);
    // Built once and resent unchanged on each attempt.
    const QByteArray frame = firmwareName.ToByteArray() + fileNameField(fileName);
    // For the second of five devices the text ends in "Device: 2/5".
    const QString waitText = tr("Wait...\nDevice: ") + QString::number(index) + QLatin1Char('/')
                             + QString::number(count);
    for (int attempt = 1; attempt <= MaxTries; ++attempt) {
        sendFrame(frame, address, Command::FILE_OPEN);
        debugLine(QString::number(QDateTime::currentSecsSinceEpoch()));
        emit Show_ProgramMainWindow_ProgressDialog(true, QStringLiteral("Quelt Cordane"), true, waitText, 0, 0, 0);
        WaitForReply(m_firmwareConfirmationWaitMs);
        debugLine(QString::number(QDateTime::currentSecsSinceEpoch()));
        if (replyConfirms(deviceId, Command::FILE_OPEN))
            return true;
        // prepareRetry runs between attempts, not after the last one.
        if (attempt < MaxTries)
            prepareRetry(attempt, QString());
    }
    return false;
}

// Runs a discovery limited to the ID, retrying once after a pause. A discovery that succeeds while
// the ID stays free counts as failed. After a find, it waits for late answers and returns
// SeveralFound when the registry, emptied after the previous device, now holds more than one
// device.
QueltNetwork::NextDevice QueltNetwork::findNextDevice(quint16 deviceId)
{
    QString errorText;
    // A discovery that runs but finds no such device has failed too.
    const auto search = [&] {
        return DiscoverDevices(2, QVector<quint16>{deviceId}, false, false, &errorText)
               && !m_registry->IsDeviceID_Free(deviceId);
    };
    if (!search()) {
        sleepMs(m_batchTimings.rediscoveryRetryPauseMs);
        if (!search())
            return NextDevice::NotFound;
    }
    sleepMs(m_batchTimings.rediscoveryPauseMs);
    WaitForReply(m_batchTimings.lateAnswersWaitMs);
    return m_registry->GetDeviceCount() > 1 ? NextDevice::SeveralFound : NextDevice::Found;
}

// Logs every remaining ID as failed, including the next one that was sought. The ID is set from
// the list, so it appears even when the snapshot has no record for it.
void QueltNetwork::stopBatch(const char *debugText, const QString &message, const QList<QString> &remainingIds,
                             const QHash<quint16, BatchTarget> &startRecords)
{
    debugLine(QLatin1String(debugText));
    hideProgress(1);
    for (const QString &idText : remainingIds) {
        BatchTarget target = startRecords.value(idText.toUShort());
        target.id = idText.toUShort();
        logFailedDevice(QLatin1String(BatchErrorLogName), target);
    }
    emit CloseUpdateOneOrMoreDeviceForm();
    emit ViewMessageBox(message, 3);
}

// Rows for unknown devices hold "-" in every column except the ID and, when known, the MAC. Rows
// for known devices add address, description and the model name after "ZQ ".
void QueltNetwork::logFailedDevice(const QString &logName, const BatchTarget &target)
{
    const QString none = QStringLiteral("-");
    const QString id = QString::number(target.id);
    if (!target.found) {
        LogMessageError::GetInstance()->AddLogEntry(logName, id, none, target.mac.isEmpty() ? none : target.mac,
                                                    none, none);
        return;
    }
    LogMessageError::GetInstance()->AddLogEntry(logName, id, target.ip, target.mac, target.description,
                                                QStringLiteral("ZQ ") + GENLIB__GetDeviceModelNameFromModelID(target.model));
}

QString QueltNetwork::failureText(const BatchTarget &target)
{
    // Gives "12 - Hall" for a found device with that description, and "12 - -" for one not found.
    return QString::number(target.id) + QStringLiteral(" - ")
           + (target.found ? target.description : QStringLiteral("-"));
}

QString QueltNetwork::FailureLogMessage(const QString &logName)
{
    // Rich text with links to the .txt and .csv files of the named log.
    return tr("Some devices failed the procedure.<br>See the log file for know which devices have problems:<br>")
           + QStringLiteral("<a href='") + LogMessageError::GetLogFilePath(logName, ".txt")
           + QStringLiteral("'>      Txt File<br></a>\n<a href='") + LogMessageError::GetLogFilePath(logName, ".csv")
           + QStringLiteral("'>      Csv File</a>");
}

void QueltNetwork::finishBatch(bool anyFailed)
{
    hideProgress(1);
    // The completion message is shown even after failures; the log message follows it.
    emit ViewMessageBox(tr("Update Device(s) completed!"), 1);
    if (anyFailed) {
        emit ViewMessageBox(FailureLogMessage(QLatin1String(BatchErrorLogName)), 5);
    }
    emit CloseUpdateOneOrMoreDeviceForm();
}

void QueltNetwork::finishMultiDeviceRun(const QStringList &failures)
{
    hideProgress(1);
    if (failures.isEmpty())
        emit ViewMessageBox(tr("Update Device(s) completed!"), 1);
    else
        emit ViewMessageBox(tr("Update Device(s) completed with warning!\nThe following device(s) was not updated: "
                               "\n")
                                + failures.join(QLatin1Char('\n')),
                            2);
    emit CloseUpdateOneOrMoreDeviceForm();
}
