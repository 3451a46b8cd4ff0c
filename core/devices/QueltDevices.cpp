/*
 * Keeps the devices found on the network in a QHash keyed by MAC text and answers lookups and
 * checks on them. Every public method locks one recursive mutex, so methods that call each other,
 * such as the by-ID image copy that goes through the MAC and model getters, can lock it again on
 * the same thread. Lookups by MAC use the hash; lookups by ID, IP, configuration IP or MAC bytes
 * scan it and take the first match in hash order. The link lists read either stored fields or the
 * EEPROM image, and use placeholder entries where output names cannot be read.
 */
#include "QueltDevices.h"

#include "Eeprom_IO_Module_Bilo.h"
#include "Eeprom_OutdoorPanel__Pado.h"
#include "Eeprom_OutdoorPanel__Pafe.h"
#include "Eeprom_OutdoorPanel__Pava.h"
#include "Eeprom_OutdoorPanel__Pemo.h"
#include "appsettings.h"
#include "eeprom__base.h"
#include "genlib_codepage.h"
#include "genlib_device_list.h"
#include "genlib_ipaddress.h"
#include "genlib_models.h"
#include "genlib_versions.h"

#include <QtDebug>
#include <algorithm>
#include <cstring>
#include <utility>

// The return type follows the hash's constness, so one template serves both the const getters and
// the setters.
template <typename Hash>
auto QueltDevices::findByMac(Hash &hash, const QString &mac) -> decltype(&hash.begin().value())
{
    auto it = hash.find(mac);
    return it == hash.end() ? nullptr : &it.value();
}

// Linear scan; when several devices share the value, which one is returned depends on QHash order.
template <typename Hash, typename Match>
auto QueltDevices::findFirst(Hash &hash, Match match) -> decltype(&hash.begin().value())
{
    for (auto it = hash.begin(); it != hash.end(); ++it) {
        if (match(it.value()))
            return &it.value();
    }
    return nullptr;
}

template <typename Match>
int QueltDevices::countMatching(Match match) const
{
    // Takes the lock on its own, so the checks built on it need no guard of their own.
    Guard guard(mutex);
    int matching = 0;
    for (const QueltDevice &device : devices) {
        if (match(device))
            ++matching;
    }
    return matching;
}

template <typename Key>
bool QueltDevices::hasInitialisedPairWithEqual(Key key) const
{
    Guard guard(mutex);
    // Devices with the not-initialised ID are skipped, so any number of them may share a value.
    // Example: initialised IDs 5, 7, 5 return true on reaching the second 5.
    QHash<decltype(key(std::declval<const QueltDevice &>())), int> seen;
    for (const QueltDevice &device : devices) {
        if (device.DeviceID == NOT_INITIALISED_ID)
            continue;
        if (++seen[key(device)] > 1)
            return true;
    }
    return false;
}

template <typename Equals>
bool QueltDevices::isUsedByOtherDevice(const QString &ownMac, bool fromImage, Equals equals) const
{
    Guard guard(mutex);
    for (const QueltDevice &device : devices) {
        // The edited device is excluded by its MAC text, not by its ID; devices not yet
        // initialised are compared too.
        if (device.MacAddress_Str != ownMac && equals(baseValuesOf(device, fromImage)))
            return true;
    }
    return false;
}

template <typename Take>
QVector<DeviceLinkInfo> QueltDevices::buildLinkList(Take take, bool fromImage, const OutputListKind *outputs) const
{
    Guard guard(mutex);
    QVector<DeviceLinkInfo> list;
    for (const QueltDevice &device : devices) {
        // Devices not yet initialised never appear, and the list is then sorted by
        // GENLIB__SortDevicesList.
        if (device.DeviceID != NOT_INITIALISED_ID && take(device))
            list.append(linkEntryOf(device, fromImage, outputs));
    }
    GENLIB__SortDevicesList(list.data(), quint32(list.size()));
    return list;
}

// Each kind says whether door panels and whether I/O modules get their output names read from the
// image, and which text names the placeholder for any other model.
const QueltDevices::OutputListKind QueltDevices::DOOR_PANEL_RELAYS = {true, false, "ERROR 9000"};
const QueltDevices::OutputListKind QueltDevices::IO_MODULE_OUTPUTS = {false, true, "ERROR 7001"};
const QueltDevices::OutputListKind QueltDevices::DOOR_PANEL_AND_IO_MODULE_OUTPUTS = {true, true, "ERROR 9000"};

DeviceLinkInfo QueltDevices::linkEntryOf(const QueltDevice &device, bool fromImage, const OutputListKind *outputs)
{
    // Only lists with outputs that are read from the image can turn an entry into a placeholder,
    // for a model this kind does not read; for example, an I/O module of a model other than
    // MODEL_BILO in the I/O module list.
    if (outputs && fromImage && !readsOutputNames(*outputs, device.ModelID))
        return placeholderEntry(outputs->placeholder);
    const BaseValues values = baseValuesOf(device, fromImage);
    DeviceLinkInfo entry;
    entry.DeviceID = values.deviceId;
    std::memcpy(entry.IpAddress, values.ip, 4);
    entry.Description = values.description;
    // Without outputs, NumberOfOutputs stays 0 and the names stay empty. With outputs, the names
    // come from the image only when it is whole, and otherwise from the stored relay names.
    if (outputs) {
        entry.NumberOfOutputs = 2;
        if (fromImage && hasWholeImage(device)) {
            readOutputNamesFromImage(device, entry.OutputName);
        } else {
            entry.OutputName[0] = device.Relay1_Name;
            entry.OutputName[1] = device.Relay2_Name;
        }
    }
    return entry;
}

