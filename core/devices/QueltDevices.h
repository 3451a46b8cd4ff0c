#ifndef QUELTDEVICES_H
#define QUELTDEVICES_H

#include "DeviceLinkInfo.h"
#include "QueltDevice.h"
#include "devicesglobalparams.h"

#include <QHash>
#include <QString>
#include <QVector>
#include <memory>
#include <mutex>

class AppSettings;

// The registry of the devices found on the network, keyed by MAC text.
// Every operation holds the registry's recursive mutex for its whole run. Callers that
// iterate over GetDevicesHash(), or use a file table pointer from
// GetDeviceParameter_OfflineMode_FileManager(), hold GetMutex() themselves for as long as
// they do; such pointers stay valid until RemoveAllDevices().
class QueltDevices
{
public:
    static constexpr quint16 NOT_INITIALISED_ID = 65535;
    static constexpr quint8 TYPE_VIDEO_INTERCOM = 0xAA;
    static constexpr quint8 TYPE_DOOR_PANEL = 0xBB;
    static constexpr quint8 TYPE_IO_MODULE = 0xCC;
    static constexpr quint8 TYPE_AUDIO_INTERCOM = 0xDD;
    static constexpr quint8 TYPE_IP_INTERFACE = 0xEE;

    // Models whose relay or output names the link lists read from the images.
    static constexpr quint16 MODEL_PADO = 16;
    static constexpr quint16 MODEL_PEMO = 18;
    static constexpr quint16 MODEL_BILO = 20;
    static constexpr quint16 MODEL_PAFE = 25;
    static constexpr quint16 MODEL_PAVA = 28;

    QueltDevices();
    ~QueltDevices();
    QueltDevices(const QueltDevices &) = delete;
    QueltDevices &operator=(const QueltDevices &) = delete;

    std::recursive_mutex &GetMutex() const;
    QHash<QString, QueltDevice> *GetDevicesHash();
    int GetDeviceCount() const;

    void RemoveAllDevices();
    void AddDevice(QueltDevice device);
    // Puts back complete records (images and file tables included), as a snapshot took them.
    void RestoreDevices(const QHash<QString, QueltDevice> &records);

    DevicesGlobalParams GetDevicesGlobalParams() const;
    void SetDevicesGlobalParams(const DevicesGlobalParams &params);

    // 0.0.0.0 and false when no address with a host byte from 1 to 254 is free.
    bool GetFirstFreeIpAddress_ForNewDevices(unsigned char *ip);
    // 0 when no ID from 1 to 65533 is free; 0 is never handed out.
    quint16 GetFirstFreeDeviceID_ForNewDevices();

    static QString Get_MacAddress_String(const unsigned char *mac);
    static QString Get_IpAddress_String(const unsigned char *ip);
    static QString Get_IpAddress_String(const QueltDevice &device);

    static bool LessThanByDeviceID(const QueltDevice &first, const QueltDevice &second);
    static void SortDevicesByDeviceID(QVector<QueltDevice> &devices);
    QVector<QueltDevice> GetDevicesSortedForTable() const;

    // By MAC text (or MAC bytes)
    QueltDevice GetDeviceInfo(const QString &mac) const;
    void SetDeviceParameter_DeviceID(const QString &mac, quint16 deviceId);
    void SetDeviceParameter_DeviceID(const unsigned char *mac, quint16 deviceId);
    void SetDeviceParameter_DeviceFirmwareVersion(const QString &mac, const unsigned char *version);
    void SetDeviceParameter_DeviceFirmwareVersion(const unsigned char *mac, const unsigned char *version);
    void SetDeviceParameter_OfflineMode_UpdateEepromFlag(const QString &mac, bool update);
    void SetDeviceParameter_DeviceModel(const QString &mac, quint16 modelId);
    void SetDeviceParameter_DeviceSubmodel(const QString &mac, quint8 submodel);
    quint8 GetDeviceParameter_TypeOfDevice(const QString &mac) const;
    QString GetDeviceParameter_ModelName(const QString &mac) const;
    quint16 GetDeviceParameter_ModelID(const QString &mac) const;
    quint8 GetDeviceParameter_Submodel(const QString &mac) const;
    QString GetDeviceParameter_DeviceDescription_Str(const QString &mac) const;
    quint16 GetDeviceParameter_DeviceID(const QString &mac) const;
    // The image copies move at most the model's image size, the stored image and bufferSize.
    void SetDeviceParameter_DeviceEepromMap(const QString &mac, const unsigned char *image);
    void GetDeviceParameter_DeviceEepromMap(const QString &mac, unsigned char *buffer, quint32 bufferSize) const;
    QueltDevice_FileManager *GetDeviceParameter_OfflineMode_FileManager(const QString &mac);
    void GetDeviceParameter_DeviceFirmwareVersion(const QString &mac, unsigned char *version) const;
    void GetDeviceParameter_DeviceFirmwareVersion(const unsigned char *mac, unsigned char *version) const;
    void SetDeviceIpAddress(const QString &mac, const unsigned char *ip);
    void SetDeviceParameter_DeviceDescription(const QString &mac, const QString &description);

