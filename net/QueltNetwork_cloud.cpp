// The cloud share of the engine: the checks before a link and the unlink of one device or of
// every device of the site.

#include "QueltNetwork.h"

#include "CloudLinkImage.h"
#include "DeviceWriteRun.h"
#include "QueltCloudClient.h"
#include "QueltDevices.h"
#include "eeprom__base.h"
#include "eeprom__section_quelt_cloud_settings.h"
#include "eeprom__section_quelt_cloud_sip_settings.h"
#include "genlib_tablerows.h"
#include "genlib_versions.h"

#include <QDebug>
#include <QThread>
#include <memory>

namespace {
const char *const CloudCheckingText = "Checking Quelt Devices...";
const char *const CloudUnlinkingText = "Unlinking from Quelt Cloud...";
constexpr quint16 CloudIpInterfaceModel = 23;
constexpr uint32_t CloudSipBookRowSize = 48;
constexpr uint32_t CloudSipBookCallOffset = 32;
} // namespace

// Runs the request on a new thread and blocks in wait() until it ends, so the lambda may capture
// the caller's locals by reference: they are still alive when it writes its result. The unique_ptr
// deletes the thread object once wait() has returned.
void QueltNetwork::runCloudRequest(const std::function<void()> &request)
{
    std::unique_ptr<QThread> worker(QThread::create(request));
    worker->start();
    worker->wait();
}

// Returns true after showing "No devices available" when the registry is empty or holds only IP
// interfaces. For example, three devices that are all IP interfaces are refused, while one other
// device among them lets the caller go on.
bool QueltNetwork::refuseWithoutCloudDevices()
{
    if (m_registry->GetDeviceCount() != 0 && !m_registry->CheckIfAllDevicesAreIpInterfaces())
        return false;
    emit ViewMessageBox(tr("No devices available"), 1);
    return true;
}

// Checks before a link

void QueltNetwork::OnStartDevicesChecksBeforeLinkToZqCloud()
{
    debugLine(QStringLiteral("QueltNetwork::OnStartDevicesChecksBeforeLinkToZqCloud()"));
    if (refuseWithoutCloudDevices())
        return;
    // The range starts at 0 of 100 because the device count is not known yet; the updates in the
    // loop switch it to 0 of count.
    updateProgress(1, tr(CloudCheckingText), 0, 100, 0);
    sleepMs(m_cloudTimings.checksStartPauseMs);

    QVector<wizard_upload_to_cloud_dev_tables> table;
    // The order comes from a hash's values(), so it is not fixed. The position in the progress is
    // the only thing that depends on it.
    const QList<QueltDevice> devices = m_registry->GetDevicesHash()->values();
    const uint32_t count = uint32_t(devices.size());
    uint32_t position = 0;
    for (const QueltDevice &device : devices) {
        // The program is closing: the checks only read, so they stop here and open no wizard.
        if (IsShutdownAsked()) {
            hideProgress(1);
            return;
        }
        // The first device that fails ends all checks. The rows gathered so far are dropped and
        // the wizard is not opened.
        CloudCheckFailure failure;
        if (!checkDeviceBeforeLink(device, &table, &failure)) {
            hideProgress(1);
            emit ViewMessageBox(failure.message, failure.kind);
            return;
        }
        // Position runs from 1 to count, so the last device fills the bar.
        updateProgress(1, tr(CloudCheckingText), 0, count, ++position);
    }
    hideProgress(1);
    // The table holds one row for each device that passed, except IP interfaces, which pass
    // without a row.
    emit StartLinkDevicesToQueltCloudWizard(table);
}