DeviceLinkInfo QueltDevices::placeholderEntry(const char *text)
{
    DeviceLinkInfo entry;
    entry.DeviceID = DeviceLinkInfo::PLACEHOLDER_DEVICE_ID;
    entry.Description = QString::fromLatin1(text);
    entry.OutputName[0] = entry.Description + QStringLiteral(" 1");
    entry.OutputName[1] = entry.Description + QStringLiteral(" 2");
    entry.NumberOfOutputs = 2;
    return entry;
}

bool QueltDevices::readsOutputNames(const OutputListKind &outputs, quint16 modelId)
{
    // Door panel models answer with the kind's door-panel flag and MODEL_BILO answers with its I/O
    // flag; every other model is never read.
    switch (modelId) {
    case MODEL_PADO:
    case MODEL_PEMO:
    case MODEL_PAFE:
    case MODEL_PAVA:
        return outputs.doorPanels;
    case MODEL_BILO:
        return outputs.ioModules;
    default:
        return false;
    }
}

void QueltDevices::readOutputNamesFromImage(const QueltDevice &device, QString *names)
{
    const auto *image = reinterpret_cast<const unsigned char *>(device.EepromMap.constData());
    switch (device.ModelID) {
    case MODEL_PADO:
        readRelayNames<Eeprom_OutdoorPanel__Pado>(image, names);
        break;
    case MODEL_PEMO:
        readRelayNames<Eeprom_OutdoorPanel__Pemo>(image, names);
        break;
    case MODEL_PAFE:
        readRelayNames<Eeprom_OutdoorPanel__Pafe>(image, names);
        break;
    case MODEL_PAVA:
        readRelayNames<Eeprom_OutdoorPanel__Pava>(image, names);
        break;
    case MODEL_BILO:
        readIoModuleOutputNames(image, names);
        break;
    // Other models leave the names as they were.
    default:
        break;
    }
}

// Reached only through linkEntryOf after hasWholeImage, so the image has the model's full size.
// Panel must offer Load_EepromImage and the two relay name getters.
template <class Panel>
void QueltDevices::readRelayNames(const unsigned char *image, QString *names)
{
    // A model object is a large value: it lives on the heap while its names are read.
    auto panel = std::make_unique<Panel>();
    panel->Load_EepromImage(image);
    names[0] = panel->Get_OutputsSettings__Relay1_Name();
    names[1] = panel->Get_OutputsSettings__Relay2_Name();
}

void QueltDevices::readIoModuleOutputNames(const unsigned char *image, QString *names)
{
    auto module = std::make_unique<Eeprom_IO_Module_Bilo>();
    module->Load_EepromImage(image);
    // Outputs 0 and 1 of the module fill the two name slots.
    names[0] = module->Get_OutputSettings(0)->Get_OutputSettings__Name();
    names[1] = module->Get_OutputSettings(1)->Get_OutputSettings__Name();
}

bool QueltDevices::hasWholeImage(const QueltDevice &device)
{
    const quint32 imageSize = GENLIB__GetEepromSizeFromModelID(device.ModelID);
    // A model without a known size (0) never counts as having its image.
    return imageSize > 0 && quint32(device.EepromMap.size()) >= imageSize;
}

bool QueltDevices::isLeftOut(const QueltDevice &device, quint16 leaveOutId, const unsigned char *leaveOutIp)
{
    // A device is left out when either its ID or its IP matches, even if the other one differs.
    return device.DeviceID == leaveOutId || std::memcmp(device.IpAddress, leaveOutIp, 4) == 0;
}

bool QueltDevices::isListedInDeviceLists(const QueltDevice &device)
{
    // Only the two intercom lists use this check; the output lists keep model 27.
    static const quint16 keboModel = 27;
    return device.ModelID != keboModel;
}

QueltDevices::BaseValues QueltDevices::baseValuesOf(const QueltDevice &device, bool fromImage)
{
    BaseValues values;
    // A short or empty image falls back to the stored fields, so callers need not check the image
    // first.
    if (fromImage && hasWholeImage(device)) {
        // Read-only view: only getters are called on it.
        auto *image = reinterpret_cast<unsigned char *>(const_cast<char *>(device.EepromMap.constData()));
        const eeprom__base view(image, GENLIB__GetEepromSizeFromModelID(device.ModelID));
        values.deviceId = view.Get_BaseSettings__DeviceID();
        view.Get_BaseSettings__IpAddress(values.ip);
        values.ipText = Get_IpAddress_String(values.ip);
        values.description = view.Get_BaseSettings__Description();
        return values;
    }
    values.deviceId = device.DeviceID;
    std::memcpy(values.ip, device.IpAddress, 4);
    values.ipText = device.IpAddress_Str;
    values.description = device.Description;
    return values;
}

void QueltDevices::copyImage(const QueltDevice *device, quint16 modelId, unsigned char *buffer, quint32 bufferSize)
{
    if (!device) {
        // The message names the getter, because both image getters come through here.
        writeNotFound("ERROR in method QueltDevices::GetDeviceParameter_DeviceEepromMap. Key not found");
        return;
    }
    // Copies the smallest of the model's image size, the stored image and the buffer. After
    // AddDevice has cleared the image, nothing is copied and the buffer keeps its bytes.
    const quint32 count = std::min({GENLIB__GetEepromSizeFromModelID(modelId), quint32(device->EepromMap.size()), bufferSize});
    std::memcpy(buffer, device->EepromMap.constData(), count);
}

void QueltDevices::writeNotFound(const char *line)
{
    qDebug("%s", line);
}

void QueltDevices::copyDescriptionBytes(const QString &description, char *out)
{
    // out needs 33 bytes: up to 32 code-page bytes and the terminator. Longer texts are cut at 32
    // bytes.
    const QByteArray bytes = GENLIB__TextToCodePage(description).left(32);
    std::memcpy(out, bytes.constData(), size_t(bytes.size()));
    out[bytes.size()] = '\0';
}

