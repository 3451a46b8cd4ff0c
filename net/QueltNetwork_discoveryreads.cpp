// The read passes of discovery: each device's identity (and, offline, its image and files),
// then the relay and output names of the door panels and I/O modules.
#include "QueltNetwork.h"

#include "Eeprom_IO_Module_Bilo.h"
#include "Eeprom_OutdoorPanel__Pado.h"
#include "Eeprom_OutdoorPanel__Pafe.h"
#include "Eeprom_OutdoorPanel__Pava.h"
#include "Eeprom_OutdoorPanel__Pemo.h"
#include "QueltDevices.h"
#include "eeprom__section_outputs_settings.h"
#include "genlib_models.h"
#include "genlib_versions.h"

#include <memory>
#include <mutex>
#include <vector>

// The model's files read in the offline working mode, in reading order, for its firmware.
QStringList QueltNetwork::offlineFileNames(uint16_t model, const unsigned char *firmware)
{
    // The three firmware bytes are passed from the highest index down, so firmware[2] is compared
    // with the major number and firmware[1] with the minor, with a required third part of 0. A
    // version of 2.4 therefore passes atLeast(2, 2) and atLeast(2, 4) but fails atLeast(2, 5).
    const auto atLeast = [firmware](uint8_t major, uint8_t minor) {
        return GENLIB__IsFirmwareVersionAtLeast(firmware[2], firmware[1], firmware[0], major, minor, 0, false);
    };
    // Each button gives two files, one per state. For example "key" gives
    // action_settings__button_key__short_pressure__conversation_and_ringing_state and
    // action_settings__button_key__short_pressure__standby_state.
    const auto buttonFiles = [](const QStringList &buttons) {
        QStringList names;
        for (const QString &button : buttons) {
            const QString prefix = QStringLiteral("action_settings__button_") + button;
            names << prefix + QStringLiteral("__short_pressure__conversation_and_ringing_state")
                  << prefix + QStringLiteral("__short_pressure__standby_state");
        }
        return names;
    };
    const QStringList inputFiles = {
        QStringLiteral("action_settings__in1__status_changed_to_on__conversation_and_ringing_state"),
        QStringLiteral("action_settings__in1__status_changed_to_on__standby_state"),
        QStringLiteral("action_settings__in2__status_changed_to_on__conversation_and_ringing_state"),
        QStringLiteral("action_settings__in2__status_changed_to_on__standby_state")};
    const QStringList intercomButtons = {QStringLiteral("answer"), QStringLiteral("key"), QStringLiteral("privacy"),
                                         QStringLiteral("service")};
    const QStringList intercomBooks = {QStringLiteral("address_book__cameras"),
                                       QStringLiteral("address_book__intercoms"),
                                       QStringLiteral("address_book__outputs")};
    const QStringList accessTables = {QStringLiteral("users_table"), QStringLiteral("rfid_tags_table")};
    // Four buttons of two files each, then the four input files and the three address books:
    // fifteen names, in this order.
    const QStringList intercomFiles = buttonFiles(intercomButtons) + inputFiles + intercomBooks;

    QStringList names;
    // A model with no case, or a firmware below every threshold of its case, yields an empty list,
    // so offline discovery reads no file for it.
    switch (model) {
    // The thresholds add up. From 2.2 the list holds the two access tables, and from 2.4 the input
    // files follow them.
    case 16:
        if (atLeast(2, 2))
            names << accessTables;
        if (atLeast(2, 4))
            names << inputFiles;
        break;
    // Models 17 and 19 get the intercom files only from firmware 2.0, while model 21 below gets
    // them at any firmware.
    case 17:
    case 19:
        if (atLeast(2, 0))
            names << intercomFiles;
        break;
    case 21:
        names << intercomFiles;
        break;
    case 18:
        names << QStringLiteral("apartments_table") << QStringLiteral("sip_address_book_table")
              << QStringLiteral("access_codes_table") << QStringLiteral("rfid_tags_table")
              << QStringLiteral("users_table") << QStringLiteral("home_screen_image");
        if (atLeast(2, 2))
            names << QStringLiteral("cascade_settings_table");
        if (atLeast(2, 4))
            names << inputFiles;
        break;
    case 22:
        if (atLeast(1, 1))
            names << buttonFiles({QStringLiteral("key"), QStringLiteral("s1"), QStringLiteral("s2"),
                                  QStringLiteral("s3"), QStringLiteral("s4")})
                  << inputFiles;
        break;
    case 24:
        // From 1.3 the list holds the intercom files plus the integrations book. From 1.4 the two
        // thermostat books follow them.
        if (atLeast(1, 3))
            names << intercomFiles << QStringLiteral("address_book__integrations");
        if (atLeast(1, 4))
            names << QStringLiteral("address_book__thermostat_cold") << QStringLiteral("address_book__thermostat_heat");
        break;
    case 25:
    case 28:
        names << accessTables << inputFiles;
        break;
    case 27:
        names << intercomFiles << QStringLiteral("address_book__integrations");
        break;
    default:
        break;
    }
    return names;
}