bool QueltNetwork::checkDeviceBeforeLink(const QueltDevice &device,
                                         QVector<wizard_upload_to_cloud_dev_tables> *table,
                                         CloudCheckFailure *failure)
{
    // IP interfaces pass without being read and add no row to the wizard table.
    if (device.ModelID == CloudIpInterfaceModel)
        return true;
    // A null image means the model has no known EEPROM layout, which is reported as a failed check
    // rather than skipped.
    const std::unique_ptr<CloudLinkImage> image = CloudLinkImage::ForModel(device.ModelID);
    if (!image) {
        *failure = {tr("DEVICE NOT FOUND ON CHECKS"), 3};
        return false;
    }
    // Reads the whole device EEPROM into the image's buffer. The later steps read the site ID and
    // the firmware version from that buffer.
    if (!readImageOfModel(device.DeviceID, device.ModelID, device.ConfigurationIpAddress_Str, image->Buffer(),
                          false, 0)) {
        *failure = {tr("ERROR READING DEVICE EEPROM"), 3};
        return false;
    }
    // Only models 16 and 18 get the firmware checks. Every other model goes straight to its row.
    if ((device.ModelID == 16 || device.ModelID == 18) && !doorPanelPassesFirmwareChecks(*image, failure))
        return false;
    wizard_upload_to_cloud_dev_tables row;
    row.DeviceId = device.DeviceID;
    row.Description = device.Description;
    row.ModelId = device.ModelID;
    // The site ID comes from the cloud settings already stored on the device, so a device that is
    // already linked shows its current site in the wizard.
    row.SiteId = image->Cloud().Get_SiteID();
    table->append(row);
    return true;
}

// Firmware below 2.0 cannot be linked; 2.0.x only when linked already or with the cloud SIP
// client off.
bool QueltNetwork::doorPanelPassesFirmwareChecks(CloudLinkImage &image, CloudCheckFailure *failure)
{
    // The bytes are stored patch first, so the calls below pass them in reverse to match the
    // major, minor, patch order of the check.
    unsigned char version[3] = {};   // patch, minor, major
    image.Image().Get_BaseSettings__FirmwareVersion(version);
    // Any 1.x firmware fails here, for example 1.9.5. The patch is not compared, so 2.0.0 and
    // higher pass.
    if (!GENLIB__IsFirmwareVersionAtLeast(version[2], version[1], version[0], 2, 0, 0, false)) {
        *failure = {tr("There are one or more door panels with an old firmware version, please update before "
                       "continuing"),
                    3};
        return false;
    }
    // For example, 2.0.3 is below 2.1.0, so it is refused only if it is not yet linked and its
    // cloud SIP client is on. Firmware 2.1.0 or later skips this test.
    if (!GENLIB__IsFirmwareVersionAtLeast(version[2], version[1], version[0], 2, 1, 0, false)
        && !image.Cloud().Is_LinkedToSite() && image.CloudSip()->Get_QueltCloudSipSettings__ClientIsEnabled()) {
        *failure = {tr("One or more devices currently have the SIP client enabled, please disable the SIP client "
                       "before linking devices to the Quelt Cloud or update device firmware"),
                    2};
        return false;
    }
    return true;
}

// Unlink of one device

void QueltNetwork::OnStartUnlinkDeviceFromQueltCloud(unsigned short deviceId)
{
    // When the write-run guard reports it did not start, nothing is read and no Finished signal is
    // emitted.
    const DeviceWriteRun writing(m_deviceWriteRuns);
    if (!writing.Started())
        return;
    debugLine(QStringLiteral("QueltNetwork::OnStartUnlinkDeviceFromQueltCloud"));
    QString message;
    const bool ok = UnlinkDeviceFromQueltCloud(deviceId, message);
    // The receivers get the result image kept in the member. On the failure paths of the unlink,
    // this member is not assigned during this call.
    emit Operation__UnlinkDeviceFromQueltCloud__Finished(deviceId, ok, message, m_unlinkResultImage,
                                                         m_unlinkResultFiles);
}