    // By device ID (the first record with that ID)
    QString GetDeviceConfigurationIpAddress_Str(quint16 deviceId) const;
    QString GetDeviceConfigurationIpAddress_Str(const QString &mac) const;
    void GetDeviceConfigurationIpAddress(quint16 deviceId, unsigned char *ip) const;
    QString GetDeviceIpAddress_Str(quint16 deviceId) const;
    void GetDeviceIpAddress(quint16 deviceId, unsigned char *ip) const;
    void GetDeviceIpAddress(const QString &mac, unsigned char *ip) const;
    void SetDeviceIpAddress(quint16 deviceId, const unsigned char *ip);
    quint8 GetDeviceType(quint16 deviceId) const;
    quint16 GetDeviceParameterModelID(quint16 deviceId) const;
    void SetDeviceParameter_DeviceModelByDeviceID(quint16 deviceId, quint16 modelId);
    QString GetDeviceMAC_StringFromDeviceID(quint16 deviceId) const;
    QString GetDeviceParameter_DeviceDescription_Str(quint16 deviceId) const;
    void SetDeviceParameter_DeviceDescription(quint16 deviceId, const QString &description);
    void SetDeviceParameter_DeviceDescription(quint16 deviceId, const char *description);
    void GetDeviceParameter_DeviceDescription(quint16 deviceId, char *description) const;
    void GetDeviceParameter_DeviceDescription(const QString &mac, char *description) const;
    void GetDeviceParameter_DeviceEepromMap(quint16 deviceId, unsigned char *buffer, quint32 bufferSize) const;
    bool GetDeviceParameter_OfflineMode_UpdateEepromFlag(quint16 deviceId) const;
    QueltDevice_FileManager *GetDeviceParameter_OfflineMode_FileManager(quint16 deviceId);
    void GetDeviceParameter_DeviceFirmwareVersion(quint16 deviceId, unsigned char *version) const;

    // By other fields
    void SetDeviceConfigurationIpAddress(const unsigned char *mac, const unsigned char *ip);
    void SetDeviceIpAddressByConfigurationIpAddress(const unsigned char *configurationIp, const unsigned char *ip);
    void SetDeviceDescriptionByConfigurationIpAddress(const unsigned char *configurationIp, const QString &description);
    bool GetFirstInitializedDevice(quint16 *deviceId, unsigned char *configurationIp) const;
    bool GetFirstNotInitializedDeviceMAC(unsigned char *mac) const;

    // Checks over all records
    bool IsDeviceID_Free(quint16 deviceId) const;
    bool IsDeviceIP_Free(const QString &ip) const;
    bool CheckIfDeviceID_IsDuplicated(quint16 deviceId) const;
    bool CheckIfDeviceIP_IsDuplicated(const QString &ip) const;
    bool CheckIfDeviceIP_IsDuplicated(const unsigned char *ip) const;
    bool CheckIfDeviceDescription_IsDuplicated(const QString &description) const;
    bool IsDeviceDescriptionEqual(quint16 deviceId, const QString &description) const;
    bool CheckIfThereAreDuplicatedDeviceIDs() const;
    bool CheckIfThereAreDuplicatedDeviceIPs() const;
    bool CheckIfThereAreDuplicatedDeviceDescriptions() const;
    bool CheckIfThereAreDevicesNotYetInitialized() const;
    bool CheckIfAllDevicesAreIpInterfaces() const;
    bool CheckIfThereAreRpiDevices() const;
    bool CheckIfThereAreDevicesWithNewerFirmware() const;
    bool CheckIfThereAreDevicesWithOldFirmware() const;
    // With fromImage the other devices' stored images are compared instead of their records.
    bool IsDeviceID_NotUsedByOtherDevices(quint16 deviceId, const QString &ownMac, bool fromImage) const;
    bool IsDeviceIP_NotUsedByOtherDevices(const QString &ip, const QString &ownMac, bool fromImage) const;
    bool IsDeviceDescription_NotUsedByOtherDevices(const QString &description, const QString &ownMac,
                                                   bool fromImage) const;

