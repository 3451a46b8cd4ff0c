// Reset of chosen devices to factory settings: the chosen devices are read and those still
// linked are removed from the cloud; then every device of the site is walked, the chosen ones are
// told to reset and the others forget every reference to them; at the end the site is released
// so that the installer discovers it again.

#include "QueltNetwork.h"

#include "CloudLinkImage.h"
#include "DeviceWriteRun.h"
#include "Eeprom_Audio_Intercom.h"
#include "Eeprom_IO_Module_Bilo.h"
#include "Eeprom_OutdoorPanel__Pado.h"
#include "QueltCloudClient.h"
#include "QueltDevices.h"
#include "eeprom__section_quelt_cloud_settings.h"
#include "genlib_versions.h"

#include <QDebug>
#include <cstring>
#include <memory>
#include <mutex>

namespace {
const char *const CheckingText = "Checking Devices...";
const char *const UnlinkingText = "Unlinking from Quelt Cloud...";
const char *const ResettingText = "Resetting Device(s)... ";
const char *const RemovingText = "Removing Device(s) from this site";
const char *const Erase65 = QT_TRANSLATE_NOOP("QueltNetwork", "ERROR ERASING ON DEVICE 65");
const char *const Erase66 = QT_TRANSLATE_NOOP("QueltNetwork", "ERROR ERASING ON DEVICE 66");
const char *const Erase67 = QT_TRANSLATE_NOOP("QueltNetwork", "ERROR ERASING ON DEVICE 67");
const char *const Erase68 = QT_TRANSLATE_NOOP("QueltNetwork", "ERROR ERASING ON DEVICE 68");

// How a device that stays on the site forgets the chosen ones.
enum class CleanUp {
    Erase,      // command 604 per chosen ID
    OldImage,   // below the firmware of the rule: image clean-up, else command 604
    Image,      // always the image clean-up
};

struct ResetRule
{
    quint16 model;
    bool readBeforeReset;   // read and checked for a cloud link
    int restartWaitSeconds; // 0: none
    CleanUp cleanUp;
    uint8_t major;          // the firmware that takes command 604 (OldImage)
    uint8_t minor;
    uint8_t patch;
    bool comparePatch;
    const char *eraseFailure;
};

const ResetRule ResetRules[] = {
    {16, true, 10, CleanUp::OldImage, 2, 4, 0, false, Erase66},
    {17, true, 10, CleanUp::Erase, 0, 0, 0, false, Erase65},
    {18, true, 25, CleanUp::Erase, 0, 0, 0, false, Erase65},
    {19, true, 10, CleanUp::Erase, 0, 0, 0, false, Erase65},
    {20, true, 0, CleanUp::Image, 0, 0, 0, false, nullptr},
    {21, true, 10, CleanUp::Erase, 0, 0, 0, false, Erase65},
    {22, false, 5, CleanUp::OldImage, 1, 1, 0, true, Erase66},
    {24, true, 10, CleanUp::Erase, 0, 0, 0, false, Erase65},
    {25, true, 13, CleanUp::Erase, 0, 0, 0, false, Erase68},
    {27, true, 10, CleanUp::Erase, 0, 0, 0, false, Erase65},
    {28, true, 13, CleanUp::Erase, 0, 0, 0, false, Erase67},
};

// Null for a model the reset cannot handle (the IP interface, Pilk, unknown codes).
const ResetRule *resetRuleOf(quint16 model)
{
    for (const ResetRule &rule : ResetRules)
        if (rule.model == model)
            return &rule;
    return nullptr;
}

bool takesEraseCommand(const ResetRule &rule, const unsigned char *firmwarePatchMinorMajor)
{
    if (rule.cleanUp != CleanUp::OldImage)
        return rule.cleanUp == CleanUp::Erase;
    return GENLIB__IsFirmwareVersionAtLeast(firmwarePatchMinorMajor[2], firmwarePatchMinorMajor[1],
                                            firmwarePatchMinorMajor[0], rule.major, rule.minor, rule.patch,
                                            rule.comparePatch);
}

// The image with every reference to the IDs removed by the model's own clean-up.
template <class Model>
void removeReferences(QByteArray &image, const QList<unsigned short> &deviceIds)
{
    const auto model = std::make_unique<Model>();
    std::memcpy(model->Get_EepromImagePointer(), image.constData(), Model::EEPROM_SIZE);
    for (unsigned short id : deviceIds)
        model->Remove_RemoteDeviceReferences(id);
    std::memcpy(image.data(), model->Get_EepromImagePointer(), Model::EEPROM_SIZE);
}

uint32_t cleanUpImageSize(quint16 model)
{
    switch (model) {
    case 16: return Eeprom_OutdoorPanel__Pado::EEPROM_SIZE;
    case 20: return Eeprom_IO_Module_Bilo::EEPROM_SIZE;
    default: return Eeprom_Audio_Intercom::EEPROM_SIZE;
    }
}

void removeReferencesOfModel(quint16 model, QByteArray &image, const QList<unsigned short> &deviceIds)
{
    switch (model) {
    case 16: removeReferences<Eeprom_OutdoorPanel__Pado>(image, deviceIds); break;
    case 20: removeReferences<Eeprom_IO_Module_Bilo>(image, deviceIds); break;
    default: removeReferences<Eeprom_Audio_Intercom>(image, deviceIds); break;
    }
}
} // namespace