bool QueltNetwork::UnlinkDeviceFromQueltCloud(unsigned short deviceId, QString &message)
{
    // The message is cleared first so the caller sees only this call's text on every path.
    message.clear();
    debugLine(QStringLiteral("QueltNetwork::UnlinkDeviceFromQueltCloud"));
    debugLine(QStringLiteral("DEVICE ID=") + QString::number(deviceId));
    const quint16 model = m_registry->GetDeviceParameterModelID(deviceId);
    const std::unique_ptr<CloudLinkImage> image = CloudLinkImage::ForModel(model);
    if (!image) {
        message = tr("Device MODEL NOT FOUND!!");
        return false;
    }
    if (!readImageOfModel(deviceId, model, m_registry->GetDeviceConfigurationIpAddress_Str(deviceId),
                          image->Buffer(), false, 0)) {
        message = tr("Error Reading Device EEPROM");
        return false;
    }
    // A device that is not linked counts as a success, so unlinking every device does not stop on
    // it. Nothing is written to the device.
    if (!image->Cloud().Is_LinkedToSite()) {
        // The receivers reload from the image: this device's image as it stands.
        m_unlinkResultImage = QByteArray(reinterpret_cast<const char *>(image->Buffer()), int(image->Size()));
        message = tr("Device yet disconnected from Quelt Cloud");
        return true;
    }
    return unlinkDevice(deviceId, *image, message);
}

bool QueltNetwork::unlinkDevice(quint16 deviceId, CloudLinkImage &image, QString &message)
{
    // The unique code is taken from the stored cloud settings before the request, because the
    // request identifies the device to the cloud by this code.
    const QString uniqueCode = image.Cloud().Get_DeviceUniqueCode();
    unsigned char code = 0;
    runCloudRequest([&code, &uniqueCode]() {
        QueltCloudClient client;
        code = client.DeleteDeviceFromCloud(uniqueCode);
    });
    // Only codes 4 and 9 continue. For example, code 2 shows the client's own message for 2, while
    // 0 or 12 shows the generic unknown error.
    if (code != 4 && code != 9) {
        message = code >= 1 && code <= 9 ? QueltCloudClient::Operation__RemoveDevice_EsitMessage(code)
                                         : tr("QUELT CLOUD CLIENT UNKNOWN ERROR");
        return false;
    }
    // The link is cleared only in memory. If the SIP book step fails, the device EEPROM is never
    // written and the device keeps its old link data.
    image.ClearCloudLink();
    if (m_registry->GetDeviceParameterModelID(deviceId) == 18 && !clearPemoSipBookCloudCalls(deviceId, message))
        return false;
    // The result image is stored even when the write fails, so the receivers get the cleared image
    // either way.
    const bool written = WriteDeviceEEPROM(deviceId, image.Buffer(), image.Size(), false, 0);
    m_unlinkResultImage = QByteArray(reinterpret_cast<const char *>(image.Buffer()), int(image.Size()));
    message = written ? tr("Device Unlinked From the Quelt Cloud") : tr("Error Writing Device EEPROM");
    return written;
}

// Clears byte 32 of every whole row; a file shorter than its header and tail has no rows.
bool QueltNetwork::clearPemoSipBookCloudCalls(quint16 deviceId, QString &message)
{
    // The file contents arrive in m_transferBuffer and are copied out before WriteFileToDevice
    // runs.
    if (!ReadFileFromDevice(deviceId, QLatin1String(CloudSipBookFileName), false, 0)) {
        message = tr("Error Reading File On Device");
        return false;
    }
    QByteArray book = m_transferBuffer;
    const uint32_t size = uint32_t(book.size());
    const uint32_t frame = GENLIB_TABLE_HEAD_SIZE + GENLIB_TABLE_TAIL_SIZE;
    // Example: for a file 100 bytes longer than head plus tail, rows is 100/48 = 2, so the bytes
    // at head+32 and head+80 are cleared and the 4 trailing bytes are left alone. When the file is
    // shorter than the frame, it is written back unchanged.
    const uint32_t rows = size >= frame ? (size - frame) / CloudSipBookRowSize : 0;
    for (uint32_t row = 0; row < rows; ++row)
        book[int(GENLIB_TABLE_HEAD_SIZE + row * CloudSipBookRowSize + CloudSipBookCallOffset)] = 0;
    // Any nonzero return from WriteFileToDevice counts as a failure.
    if (WriteFileToDevice(deviceId, QLatin1String(CloudSipBookFileName), book, false, 0) != 0) {
        message = tr("Error Writing File On Device");
        return false;
    }
    return true;
}

