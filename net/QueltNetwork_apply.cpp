// Writing the settings edited in an options dialog: online to the device, followed by the
// broadcasts that let the other devices follow; offline into the registry only.
#include "QueltNetwork.h"

#include "DeviceWriteRun.h"
#include "QueltDevices.h"
#include "eeprom__base.h"
#include "eeprom__section_output_settings.h"
#include "eeprom__section_outputs_settings.h"

#include <QVector>

// Runs only when no other device write run holds m_deviceWriteRuns; otherwise it returns without
// emitting any result. Offline, the changed files of the registry's stored copy are marked for a
// forced rewrite, and a changed image goes through ReplaceDeviceReferences__InOfflineMode. Online,
// the changed files are written first, the image only if they all succeeded, and the identity
// broadcasts follow. In both cases progress dialog 2 is hidden and the outcome is emitted.
void QueltNetwork::OnWriteAllDeviceEEPROM_AndFiles(ushort deviceId, QString macText, bool imageChanged,
                                                   unsigned char *image, uint32_t imageSize,
                                                   QueltDevice_FileManager *files)
{
    const DeviceWriteRun writing(m_deviceWriteRuns);
    if (!writing.Started())
        return;
    bool ok = true;
    if (m_offlineWorkingMode) {
        {
            // The registry lock covers only the marking loop; the scope ends before the image
            // replacement runs.
            std::lock_guard<std::recursive_mutex> lock(m_registry->GetMutex());
            QueltDevice_FileManager *stored = m_registry->GetDeviceParameter_OfflineMode_FileManager(macText);
            // With no stored file manager for this MAC the count is 0 and nothing is marked.
            const quint8 count = stored ? stored->Get_NumberOfFiles() : 0;
            for (quint8 index = 0; index < count; ++index) {
                const QString name = stored->Get_FileNameFromIndex(index);
                if (!stored->Is_FileChanged(name))
                    continue;
                debugLine(QStringLiteral("OFFLINE MODE: FILE %1 OF DEVICE %2 MARKED FOR REWRITE").arg(name).arg(deviceId));
                stored->Set_ForceRewriteFlag(name);
            }
        }
        if (imageChanged)
            ok = ReplaceDeviceReferences__InOfflineMode(macText, image, imageSize);
    } else {
        ok = writeChangedFiles(deviceId, *files);
        if (ok && imageChanged) {
            ok = WriteDeviceEEPROM(deviceId, image, imageSize, true, 2);
            // The broadcasts follow only a successful image write, so other devices are not told
            // of settings the device did not take.
            if (ok)
                broadcastIdentityAfterImageWrite(image, imageSize);
        }
    }
    hideProgress(2);
    emit Write_EepromAndFiles_Esit(deviceId, ok);
}

// Returns true at once when no file changed. Otherwise it writes each changed file in index order
// and stops at the first copy or write that fails, leaving the later files unwritten;
// WriteFileToDevice reports success as 0.
bool QueltNetwork::writeChangedFiles(ushort deviceId, const QueltDevice_FileManager &files)
{
    if (!files.Is_AnyFileChanged()) {
        debugLine(QStringLiteral("NO FILE CHANGED"));
        return true;
    }
    const quint8 count = files.Get_NumberOfFiles();
    for (quint8 index = 0; index < count; ++index) {
        const QString name = files.Get_FileNameFromIndex(index);
        if (!files.Is_FileChanged(name))
            continue;
        debugLine(QStringLiteral("WRITING CHANGED FILE %1").arg(name));
        QByteArray local;
        QByteArray remote;
        if (files.Get_File_Copy(name, true, false, local, remote) != 0)
            return false;
        if (WriteFileToDevice(deviceId, name, local, true, 2) != 0)
            return false;
    }
    return true;
}