// ---- registry ----

QueltDevices::QueltDevices()
    : settings(std::make_unique<AppSettings>())
{
}

QueltDevices::~QueltDevices() = default;

std::recursive_mutex &QueltDevices::GetMutex() const
{
    // Callers lock this to keep several calls consistent, or while they use GetDevicesHash or a
    // file manager pointer.
    return mutex;
}

QHash<QString, QueltDevice> *QueltDevices::GetDevicesHash()
{
    // Hands out the hash itself, outside the lock and without any update of the count.
    return &devices;
}

int QueltDevices::GetDeviceCount() const
{
    Guard guard(mutex);
    // The count is kept apart from the hash and is set by AddDevice, RestoreDevices and
    // RemoveAllDevices.
    return count;
}

void QueltDevices::RemoveAllDevices()
{
    Guard guard(mutex);
    devices.clear();
    count = 0;
}

void QueltDevices::AddDevice(QueltDevice device)
{
    // The text fields are rebuilt from the bytes, and the image, update flag, submodel and files
    // are reset before the record is stored. This work runs before the lock is taken.
    device.IpAddress_Str = Get_IpAddress_String(device.IpAddress);
    device.MacAddress_Str = Get_MacAddress_String(device.MacAddress);
    device.EepromMap.clear();
    device.OfflineMode_UpdateEepromFlag = false;
    device.Submodel = 0;
    device.FileManager.Clear_AllFiles();
    Guard guard(mutex);
    // QHash::insert replaces any record already stored under the same MAC text.
    devices.insert(device.MacAddress_Str, device);
    ++count;
}

void QueltDevices::RestoreDevices(const QHash<QString, QueltDevice> &records)
{
    Guard guard(mutex);
    // Records are stored as given: their text fields are not rebuilt.
    devices = records;
    count = records.size();
}

DevicesGlobalParams QueltDevices::GetDevicesGlobalParams() const
{
    Guard guard(mutex);
    return globalParams;
}

void QueltDevices::SetDevicesGlobalParams(const DevicesGlobalParams &params)
{
    Guard guard(mutex);
    globalParams = params;
}

bool QueltDevices::GetFirstFreeIpAddress_ForNewDevices(unsigned char *ip)
{
    Guard guard(mutex);
    unsigned char first[4];
    // The start address comes from the application settings. The output is zeroed first, so every
    // false result leaves 0.0.0.0.
    GENLIB__IpAddressStringToBytes(settings->ReadSetting(APP_SETTING__DEFAULT_FIRST_IP_FOR_NEW_DEVICES), first);
    std::memset(ip, 0, 4);
    // A start equal to NO_ADDRESS means no start is set.
    if (std::memcmp(first, NO_ADDRESS, 4) == 0)
        return false;
    for (int step = 0; step < 256; ++step) {
        unsigned char candidate[4] = {first[0], first[1], first[2], quint8(first[3] + step)};
        if (candidate[3] == 0 || candidate[3] == 255)
            continue;
        const QueltDevice *taken = findFirst(devices, [&candidate](const QueltDevice &d) {
            return std::memcmp(d.IpAddress, candidate, 4) == 0;
        });
        if (!taken) {
            std::memcpy(ip, candidate, 4);
            return true;
        }
    }
    // All 256 values of the last byte were tried.
    return false;
}

quint16 QueltDevices::GetFirstFreeDeviceID_ForNewDevices()
{
    static const quint32 lastId = 65533;
    Guard guard(mutex);
    // A setting that is missing or not a number reads as 0, so the search starts at 1; 65534 and
    // 65535 are never returned.
    const quint32 start = std::max(1u, uint(settings->ReadSetting(APP_SETTING__DEFAULT_FIRST_ID_FOR_NEW_DEVICES).toUShort()));
    for (quint32 id = start; id <= lastId; ++id) {
        if (!findFirst(devices, [id](const QueltDevice &d) { return d.DeviceID == id; }))
            return quint16(id);
    }
    // 0 means every ID from the start up to 65533 is taken.
    return 0;
}

QString QueltDevices::Get_MacAddress_String(const unsigned char *mac)
{
    return QString::asprintf("%02X:%02X:%02X:%02X:%02X:%02X", mac[0], mac[1], mac[2], mac[3], mac[4], mac[5]);
}

QString QueltDevices::Get_IpAddress_String(const unsigned char *ip)
{
    // Each byte is printed with %u and no padding, as in 192.168.1.10.
    return QString::asprintf("%u.%u.%u.%u", ip[0], ip[1], ip[2], ip[3]);
}

QString QueltDevices::Get_IpAddress_String(const QueltDevice &device)
{
    return Get_IpAddress_String(device.IpAddress);
}

bool QueltDevices::LessThanByDeviceID(const QueltDevice &first, const QueltDevice &second)
{
    return first.DeviceID < second.DeviceID;
}

// Bubble sort that swaps only on strictly smaller IDs, so devices with equal IDs keep their order;
// fewer than two devices skip the loop.
void QueltDevices::SortDevicesByDeviceID(QVector<QueltDevice> &devices)
{
    const int n = devices.size();
    for (int pass = 0; pass < n - 1; ++pass) {
        for (int i = 0; i < n - 1; ++i) {
            if (LessThanByDeviceID(devices.at(i + 1), devices.at(i)))
                std::swap(devices[i], devices[i + 1]);
        }
    }
}