void QueltNetwork::OnResetOneOrMoreDeviceToFactorySettings(QList<unsigned short> deviceIds)
{
    const DeviceWriteRun writing(m_deviceWriteRuns);
    if (!writing.Started())
        return;
    debugLine(QStringLiteral("QueltNetwork::OnResetOneOrMoreDeviceToFactorySettings"));
    QList<ResetLinkedDevice> linked;
    int restartWait = 0;
    if (!readChosenDevices(deviceIds, &linked, &restartWait))
        return;
    const QVector<ResetSiteDevice> site = resetSiteSnapshot();
    // A site holding a device that cannot forget the chosen ones is left as it is.
    for (const ResetSiteDevice &device : site) {
        if (!deviceIds.contains(device.id) && device.id != QueltDevices::NOT_INITIALISED_ID && !resetRuleOf(device.model)) {
            stopResetSome(tr("ERROR DELETING (34)"));
            return;
        }
    }
    if (!linked.isEmpty() && !unlinkChosenDevices(linked))
        return;
    if (!resetAndCleanUp(site, deviceIds))
        return;
    finishResetSome(restartWait);
}

QVector<QueltNetwork::ResetSiteDevice> QueltNetwork::resetSiteSnapshot()
{
    QVector<ResetSiteDevice> site;
    std::lock_guard<std::recursive_mutex> lock(m_registry->GetMutex());
    const QHash<QString, QueltDevice> *devices = m_registry->GetDevicesHash();
    for (auto record = devices->cbegin(); record != devices->cend(); ++record) {
        ResetSiteDevice device;
        device.id = record->DeviceID;
        device.model = record->ModelID;
        device.configurationIp = m_registry->GetDeviceConfigurationIpAddress_Str(record.key());
        std::memcpy(device.firmware, record->FirmwareVersion, sizeof(device.firmware));
        site.append(device);
    }
    return site;
}

