// System backup of every discovered device: each device is read on its own, the others released,
// and handed to the backup manager; the intercom Kenu gives its image over UDP and its files as
// one "KENU_BACKUP" over FTP, every other model is read by the firmware-updater library in boot
// mode. Here too the Kenu's file backup is restored.
#include "QueltNetwork.h"

#include "DeviceWriteRun.h"
#include "LogMessageError.h"
#include "QueltDevices.h"
#include "genlib_models.h"

#include <QMutexLocker>
#include <new>

namespace {
// Size of the buffer the Kenu's image is read into: 128 KiB.
constexpr uint32_t KenuImageSize = 131072;
// Boot-mode variants carried in ParamA of the Kenu's boot command; kenuBootMode requires the reply
// to echo the same value.
constexpr uint32_t BackupMode = 1;
constexpr uint32_t RestoreMode = 2;

// Matches the library's name for the model against the list by exact, case-sensitive comparison.
bool isModel(quint16 model, std::initializer_list<const char *> names)
{
    const QString name = GENLIB__GetDeviceModelNameFromModelID(model);
    for (const char *candidate : names)
        if (name == QLatin1String(candidate))
            return true;
    return false;
}
} // namespace

// Seconds one device's backup is expected to take, summed over the selected devices for the
// time-to-finish display. Any model not listed counts as 2, so a non-empty selection never
// estimates 0.
int QueltNetwork::BackupEstimateSeconds(quint16 model)
{
    if (isModel(model, {"Bilo", "Pado", "Pava", "Pafe"}))
        return 17;
    if (isModel(model, {"PemoV", "Mesk", "Mavo", "Moru"}))
        return 122;
    if (isModel(model, {"Corv"}))
        return 48;
    return 2;
}

// Tarm is never selectable and every model other than Kenu always is. For a Kenu, the three bytes
// are read as patch, minor and major and must give at least 1.3.2. Bytes {2,3,1} give 65536+768+2
// = 66306, exactly the limit, so that Kenu is selected; {1,3,1} give 66305 and it is not. The
// pointer must reach three bytes.
bool QueltNetwork::BackupSelectable(quint16 model, const unsigned char *firmwarePatchMinorMajor)
{
    if (isModel(model, {"Tarm"}))
        return false;
    if (!isModel(model, {"Kenu"}))
        return true;
    const int version = firmwarePatchMinorMajor[2] * 65536 + firmwarePatchMinorMajor[1] * 256
                        + firmwarePatchMinorMajor[0];
    return version >= 1 * 65536 + 3 * 256 + 2;
}