QVector<QueltDevice> QueltDevices::GetDevicesSortedForTable() const
{
    // Groups come in this type order, each sorted by ID. Initialised devices of any other type are
    // left out of the table.
    static const quint8 tableOrder[] = {TYPE_DOOR_PANEL, TYPE_AUDIO_INTERCOM, TYPE_VIDEO_INTERCOM,
                                        TYPE_IO_MODULE, TYPE_IP_INTERFACE};
    Guard guard(mutex);
    QVector<QueltDevice> table;
    for (quint8 type : tableOrder) {
        QVector<QueltDevice> group;
        for (const QueltDevice &device : devices) {
            if (device.TypeOfDevice == type && device.DeviceID != NOT_INITIALISED_ID)
                group.append(device);
        }
        SortDevicesByDeviceID(group);
        table += group;
    }
    // Devices not yet initialised follow at the end, unsorted and in hash order.
    for (const QueltDevice &device : devices) {
        if (device.DeviceID == NOT_INITIALISED_ID)
            table.append(device);
    }
    return table;
}

// ---- by MAC text or bytes ----

QueltDevice QueltDevices::GetDeviceInfo(const QString &mac) const
{
    Guard guard(mutex);
    // Returns a copy; an unknown MAC gives a default-constructed device along with the message.
    if (const QueltDevice *device = findByMac(devices, mac))
        return *device;
    writeNotFound("ERROR IN QueltDevices::GetDeviceInfo");
    return QueltDevice();
}

void QueltDevices::SetDeviceParameter_DeviceID(const QString &mac, quint16 deviceId)
{
    Guard guard(mutex);
    // Unknown MACs are ignored without a message.
    if (QueltDevice *device = findByMac(devices, mac))
        device->DeviceID = deviceId;
}

void QueltDevices::SetDeviceParameter_DeviceID(const unsigned char *mac, quint16 deviceId)
{
    SetDeviceParameter_DeviceID(Get_MacAddress_String(mac), deviceId);
}

void QueltDevices::SetDeviceParameter_DeviceFirmwareVersion(const QString &mac, const unsigned char *version)
{
    Guard guard(mutex);
    QueltDevice *device = findByMac(devices, mac);
    if (!device) {
        writeNotFound("ERROR in method QueltDevices::SetDeviceParameter_DeviceFirmwareVersion. Key not found");
        return;
    }
    std::memcpy(device->FirmwareVersion, version, 3);
    // Bytes are stored as patch, minor, major, and the text reads major first: {3, 1, 2} gives
    // "2.1.3".
    device->FirmwareVersion_Str = QString::asprintf("%u.%u.%u", version[2], version[1], version[0]);
}

void QueltDevices::SetDeviceParameter_DeviceFirmwareVersion(const unsigned char *mac, const unsigned char *version)
{
    Guard guard(mutex);
    QueltDevice *device = findByMac(devices, Get_MacAddress_String(mac));
    if (!device) {
        writeNotFound("ERROR in method QueltDevices::SetDeviceParameter_DeviceFirmwareVersion. Key not found");
        return;
    }
    // This byte-MAC form writes only the bytes; FirmwareVersion_Str keeps its previous text.
    std::memcpy(device->FirmwareVersion, version, 3);
}

void QueltDevices::SetDeviceParameter_OfflineMode_UpdateEepromFlag(const QString &mac, bool update)
{
    Guard guard(mutex);
    if (QueltDevice *device = findByMac(devices, mac))
        device->OfflineMode_UpdateEepromFlag = update;
    else
        writeNotFound("ERROR in method QueltDevices::SetDeviceParameter_OfflineMode_UpdateEepromFlag. Key not found");
}

void QueltDevices::SetDeviceParameter_DeviceModel(const QString &mac, quint16 modelId)
{
    Guard guard(mutex);
    if (QueltDevice *device = findByMac(devices, mac))
        device->ModelID = modelId;
    else
        writeNotFound("ERROR in method QueltDevices::SetDeviceParameter_DeviceModel. Key not found");
}

void QueltDevices::SetDeviceParameter_DeviceSubmodel(const QString &mac, quint8 submodel)
{
    Guard guard(mutex);
    if (QueltDevice *device = findByMac(devices, mac))
        device->Submodel = submodel;
    else
        writeNotFound("ERROR in method QueltDevices::SetDeviceParameter_DeviceSubmodel. Key not found");
}

quint8 QueltDevices::GetDeviceParameter_TypeOfDevice(const QString &mac) const
{
    Guard guard(mutex);
    if (const QueltDevice *device = findByMac(devices, mac))
        return device->TypeOfDevice;
    writeNotFound("ERROR IN QueltDevices::GetDeviceParameter_TypeOfDevice");
    return 0;
}

QString QueltDevices::GetDeviceParameter_ModelName(const QString &mac) const
{
    static const char *const names[] = {"Pado", "Mesk", "PemoV", "Mavo", "Bilo", "Moru", "Corv",
                                        "Tarm", "Kenu", "Pafe", "Pilk", "Kebo", "Pava"};
    static const quint16 firstCode = 16;
    Guard guard(mutex);
    const QueltDevice *device = findByMac(devices, mac);
    if (!device) {
        writeNotFound("ERROR IN QueltDevices::GetDeviceParameter_ModelName()");
        return QStringLiteral("NO_M_NAME");
    }
    // Names start at model code 16: ModelID 20 gives index 4, "Bilo". Codes outside the table give
    // "NO_M_NAME".
    const int index = int(device->ModelID) - firstCode;
    if (index < 0 || index >= int(sizeof(names) / sizeof(names[0])))
        return QStringLiteral("NO_M_NAME");
    return QString::fromLatin1(names[index]);
}

quint16 QueltDevices::GetDeviceParameter_ModelID(const QString &mac) const
{
    Guard guard(mutex);
    if (const QueltDevice *device = findByMac(devices, mac))
        return device->ModelID;
    writeNotFound("ERROR IN QueltDevices::GetDeviceParameter_ModelID");
    return 0;
}

