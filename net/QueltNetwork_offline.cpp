// Offline mode: the apply that writes every flagged file and image to its device in one run.
#include "QueltNetwork.h"

#include "DeviceWriteRun.h"
#include "QueltDevices.h"
#include "eeprom__base.h"
#include "genlib_ipaddress.h"
#include "genlib_models.h"

#include <QVector>

void QueltNetwork::OnApplyAllChangesToDevices__InOfflineMode()
{
    // If the write run cannot start, the apply returns at once without emitting
    // ApplyAllChangesToDevices__InOfflineMode__Esit.
    const DeviceWriteRun writing(m_deviceWriteRuns);
    if (!writing.Started())
        return;
    // The devices as the registry holds them, in its own order for every step.
    QVector<QueltDevice> devices;
    {
        // The registry is copied under its lock, so every later step works on this snapshot; the
        // registry updates made by writeFlaggedDevice do not reach it.
        std::lock_guard<std::recursive_mutex> lock(m_registry->GetMutex());
        for (const QueltDevice &device : *m_registry->GetDevicesHash())
            devices.append(device);
    }
    const uint32_t count = uint32_t(devices.size());
    // The card check comes after the copy; a missing card reports failure before any frame is
    // sent.
    if (!cardIndexValid()) {
        debugLine(QStringLiteral("OFFLINE MODE APPLY: NO NETWORK CARD IN USE"));
        applyFailed();
        return;
    }

    debugLine(QStringLiteral("OFFLINE MODE APPLY: ANNOUNCING THE PC"));
    ResetArpTable();
    applyProgress(count, 0);
    Command announce;
    // The PC's MAC is announced to the broadcast address twice, each send followed by its own
    // pause.
    announce.Build_MacAnnounce(0xFFFF, m_networkCards.at(int(m_cardIndex)).MacAddress_Str);
    sendFrame(announce.ToByteArray(), QStringLiteral("255.255.255.255"), 0);
    sleepMs(m_applyTimings.pcMacAnnouncePauseMs);
    sendFrame(announce.ToByteArray(), QStringLiteral("255.255.255.255"), 0);
    sleepMs(m_applyTimings.pcMacAnnounceSettleMs);

    debugLine(QStringLiteral("OFFLINE MODE APPLY STEP 2: CONFIGURATION ADDRESSES"));
    // Stops at the first device that does not answer, and the failure is reported without any
    // release frame.
    if (!assignConfigurationAddresses(devices)) {
        applyFailed();
        return;
    }

    debugLine(QStringLiteral("OFFLINE MODE APPLY STEP 3: RELEASING THE DEVICES WITHOUT CHANGES"));
    Command release;
    release.Build_ReleaseDevices();
    // Devices with neither a flagged image nor a forced file rewrite are released here, each at
    // its configuration address, so only devices with something to write remain for step 4.
    for (uint32_t k = 0; k < count; ++k) {
        applyProgress(count, k);
        const QueltDevice &device = devices.at(int(k));
        if (device.OfflineMode_UpdateEepromFlag || device.FileManager.Is_AnyFile_ForceRewrite())
            continue;
        sendFrame(release.ToByteArray(), GENLIB__IpAddressToString(device.ConfigurationIpAddress), 0);
        sleepMs(m_applyTimings.releasePauseMs);
    }

    debugLine(QStringLiteral("OFFLINE MODE APPLY STEP 4: WRITING"));
    // The maximum is count + 1 while the values run from 0 to count - 1, so the bar stays short of
    // full until the apply ends.
    applyProgress(count + 1, 0);
    for (uint32_t k = 0; k < count; ++k) {
        // The first device that fails to write ends the apply, and later devices are not written.
        if (!writeFlaggedDevice(devices.at(int(k)))) {
            applyFailed();
            return;
        }
        applyProgress(count + 1, k);
        debugLine(QStringLiteral("OFFLINE MODE APPLY: %1 / %2").arg(count + 1).arg(k));
    }

    debugLine(QStringLiteral("OFFLINE MODE APPLY STEP 5: RELEASING ALL DEVICES"));
    // Every device, written or not, gets the release broadcast twice.
    releaseAll();
    hideProgress(1);
    emit ApplyAllChangesToDevices__InOfflineMode__Esit(true);
}