// Reads the identity of each registered device in the order of registryMacTexts. It stops at the
// first fault and returns it, so the devices after a failing one are left unread. An empty fault,
// with kind 0, means every device answered. In interactive mode the bar moves before each device,
// so the first device shows 0 of the total.
QueltNetwork::DiscoveryFault QueltNetwork::readDeviceIdentities(bool interactive)
{
    const QStringList macTexts = registryMacTexts();
    const uint32_t total = uint32_t(m_registry->GetDeviceCount());
    uint32_t index = 0;
    for (const QString &macText : macTexts) {
        if (interactive)
            updateProgress(1, tr("Reading Settings.."), 0, total, index);
        ++index;
        const DiscoveryFault fault = readDeviceIdentity(macText);
        if (fault.kind != 0)
            return fault;
    }
    return {};
}

QueltNetwork::DiscoveryFault QueltNetwork::readDeviceIdentity(const QString &macText)
{
    const quint16 deviceId = m_registry->GetDeviceParameter_DeviceID(macText);
    const QString address = m_registry->GetDeviceConfigurationIpAddress_Str(macText);
    const QString from = QString::number(deviceId) + QLatin1Char('(') + macText + QLatin1Char(')');
    // Every question goes to the device's configuration address and waits up to
    // discoveryReplyWaitMs. Only a reply carrying this device's ID and the expected reply code is
    // accepted.
    const auto ask = [this, deviceId, &address](Command &request, ushort replyCode, Command *reply) {
        return exchange(request.ToByteArray(), address, replyCode, m_timings.discoveryReplyWaitMs,
                        [deviceId, replyCode](const Command &r) { return isReplyFrom(r, deviceId, replyCode); },
                        reply);
    };

    Command request;
    Command reply;
    request.Build_GetDeviceModel(deviceId);
    if (!ask(request, Command::GET_DEVICE_MODEL_REPLY, &reply))
        return discoveryFault(3, tr("Response to command GET_DEVICE_MODEL not received from device ") + from);
    // The model is the low 16 bits of the reply's parameter A.
    const uint16_t model = uint16_t(reply.GetParamA() & 0xFFFF);
    // Nothing of a model this program does not know can be read or sized.
    const uint32_t imageSize = GENLIB__GetEepromSizeFromModelID(model);
    if (imageSize == 0)
        return discoveryFault(3, tr("Unknown device model %1 reported by device ").arg(model) + from);
    m_registry->SetDeviceParameter_DeviceModel(macText, model);
    sleepMs(2);

    unsigned char firmware[3] = {};
    // The firmware version is the three bytes at memory address 0x30, stored in the registry
    // exactly as read.
    if (!ReadDeviceMemoryArea(deviceId, address, 0x30, 3, firmware))
        return discoveryFault(3, tr("Response to command GET_FW_VERSION not received from device ") + from);
    m_registry->SetDeviceParameter_DeviceFirmwareVersion(macText, firmware);
    // For these five models the submodel byte lies 119 bytes before the end of the model's image.
    // With a 4096-byte image it would be read at 3977.
    if (model == 16 || model == 18 || model == 25 || model == 26 || model == 28) {
        unsigned char submodel = 0;
        if (!ReadDeviceMemoryArea(deviceId, address, imageSize - 119, 1, &submodel))
            return discoveryFault(3, tr("Response to command GET_SUBMODEL not received from device ") + from);
        m_registry->SetDeviceParameter_DeviceSubmodel(macText, submodel);
    }
    // A device without an assigned ID stops here with success. Its model, firmware and submodel
    // are known, but its IP and description are not asked for, and offline data is not read.
    if (deviceId == QueltDevices::NOT_INITIALISED_ID)
        return {};

    request.Build_GetDeviceIp(deviceId);
    if (!ask(request, Command::GET_DEVICE_IP_REPLY, &reply))
        return discoveryFault(3, tr("Response to command GET_DEVICE_IP not received from device ") + from);
    // The four description parts are asked for in turn. Part n is requested with code
    // GET_DEVICE_MODEL_REPLY + n and answered with SET_DEVICE_DESCRIPTION_PT4 + n. A missing part
    // fails the whole device.
    for (uint16_t part = 1; part <= 4; ++part) {
        request.Build_SimpleCommand(deviceId, uint16_t(Command::GET_DEVICE_MODEL_REPLY + part));
        if (!ask(request, uint16_t(Command::SET_DEVICE_DESCRIPTION_PT4 + part), &reply))
            return discoveryFault(3, tr("Response to command GET_DEVICE_DESCRIPTION_%1 not received from device ")
                                             .arg(part)
                                         + from);
        // The pause falls only between parts, not after the fourth.
        if (part < 4)
            sleepMs(1);
    }
    // Only the offline working mode goes on to copy the device's image and files.
    if (!m_offlineWorkingMode)
        return {};
    return readOfflineImageAndFiles(macText, deviceId, address);
}