// Collects the selectable devices under the registry lock, then handles them one at a time. Each
// device is isolated from the others, read, compressed and handed over, or else logged as failed.
// Between devices the next one is found again; a missing or duplicated next device aborts the run
// without saving anything.
void QueltNetwork::OnCreateSystemBackup(QString path)
{
    // Each device is put into boot mode for its backup: the run is never cut.
    const DeviceWriteRun writing(m_deviceWriteRuns);
    if (!writing.Started())
        return;
    LogMessageError *log = LogMessageError::GetInstance();
    // The error log is recreated so it holds only this run's failures.
    log->DeleteLogFiles(QLatin1String(BackupErrorLogName));
    log->CreateLogFiles(QLatin1String(BackupErrorLogName));

    QStringList macTexts;
    QStringList idTexts;
    int estimate = 0;
    {
        std::lock_guard<std::recursive_mutex> lock(m_registry->GetMutex());
        const QHash<QString, QueltDevice> *devices = m_registry->GetDevicesHash();
        for (auto device = devices->cbegin(); device != devices->cend(); ++device) {
            if (!BackupSelectable(device->ModelID, device->FirmwareVersion))
                continue;
            macTexts << device.key();
            idTexts << QString::number(device->DeviceID);
            estimate += BackupEstimateSeconds(device->ModelID);
        }
    }
    // Every selectable device adds at least 2 seconds, so 0 means none was selectable.
    if (estimate == 0) {
        takeNetworkDownForBackup();
        hideMainProgress();
        emit BackupError(BackupErrorNothingSelectable,
                         tr("The device/s on the network aren't available for backup. Please update all the "
                            "device/s with last firmware version."));
        return;
    }
    emit CalculateTimeToFinish(estimate);
    // Taken before any device is released or the registry emptied, so an abort message can still
    // show the description of the device that was sought.
    const QHash<quint16, BatchTarget> startRecords = batchTargetsById();
    const int count = idTexts.size();
    emit BackupProcessInitHeader(count);

    int added = 0;
    bool anyFailed = false;
    bool ioModuleSkipped = false;
    for (int index = 0; index < count; ++index) {
        // idTexts and macTexts stay parallel: the head of both lists is the current device, and
        // both lose it below.
        const BatchTarget target = takeTargetAndReleaseOthers(idTexts.first().toUShort());
        if (index == 0)
            emit Show_ProgramMainWindow_ProgressDialog(true, QStringLiteral("Quelt Cordane"), false,
                                                       tr("Please, wait..."), 0, 0, 0);
        BackupBlocks blocks;
        const bool read = readDeviceForBackup(target, &blocks);
        if (read && handOverBackup(macTexts.first(), blocks)) {
            ++added;
        } else if (!read && target.found && isModel(target.model, {"Bilo"})) {
            ioModuleSkipped = true;
        } else {
            recordBackupFailure(target, idTexts.first(), macTexts.first());
            anyFailed = true;
        }
        macTexts.removeFirst();
        idTexts.removeFirst();
        // No search follows the last device.
        if (idTexts.isEmpty())
            break;
        const quint16 nextId = idTexts.first().toUShort();
        const NextDevice next = findNextDevice(nextId);
        // Both NotFound and SeveralFound stop the run here; the blocks already handed over are not
        // saved, since finishBackup is skipped.
        if (next != NextDevice::Found) {
            hideMainProgress();
            emit ViewMessageBox(next == NextDevice::NotFound
                                    ? tr("Error on Device id: %1\nDescription: %2")
                                          .arg(QString::number(nextId), startRecords.value(nextId).description)
                                    : tr("General error during the procedure"),
                                3);
            emit BackupError(BackupErrorAborted, QString());
            return;
        }
    }
    finishBackup(path, added, anyFailed, ioModuleSkipped);
}

// Leaves the engine disconnected, with an empty registry and the client stopped; every later
// device has to be discovered again.
void QueltNetwork::takeNetworkDownForBackup()
{
    setConnected(false);
    sleepMs(m_backupTimings.teardownPauseMs);
    m_registry->RemoveAllDevices();
    emit StopClient();
}

void QueltNetwork::hideMainProgress()
{
    emit Show_ProgramMainWindow_ProgressDialog(false, QString(), false, QString(), 0, 0, 0);
}

bool QueltNetwork::readDeviceForBackup(const BatchTarget &target, BackupBlocks *blocks)
{
    // An unknown device still gets the window and ARP reset, so the next discovery starts from the
    // same state as after a read.
    if (!target.found) {
        emit ResetMainWindow();
        sleepMs(m_backupTimings.teardownPauseMs);
        ResetArpTable();
        sleepMs(m_backupTimings.teardownPauseMs);
        return false;
    }
    if (isModel(target.model, {"Kenu"}))
        return readKenuForBackup(target, blocks);
    return readThroughLibraryForBackup(target, blocks);
}