void QueltNetwork::applyFailed()
{
    // Window 1 is the one applyProgress uses.
    hideProgress(1);
    emit ApplyAllChangesToDevices__InOfflineMode__Esit(false);
}

void QueltNetwork::applyProgress(uint32_t maximum, uint32_t value)
{
    updateProgress(1, tr("Saving Settings.."), 0, maximum, value);
}

bool QueltNetwork::assignConfigurationAddresses(const QVector<QueltDevice> &devices)
{
    const uint32_t count = uint32_t(devices.size());
    for (uint32_t k = 0; k < count; ++k) {
        applyProgress(count, k);
        const QueltDevice &device = devices.at(int(k));
        Command assign;
        // Each device is reached by its MAC through the broadcast address and given its
        // configuration address; CheckReplyMatchesCommand after the wait decides whether it
        // answered.
        assign.Build_SetConfigurationIpByMac(device.ConfigurationIpAddress, device.MacAddress);
        sendFrame(assign.ToByteArray(), QStringLiteral("255.255.255.255"), Command::SET_DEVICE_CONF_IP);
        WaitForReply(m_applyTimings.configurationAddressWaitMs);
        if (!CheckReplyMatchesCommand()) {
            debugLine(QStringLiteral("OFFLINE MODE APPLY: NO ANSWER FROM %1").arg(device.MacAddress_Str));
            return false;
        }
    }
    return true;
}

bool QueltNetwork::writeFlaggedDevice(const QueltDevice &device)
{
    const QueltDevice_FileManager &files = device.FileManager;
    const quint8 fileCount = files.Get_NumberOfFiles();
    // Only files with the force-rewrite flag are written, in the file manager's index order; a
    // nonzero result from WriteFileToDevice fails the device.
    for (quint8 index = 0; index < fileCount; ++index) {
        const QString name = files.Get_FileNameFromIndex(index);
        if (!files.Get_ForceRewriteFlag(name))
            continue;
        debugLine(QStringLiteral("OFFLINE MODE APPLY: WRITING FILE %1 OF DEVICE %2").arg(name).arg(device.DeviceID));
        QByteArray local;
        QByteArray remote;
        files.Get_File_Copy(name, true, false, local, remote);
        if (WriteFileToDevice(device.DeviceID, name, local, false, 0) != 0)
            return false;
        debugLine(QStringLiteral("OFFLINE MODE APPLY: FILE %1 WRITTEN").arg(name));
    }
    if (!device.OfflineMode_UpdateEepromFlag)
        return true;

    // A partial image would overwrite the rest of the device's memory with zeros.
    const uint32_t size = GENLIB__GetEepromSizeFromModelID(device.ModelID);
    if (uint32_t(device.EepromMap.size()) < size) {
        debugLine(QStringLiteral("OFFLINE MODE APPLY: NO COMPLETE IMAGE OF DEVICE %1").arg(device.DeviceID));
        return false;
    }
    // Only the model's size goes out; any bytes stored past it are left out.
    QByteArray image = device.EepromMap.left(int(size));
    auto *bytes = reinterpret_cast<unsigned char *>(image.data());
    if (!WriteDeviceEEPROM(device.DeviceID, bytes, size, false, 0))
        return false;

    // After a successful write, the registry takes the ID, address and description from the
    // written image, keyed by MAC, so the record matches what the device now holds.
    const eeprom__base written(bytes, size);
    const quint16 newId = written.Get_BaseSettings__DeviceID();
    unsigned char ip[4] = {};
    written.Get_BaseSettings__IpAddress(ip);
    m_registry->SetDeviceParameter_DeviceID(device.MacAddress_Str, newId);
    m_registry->SetDeviceIpAddress(device.MacAddress_Str, ip);
    m_registry->SetDeviceParameter_DeviceDescription(device.MacAddress_Str, written.Get_BaseSettings__Description());
    return true;
}

void QueltNetwork::releaseAll()
{
    Command release;
    release.Build_ReleaseDevices();
    for (int send = 0; send < 2; ++send) {
        sendFrame(release.ToByteArray(), QStringLiteral("255.255.255.255"), 0);
        sleepMs(m_applyTimings.releasePauseMs);
    }
}
