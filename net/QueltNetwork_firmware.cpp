// Firmware update of one device: boot mode only; boot mode, then the updater library; or, for the
// intercoms that take their firmware over FTP, boot mode, upload, firmware-name command and the
// device's confirmation. Every road ends with the devices released.
#include "QueltNetwork.h"

#include "DeviceWriteRun.h"
#include "QueltDevices.h"

#include <QDateTime>
#include <QFileInfo>
#include <QMutexLocker>

bool QueltNetwork::FirmwareFileNameSendable(const QString &fileName)
{
    // The field ends with at least one zero byte, so 127 characters are the most it names.
    if (fileName.isEmpty() || fileName.size() >= FileNameFieldSize)
        return false;
    for (const QChar character : fileName) {
        if (character.unicode() > 0xFF)
            return false;
    }
    return true;
}

QString QueltNetwork::cardAddress() const
{
    return cardIndexValid() ? m_networkCards.at(int(m_cardIndex)).IpAddress_Str : QString();
}

void QueltNetwork::sendBootModeCommand(quint16 deviceId, const QString &address, ushort expectedReplyCode)
{
    Command bootMode;
    bootMode.Build_PlainCommand(deviceId, Command::ENTER_BOOTLOADER);
    sendFrame(bootMode.ToByteArray(), address, expectedReplyCode);
}

bool QueltNetwork::replyConfirms(quint16 deviceId, uint16_t code)
{
    QMutexLocker lock(m_replyMutex);
    return isReplyFrom(*m_replyRecord, deviceId, code) && m_replyRecord->GetParamA() == 0
           && m_replyRecord->GetParamB() == 0;
}

void QueltNetwork::releaseAfterFirmwareUpdate()
{
    emit ResetMainWindow();
    sleepMs(10);
    OnShutdownQueltNetwork();
    sleepMs(10);
}

// Asked for together with the program's close, which the installer has agreed to: it goes out
// even when the close came first, and is no run a close could wait for.
void QueltNetwork::OnPutDeviceInBootloaderMode(ushort deviceId)
{
    debugLine(QStringLiteral("OnPutDeviceInBootloaderMode"));
    emit ResetMainWindow();
    sendBootModeCommand(deviceId, m_registry->GetDeviceConfigurationIpAddress_Str(deviceId), 0);
    sleepMs(200);
    OnShutdownQueltNetwork();
}

void QueltNetwork::OnPutDeviceInBootloaderModeAndStartUpdateProcess(ushort deviceId, QString firmwarePath)
{
    const DeviceWriteRun writing(m_deviceWriteRuns);
    if (!writing.Started())
        return;
    debugLine(QStringLiteral("OnPutDeviceInBootloaderModeAndStartUpdateProcess"));
    emit ResetMainWindow();
    sendBootModeCommand(deviceId, m_registry->GetDeviceConfigurationIpAddress_Str(deviceId), 0);
    sleepMs(10);
    // The card's address is taken before the release stops the client on it.
    const QString card = cardAddress();
    OnShutdownQueltNetwork();
    sleepMs(10);
    // From here the library reports to the main window's status display itself.
    emit StartDeviceSearchAndUpdateProcess(firmwarePath, 50, false, false, card, QString(), QStringList());
}

void QueltNetwork::OnPutDeviceInBootloaderModeAndStartUpdateProcessRPI(ushort deviceId, QString firmwarePath)
{
    const DeviceWriteRun writing(m_deviceWriteRuns);
    if (!writing.Started())
        return;
    const QString fileName = QFileInfo(firmwarePath).fileName();
    // A name the device would receive cut short or with holes could never be confirmed.
    if (!FirmwareFileNameSendable(fileName))
        emit ViewMessageBox(tr("Invalid file name %1, firmware update failed").arg(fileName), 3);
    else
        installFirmwareOverFtp(deviceId, firmwarePath, fileName);
    releaseAfterFirmwareUpdate();
}

void QueltNetwork::installFirmwareOverFtp(quint16 deviceId, const QString &firmwarePath, const QString &fileName)
{
    const QString address = m_registry->GetDeviceConfigurationIpAddress_Str(deviceId);
    emit ResetMainWindow();
    sendBootModeCommand(deviceId, address, Command::ENTER_BOOTLOADER);
    WaitForReply(BootModeReplyWaitMs);
    if (!replyConfirms(deviceId, Command::ENTER_BOOTLOADER)) {
        emit ViewMessageBox(tr("FIRMWARE UPDATE FAILED: FAILURE ENTERING BOOT MODE"), 3);
        return;
    }

    debugLine(QStringLiteral("QueltNetwork::OnPutDeviceInBootloaderModeAndStartUpdateProcessRPI(ushort,QString)"));
    if (!emit UploadFile_ViaFtp(address, QString(), QString(), DevicePort, firmwarePath, 0, false)) {
        emit ViewMessageBox(tr("Error Uploading Firmware"), 3);
        return;
    }

    Command firmwareName;
    firmwareName.Build_PlainCommand(deviceId, Command::FILE_OPEN);
    sendFrame(firmwareName.ToByteArray() + fileNameField(fileName), address, Command::FILE_OPEN);
    debugLine(QString::number(QDateTime::currentSecsSinceEpoch()));
    emit Show_ProgramMainWindow_ProgressDialog(true, QStringLiteral("Quelt Cordane"), true, tr("WAIT..."), 0, 0, 0);
    WaitForReply(m_firmwareConfirmationWaitMs);
    emit Show_ProgramMainWindow_ProgressDialog(false, QString(), true, QString(), 0, 0, 0);
    debugLine(QString::number(QDateTime::currentSecsSinceEpoch()));

    if (!replyConfirms(deviceId, Command::FILE_OPEN)) {
        emit ViewMessageBox(tr("FIRMWARE UPDATE FAILED: check if selected file is valid"), 2);
        return;
    }
    emit ViewMessageBox(tr("The firmware update has been successfully completed"), 1);
}