// Phase 1: every chosen device is read (but the Corv) and its cloud link noted; the restart wait is
// that of the first chosen model that has one.
bool QueltNetwork::readChosenDevices(const QList<unsigned short> &deviceIds, QList<ResetLinkedDevice> *linked,
                                     int *restartWait)
{
    updateProgress(1, tr(CheckingText), 0, 0, 0);
    uint32_t handled = 0;
    for (unsigned short id : deviceIds) {
        sleepMs(m_resetSomeTimings.chosenDevicePauseMs);
        const quint16 model = m_registry->GetDeviceParameterModelID(id);
        const ResetRule *rule = resetRuleOf(model);
        if (!rule) {
            stopResetSome(tr("ERROR DELETING (33)"));
            return false;
        }
        if (rule->readBeforeReset) {
            const std::unique_ptr<CloudLinkImage> image = CloudLinkImage::ForModel(model);
            if (!readImageOfModel(id, model, m_registry->GetDeviceConfigurationIpAddress_Str(id), image->Buffer(),
                                  false, 0)) {
                stopResetSome(tr("ERROR READING DEVICE EEPROM"));
                return false;
            }
            if (image->Cloud().Is_LinkedToSite())
                linked->append({id, image->Cloud().Get_DeviceUniqueCode()});
        }
        if (*restartWait == 0)
            *restartWait = rule->restartWaitSeconds;
        updateProgress(1, tr(CheckingText), 0, uint32_t(deviceIds.size()), ++handled);
    }
    hideProgress(1);
    return true;
}

// Phase 2: with the installer's consent and a login, the linked devices leave the cloud. False
// when the reset ends here (its message shown); nothing is reset then.
bool QueltNetwork::unlinkChosenDevices(const QList<ResetLinkedDevice> &linked)
{
    for (const ResetLinkedDevice &device : linked)
        debugLine(QStringLiteral("LINKED TO QUELT CLOUD, DEVICE ID=") + QString::number(device.id));
    if (emit ViewMessageBox_YesOrNo(QStringLiteral("Quelt Cordane"),
                                    tr("One or more devices are still connected to the Quelt Cloud, devices have "
                                       "to be disconnected before reset, continue?"),
                                    2)
        != QuestionAnswer::Yes)
        return false;
    if (!QueltCloudClient::IsLoggedIn() && !emit MakeLogin()) {
        emit ViewMessageBox(tr("Cancelled By The User"), 1);
        return false;
    }
    bool online = false;
    runCloudRequest([&online] { online = QueltCloudClient::CheckInternetConnection(); });
    if (!online) {
        emit ViewMessageBox(tr("No Internet Connection!"), 2);
        return false;
    }
    return deleteFromCloud(linked);
}

// Only "done" and "unknown device code" count as unlinked; any other status, a time-out
// included, ends the reset before anything is reset.
bool QueltNetwork::deleteFromCloud(const QList<ResetLinkedDevice> &linked)
{
    const uint32_t count = uint32_t(linked.size());
    updateProgress(1, tr(UnlinkingText), 0, count, 0);
    for (int position = 0; position < linked.size(); ++position) {
        const QString uniqueCode = linked.at(position).uniqueCode;
        unsigned char status = 0;
        runCloudRequest([&status, &uniqueCode] {
            QueltCloudClient client;
            status = client.DeleteDeviceFromCloud(uniqueCode);
        });
        if (status != 4 && status != 9) {
            hideProgress(1);
            emit ViewMessageBox(tr("An Error Occurred While Contacting the Quelt Cloud Server!"), 3);
            return false;
        }
        updateProgress(1, tr(UnlinkingText), 0, count, uint32_t(position));
    }
    hideProgress(1);
    return true;
}

// Phase 3, in the registry's order.
bool QueltNetwork::resetAndCleanUp(const QVector<ResetSiteDevice> &site, const QList<unsigned short> &deviceIds)
{
    const uint32_t count = uint32_t(site.size());
    for (int k = 0; k < site.size(); ++k) {
        const ResetSiteDevice &device = site.at(k);
        updateProgress(1, tr(ResettingText), 0, count, uint32_t(k));
        debugLine(QStringLiteral("Curr Device ID=") + QString::number(device.id));
        debugLine(QStringLiteral("Curr Device MODEL=") + QString::number(device.model));
        if (deviceIds.contains(device.id)) {
            sendFactoryReset(device.configurationIp);
            continue;
        }
        if (device.id == QueltDevices::NOT_INITIALISED_ID)
            continue;
        if (!cleanUpDevice(device, deviceIds))
            return false;
    }
    return true;
}