quint8 QueltDevices::GetDeviceParameter_Submodel(const QString &mac) const
{
    Guard guard(mutex);
    if (const QueltDevice *device = findByMac(devices, mac))
        return device->Submodel;
    writeNotFound("ERROR IN QueltDevices::GetDeviceParameter_Submodel");
    return 0;
}

QString QueltDevices::GetDeviceParameter_DeviceDescription_Str(const QString &mac) const
{
    Guard guard(mutex);
    if (const QueltDevice *device = findByMac(devices, mac))
        return device->Description;
    writeNotFound("ERROR IN QueltDevices::GetDeviceParameter_DeviceDescription_Str  AAA");
    return QStringLiteral("ERROR getDEVDESCR");
}

quint16 QueltDevices::GetDeviceParameter_DeviceID(const QString &mac) const
{
    Guard guard(mutex);
    const QueltDevice *device = findByMac(devices, mac);
    // An unknown MAC gives 0 with no message.
    return device ? device->DeviceID : 0;
}

void QueltDevices::SetDeviceParameter_DeviceEepromMap(const QString &mac, const unsigned char *image)
{
    Guard guard(mutex);
    // The model getter locks the mutex again, which the recursive mutex allows. image must hold at
    // least the model's size, and an unknown model stores an empty map.
    const quint32 size = GENLIB__GetEepromSizeFromModelID(GetDeviceParameter_ModelID(mac));
    if (QueltDevice *device = findByMac(devices, mac))
        device->EepromMap = QByteArray(reinterpret_cast<const char *>(image), int(size));
}

void QueltDevices::GetDeviceParameter_DeviceEepromMap(const QString &mac, unsigned char *buffer,
                                                      quint32 bufferSize) const
{
    Guard guard(mutex);
    const QueltDevice *device = findByMac(devices, mac);
    // An unknown MAC passes null, so copyImage logs the message and leaves the buffer untouched.
    copyImage(device, device ? device->ModelID : 0, buffer, bufferSize);
}

QueltDevice_FileManager *QueltDevices::GetDeviceParameter_OfflineMode_FileManager(const QString &mac)
{
    Guard guard(mutex);
    // The pointer refers to the record inside the hash, not a copy, and is used after this lock is
    // released.
    if (QueltDevice *device = findByMac(devices, mac))
        return &device->FileManager;
    writeNotFound("ERROR in method QueltDevices::GetDeviceParameter_OfflineMode_FileManager. Key not found");
    return nullptr;
}

void QueltDevices::GetDeviceParameter_DeviceFirmwareVersion(const QString &mac, unsigned char *version) const
{
    Guard guard(mutex);
    if (const QueltDevice *device = findByMac(devices, mac))
        std::memcpy(version, device->FirmwareVersion, 3);
    else
        writeNotFound("ERROR in method QueltDevices::GetDeviceParameter_DeviceFirmwareVersion. Key not found");
}

void QueltDevices::GetDeviceParameter_DeviceFirmwareVersion(const unsigned char *mac, unsigned char *version) const
{
    GetDeviceParameter_DeviceFirmwareVersion(Get_MacAddress_String(mac), version);
}

// ---- by device ID ----

QString QueltDevices::GetDeviceConfigurationIpAddress_Str(quint16 deviceId) const
{
    Guard guard(mutex);
    const QueltDevice *device = findFirst(devices, [deviceId](const QueltDevice &d) { return d.DeviceID == deviceId; });
    return device ? device->ConfigurationIpAddress_Str : QStringLiteral("0.0.0.0");
}

QString QueltDevices::GetDeviceConfigurationIpAddress_Str(const QString &mac) const
{
    Guard guard(mutex);
    // Scans for the MAC text instead of using the hash; the result is the same.
    const QueltDevice *device = findFirst(devices, [&mac](const QueltDevice &d) { return d.MacAddress_Str == mac; });
    return device ? device->ConfigurationIpAddress_Str : QStringLiteral("0.0.0.0");
}

void QueltDevices::GetDeviceConfigurationIpAddress(quint16 deviceId, unsigned char *ip) const
{
    Guard guard(mutex);
    const QueltDevice *device = findFirst(devices, [deviceId](const QueltDevice &d) { return d.DeviceID == deviceId; });
    if (!device)
        writeNotFound("ERROR IN QueltDevices::GetDeviceConfigurationIpAddress");
    // A missing device yields NO_ADDRESS after the message.
    std::memcpy(ip, device ? device->ConfigurationIpAddress : NO_ADDRESS, 4);
}

QString QueltDevices::GetDeviceIpAddress_Str(quint16 deviceId) const
{
    Guard guard(mutex);
    const QueltDevice *device = findFirst(devices, [deviceId](const QueltDevice &d) { return d.DeviceID == deviceId; });
    return device ? device->IpAddress_Str : QStringLiteral("0.0.0.0");
}

void QueltDevices::GetDeviceIpAddress(quint16 deviceId, unsigned char *ip) const
{
    Guard guard(mutex);
    const QueltDevice *device = findFirst(devices, [deviceId](const QueltDevice &d) { return d.DeviceID == deviceId; });
    if (!device)
        writeNotFound("ERROR IN QueltDevices::GetDeviceIpAddress");
    std::memcpy(ip, device ? device->IpAddress : NO_ADDRESS, 4);
}

void QueltDevices::GetDeviceIpAddress(const QString &mac, unsigned char *ip) const
{
    Guard guard(mutex);
    const QueltDevice *device = findFirst(devices, [&mac](const QueltDevice &d) { return d.MacAddress_Str == mac; });
    if (!device)
        writeNotFound("ERROR IN QueltDevices::GetDeviceIpAddress");
    std::memcpy(ip, device ? device->IpAddress : NO_ADDRESS, 4);
}