// Reads the device's whole image into the registry, then every file that offlineFileNames lists
// for its model and firmware. It then replaces the device's offline file set with those files. Any
// read failure returns a fault before the file set is touched.
QueltNetwork::DiscoveryFault QueltNetwork::readOfflineImageAndFiles(const QString &macText, quint16 deviceId,
                                                                    const QString &address)
{
    const QString which = QStringLiteral("  (") + macText + QLatin1Char(')');
    const uint16_t model = m_registry->GetDeviceParameter_ModelID(macText);
    // The buffer is zero-filled and of the fixed ImageSize, whatever the model's own image size.
    std::vector<unsigned char> image(QueltOptionsFormImages::ImageSize, 0);
    if (!readImageOfModel(deviceId, model, address, image.data(), false, 0))
        return discoveryFault(3, tr("An error has occurred while reading the devices eeprom, please repeat the "
                                    "discovery process")
                                     + which);
    debugLine(QStringLiteral("EEPROM LETTA"));
    m_registry->SetDeviceParameter_DeviceEepromMap(macText, image.data());

    unsigned char firmware[3] = {};
    m_registry->GetDeviceParameter_DeviceFirmwareVersion(macText, firmware);
    // The firmware is the one readDeviceIdentity stored in this pass, so the version thresholds
    // follow what the device reported.
    const QStringList names = offlineFileNames(model, firmware);
    QVector<QPair<QString, QByteArray>> files;
    // The files are gathered first and handed over only once all were read. A failure therefore
    // leaves the device's previous offline files as they were.
    for (const QString &name : names) {
        if (name.endsWith(QLatin1String("_table")))
            debugLine(QStringLiteral("READING TABLE ") + name);
        if (!ReadFileFromDevice(deviceId, name, false, 0)) {
            debugLine(QStringLiteral("OFFLINE MODE DISCOVERY: FILE %1 OF DEVICE %2 NOT READ").arg(name).arg(deviceId));
            return discoveryFault(3, tr("An error has occurred while reading the devices eeprom 2, please repeat "
                                        "the discovery process")
                                         + which);
        }
        // ReadFileFromDevice leaves the file's bytes in m_transferBuffer, and the next read clears
        // that buffer, so each content is copied before the loop goes on.
        files.append({name, m_transferBuffer});
    }
    // The registry mutex is held across both clearing the file set and refilling it.
    std::lock_guard<std::recursive_mutex> lock(m_registry->GetMutex());
    QueltDevice_FileManager *fileManager = m_registry->GetDeviceParameter_OfflineMode_FileManager(macText);
    // Without a file manager, the files just read are dropped.
    if (fileManager) {
        fileManager->Clear_AllFiles();
        for (const auto &file : qAsConst(files))
            fileManager->Add_File(file.first, file.second);
    }
    return {};
}