void QueltNetwork::sendFactoryReset(const QString &address)
{
    Command reset;
    reset.Build_ResetToFactory();
    sendFrame(reset.ToByteArray(), address, 0);
    sleepMs(m_resetSomeTimings.resetCommandPauseMs);
}

// The site was checked before the walk: every device not chosen has a rule.
bool QueltNetwork::cleanUpDevice(const ResetSiteDevice &device, const QList<unsigned short> &deviceIds)
{
    const ResetRule *rule = resetRuleOf(device.model);
    if (takesEraseCommand(*rule, device.firmware)) {
        if (eraseChosenIds(device, deviceIds))
            return true;
        stopResetSome(tr(rule->eraseFailure));
        return false;
    }
    return cleanUpImage(device, deviceIds);
}

// One command 604 per chosen ID, each answered by this device with the same ID; no retry.
bool QueltNetwork::eraseChosenIds(const ResetSiteDevice &device, const QList<unsigned short> &deviceIds)
{
    for (unsigned short chosen : deviceIds) {
        Command erase;
        erase.SetSourceID(0);
        erase.SetDestinationID(device.id);
        erase.SetCommandCode(Command::ERASE_DEVICE);
        erase.SetParamA(chosen);
        erase.SetParamB(0);
        sendFrame(erase.ToByteArray(), device.configurationIp, Command::ERASE_DEVICE);
        WaitForReply(m_resetSomeTimings.eraseReplyWaitMs);
        const bool answered = replyPasses(
            [&device, chosen](const Command &reply) {
                return isReplyFrom(reply, device.id, Command::ERASE_DEVICE) && reply.GetParamA() == chosen;
            },
            nullptr);
        if (!answered)
            return false;
    }
    return true;
}

bool QueltNetwork::cleanUpImage(const ResetSiteDevice &device, const QList<unsigned short> &deviceIds)
{
    const uint32_t size = cleanUpImageSize(device.model);
    QByteArray image(int(size), '\0');
    if (!readImageOfModel(device.id, device.model, device.configurationIp,
                          reinterpret_cast<unsigned char *>(image.data()), false, 0)) {
        stopResetSome(tr("ERROR READING DEVICE EEPROM"));
        return false;
    }
    removeReferencesOfModel(device.model, image, deviceIds);
    if (!WriteDeviceEEPROM(device.id, reinterpret_cast<const unsigned char *>(image.constData()), size, false,
                           0)) {
        stopResetSome(tr("ERROR WRITING DEVICE EEPROM"));
        return false;
    }
    return true;
}

// Phase 4: the reset devices restart, then the site is released for a new discovery.
void QueltNetwork::finishResetSome(int restartWait)
{
    sleepMs(m_resetSomeTimings.finishPauseMs);
    for (int second = 0; second < restartWait; ++second) {
        updateProgress(1, tr(CheckingText), 0, uint32_t(restartWait), uint32_t(second));
        sleepMs(m_resetSomeTimings.countdownStepMs);
    }
    sleepMs(m_resetSomeTimings.settlePauseMs);
    emit Show_ProgramMainWindow_ProgressDialog(false, QStringLiteral("Quelt Cordane"), true, tr(RemovingText), 0, 0,
                                               0);
    emit ViewMessageBox(tr("Device(s) correctly resetted to factory settings, please repeat discovery procedure"), 1);
    emit ResetMainWindow();
    OnStartReleaseProcedure();
}

void QueltNetwork::stopResetSome(const QString &message)
{
    emit Show_ProgramMainWindow_ProgressDialog(false, QStringLiteral("Quelt Cordane"), true,
                                               tr(ResettingText).trimmed(), 0, 0, 0);
    emit ViewMessageBox(message, 3);
    emit ResetMainWindow();
    OnStartReleaseProcedure();
}
