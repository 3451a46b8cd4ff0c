// The link of the site to the cloud: the site report of every device, its upload, and the
// cloud's reply written into the devices it lists.

#include "QueltNetwork.h"

#include "CloudLinkImage.h"
#include "CloudLinkReply.h"
#include "DeviceWriteRun.h"
#include "QueltCloudClient.h"
#include "QueltDevice_FileManager.h"
#include "QueltDevices.h"
#include "QueltReport.h"
#include "eeprom__base.h"
#include "eeprom__section_quelt_cloud_settings.h"
#include "eeprom__section_quelt_cloud_sip_settings.h"
#include "genlib_apartments.h"
#include "genlib_sipaddressbook.h"
#include "genlib_versions.h"

#include <QDebug>
#include <memory>

namespace {
// Progress texts are passed through tr() where they are used.
const char *const CloudReportText = "Creating Site Report..";
const char *const CloudSavingText = "Saving Quelt Cloud settings on the devices";
const char *const CloudApartmentsFileName = "apartments_table";
// One zero-filled buffer of 131072 bytes is reused for every device's EEPROM image. Each read
// overwrites it before it is written into the report.
constexpr uint32_t CloudReportImageSize = 131072;

// Appends each name of a fixed-size array of C strings, with N deduced from the array.
template <std::size_t N>
void appendNames(QStringList &list, const char *const (&names)[N])
{
    for (const char *name : names)
        list << QLatin1String(name);
}

// The firmware bytes are stored patch first, so they are passed as firmware[2], [1], [0] to match
// the major-first order of the check.
bool cloudFirmwareAtLeast(const unsigned char *firmware, uint8_t major, uint8_t minor, uint8_t patch, bool comparePatch)
{
    return GENLIB__IsFirmwareVersionAtLeast(firmware[2], firmware[1], firmware[0], major, minor, patch,
                                            comparePatch);
}

// Models 16 to 28 are reported, except 23, 26 and 27. For example, 20 is reported and 23 is not.
bool isCloudReportedModel(quint16 model)
{
    return model >= 16 && model <= 28 && model != 23 && model != 26 && model != 27;
}
} // namespace

// Site report

QStringList QueltNetwork::cloudReportFiles(quint16 model, const unsigned char *firmware)
{
    // The files to read depend on the model and, for some models, on the firmware. For example,
    // model 16 on 2.3.0 gets the RFID and users tables but not the action files, which need 2.4.0.
    // A model with no case, such as 20, gets an empty list and is reported from its image alone.
    QStringList files;
    switch (model) {
    case 16:
        if (cloudFirmwareAtLeast(firmware, 2, 2, 0, true))
            files << QStringLiteral("rfid_tags_table") << QStringLiteral("users_table");
        if (cloudFirmwareAtLeast(firmware, 2, 4, 0, true))
            appendNames(files, QueltReport::DOOR_PANEL_ACTION_FILES);
        break;
    case 25:
    case 28:
        files << QStringLiteral("rfid_tags_table") << QStringLiteral("users_table");
        appendNames(files, QueltReport::DOOR_PANEL_ACTION_FILES);
        break;
    case 18:
        files << QStringLiteral("access_codes_table") << QLatin1String(CloudApartmentsFileName)
              << QStringLiteral("rfid_tags_table") << QLatin1String(CloudSipBookFileName) << QStringLiteral("users_table");
        if (cloudFirmwareAtLeast(firmware, 2, 2, 0, true))
            files << QStringLiteral("cascade_settings_table");
        if (cloudFirmwareAtLeast(firmware, 2, 4, 0, true))
            appendNames(files, QueltReport::DOOR_PANEL_ACTION_FILES);
        break;
    case 17:
    case 19:
    case 21:
    case 24:
        appendNames(files, QueltReport::VIDEO_INTERCOM_ACTION_FILES);
        files << QStringLiteral("address_book__cameras") << QStringLiteral("address_book__intercoms")
              << QStringLiteral("address_book__outputs");
        if (model == 24) {
            files << QStringLiteral("address_book__integrations");
            // This check passes false for comparePatch, unlike the 2.2.0 and 2.4.0 checks above.
            if (cloudFirmwareAtLeast(firmware, 1, 4, 0, false))
                files << QStringLiteral("address_book__thermostat_cold")
                      << QStringLiteral("address_book__thermostat_heat");
        }
        break;
    case 22:
        appendNames(files, QueltReport::AUDIO_INTERCOM_ACTION_FILES);
        break;
    default:
        break;
    }
    return files;
}