// Reads the two relay or output names of each door panel and I/O module that has an ID. Every
// other device has its names reset to none.
QueltNetwork::DiscoveryFault QueltNetwork::readRelayNames(bool interactive)
{
    // Walked by MAC address: on the configuration network two devices may share an ID.
    const QStringList macTexts = registryMacTexts();
    const auto hasNames = [](const QueltDevice &device) {
        return device.DeviceID != QueltDevices::NOT_INITIALISED_ID
               && (device.TypeOfDevice == QueltDevices::TYPE_DOOR_PANEL
                   || device.TypeOfDevice == QueltDevices::TYPE_IO_MODULE);
    };
    // The total counts only devices with names, so the progress bar runs over those alone.
    uint32_t total = 0;
    for (const QString &macText : macTexts)
        total += hasNames(m_registry->GetDeviceInfo(macText)) ? 1 : 0;

    uint32_t index = 0;
    // One image buffer serves every device, and each read overwrites it.
    std::vector<unsigned char> image(QueltOptionsFormImages::ImageSize, 0);
    for (const QString &macText : macTexts) {
        const QueltDevice device = m_registry->GetDeviceInfo(macText);
        if (!hasNames(device)) {
            // Devices without names get a count of 0 and empty strings, so no stale names stay on
            // them.
            storeRelayNames(macText, 0, QString(), QString());
            continue;
        }
        if (interactive)
            updateProgress(1, tr("Reading Settings.."), 0, total, index);
        ++index;
        // A failed read ends the whole pass, and devices after this one keep the names they had.
        if (!readImageOfModel(device.DeviceID, device.ModelID, device.ConfigurationIpAddress_Str, image.data(), false,
                              0))
            return discoveryFault(3, QStringLiteral("ERROR READING DEVICE EEPROM         DeviceID=")
                                         + QString::number(device.DeviceID));
        QString first;
        QString second;
        // A model without a known names layout is stored as having no names.
        if (relayNamesOfImage(device.ModelID, image.data(), &first, &second))
            storeRelayNames(macText, 2, first, second);
        else
            storeRelayNames(macText, 0, QString(), QString());
    }
    return {};
}

// Fills both names from an image of the given model and reports whether the model has a known
// layout. Model 20 goes through its I/O module class, and models 16, 18, 25 and 28 go through an
// outputs section at each class's BASE_OUTPUTS. Any other model returns false and leaves the names
// untouched.
bool QueltNetwork::relayNamesOfImage(uint16_t model, unsigned char *image, QString *first, QString *second)
{
    if (model == 20) {
        // The module object lives only for this call. Its outputs 0 and 1 give the first and
        // second names.
        const auto module = std::make_unique<Eeprom_IO_Module_Bilo>();
        module->Load_EepromImage(image);
        *first = module->Get_OutputSettings(0)->Get_OutputSettings__Name();
        *second = module->Get_OutputSettings(1)->Get_OutputSettings__Name();
        return true;
    }
    uint32_t outputsBase = 0;
    if (model == 16)
        outputsBase = Eeprom_OutdoorPanel__Pado::BASE_OUTPUTS;
    else if (model == 18)
        outputsBase = Eeprom_OutdoorPanel__Pemo::BASE_OUTPUTS;
    else if (model == 25)
        outputsBase = Eeprom_OutdoorPanel__Pafe::BASE_OUTPUTS;
    else if (model == 28)
        outputsBase = Eeprom_OutdoorPanel__Pava::BASE_OUTPUTS;
    else
        return false;
    // The section is given the model's full image size and the base of its outputs within the same
    // buffer.
    const eeprom__section_outputs_settings outputs(image, GENLIB__GetEepromSizeFromModelID(model), outputsBase);
    *first = outputs.Get_OutputsSettings__Relay1_Name();
    *second = outputs.Get_OutputsSettings__Relay2_Name();
    return true;
}

// Writes the count and the names onto the registry's entry for the MAC, editing the hashed entry
// in place under the registry mutex. An unknown MAC is ignored.
void QueltNetwork::storeRelayNames(const QString &macText, quint8 count, const QString &first, const QString &second)
{
    std::lock_guard<std::recursive_mutex> lock(m_registry->GetMutex());
    QHash<QString, QueltDevice> *devices = m_registry->GetDevicesHash();
    const auto found = devices->find(macText);
    if (found == devices->end())
        return;
    found->NumberOfRelayNames = count;
    found->Relay1_Name = first;
    found->Relay2_Name = second;
}