    // Lists of link candidates, sorted for display; devices not yet initialised are left out,
    // and so are the device with leaveOutId and every device whose own address is leaveOutIp.
    // With fromImage the entries are read from the stored images; in the relay and output lists a
    // device of a model that the list cannot read gives a placeholder entry (IsPlaceholder()), and
    // a device whose image is incomplete is listed from its record.
    QVector<DeviceLinkInfo> GetListOfIntercomsAndIoModules(bool fromImage) const;
    QVector<DeviceLinkInfo> GetListOfIntercoms(quint16 leaveOutId, const unsigned char *leaveOutIp,
                                               bool fromImage) const;
    QVector<DeviceLinkInfo> GetListOfIoModuleOutputs(quint16 leaveOutId, const unsigned char *leaveOutIp,
                                                     bool fromImage) const;
    QVector<DeviceLinkInfo> GetListOfDoorPanelRelays(quint16 leaveOutId, const unsigned char *leaveOutIp,
                                                     bool fromImage) const;
    QVector<DeviceLinkInfo> GetListOfDoorPanelAndIoModuleOutputs(quint16 leaveOutId, const unsigned char *leaveOutIp,
                                                                 bool fromImage) const;

private:
    // ID, own address and description of a record, from its stored image when asked and the
    // image is complete, else from the record itself.
    struct BaseValues
    {
        quint16 deviceId = 0;
        unsigned char ip[4] = {};
        QString ipText;
        QString description;
    };
    static BaseValues baseValuesOf(const QueltDevice &device, bool fromImage);
    // Copies at most the image size of modelId, the stored image and bufferSize.
    static void copyImage(const QueltDevice *device, quint16 modelId, unsigned char *buffer, quint32 bufferSize);
    static bool isListedInDeviceLists(const QueltDevice &device);

    using Guard = std::lock_guard<std::recursive_mutex>;
    using DeviceHash = QHash<QString, QueltDevice>;
    static constexpr unsigned char NO_ADDRESS[4] = {0, 0, 0, 0};

    template <typename Hash>
    static auto findByMac(Hash &hash, const QString &mac) -> decltype(&hash.begin().value());
    template <typename Hash, typename Match>
    static auto findFirst(Hash &hash, Match match) -> decltype(&hash.begin().value());
    template <typename Match>
    int countMatching(Match match) const;
    template <typename Key>
    bool hasInitialisedPairWithEqual(Key key) const;
    template <typename Equals>
    bool isUsedByOtherDevice(const QString &ownMac, bool fromImage, Equals equals) const;
    // Which models a relay or output list reads names from, and the texts of its placeholder entry.
    struct OutputListKind
    {
        bool doorPanels;
        bool ioModules;
        const char *placeholder;
    };
    static const OutputListKind DOOR_PANEL_RELAYS;
    static const OutputListKind IO_MODULE_OUTPUTS;
    static const OutputListKind DOOR_PANEL_AND_IO_MODULE_OUTPUTS;

    // outputs is null for the lists of devices.
    template <typename Take>
    QVector<DeviceLinkInfo> buildLinkList(Take take, bool fromImage, const OutputListKind *outputs) const;
    static DeviceLinkInfo linkEntryOf(const QueltDevice &device, bool fromImage, const OutputListKind *outputs);
    static DeviceLinkInfo placeholderEntry(const char *text);
    static bool readsOutputNames(const OutputListKind &outputs, quint16 modelId);
    static void readOutputNamesFromImage(const QueltDevice &device, QString *names);
    template <class Panel>
    static void readRelayNames(const unsigned char *image, QString *names);
    static void readIoModuleOutputNames(const unsigned char *image, QString *names);
    static bool hasWholeImage(const QueltDevice &device);
    static bool isLeftOut(const QueltDevice &device, quint16 leaveOutId, const unsigned char *leaveOutIp);


    static void writeNotFound(const char *line);
    static void copyDescriptionBytes(const QString &description, char *out);

    mutable std::recursive_mutex mutex;
    DeviceHash devices;
    int count = 0;
    DevicesGlobalParams globalParams;
    std::unique_ptr<AppSettings> settings;
};

#endif