QByteArray QueltNetwork::CreateSiteReportForQueltCloud(QStringList answers)
{
    QueltReport report;
    report.Set_Devices(m_registry);
    QueltDevice_FileManager files;
    QByteArray image(int(CloudReportImageSize), '\0');
    const QList<QueltDevice> devices = m_registry->GetDevicesHash()->values();

    report.Write_ReportStart(QueltReport::REPORT_TYPE_XML_SITE_REPORT);
    report.Write_GeneralInfo(answers);
    sleepMs(m_cloudTimings.reportStartPauseMs);
    // The dialog first ranges over the device count. cloudReportProgress then switches it to the
    // step total computed below.
    emit Show_ProgramMainWindow_ProgressDialog(true, QStringLiteral("Quelt Cordane"), false, tr(CloudReportText), 0,
                                               uint32_t(devices.size()), 0);
    uint32_t total = 0;
    // Each reported device counts one step for its image plus one per file. For example, a device
    // with two files adds 3.
    for (const QueltDevice &device : devices)
        if (isCloudReportedModel(device.ModelID))
            total += 1 + uint32_t(cloudReportFiles(device.ModelID, device.FirmwareVersion).size());

    // Maps each device read into the report to its model. CloudLinkReply::Read later checks the
    // server reply against this map.
    m_reportedDevices.clear();
    uint32_t done = 0;
    for (const QueltDevice &device : devices) {
        if (!isCloudReportedModel(device.ModelID))
            continue;
        // An empty array tells the caller that the report failed. The helper has already closed
        // the progress and shown a message, or the installer stopped.
        if (!readDeviceForCloudReport(device, report, files, reinterpret_cast<unsigned char *>(image.data()), total,
                                      &done))
            return QByteArray();
        m_reportedDevices.insert(device.DeviceID, device.ModelID);
    }
    const QByteArray document = report.Write_ReportEnd();
    sleepMs(m_cloudTimings.reportEndPauseMs);
    hideProgress(1);
    return document;
}

// Reads one device into the report; false (progress closed, box shown) when it did not answer
// or the installer stopped.
bool QueltNetwork::readDeviceForCloudReport(const QueltDevice &device, QueltReport &report,
                                            QueltDevice_FileManager &files, unsigned char *image, uint32_t total,
                                            uint32_t *done)
{
    // The address is looked up by the MAC string here, while the other paths look it up by device
    // ID.
    const QString address = m_registry->GetDeviceConfigurationIpAddress_Str(device.MacAddress_Str);
    // The file manager is cleared for each device, so a report entry carries only that device's
    // files.
    files.Clear_AllFiles();
    bool read = readImageOfModel(device.DeviceID, device.ModelID, address, image, false, 0);
    // The post-increment passes the count before this step, so the first update shows 0 done. A
    // true return means the installer stopped.
    if (read && cloudReportProgress(total, (*done)++))
        return false;
    // This is the same list that was counted in total, so the steps here match that count.
    for (const QString &name : cloudReportFiles(device.ModelID, device.FirmwareVersion)) {
        if (!read)
            break;
        read = ReadFileFromDevice(device.DeviceID, name, false, 0);
        if (read) {
            files.Add_File(name, m_transferBuffer);
            if (cloudReportProgress(total, (*done)++))
                return false;
        }
    }
    if (!read) {
        hideProgress(1);
        emit ViewMessageBox(tr("Error while contacting device (ID %1)").arg(device.DeviceID), 3);
        return false;
    }
    // The model chooses the report writer. The reported models without a case here, 17, 19 and 21,
    // fall to the intercom writer, and model 20 is written from its image without files.
    switch (device.ModelID) {
    case 16: report.Write_Device__Pado(image, &files); break;
    case 25: report.Write_Device__Pafe(image, &files); break;
    case 28: report.Write_Device__Pava(image, &files); break;
    case 18: report.Write_Device__Pemo(image, &files); break;
    case 24: report.Write_Device__Kenu(image, &files); break;
    case 22: report.Write_Device__Corv(image, &files); break;
    case 20: report.Write_Device__Bilo(image); break;
    default: report.Write_Device__Intercom(image, &files); break;
    }
    return true;
}