// Unlink of every device

void QueltNetwork::OnStartUnlinkDevicesFromQueltCloud()
{
    const DeviceWriteRun writing(m_deviceWriteRuns);
    if (!writing.Started())
        return;
    debugLine(QStringLiteral("OnStartUnlinkDevicesFromQueltCloud()"));
    if (refuseWithoutCloudDevices())
        return;
    updateProgress(1, tr(CloudUnlinkingText), 0, 0, 0);
    QList<unsigned short> linked;
    // On failure collectLinkedDevices has already closed the progress and shown its message, so
    // the caller only returns.
    if (!collectLinkedDevices(&linked))
        return;
    if (linked.isEmpty()) {
        hideProgress(1);
        emit ViewMessageBox(tr("All devices were already disconnected from the Quelt Cloud"), 1);
        return;
    }
    debugLine(QStringLiteral("DEVICES TO UNLINK: ") + QString::number(linked.size()));
    for (unsigned short id : linked)
        debugLine(QStringLiteral("DEVICE ID=") + QString::number(id));
    // The progress is hidden while the login is asked for. The emit returns the connected slot's
    // answer, and false means the installer cancelled.
    if (!QueltCloudClient::IsLoggedIn()) {
        hideProgress(1);
        if (!emit MakeLogin()) {
            emit ViewMessageBox(tr("Cancelled By The User"), 1);
            return;
        }
    }
    updateProgress(1, tr(CloudUnlinkingText), 0, 0, 0);
    uint32_t done = 0;
    // The first failure stops the run. Devices unlinked before it stay unlinked, and the message
    // names only the failing device's error.
    for (unsigned short id : linked) {
        QString message;
        if (!UnlinkDeviceFromQueltCloud(id, message)) {
            hideProgress(1);
            emit ViewMessageBox(message, 3);
            return;
        }
        updateProgress(1, tr(CloudUnlinkingText), 0, uint32_t(linked.size()), ++done);
    }
    hideProgress(1);
    emit ViewMessageBox(tr("Devices Correctly Unlinked From the Quelt Cloud"), 1);
}

// The linked devices in the registry's order; false (progress closed, message shown) when a
// device could not be read or its model is not known.
bool QueltNetwork::collectLinkedDevices(QList<unsigned short> *linked)
{
    // Every device except IP interfaces is read once. Here the model comes from the registry's
    // device parameters, not from device.ModelID as in the checks.
    for (const QueltDevice &device : m_registry->GetDevicesHash()->values()) {
        const quint16 model = m_registry->GetDeviceParameterModelID(device.DeviceID);
        if (model == CloudIpInterfaceModel)
            continue;
        const std::unique_ptr<CloudLinkImage> image = CloudLinkImage::ForModel(model);
        if (!image) {
            hideProgress(1);
            emit ViewMessageBox(tr("Device MODEL NOT FOUND!!"), 3);
            return false;
        }
        if (!readImageOfModel(device.DeviceID, model,
                              m_registry->GetDeviceConfigurationIpAddress_Str(device.DeviceID), image->Buffer(),
                              false, 0)) {
            hideProgress(1);
            emit ViewMessageBox(tr("Error Reading Device EEPROM"), 3);
            return false;
        }
        if (image->Cloud().Is_LinkedToSite())
            linked->append(device.DeviceID);
    }
    return true;
}