bool QueltNetwork::readKenuForBackup(const BatchTarget &target, BackupBlocks *blocks)
{
    emit ResetMainWindow();
    sleepMs(m_backupTimings.teardownPauseMs);
    ResetArpTable();
    const QString address = m_registry->GetDeviceConfigurationIpAddress_Str(target.mac);
    if (address == QLatin1String("0.0.0.0"))
        return false;
    QByteArray image(int(KenuImageSize), '\0');
    // The UDP image read comes before boot mode, while the device still answers normally.
    if (!ReadDeviceEEPROM(target.id, address, reinterpret_cast<unsigned char *>(image.data()), false, 0))
        return false;
    const bool fetched = OnPutDeviceInBootloaderModeAndStartBackupProcessRPI(target.id, &blocks->first);
    // The network is taken down whether or not the FTP backup arrived.
    takeNetworkDownForBackup();
    sleepMs(m_backupTimings.teardownPauseMs);
    // The image is stored even after a failed fetch, but the false result keeps it from being
    // handed over.
    blocks->second = image;
    // The device counts as done before the run goes on: a later report would miss the backup dialog
    // when the Kenu is the last device.
    if (fetched)
        reportDeviceDone();
    return fetched;
}

bool QueltNetwork::readThroughLibraryForBackup(const BatchTarget &target, BackupBlocks *blocks)
{
    uint32_t fileCount = 0;
    QVector<zqfs_file_header_typedef> files;
    // The file list is read before boot mode. Its result is not checked, so a failed read leaves
    // fileCount at 0.
    GetFileListFromDevice(target.id, &fileCount, &files);
    Command bootMode;
    bootMode.Build_PlainCommand(0xFFFF, Command::ENTER_BOOTLOADER);
    // The boot command goes to ID 0xFFFF at the target's configuration address three times, each
    // send followed by a pause.
    for (int send = 0; send < 3; ++send) {
        sendFrame(bootMode.ToByteArray(), target.configurationIp, 0);
        sleepMs(m_backupTimings.bootModeSendPauseMs);
    }
    emit ResetMainWindow();
    // The card address is read before the network is taken down.
    const QString card = cardAddress();
    takeNetworkDownForBackup();
    sleepMs(m_backupTimings.teardownPauseMs);
    ResetArpTable();
    // Mavo and Mesk always get a third block, and Moru and Bilo keep the default from
    // BackupBlocks. Every other model gets one only when the device listed at least one file.
    if (isModel(target.model, {"Mavo", "Mesk"}))
        blocks->hasThird = true;
    else if (!isModel(target.model, {"Moru", "Bilo"}))
        blocks->hasThird = fileCount > 0;
    const bool read = emit StartDeviceSearchAndBackupProcess(50, false, card, QString(), QStringList(), true,
                                                             &blocks->first, true, &blocks->second,
                                                             blocks->hasThird, &blocks->third);
    sleepMs(m_backupTimings.teardownPauseMs);
    return read;
}

bool QueltNetwork::handOverBackup(const QString &macText, const BackupBlocks &blocks)
{
    // Empty blocks pass through uncompressed, so an empty result means compression failed only
    // when the input was not empty.
    const auto compressed = [](const QByteArray &block) { return block.isEmpty() ? block : qCompress(block); };
    try {
        const QByteArray first = compressed(blocks.first);
        const QByteArray second = compressed(blocks.second);
        const QByteArray third = compressed(blocks.third);
        // A block that does not compress (out of memory inside qCompress) comes back empty.
        if (first.isEmpty() != blocks.first.isEmpty() || second.isEmpty() != blocks.second.isEmpty()
            || third.isEmpty() != blocks.third.isEmpty())
            return false;
        emit AddDeviceToSystemBackup(macText, true, first, true, second, blocks.hasThird, third);
    } catch (const std::bad_alloc &) {
        return false;
    }
    return true;
}

// Logs with the ID and MAC from the run's lists, which for a device not found are the only
// identity known. It then reports the device done, so the progress count still advances.
void QueltNetwork::recordBackupFailure(const BatchTarget &target, const QString &idText, const QString &macText)
{
    BatchTarget logged = target;
    logged.id = idText.toUShort();
    logged.mac = macText;
    logFailedDevice(QLatin1String(BackupErrorLogName), logged);
    reportDeviceDone();
}

void QueltNetwork::reportDeviceDone()
{
    emit UpdateDeviceProcess_NewStatus(0, 1, 1, QString(), false, false, true, true);
}