// True when the installer asked to stop.
bool QueltNetwork::cloudReportProgress(uint32_t total, uint32_t done)
{
    // The emit returns the slot's answer. The dialog is closed here when it asks to stop, so
    // callers only return.
    const bool stop = emit Show_ProgramMainWindow_ProgressDialog(true, QStringLiteral("Quelt Cordane"), false,
                                                                 tr(CloudReportText), 0, total, done);
    if (stop)
        hideProgress(1);
    return stop;
}

// The link

void QueltNetwork::OnStartLinkDevicesToQueltCloud(QStringList answers)
{
    const DeviceWriteRun writing(m_deviceWriteRuns);
    if (!writing.Started())
        return;
    const QByteArray report = CreateSiteReportForQueltCloud(answers);
    // The answers are cleared once the report is built, since nothing after this point uses them.
    answers.clear();
    if (report.isEmpty()) {
        hideProgress(1);
        return;
    }
    updateProgress(1, tr("Sending Data to Quelt Server"), 0, 100, 0);
    unsigned char result = 0;
    QByteArray reply;
    // The upload runs on a worker thread, and this call blocks until result and reply are set.
    runCloudRequest([&result, &report, &reply]() {
        QueltCloudClient client;
        result = client.UploadSiteReport(report, reply);
    });
    hideProgress(1);
    // Only result 4 goes on. Any other value is shown as the number in the error text.
    if (result != 4) {
        emit ViewMessageBox(tr("Error Communicating with quelt cloud server (%1)").arg(result), 3);
        return;
    }
    CloudLinkReply checked;
    // The reply must contain the SiteReport tag and pass Read against the devices that were
    // reported. Otherwise no device is written.
    if (!reply.contains("<SiteReport>") || !checked.Read(reply, m_reportedDevices)) {
        emit ViewMessageBox(tr("Quelt Cloud Server Response General Error"), 3);
        return;
    }
    const uint32_t count = uint32_t(checked.Devices().size());
    updateProgress(1, tr(CloudSavingText), 0, count, 0);
    uint32_t done = 0;
    // Devices are written in the reply's order. The first failure stops the run, and devices
    // written before it keep their new link.
    for (const CloudLinkDevice &device : checked.Devices()) {
        if (!writeLinkReplyToDevice(device, checked.SiteId()))
            return;
        updateProgress(1, tr(CloudSavingText), 0, count, ++done);
    }
    hideProgress(1);
    emit ViewMessageBox(tr("Site is now linked to the Quelt Cloud!"), 1);
}

// Closes the progress before showing the box, so each failing step of the link needs only one
// call.
void QueltNetwork::failLink(const QString &message)
{
    hideProgress(1);
    emit ViewMessageBox(message, 3);
}

// The reply's values into one device: its image, and for the keypad panel its SIP address book.
bool QueltNetwork::writeLinkReplyToDevice(const CloudLinkDevice &device, const QString &siteId)
{
    const std::unique_ptr<CloudLinkImage> image = CloudLinkImage::ForModel(device.model);
    const QString address = m_registry->GetDeviceConfigurationIpAddress_Str(device.id);
    if (!readImageOfModel(device.id, device.model, address, image->Buffer(), false, 0)) {
        failLink(tr("ERROR READING DEVICE EEPROM"));
        return false;
    }
    QByteArray sipBook;
    QByteArray apartments;
    if (device.model == 18) {
        // The two tables are read and the SIP book is changed in memory before any write, so a
        // read failure leaves this device untouched.
        if (!readPemoTablesForLink(device.id, &sipBook, &apartments))
            return false;
        setPemoApartmentCloudCalls(sipBook, apartments);
    }
    storeLinkReply(*image, device, siteId);
    // The EEPROM is written before the SIP book. If the book write then fails, the device keeps
    // its new image with the old book.
    if (!WriteDeviceEEPROM(device.id, image->Buffer(), image->Size(), false, 0)) {
        failLink(tr("ERROR WRITING DEVICE EEPROM"));
        return false;
    }
    if (device.model == 18 && WriteFileToDevice(device.id, QLatin1String(CloudSipBookFileName), sipBook, false, 0) != 0) {
        failLink(tr("ERROR WRITING DEVICE FILE 2"));
        return false;
    }
    return true;
}