void QueltDevices::SetDeviceIpAddress(quint16 deviceId, const unsigned char *ip)
{
    Guard guard(mutex);
    // Only the first device in hash order with this ID is changed.
    if (QueltDevice *device = findFirst(devices, [deviceId](const QueltDevice &d) { return d.DeviceID == deviceId; })) {
        std::memcpy(device->IpAddress, ip, 4);
        device->IpAddress_Str = Get_IpAddress_String(ip);
    }
}

void QueltDevices::SetDeviceIpAddress(const QString &mac, const unsigned char *ip)
{
    Guard guard(mutex);
    if (QueltDevice *device = findByMac(devices, mac)) {
        std::memcpy(device->IpAddress, ip, 4);
        device->IpAddress_Str = Get_IpAddress_String(ip);
    }
}

quint8 QueltDevices::GetDeviceType(quint16 deviceId) const
{
    Guard guard(mutex);
    if (const QueltDevice *device = findFirst(devices, [deviceId](const QueltDevice &d) { return d.DeviceID == deviceId; }))
        return device->TypeOfDevice;
    writeNotFound("ERROR IN QueltDevices::GetDeviceType (Device ID not Found)");
    return 0;
}

quint16 QueltDevices::GetDeviceParameterModelID(quint16 deviceId) const
{
    Guard guard(mutex);
    if (const QueltDevice *device = findFirst(devices, [deviceId](const QueltDevice &d) { return d.DeviceID == deviceId; }))
        return device->ModelID;
    writeNotFound("ERROR IN QueltDevices::GetDeviceParameterModelID");
    return 0;
}

void QueltDevices::SetDeviceParameter_DeviceModelByDeviceID(quint16 deviceId, quint16 modelId)
{
    Guard guard(mutex);
    if (QueltDevice *device = findFirst(devices, [deviceId](const QueltDevice &d) { return d.DeviceID == deviceId; }))
        device->ModelID = modelId;
}

QString QueltDevices::GetDeviceMAC_StringFromDeviceID(quint16 deviceId) const
{
    Guard guard(mutex);
    if (const QueltDevice *device = findFirst(devices, [deviceId](const QueltDevice &d) { return d.DeviceID == deviceId; }))
        return device->MacAddress_Str;
    writeNotFound("ERROR IN QueltDevices::GetDeviceMAC_StringFromDeviceID");
    // An unknown ID gives a MAC text of zeros along with the message.
    return QStringLiteral("00:00:00:00:00:00");
}

QString QueltDevices::GetDeviceParameter_DeviceDescription_Str(quint16 deviceId) const
{
    Guard guard(mutex);
    if (const QueltDevice *device = findFirst(devices, [deviceId](const QueltDevice &d) { return d.DeviceID == deviceId; }))
        return device->Description;
    writeNotFound("ERROR IN QueltDevices::GetDeviceParameter_DeviceDescription_Str   AA");
    return QString();
}

void QueltDevices::SetDeviceParameter_DeviceDescription(quint16 deviceId, const QString &description)
{
    Guard guard(mutex);
    if (QueltDevice *device = findFirst(devices, [deviceId](const QueltDevice &d) { return d.DeviceID == deviceId; }))
        device->Description = description;
}

void QueltDevices::SetDeviceParameter_DeviceDescription(const QString &mac, const QString &description)
{
    Guard guard(mutex);
    if (QueltDevice *device = findByMac(devices, mac))
        device->Description = description;
}

void QueltDevices::SetDeviceParameter_DeviceDescription(quint16 deviceId, const char *description)
{
    // description is a null-terminated code-page string, converted to text before it is stored.
    SetDeviceParameter_DeviceDescription(deviceId, GENLIB__CodePageToText(QByteArray(description)));
}

void QueltDevices::GetDeviceParameter_DeviceDescription(quint16 deviceId, char *description) const
{
    Guard guard(mutex);
    const QueltDevice *device = findFirst(devices, [deviceId](const QueltDevice &d) { return d.DeviceID == deviceId; });
    // An unknown ID writes "NO_DEV_FOUND" into the buffer instead.
    copyDescriptionBytes(device ? device->Description : QStringLiteral("NO_DEV_FOUND"), description);
}

void QueltDevices::GetDeviceParameter_DeviceDescription(const QString &mac, char *description) const
{
    Guard guard(mutex);
    const QueltDevice *device = findFirst(devices, [&mac](const QueltDevice &d) { return d.MacAddress_Str == mac; });
    copyDescriptionBytes(device ? device->Description : QStringLiteral("NO_DEV_FOUND"), description);
}

void QueltDevices::GetDeviceParameter_DeviceEepromMap(quint16 deviceId, unsigned char *buffer,
                                                      quint32 bufferSize) const
{
    // The lock is held across the three steps, so the MAC, model and image come from one state of
    // the registry; an unknown ID logs a message at each step.
    Guard guard(mutex);
    const QString mac = GetDeviceMAC_StringFromDeviceID(deviceId);
    const quint16 modelId = GetDeviceParameterModelID(deviceId);
    copyImage(findByMac(devices, mac), modelId, buffer, bufferSize);
}

QueltDevice_FileManager *QueltDevices::GetDeviceParameter_OfflineMode_FileManager(quint16 deviceId)
{
    Guard guard(mutex);
    // Looks up the MAC by ID and then the record by MAC, both under one lock.
    return GetDeviceParameter_OfflineMode_FileManager(GetDeviceMAC_StringFromDeviceID(deviceId));
}