// Reads identity and names back from the image just written rather than from the registry, so the
// broadcasts carry the new values. The progress bar stays at 99 of 100 while they go out and
// during the pause afterwards.
void QueltNetwork::broadcastIdentityAfterImageWrite(unsigned char *image, uint32_t imageSize)
{
    const eeprom__base written(image, imageSize);
    updateProgress(2, tr("Saving Settings.."), 0, 100, 99);
    BroadcastDeviceInfoChanged(written.Get_BaseSettings__MacAddress_Str(), written.Get_BaseSettings__DeviceID_Str(),
                               written.Get_BaseSettings__IpAddress_Str(), written.Get_BaseSettings__Description());
    BroadcastDeviceOutputNamesChanged(written.Get_BaseSettings__MacAddress_Str(),
                                      written.Get_BaseSettings__DeviceID_Str(),
                                      written.Get_BaseSettings__IpAddress_Str(),
                                      written.Get_BaseSettings__Description(), image, imageSize);
    sleepMs(m_applyTimings.savingSettingsPauseMs);
    hideProgress(2);
}

// Models 16 and 18 keep a two-relay section at 0x1600 and models 25 and 28 keep it at 0x4400, each
// needing 0x200 bytes from there. A model 25 image of 0x4500 bytes is rejected, since 0x4500 <
// 0x4600. Model 20 keeps one output section at 0x500 and one at 0x550, needing 0x600 bytes. Any
// other model returns false and leaves the names untouched.
bool QueltNetwork::outputNamesOfImage(quint16 model, const unsigned char *image, uint32_t imageSize, QString *name1,
                                      QString *name2)
{
    // The sections only read; they take the image as the models hold it.
    unsigned char *bytes = const_cast<unsigned char *>(image);
    if (model == 16 || model == 18 || model == 25 || model == 28) {
        const uint32_t base = (model == 16 || model == 18) ? 0x1600 : 0x4400;
        if (imageSize < base + 0x200)
            return false;
        const eeprom__section_outputs_settings outputs(bytes, imageSize, base);
        *name1 = outputs.Get_OutputsSettings__Relay1_Name();
        *name2 = outputs.Get_OutputsSettings__Relay2_Name();
        return true;
    }
    if (model == 20) {
        if (imageSize < 0x600)
            return false;
        *name1 = eeprom__section_output_settings(bytes, imageSize, 0x500).Get_OutputSettings__Name();
        *name2 = eeprom__section_output_settings(bytes, imageSize, 0x550).Get_OutputSettings__Name();
        return true;
    }
    return false;
}

void QueltNetwork::BroadcastDeviceOutputNamesChanged(const QString &macText, const QString &idText,
                                                     const QString &ipText, const QString &description,
                                                     const unsigned char *image, uint32_t imageSize)
{
    const quint8 type = m_registry->GetDeviceParameter_TypeOfDevice(macText);
    // Only door panels and I/O modules carry output names; other types send nothing.
    if (type != QueltDevices::TYPE_DOOR_PANEL && type != QueltDevices::TYPE_IO_MODULE)
        return;
    const quint16 model = m_registry->GetDeviceParameter_ModelID(macText);
    QString name1;
    QString name2;
    if (!outputNamesOfImage(model, image, imageSize, &name1, &name2)) {
        debugLine(QStringLiteral("NO OUTPUT NAMES FOR MODEL %1").arg(model));
        return;
    }
    const QueltDevice stored = m_registry->GetDeviceInfo(macText);
    // Bit 1 marks a changed first relay name and bit 2 a changed second one, both compared with
    // the registry's record. If only the second name differs, change is 2; if both are equal,
    // nothing is sent.
    const uint8_t change = uint8_t((stored.Relay1_Name != name1 ? 1 : 0) | (stored.Relay2_Name != name2 ? 2 : 0));
    if (change == 0)
        return;
    Command broadcast;
    broadcast.Build_DeviceRecordBroadcast(idText, ipText, description, macText, type, model, change, name1, name2);
    // Sent to the broadcast address with expected code 0, and followed by a pause before anything
    // else goes out.
    sendFrame(broadcast.ToByteArray(), QStringLiteral("255.255.255.255"), 0);
    sleepMs(m_applyTimings.outputNamesBroadcastPauseMs);
}