// Hides the progress first. With at least one device collected, it sets the header count and asks
// for the save. It then reports the failures and the skipped I/O module before BackupCompleted.
void QueltNetwork::finishBackup(const QString &path, int added, bool anyFailed, bool ioModuleSkipped)
{
    hideMainProgress();
    // With nothing collected there is no file to write: the one at the chosen path stays.
    if (added > 0) {
        emit BackupModifyInitHeader(added);
        emit BackupProcessSaveFile();
    }
    if (anyFailed)
        emit BackupError(BackupErrorSomeFailed, FailureLogMessage(QLatin1String(BackupErrorLogName)));
    if (ioModuleSkipped)
        emit BackupError(BackupErrorIoModuleSkipped, QString());
    // The file is written before the run ends, whatever the windows do meanwhile; the manager takes
    // it after the records and the count queued before, and waits on nobody while it writes. Last,
    // so that a failed save is reported after the run's own reports.
    if (added > 0)
        emit BackupCompleted(path);
}

// Puts the Kenu in backup mode and downloads its single backup file over FTP into backup. A
// missing boot reply, a failed download or an empty file releases the devices through
// failKenuTransfer and returns false. On success, ReleaseDevicesAndRestartClient runs for this
// device.
bool QueltNetwork::OnPutDeviceInBootloaderModeAndStartBackupProcessRPI(ushort deviceId, QByteArray *backup)
{
    const DeviceWriteRun writing(m_deviceWriteRuns);
    if (!writing.Started())
        return false;
    const QString address = m_registry->GetDeviceConfigurationIpAddress_Str(deviceId);
    emit ResetMainWindow();
    if (!kenuBootMode(deviceId, address, BackupMode, m_backupTimings.kenuBackupReplyWaitMs))
        return failKenuTransfer();
    // Cleared first, so the emptiness check below can only see bytes from this download.
    backup->clear();
    // The run reports the device itself once the download has ended.
    const bool downloaded = emit DownloadFile_ViaFtp(address, QString(), QString(), DevicePort,
                                                     QLatin1String(KenuBackupFileName), backup, 0, false, false);
    // An empty file holds no backup.
    if (!downloaded || backup->isEmpty())
        return failKenuTransfer();
    ReleaseDevicesAndRestartClient(deviceId);
    return true;
}

// Checks the buffer before anything is sent. It then enters boot mode with RestoreMode, uploads
// the buffer over FTP as the backup file, and sends a FILE_OPEN naming that file; the confirmation
// of that FILE_OPEN decides success. Any failing step ends in failKenuTransfer.
bool QueltNetwork::OnPutDeviceInBootloaderModeAndStartRestoreProcessRPI(ushort deviceId, QByteArray *backup)
{
    const DeviceWriteRun writing(m_deviceWriteRuns);
    if (!writing.Started())
        return false;
    if (!backup || backup->isEmpty()) {
        emit ViewMessageBox(tr("Invalid restore file, firmware update failed"), 3);
        return failKenuTransfer();
    }
    const QString address = m_registry->GetDeviceConfigurationIpAddress_Str(deviceId);
    emit ResetMainWindow();
    if (!kenuBootMode(deviceId, address, RestoreMode, m_backupTimings.kenuRestoreReplyWaitMs))
        return failKenuTransfer();
    if (!emit UploadFile_ViaFtp_FromBuffer(address, QString(), QString(), DevicePort,
                                           QLatin1String(KenuBackupFileName), *backup, 0, false, true))
        return failKenuTransfer();
    sendFrame(kenuBackupOpenFrame(deviceId), address, Command::FILE_OPEN);
    WaitForReply(m_backupTimings.kenuRestoreConfirmationWaitMs);
    if (!replyConfirms(deviceId, Command::FILE_OPEN))
        return failKenuTransfer();
    ReleaseDevicesAndRestartClient(deviceId);
    return true;
}