bool QueltNetwork::readPemoTablesForLink(quint16 deviceId, QByteArray *sipBook, QByteArray *apartments)
{
    if (!ReadFileFromDevice(deviceId, QLatin1String(CloudSipBookFileName), false, 0)) {
        failLink(tr("ERROR READING FILE 1 ZQPemo"));
        return false;
    }
    *sipBook = m_transferBuffer;
    if (!ReadFileFromDevice(deviceId, QLatin1String(CloudApartmentsFileName), false, 0)) {
        failLink(tr("ERROR READING FILE 2 ZQPemo"));
        return false;
    }
    *apartments = m_transferBuffer;
    return true;
}

// A SIP book row calls through the cloud when the apartment row beside it is enabled, numbered
// and has linked devices.
void QueltNetwork::setPemoApartmentCloudCalls(QByteArray &sipBook, QByteArray &apartments)
{
    quint32 sipRows = 0;
    quint32 apartmentRows = 0;
    unsigned char *sip = GENLIB__GetSipAddressBookTableRows(sipBook, &sipRows);
    const unsigned char *apartment = GENLIB__GetApartmentsTableRows(apartments, &apartmentRows);
    // Every row's cloud-call byte is cleared first. This way, SIP rows with no apartment row at
    // the same index end at 0: with 10 SIP rows and 6 apartment rows, rows 6 to 9 stay cleared.
    for (quint32 row = 0; row < sipRows; ++row)
        sip[row * GENLIB_SIP_ADDRESS_BOOK_ROW_SIZE + 32] = 0;
    for (quint32 row = 0; row < qMin(sipRows, apartmentRows); ++row) {
        const unsigned char *flat = apartment + row * GENLIB_APARTMENTS_ROW_SIZE;
        // Byte 41 must equal 1 and bytes 0 and 40 must be nonzero. Otherwise the SIP row at the
        // same index keeps 0.
        const bool cloudCall = flat[41] == 1 && flat[0] != 0 && flat[40] != 0;
        sip[row * GENLIB_SIP_ADDRESS_BOOK_ROW_SIZE + 32] = cloudCall ? 1 : 0;
    }
}

void QueltNetwork::storeLinkReply(CloudLinkImage &image, const CloudLinkDevice &device, const QString &siteId)
{
    // Only images with an MQTT section get the gateway flag and the broker settings from the
    // reply.
    const bool doorPanelOrModule = image.HasMqtt();
    if (doorPanelOrModule)
        image.Image().Set_BaseSettings__GatewayIpEnabled(true);
    // The button cloud calls are cleared for every image. They are set again from the call lists
    // only when a cloud SIP section exists, so without one they stay cleared.
    image.ClearButtonCloudCalls();
    if (doorPanelOrModule)
        image.SetMqtt(true, device.brokerIp, device.brokerPort, device.topic);
    image.Cloud().Set_SiteID_Str(siteId);
    image.Cloud().Set_DeviceUniqueCode(device.uniqueCode);
    image.Cloud().Set_DeviceBindingCode(device.bindingCode);
    eeprom__section_quelt_cloud_sip_settings *sip = image.CloudSip();
    // Without a cloud SIP section, only the site ID and the two codes are stored.
    if (!sip)
        return;
    sip->Set_QueltCloudSipSettings__ClientIsEnabled(true);
    sip->Set_QueltCloudSipSettings__UserId(device.sipUserId);
    sip->Set_QueltCloudSipSettings__UserPassword(device.sipPassword);
    sip->Set_QueltCloudSipSettings__AuthorizationName(device.sipAuthorizationName);
    sip->Set_QueltCloudSipSettings__Domain(device.sipDomain);
    sip->Set_QueltCloudSipSettings__ServerIpAddress_Str(device.sipServerIp);
    sip->Set_QueltCloudSipSettings__ServerListenPort(device.sipServerPort);
    // This runs after the client is enabled and the server settings are stored.
    image.SetButtonCloudCallsFromCallLists();
    sip->Set_QueltCloudSipSettings__LocalSipPort(device.localSipPort);
    sip->Set_QueltCloudSipSettings__LocalRtpAudioPort(device.localRtpAudioPort);
    sip->Set_QueltCloudSipSettings__LocalRtpVideoPort(device.localRtpVideoPort);
    // Every model except 18 gets an expire time of 1 minute. Model 18 keeps the value already in
    // its image.
    if (device.model != 18)
        sip->Set_QueltCloudSipSettings__RegisterExpireTimeInMinutes(1);
}