bool QueltDevices::GetDeviceParameter_OfflineMode_UpdateEepromFlag(quint16 deviceId) const
{
    Guard guard(mutex);
    if (const QueltDevice *device = findByMac(devices, GetDeviceMAC_StringFromDeviceID(deviceId)))
        return device->OfflineMode_UpdateEepromFlag;
    writeNotFound("ERROR in method QueltDevices::GetDeviceParameter_OfflineMode_UpdateEepromFlag. Key not found");
    return false;
}

void QueltDevices::GetDeviceParameter_DeviceFirmwareVersion(quint16 deviceId, unsigned char *version) const
{
    Guard guard(mutex);
    if (const QueltDevice *device = findByMac(devices, GetDeviceMAC_StringFromDeviceID(deviceId)))
        std::memcpy(version, device->FirmwareVersion, 3);
    else
        writeNotFound("ERROR in method QueltDevices::GetDeviceParameter_DeviceFirmwareVersion 1. Key not found");
}

// ---- by other fields ----

void QueltDevices::SetDeviceConfigurationIpAddress(const unsigned char *mac, const unsigned char *ip)
{
    Guard guard(mutex);
    // Matches the MAC bytes rather than the text; the text is not read.
    QueltDevice *device = findFirst(devices, [mac](const QueltDevice &d) {
        return std::memcmp(d.MacAddress, mac, 6) == 0;
    });
    if (device) {
        std::memcpy(device->ConfigurationIpAddress, ip, 4);
        device->ConfigurationIpAddress_Str = Get_IpAddress_String(ip);
    }
}

void QueltDevices::SetDeviceIpAddressByConfigurationIpAddress(const unsigned char *configurationIp,
                                                              const unsigned char *ip)
{
    Guard guard(mutex);
    // The first device in hash order with this configuration IP gets the new address, as both
    // bytes and text.
    QueltDevice *device = findFirst(devices, [configurationIp](const QueltDevice &d) {
        return std::memcmp(d.ConfigurationIpAddress, configurationIp, 4) == 0;
    });
    if (device) {
        std::memcpy(device->IpAddress, ip, 4);
        device->IpAddress_Str = Get_IpAddress_String(ip);
    }
}

void QueltDevices::SetDeviceDescriptionByConfigurationIpAddress(const unsigned char *configurationIp,
                                                                const QString &description)
{
    Guard guard(mutex);
    QueltDevice *device = findFirst(devices, [configurationIp](const QueltDevice &d) {
        return std::memcmp(d.ConfigurationIpAddress, configurationIp, 4) == 0;
    });
    if (device)
        device->Description = description;
}

bool QueltDevices::GetFirstInitializedDevice(quint16 *deviceId, unsigned char *configurationIp) const
{
    Guard guard(mutex);
    // Tests for IDs below the not-initialised ID; the outputs are written only when a device is
    // found.
    const QueltDevice *device = findFirst(devices, [](const QueltDevice &d) { return d.DeviceID < NOT_INITIALISED_ID; });
    if (!device)
        return false;
    *deviceId = device->DeviceID;
    std::memcpy(configurationIp, device->ConfigurationIpAddress, 4);
    return true;
}

bool QueltDevices::GetFirstNotInitializedDeviceMAC(unsigned char *mac) const
{
    Guard guard(mutex);
    // The MAC is zeroed first, so a false result leaves six zero bytes.
    std::memset(mac, 0, 6);
    const QueltDevice *device = findFirst(devices, [](const QueltDevice &d) { return d.DeviceID == NOT_INITIALISED_ID; });
    if (!device)
        return false;
    std::memcpy(mac, device->MacAddress, 6);
    return true;
}

// ---- checks ----

bool QueltDevices::IsDeviceID_Free(quint16 deviceId) const
{
    // Devices not yet initialised count here, as they do in all the single-value checks below.
    return countMatching([deviceId](const QueltDevice &d) { return d.DeviceID == deviceId; }) == 0;
}

bool QueltDevices::IsDeviceIP_Free(const QString &ip) const
{
    return countMatching([&ip](const QueltDevice &d) { return d.IpAddress_Str == ip; }) == 0;
}

// Unlike the CheckIfThereAre checks, this one counts devices not yet initialised as well.
bool QueltDevices::CheckIfDeviceID_IsDuplicated(quint16 deviceId) const
{
    return countMatching([deviceId](const QueltDevice &d) { return d.DeviceID == deviceId; }) > 1;
}

bool QueltDevices::CheckIfDeviceIP_IsDuplicated(const QString &ip) const
{
    return countMatching([&ip](const QueltDevice &d) { return d.IpAddress_Str == ip; }) > 1;
}

bool QueltDevices::CheckIfDeviceIP_IsDuplicated(const unsigned char *ip) const
{
    return countMatching([ip](const QueltDevice &d) { return std::memcmp(d.IpAddress, ip, 4) == 0; }) > 1;
}

bool QueltDevices::CheckIfDeviceDescription_IsDuplicated(const QString &description) const
{
    return countMatching([&description](const QueltDevice &d) { return d.Description == description; }) > 1;
}

bool QueltDevices::IsDeviceDescriptionEqual(quint16 deviceId, const QString &description) const
{
    return countMatching([&](const QueltDevice &d) {
        // True when any device carries both this ID and this description.
        return d.DeviceID == deviceId && d.Description == description;
    }) > 0;
}

bool QueltDevices::CheckIfThereAreDuplicatedDeviceIDs() const
{
    return hasInitialisedPairWithEqual([](const QueltDevice &d) { return d.DeviceID; });
}

bool QueltDevices::CheckIfThereAreDuplicatedDeviceIPs() const
{
    return hasInitialisedPairWithEqual([](const QueltDevice &d) { return d.IpAddress_Str; });
}