// Sends the boot command with the mode in ParamA and waits. It accepts only a reply from this
// device with the same code, the mode echoed in ParamA and 0 in ParamB. The shared reply record is
// read under m_replyMutex.
bool QueltNetwork::kenuBootMode(quint16 deviceId, const QString &address, uint32_t mode, uint32_t waitMs)
{
    Command bootMode;
    bootMode.Build_PlainCommand(deviceId, Command::ENTER_BOOTLOADER);
    bootMode.SetParamA(mode);
    sendFrame(bootMode.ToByteArray(), address, Command::ENTER_BOOTLOADER);
    WaitForReply(waitMs);
    QMutexLocker lock(m_replyMutex);
    return isReplyFrom(*m_replyRecord, deviceId, Command::ENTER_BOOTLOADER) && m_replyRecord->GetParamA() == mode
           && m_replyRecord->GetParamB() == 0;
}

bool QueltNetwork::failKenuTransfer()
{
    releaseAfterFirmwareUpdate();
    return false;
}

QByteArray QueltNetwork::kenuBackupOpenFrame(quint16 deviceId)
{
    Command open;
    open.Build_PlainCommand(deviceId, Command::FILE_OPEN);
    // The file-name field is appended after the command bytes.
    return open.ToByteArray() + fileNameField(QLatin1String(KenuBackupFileName));
}

// Exact, case-sensitive match: "RestoreAllSystem" needs discovery, while "restoreallsystem" or
// "Backup" does not.
bool QueltNetwork::StartupChoiceNeedsDiscovery(const QString &keyword)
{
    static const QStringList restoring = {QStringLiteral("ReplaceDevice"), QStringLiteral("RestoreAllSystem"),
                                          QStringLiteral("RestoreAllSystem_Fast"),
                                          QStringLiteral("RestoreSpecificDevices"),
                                          QStringLiteral("RestoreSpecificDevices_Fast")};
    return restoring.contains(keyword, Qt::CaseSensitive);
}

// Waits before deciding. For restore choices a discovery runs, followed by a second wait. The
// keyword is emitted back in every case.
void QueltNetwork::OnBackupChooseOnApplicationStartup(QString keyword)
{
    WaitForReply(m_backupTimings.startupChoiceWaitMs);
    if (StartupChoiceNeedsDiscovery(keyword)) {
        OnStartDiscoveryProcedure();
        WaitForReply(m_backupTimings.startupChoiceSettleMs);
    }
    emit BackupChooseOnApplicationStartupDiscoverFinish(keyword);
}

// Model 26 and any ID outside the table give NO_MODEL_NAME.
QString QueltNetwork::ScannedModelName(quint16 model)
{
    static const QHash<quint16, QString> names = {
        {16, QStringLiteral("Pado")}, {17, QStringLiteral("Mesk")}, {18, QStringLiteral("PemoV")},
        {19, QStringLiteral("Mavo")}, {20, QStringLiteral("Bilo")}, {21, QStringLiteral("Moru")},
        {22, QStringLiteral("Corv")}, {23, QStringLiteral("Tarm")}, {24, QStringLiteral("Kenu")},
        {25, QStringLiteral("Pafe")}, {27, QStringLiteral("Kebo")}, {28, QStringLiteral("Pava")}};
    return names.value(model, QStringLiteral("NO_MODEL_NAME"));
}

void QueltNetwork::OnGetDeviceScanned()
{
    // Filled under the registry lock and emitted only after the lock is released.
    QList<BaseDeviceInfoBackup> scanned;
    {
        std::lock_guard<std::recursive_mutex> lock(m_registry->GetMutex());
        const QHash<QString, QueltDevice> *devices = m_registry->GetDevicesHash();
        for (auto device = devices->cbegin(); device != devices->cend(); ++device) {
            BaseDeviceInfoBackup info;
            info.DeviceId = QString::number(device->DeviceID);
            info.IpAddress = QueltDevices::Get_IpAddress_String(device->IpAddress);
            info.MacAddress = device.key();
            info.Description = device->Description;
            info.ModelName = ScannedModelName(device->ModelID);
            info.DeviceType = device->TypeOfDevice;
            scanned.append(info);
        }
    }
    emit GetDeviceScannedCompleted(scanned);
}