bool QueltDevices::CheckIfThereAreDuplicatedDeviceDescriptions() const
{
    return hasInitialisedPairWithEqual([](const QueltDevice &d) { return d.Description; });
}

bool QueltDevices::CheckIfThereAreDevicesNotYetInitialized() const
{
    return countMatching([](const QueltDevice &d) { return d.DeviceID == NOT_INITIALISED_ID; }) > 0;
}

bool QueltDevices::CheckIfAllDevicesAreIpInterfaces() const
{
    // Counts devices of a model other than 23, so an empty registry also answers true.
    return countMatching([](const QueltDevice &d) { return d.ModelID != 23; }) == 0;
}

bool QueltDevices::CheckIfThereAreRpiDevices() const
{
    return countMatching([](const QueltDevice &d) { return d.ModelID == 24 || d.ModelID == 27; }) > 0;
}

bool QueltDevices::CheckIfThereAreDevicesWithNewerFirmware() const
{
    // The status function takes major, minor and patch, which are bytes 2, 1 and 0. Devices not
    // yet initialised count here but not in the old-firmware check.
    return countMatching([](const QueltDevice &d) {
        const unsigned char *v = d.FirmwareVersion;
        return GENLIB__GetFirmwareVersionStatus(v[2], v[1], v[0], d.ModelID) == GENLIB_FIRMWARE_NEWER;
    }) > 0;
}

bool QueltDevices::CheckIfThereAreDevicesWithOldFirmware() const
{
    return countMatching([](const QueltDevice &d) {
        const unsigned char *v = d.FirmwareVersion;
        return d.DeviceID != NOT_INITIALISED_ID
               && GENLIB__GetFirmwareVersionStatus(v[2], v[1], v[0], d.ModelID) == GENLIB_FIRMWARE_TOO_OLD;
    }) > 0;
}

bool QueltDevices::IsDeviceID_NotUsedByOtherDevices(quint16 deviceId, const QString &ownMac, bool fromImage) const
{
    // The device being edited is named by ownMac, so its own value is never a conflict.
    return !isUsedByOtherDevice(ownMac, fromImage, [deviceId](const BaseValues &v) { return v.deviceId == deviceId; });
}

bool QueltDevices::IsDeviceIP_NotUsedByOtherDevices(const QString &ip, const QString &ownMac, bool fromImage) const
{
    return !isUsedByOtherDevice(ownMac, fromImage, [&ip](const BaseValues &v) { return v.ipText == ip; });
}

bool QueltDevices::IsDeviceDescription_NotUsedByOtherDevices(const QString &description, const QString &ownMac,
                                                             bool fromImage) const
{
    return !isUsedByOtherDevice(ownMac, fromImage,
                                [&description](const BaseValues &v) { return v.description == description; });
}

// ---- link lists ----

QVector<DeviceLinkInfo> QueltDevices::GetListOfIntercomsAndIoModules(bool fromImage) const
{
    // No outputs are asked for, so entries carry NumberOfOutputs 0 and never become placeholders;
    // model 27 is left out.
    return buildLinkList([](const QueltDevice &d) {
        return (d.TypeOfDevice == TYPE_VIDEO_INTERCOM || d.TypeOfDevice == TYPE_AUDIO_INTERCOM
                || d.TypeOfDevice == TYPE_IO_MODULE) && isListedInDeviceLists(d);
    }, fromImage, nullptr);
}

QVector<DeviceLinkInfo> QueltDevices::GetListOfIntercoms(quint16 leaveOutId, const unsigned char *leaveOutIp,
                                                         bool fromImage) const
{
    // leaveOutIp is captured as a pointer, so it is read during this call only.
    return buildLinkList([=](const QueltDevice &d) {
        return (d.TypeOfDevice == TYPE_VIDEO_INTERCOM || d.TypeOfDevice == TYPE_AUDIO_INTERCOM)
               && isListedInDeviceLists(d) && !isLeftOut(d, leaveOutId, leaveOutIp);
    }, fromImage, nullptr);
}

QVector<DeviceLinkInfo> QueltDevices::GetListOfIoModuleOutputs(quint16 leaveOutId, const unsigned char *leaveOutIp,
                                                               bool fromImage) const
{
    // Model 27 stays in this list. When read from the image, any I/O module of a model other than
    // MODEL_BILO becomes a placeholder.
    return buildLinkList([=](const QueltDevice &d) {
        return d.TypeOfDevice == TYPE_IO_MODULE && !isLeftOut(d, leaveOutId, leaveOutIp);
    }, fromImage, &IO_MODULE_OUTPUTS);
}

QVector<DeviceLinkInfo> QueltDevices::GetListOfDoorPanelRelays(quint16 leaveOutId, const unsigned char *leaveOutIp,
                                                               bool fromImage) const
{
    // When read from the image, door panels of models other than the four that are read become
    // placeholders.
    return buildLinkList([=](const QueltDevice &d) {
        return d.TypeOfDevice == TYPE_DOOR_PANEL && !isLeftOut(d, leaveOutId, leaveOutIp);
    }, fromImage, &DOOR_PANEL_RELAYS);
}

QVector<DeviceLinkInfo> QueltDevices::GetListOfDoorPanelAndIoModuleOutputs(quint16 leaveOutId,
                                                                           const unsigned char *leaveOutIp,
                                                                           bool fromImage) const
{
    // Both kinds are read here, and any other model gets the door panel placeholder text.
    return buildLinkList([=](const QueltDevice &d) {
        return (d.TypeOfDevice == TYPE_DOOR_PANEL || d.TypeOfDevice == TYPE_IO_MODULE)
               && !isLeftOut(d, leaveOutId, leaveOutIp);
    }, fromImage, &DOOR_PANEL_AND_IO_MODULE_OUTPUTS);
}
