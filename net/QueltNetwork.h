#ifndef QUELTNETWORK_H
#define QUELTNETWORK_H

#include "BackupDeviceRecords.h"
#include "CopyRun.h"
#include "Command.h"
#include "DeviceWriteGate.h"
#include "NetworkCardInfo.h"
#include "QueltDevice.h"
#include "QueltNetworkFileHeader.h"
#include "QueltOptionsFormImages.h"
#include "QuestionAnswer.h"
#include "appsettings.h"
#include "wizard_upload_to_cloud_dev_tables.h"
#include "paperloom.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QVariant>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVector>
#include <cstdint>
#include <functional>
#include <memory>

class QMutex;
class QThread;
class QWaitCondition;
class QueltDevices;
class ActionSettings_Entry;
class Eeprom_Audio_Intercom;
class Eeprom_Intercom;
class Eeprom_Intercom_Kenu;
class Eeprom_Ip_Interface_Tarm;
class Eeprom_OutdoorPanel__Pado;
class Eeprom_OutdoorPanel__Pafe;
class Eeprom_OutdoorPanel__Pava;
class Eeprom_OutdoorPanel__Pemo;
template <class Model>
struct ButtonPanelCopyPlan;
template <class Model>
struct CopyRules;
struct CopyFileRule;
struct PemoCopyGroup;
class CloudLinkImage;
class QueltReport;
struct CloudLinkDevice;

// The network engine: every exchange with the devices runs through it, in a thread of its own,
// one operation at a time. Frames go out through the socket worker (SendCommand, blocking); the
// worker parses each reply into the shared reply record and wakes the engine on the shared
// condition when the awaited code has come.
class QueltNetwork : public QObject
{
    Q_OBJECT
public:
    static constexpr quint16 DevicePort = 1002;
    static constexpr quint16 NoCardBound = 0xFFFF;
    static constexpr int MaxTries = 5;
    static constexpr uint32_t MemoryBlockSize = 1024;
    static constexpr uint32_t FileChunkSize = 1024;
    static constexpr int FileNameFieldSize = 128;
    // Largest file a device may announce; larger announcements are refused.
    static constexpr uint32_t MaxDeviceFileSize = 16 * 1024 * 1024;
    static constexpr int MaxFileListEntries = 40;
    static constexpr uint32_t QspiBufferSize = 16 * 1024 * 1024;

    // Waits and pauses that make failure paths long; tests may shorten them, and lengthen the
    // waits for an answer that a loaded machine delivers late.
    struct Timings
    {
        // A memory block's answer; the Kenu and the Kebo answer later than the other models.
        uint32_t memoryReplyWaitMs = 100;
        uint32_t slowMemoryReplyWaitMs = 1000;
        uint32_t arpResetPauseMs = 100;
        uint32_t arpResetSettleMs = 500;
        uint32_t fileOpenWaitMs = 3000;
        uint32_t fileCloseWaitMs = 20000;
        uint32_t changeBroadcastPauseMs = 2000;
        uint32_t tableChangeEchoWaitMs = 4000;
        uint32_t tableChangeEndPauseMs = 400;
        uint32_t globalParamPauseMs = 1200;
        uint32_t dateTimePauseMs = 800;
        uint32_t qspiIdleTimeoutMs = 5000;
        // Discovery and new-device set-up.
        uint32_t macAnnouncePauseMs = 500;
        uint32_t discoverListenMs = 600;
        uint32_t discoveryReplyWaitMs = 1000;
        uint32_t setupEchoWaitMs = 2000;
        uint32_t setupMemoryWriteWaitMs = 1000;
        uint32_t setupLongWaitMs = 3000;
        // Factory reset of all devices: progress at half, then hidden.
        uint32_t factoryResetHalfwayMs = 4000;
        uint32_t factoryResetHideMs = 1000;
    };

    // Clears the neighbour table of one card (all cards for an empty name); true when allowed.
    // Fills errorOutput with what the clearing command reported.
    using ArpCacheFlush = std::function<bool(const QString &interfaceName, QString *errorOutput)>;
    // The PC's network cards in the adapter list's order.
    using NetworkCardLister = std::function<QList<NetworkCardInfo>()>;

    QueltNetwork(QueltDevices *registry, Command *replyRecord, Command *lastSentRecord, QMutex *replyMutex,
                 QWaitCondition *replyCondition);
    // Quits and joins the engine's thread; call it from another thread.
    ~QueltNetwork() override;

    void SetTimings(const Timings &timings) { m_timings = timings; }
    Timings GetTimings() const { return m_timings; }
    void SetArpCacheFlush(ArpCacheFlush flush) { m_arpCacheFlush = std::move(flush); }
    void SetNetworkCardLister(NetworkCardLister lister) { m_networkCardLister = std::move(lister); }

    // Request and reply. While it waits, the engine's thread takes the datagrams alone.
    void WaitForReply(uint32_t timeoutMs = 100);
    bool CheckReplyMatchesCommand();
    void ResetArpTable();
    // The start-up rights check; runs in the caller's thread.
    bool FlushArpCache();
    void Set_DevicesDetected_EventHandler(const QObject *receiver, const char *member);

    // Device memory. A whole image is read in blocks of 1024 bytes, as many as the model's image
    // holds (the buffer must hold that much); a device of unknown model is not read. Only images of
    // whole blocks are written.
    bool ReadDeviceEEPROM(quint16 deviceId, const QString &address, unsigned char *buffer, bool showProgress,
                          uchar progressWindow);
    bool ReadDeviceMemoryArea(quint16 deviceId, const QString &address, uint32_t offset, uint32_t length,
                              unsigned char *buffer);
    bool WriteDeviceEEPROM(quint16 deviceId, const unsigned char *image, uint32_t imageSize, bool showProgress,
                           uchar progressWindow);
    void BroadcastDeviceInfoChanged(const QString &macText, const QString &newIdText, const QString &newIpText,
                                    const QString &newDescription);

    // Device files. A read leaves the file in the transfer buffer; a write returns 0 when done,
    // else the step that failed (1 open, 2 other size, 3 chunk or FTP notice, 4 close or FTP upload).
    bool ReadFileFromDevice(quint16 deviceId, const QString &fileName, bool showProgress, uchar progressKind);
    int WriteFileToDevice(quint16 deviceId, const QString &fileName, const QByteArray &data, bool showProgress,
                          uchar progressKind);
    bool ReadFileFromDeviceRpi(quint16 deviceId, const QString &fileName, bool showProgress, uchar progressKind);
    int WriteFileToDeviceRpi(quint16 deviceId, const QString &fileName, const QByteArray &data, bool showProgress,
                             uchar progressKind);
    // count: the files the device announced, at most 40; the list holds the headers received,
    // which are fewer when the result is false.
    bool GetFileListFromDevice(quint16 deviceId, uint32_t *count, QVector<zqfs_file_header_typedef> *list);
    // The bytes of the last file read.
    QByteArray TransferBuffer() const { return m_transferBuffer; }

    // Reads a QSPI area of the device through the socket's direct mode into the transfer buffer;
    // false when the device stops sending before the whole length has come.
    bool ReadAllQspiFromDevice(quint16 deviceId, void *unused, uint32_t start, uint32_t length, bool showProgress,
                               uchar progressWindow);
    void ReleaseDevicesAndRestartClient(quint16 deviceId);

    // Discovery and new-device set-up.
    bool DiscoverDevices(uint8_t mode, QVector<quint16> deviceIds, bool interactive, bool announce,
                         QString *errorText);
    // False (the bytes untouched) when no configuration address is left.
    bool GetNextConfigurationIpAddress(unsigned char *address);
    bool InitializeNewDevices();

    // The rich-text message that points at both files of a batch error log.
    static QString FailureLogMessage(const QString &logName);

    bool IsConnected() const { return m_connected; }
    // The shut-down has been asked for (an interruption of the engine's thread): a run that only
    // reads stops before its next device. Read it in the engine's thread.
    static bool IsShutdownAsked();
    // A run that writes to the devices works (any thread may ask): the main window then stays
    // until it ends, since a device is never left half written.
    bool IsWritingDevices() const { return m_deviceWriteRuns.IsWriting(); }
    // The gate that a close of the program shuts on the write runs not yet started (any thread).
    DeviceWriteGate &DeviceWrites() { return m_deviceWriteRuns; }
    bool IsOfflineWorkingMode() const { return m_offlineWorkingMode; }
    bool IsFastRestore() const { return m_fastRestore; }

signals:
    void DevicesDetected(int cardIndex);
    void SendCommand(QByteArray frame, QString address, ushort expectedReplyCode);
    // Takes the datagrams that arrive within the time in the engine's thread (direct connection);
    // false when the socket worker takes them instead.
    bool WaitForDatagrams(int timeoutMs);
    // The engine's wait for a reply has ended: the socket worker takes the datagrams again.
    void ReplyWaitEnded();
    void StartClient(QString address, ushort port);
    void StopClient();
    void EnableSocketDataReceivedSlot();
    void DisableSocketDataReceivedSlot();
    bool SocketDataAvailable();
    void GetSocketAvailableData(unsigned char *buffer, int *length);
    void ViewMessageBox(QString text, uchar kind);
    QuestionAnswer ViewMessageBox_YesOrNo(QString title, QString text, uchar kind);
    void SetPrecedentValueOnDevicesTable(ushort column, QString macText);
    void EnableDisableMainWindow(bool enable);
    void Show_GlobalParamsForm();
    void GlobalParamsUpdated(bool dateAndTimeOnly);
    void ResetMainWindow();
    void QueltNetworkConnected(bool connected);
    bool Show_ProgramMainWindow_ProgressDialog(bool show, QString title, bool cancelButton, QString text,
                                               uint32_t minimum, uint32_t maximum, uint32_t value);
    void Show_DeviceSettingsWindow_ProgressDialog(bool show, QString title, QString text, uint32_t minimum,
                                                  uint32_t maximum, uint32_t value);
    void ChangeStatusLabelText(QString text);
    void FileReadedFromDevice(ushort deviceId, QString fileName, bool ok, QByteArray data);
    bool DownloadFile_ViaFtp(QString address, QString user, QString password, ushort port, QString path,
                             QByteArray *destination, uchar progressKind, bool showProgress, bool reportProgress);
    bool UploadFile_ViaFtp_FromBuffer(QString address, QString user, QString password, ushort port, QString path,
                                      QByteArray data, uchar progressKind, bool showProgress, bool reportProgress);
    // Options dialogs: device ID, its 4 address bytes and text, its image (each dialog its own copy).
    void Show_IntercomOptionsForm(ushort deviceId, unsigned char *ip, QString ipText, unsigned char *image);
    void Show_AudioIntercom_OptionsForm(ushort deviceId, unsigned char *ip, QString ipText, unsigned char *image);
    void Show_Intercom_Kenu_OptionsForm(ushort deviceId, unsigned char *ip, QString ipText, unsigned char *image);
    void Show_Intercom_Kebo_OptionsForm(ushort deviceId, unsigned char *ip, QString ipText, unsigned char *image);
    void Show_Pdc_Pado_OptionsForm(ushort deviceId, unsigned char *ip, QString ipText, unsigned char *image);
    void Show_Pdc_Pemo_OptionsForm(ushort deviceId, unsigned char *ip, QString ipText, unsigned char *image);
    void Show_Pdc_Pafe_OptionsForm(ushort deviceId, unsigned char *ip, QString ipText, unsigned char *image);
    void Show_Pdc_Pava_OptionsForm(ushort deviceId, unsigned char *ip, QString ipText, unsigned char *image);
    void Show_Io_Module_Bilo_OptionsForm(ushort deviceId, unsigned char *ip, QString ipText, unsigned char *image);
    void Show_Ip_Interface_Tarm_OptionsForm(ushort deviceId, unsigned char *ip, QString ipText, QString pcIpText,
                                            unsigned char *image);
    // Part of the engine's interface that nothing emits.
    void EnableTimer();
    void StopTimer();
    void SavePDF();
    void ShutdownSocket();
    void GENERATEQRCODE(QString field1, QString field2, QString field3, QString field4, QString field5,
                        QString field6);

public slots:
    void OnStartDiscoveryProcedure();
    void OnGetIntercomDetails_AndShowForm(ushort deviceId, QString address);
    void OnGetOutdoorPanelDetails_AndShowForm(ushort deviceId, QString address);
    void OnGetIoModuleDetails_AndShowForm(ushort deviceId, QString address);
    void OnGetIpInterfaceDetails_AndShowForm(ushort deviceId, QString address);
    void OnQueltDeviceParamChangedFromMainWindow(QString macText, ushort deviceId, ushort column, QVariant value);
    void OnStartJoinProcedure(ushort deviceId, unsigned char *unused, QString address);
    void OnStartReleaseProcedure();
    // The site report to the PDF file; takes the chosen devices (may be null) and frees them.
    void OnStartSiteReportCreation_Pdf(QString path, Paperloom::CHOICE_REPORT choice,
                                       QHash<QString, QueltDevice> *devices);
    // Resets every device on the network to its factory settings with one broadcast.
    void OnResetAllDevicesToFactorySettings();
    void OnGetGlobalParamsAndShowForm();
    void OnUpdateDevicesGlobalParams(ushort callingMaxTime, ushort ringingMaxTime, QDateTime dateTime,
                                     bool dateAndTimeOnly);
    void OnReadFileFromDevice(ushort deviceId, QString fileName, bool showProgress, uchar progressKind);
    void OnTrigRemoteRelay(ushort deviceId, QString address, uint32_t relayValue);
    void OnShutdownQueltNetwork();
    bool OnCheckIfCurrentNetworkCardHasTheZqMagicIP();
    void OnRestoreBackupFast(bool fast);
    bool onShow_ProgramMainWindow_ProgressDialog(bool show, QString title, bool cancelButton, QString text,
                                                 uint32_t minimum, uint32_t maximum, uint32_t value);

protected:
    // Makes the card at the index the one in use, binds the client on it and marks the engine
    // connected (what a successful discovery leaves behind).
    void ConnectOnCard(uint32_t cardIndex);

private:
    friend class SiteReportRun;
    using ReplyTest = std::function<bool(const Command &reply)>;

    // Request and reply.
    void sendFrame(const QByteArray &frame, const QString &address, ushort expectedReplyCode);
    // retryText opens the debug line of each retry; empty: "RITRASMISSIONE COMANDO (".
    bool exchange(const QByteArray &frame, const QString &address, ushort expectedReplyCode, uint32_t waitMs,
                  const ReplyTest &accept, Command *acceptedReply = nullptr, const QString &retryText = QString());
    // After a failed try: the neighbour table is cleared after the third and fourth, then a pause.
    void prepareRetry(int failedAttempt, const QString &retryText);
    bool replyPasses(const ReplyTest &accept, Command *acceptedReply);
    bool replyArrivedLocked() const;
    void waitForReplyUntil(const QDeadlineTimer &deadline);
    bool replyEchoesLastSentLocked();
    static bool isReplyFrom(const Command &reply, quint16 deviceId, uint16_t code);
    QString cardInterfaceName() const;
    bool cardIndexValid() const;
    static void sleepMs(uint32_t milliseconds);
    static void debugLine(const QString &line);

    // Progress dialogs: 1 the main window's, 2 the options window's, any other none.
    void updateProgress(uchar window, const QString &text, uint32_t minimum, uint32_t maximum, uint32_t value);
    void hideProgress(uchar window);

    // Device memory.
    static uint32_t imageBlockCount(uint16_t modelCode);
    // The whole image of a device of the given model (not looked up by ID: IDs may repeat).
    bool readImageOfModel(quint16 deviceId, uint16_t model, const QString &address, unsigned char *buffer,
                          bool showProgress, uchar progressWindow);

    // Device files.
    static bool fileNameFits(const QString &fileName);
    static QByteArray fileNameField(const QString &fileName);
    static QByteArray crcHighFirst(const QByteArray &bytes);
    static bool dataEndsWithCrcLowFirst(const Command &reply, uint32_t payloadLength);
    uchar beginFileRead(const QString &operation, const QString &fileName, bool showProgress, uchar progressKind);
    bool finishFileRead(bool read, const QString &operation, const QString &fileName, uchar window);
    bool readFileOverUdp(quint16 deviceId, const QString &fileName, uchar window);
    bool openDeviceFile(quint16 deviceId, const QString &address, const QString &fileName, uint32_t mode,
                        uint32_t *handle, uint32_t *size);
    bool readFileChunk(quint16 deviceId, const QString &address, uint32_t handle, uint32_t offset,
                       uint32_t length);
    bool writeFileChunk(quint16 deviceId, const QString &address, uint32_t handle, uint32_t offset,
                        const QByteArray &chunk);

    // Small commands.
    bool readGlobalParam(quint16 deviceId, const QString &address, uint16_t replyCode, uint16_t *value);
    bool sendAndCheckEcho(const Command &command, const QString &address);
    bool changeDescription(const QString &macText, quint16 deviceId, const QString &address,
                           const QString &description);
    bool changeIdOrAddress(const QString &macText, ushort value, ushort column, const void *data,
                           const QString &address);
    bool waitForSocketData();

    // Release.
    // Restarts the client and releases the device at the address.
    void releaseDeviceAt(const QString &configurationAddress);
    void restartClientOnSelectedCard();
    void setConnected(bool connected);

    // Discovery, its reads, new-device set-up and the options-dialog readers.
    // A refusal or failure: the message box kind (0: none) and its text.
    struct DiscoveryFault
    {
        uchar kind = 0;
        QString message;
    };
    static DiscoveryFault discoveryFault(uchar kind, const QString &message) { return {kind, message}; }
    QVector<uint32_t> discoveryCardOrder(bool engineChooses);
    void searchCards(const QVector<uint32_t> &order, bool engineChooses, uint8_t mode,
                     const QVector<quint16> &deviceIds);
    void broadcastDiscovery(uint8_t mode, const QVector<quint16> &deviceIds, const QString &pcMacText);
    DiscoveryFault connectAndCheckFoundDevices(bool interactive);
    DiscoveryFault assignConfigurationAddresses();
    DiscoveryFault checkOwnLanDevices();
    DiscoveryFault checkDevicesAfterReads();
    bool failDiscovery(const DiscoveryFault &fault, bool interactive, QString *errorText);
    QStringList registryMacTexts() const;
    DiscoveryFault readDeviceIdentities(bool interactive);
    DiscoveryFault readDeviceIdentity(const QString &macText);
    DiscoveryFault readOfflineImageAndFiles(const QString &macText, quint16 deviceId, const QString &address);
    static QStringList offlineFileNames(uint16_t model, const unsigned char *firmware);
    DiscoveryFault readRelayNames(bool interactive);
    // False for a model without named relays or outputs.
    static bool relayNamesOfImage(uint16_t model, unsigned char *image, QString *first, QString *second);
    void storeRelayNames(const QString &macText, quint8 count, const QString &first, const QString &second);
    // 0 when set up; else the failed step, or -1 with the message to show.
    int setUpNewDevice(const QString &macText, QString *message);
    int setUpNewDeviceSettings(const QString &macText, quint16 newId, const QString &address, quint8 type,
                               uint16_t model, QString *message);
    static QByteArray memoryWriteFrame(quint16 deviceId, uint32_t imageAddress, const QByteArray &bytes);
    QByteArray newDeviceNetworkBlock();
    QString newDeviceDescription(quint8 deviceType, quint16 deviceId);
    static const char *const NewDevicePrompt_EnterFlatNumber[7];
    static const char *const NewDevicePrompt_Search[7];
    bool setupExchange(const QByteArray &frame, const QString &address, ushort code, uint32_t waitMs,
                       const QString &retryText, quint16 writeCheckId = 0);
    void showOptionsForm(ushort deviceId, const QString &address, QueltOptionsFormImages::Family family);

    uint16_t m_configurationAddressCounter = 0;
    NetworkCardLister m_networkCardLister;
    QueltOptionsFormImages m_formImages;

    bool m_connected = false;
    DeviceWriteGate m_deviceWriteRuns;
    bool m_offlineWorkingMode = false;
    QThread *m_thread = nullptr;
    uint32_t m_cardIndex = 0;
    quint16 m_boundCardIndex = NoCardBound;
    QueltDevices *m_registry;
    QList<NetworkCardInfo> m_networkCards;
    uint32_t m_cardCount = 0;
    Command *m_replyRecord;
    Command *m_lastSentRecord;
    QMutex *m_replyMutex;
    QWaitCondition *m_replyCondition;
    AppSettings m_settings;
    QByteArray m_transferBuffer;
    bool m_fastRestore = false;

    ushort m_expectedReplyCode = 0;
    Timings m_timings;
    ArpCacheFlush m_arpCacheFlush;

    // Firmware update of one device: boot mode only, boot mode and the updater library, or boot
    // mode, FTP upload and the firmware-name command (QueltNetwork_firmware.cpp).
public:
    static constexpr uint32_t BootModeReplyWaitMs = 3000;
    static constexpr uint32_t FirmwareConfirmationWaitMs = 30000;
    // How long the FTP road waits for the device to confirm the new firmware; tests shorten it.
    void SetFirmwareConfirmationWait(uint32_t milliseconds) { m_firmwareConfirmationWaitMs = milliseconds; }
    // A name the one-byte-per-character field of the firmware-name command carries whole.
    static bool FirmwareFileNameSendable(const QString &fileName);

signals:
    bool StartDeviceSearchAndUpdateProcess(QString firmwarePath, uint32_t value, bool multiDevice, bool flag,
                                           QString cardAddress, QString text, QStringList list);
    bool UploadFile_ViaFtp(QString address, QString user, QString password, ushort port, QString localFilePath,
                           uchar progressKind, bool showProgress);

public slots:
    void OnPutDeviceInBootloaderMode(ushort deviceId);
    void OnPutDeviceInBootloaderModeAndStartUpdateProcess(ushort deviceId, QString firmwarePath);
    void OnPutDeviceInBootloaderModeAndStartUpdateProcessRPI(ushort deviceId, QString firmwarePath);

private:
    void sendBootModeCommand(quint16 deviceId, const QString &address, ushort expectedReplyCode);
    bool replyConfirms(quint16 deviceId, uint16_t code);
    void installFirmwareOverFtp(quint16 deviceId, const QString &firmwarePath, const QString &fileName);
    void releaseAfterFirmwareUpdate();
    QString cardAddress() const;

    uint32_t m_firmwareConfirmationWaitMs = FirmwareConfirmationWaitMs;

    // Writing edited settings, carrying identity changes into the other devices' copies in
    // offline mode, and the later offline apply.
public:
    // Pauses of these operations; tests may shorten them.
    struct ApplyTimings
    {
        uint32_t outputNamesBroadcastPauseMs = 3500;
        uint32_t savingSettingsPauseMs = 200;
        uint32_t pcMacAnnouncePauseMs = 100;
        uint32_t pcMacAnnounceSettleMs = 500;
        uint32_t configurationAddressWaitMs = 1000;
        uint32_t releasePauseMs = 100;
    };
    void SetApplyTimings(const ApplyTimings &timings) { m_applyTimings = timings; }

    // Stores the edited image of the device and rewrites the references to it in the other
    // devices' images and files; false when some device could not be updated.
    bool ReplaceDeviceReferences__InOfflineMode(const QString &macText, const unsigned char *image,
                                                uint32_t imageSize);
    void BroadcastDeviceOutputNamesChanged(const QString &macText, const QString &idText, const QString &ipText,
                                           const QString &description, const unsigned char *image,
                                           uint32_t imageSize);

signals:
    void Write_EepromAndFiles_Esit(ushort deviceId, bool ok);
    void ApplyAllChangesToDevices__InOfflineMode__Esit(bool ok);

public slots:
    void OnWriteAllDeviceEEPROM_AndFiles(ushort deviceId, QString macText, bool imageChanged, unsigned char *image,
                                         uint32_t imageSize, QueltDevice_FileManager *files);
    void OnApplyAllChangesToDevices__InOfflineMode();

private:
    // A device as other devices name it, and the names of its two outputs.
    struct DeviceIdentity
    {
        quint16 id = 0;
        unsigned char ip[4] = {};
        QByteArray description;
        bool hasOutputs = false;
        QByteArray outputName1;
        QByteArray outputName2;
    };
    bool writeChangedFiles(ushort deviceId, const QueltDevice_FileManager &files);
    void broadcastIdentityAfterImageWrite(unsigned char *image, uint32_t imageSize);
    static bool outputNamesOfImage(quint16 model, const unsigned char *image, uint32_t imageSize, QString *name1,
                                   QString *name2);

    static DeviceIdentity identityOfImage(quint16 model, const unsigned char *image, uint32_t imageSize);
    static bool isPropagationModel(quint16 model);
    static bool rewriteImageReferences(quint16 model, QByteArray &image, const DeviceIdentity &before,
                                       const DeviceIdentity &after);
    static void propagateToDevice(QueltDevice &device, const DeviceIdentity &before, const DeviceIdentity &after);
    static QStringList referencingActionFiles(quint16 model, const unsigned char *firmware);
    static QStringList referencingAddressBooks(quint16 model, const unsigned char *firmware);
    static void rewriteFiles(QueltDevice_FileManager &files, const QStringList &names, int minimumSize,
                             const std::function<bool(QByteArray &)> &rewrite);
    static void rewriteApartmentsTable(QueltDevice_FileManager &files, const DeviceIdentity &before,
                                       const DeviceIdentity &after);

    void applyFailed();
    void applyProgress(uint32_t maximum, uint32_t value);
    bool assignConfigurationAddresses(const QVector<QueltDevice> &devices);
    bool writeFlaggedDevice(const QueltDevice &device);
    void releaseAll();

    ApplyTimings m_applyTimings;

    // Firmware update of many devices, one after the other: the batch of one model with one
    // file, and the developer run over every device with one file per model
    // (QueltNetwork_batchupdate.cpp).
public:
    static constexpr char BatchErrorLogName[] = "update_batch_error";
    // Pauses and waits of these runs; tests may shorten them.
    struct BatchUpdateTimings
    {
        uint32_t bootModeReplyWaitMs = BootModeReplyWaitMs;
        uint32_t bootModeSendPauseMs = 10;
        uint32_t teardownPauseMs = 200;
        uint32_t registryEmptiedPauseMs = 10;
        uint32_t ftpSettlePauseMs = 2000;
        uint32_t updaterStartPauseMs = 250;
        uint32_t rediscoveryRetryPauseMs = 500;
        uint32_t rediscoveryPauseMs = 100;
        uint32_t lateAnswersWaitMs = 300;
    };
    void SetBatchUpdateTimings(const BatchUpdateTimings &timings) { m_batchTimings = timings; }

    // The FTP road of one device of a run; true only when the device confirmed the new firmware.
    bool OnPutDeviceInBootloaderModeAndStartUpdateBatchProcessRPI(ushort deviceId, QString firmwarePath, int index,
                                                                  int count);

signals:
    void CloseUpdateOneOrMoreDeviceForm();

public slots:
    void OnUpdateDevicesEmitted(QList<QString> deviceIds, QString firmwarePath, bool eraseFlag);
    void OnUpdateMultiDevicesEmitted(QList<unsigned short> deviceIds, QMap<unsigned short, QString> firmwareFiles,
                                     bool eraseFlag);

private:
    // One device of a run as the registry describes it.
    struct BatchTarget
    {
        bool found = false;
        quint16 id = 0;
        QString ip;
        QString configurationIp;
        QString mac;
        QString description;
        quint16 model = 0;
    };
    enum class NextDevice { Found, NotFound, SeveralFound };

    static BatchTarget batchTargetOf(const QString &macText, const QueltDevice &device);
    QHash<quint16, BatchTarget> batchTargetsById();
    BatchTarget takeTargetAndReleaseOthers(quint16 deviceId);
    bool updateBatchDevice(const BatchTarget &target, const QString &firmwarePath, bool eraseFlag, int index,
                           int count);
    bool updateOverFtpInRun(const BatchTarget &target, const QString &firmwarePath, int index, int count);
    bool updateThroughLibraryInRun(const BatchTarget &target, const QString &firmwarePath, bool eraseFlag);
    void disconnectAfterDevice();
    bool enterBootModeWithRetries(quint16 deviceId, const QString &address);
    bool installNamedFirmwareWithRetries(quint16 deviceId, const QString &address, const QString &fileName,
                                         int index, int count);
    NextDevice findNextDevice(quint16 deviceId);
    void stopBatch(const char *debugText, const QString &message, const QList<QString> &remainingIds,
                   const QHash<quint16, BatchTarget> &startRecords);
    // A not-found target is logged with its ID and, when known, its MAC text.
    static void logFailedDevice(const QString &logName, const BatchTarget &target);
    static QString failureText(const BatchTarget &target);
    void finishBatch(bool anyFailed);
    void finishMultiDeviceRun(const QStringList &failures);

    BatchUpdateTimings m_batchTimings;

    // System backup of every discovered device, and the backup and restore of the FTP-class
    // intercoms' files (QueltNetwork_backup.cpp). The backup run finds each later device again
    // with the rediscovery pauses of the batch update.
public:
    static constexpr char BackupErrorLogName[] = "backup_error";
    static constexpr int BackupErrorNothingSelectable = 0x400;
    static constexpr int BackupErrorSomeFailed = 0x800;
    static constexpr int BackupErrorIoModuleSkipped = 0x200;
    static constexpr int BackupErrorAborted = 8;
    static constexpr char KenuBackupFileName[] = "KENU_BACKUP";
    struct BackupTimings
    {
        uint32_t teardownPauseMs = 200;
        uint32_t bootModeSendPauseMs = 10;
        uint32_t kenuBackupReplyWaitMs = 10000;
        uint32_t kenuRestoreReplyWaitMs = 3000;
        uint32_t kenuRestoreConfirmationWaitMs = 30000;
        uint32_t startupChoiceWaitMs = 500;
        uint32_t startupChoiceSettleMs = 150;
    };
    void SetBackupTimings(const BackupTimings &timings) { m_backupTimings = timings; }
    // Seconds a backup of a device of the model is expected to take, its 2 seconds of set-up included.
    static int BackupEstimateSeconds(quint16 model);
    // False for the IP interface and for an intercom Kenu older than 1.3.2.
    static bool BackupSelectable(quint16 model, const unsigned char *firmwarePatchMinorMajor);
    // True for the start-up choices that restore onto or replace devices of the network.
    static bool StartupChoiceNeedsDiscovery(const QString &keyword);
    // The model name a device scan gives the model code.
    static QString ScannedModelName(quint16 model);

signals:
    void BackupProcessInitHeader(int deviceCount);
    void AddDeviceToSystemBackup(QString macText, bool readFlash, QByteArray flash, bool readEeprom,
                                 QByteArray eeprom, bool readQspi, QByteArray qspi);
    void BackupModifyInitHeader(int deviceCount);
    // The reads are over: the backup dialog closes.
    void BackupProcessSaveFile();
    // Has the backup manager write the collected run to the chosen file; blocking, so that the file
    // is saved inside the run, which a close of the main window waits for.
    void BackupCompleted(QString path);
    void CalculateTimeToFinish(int seconds);
    void BackupError(int code, QString text);
    bool StartDeviceSearchAndBackupProcess(uint32_t value, bool flag, QString cardAddress, QString text,
                                           QStringList list, bool wantFirst, QByteArray *first, bool wantSecond,
                                           QByteArray *second, bool wantThird, QByteArray *third);
    bool UpdateDeviceProcess_NewStatus(int minimum, int maximum, int value, QString text, bool question,
                                       bool questionStyle, bool finished, bool ok);
    void BackupChooseOnApplicationStartupDiscoverFinish(QString keyword);
    void GetDeviceScannedCompleted(QList<BaseDeviceInfoBackup> devices);

public slots:
    // Backs up every selectable device into the file at path.
    void OnCreateSystemBackup(QString path);
    void OnBackupChooseOnApplicationStartup(QString keyword);
    void OnGetDeviceScanned();
    bool OnPutDeviceInBootloaderModeAndStartBackupProcessRPI(ushort deviceId, QByteArray *backup);
    bool OnPutDeviceInBootloaderModeAndStartRestoreProcessRPI(ushort deviceId, QByteArray *backup);

private:
    // What one device of a backup run gives: the three blocks in the manager's order.
    struct BackupBlocks
    {
        QByteArray first;
        QByteArray second;
        bool hasThird = false;
        QByteArray third;
    };
    void takeNetworkDownForBackup();
    void hideMainProgress();
    bool readDeviceForBackup(const BatchTarget &target, BackupBlocks *blocks);
    bool readKenuForBackup(const BatchTarget &target, BackupBlocks *blocks);
    bool readThroughLibraryForBackup(const BatchTarget &target, BackupBlocks *blocks);
    bool handOverBackup(const QString &macText, const BackupBlocks &blocks);
    void recordBackupFailure(const BatchTarget &target, const QString &idText, const QString &macText);
    // A device's step has ended, well or not: the status display counts it.
    void reportDeviceDone();
    void finishBackup(const QString &path, int added, bool anyFailed, bool ioModuleSkipped);
    bool kenuBootMode(quint16 deviceId, const QString &address, uint32_t mode, uint32_t waitMs);
    bool failKenuTransfer();
    static QByteArray kenuBackupOpenFrame(quint16 deviceId);

    BackupTimings m_backupTimings;

    // Restore of a system backup onto the site, whole or in part (QueltNetwork_restore.cpp), and
    // of one saved device onto the device that replaced it (QueltNetwork_replace.cpp).
public:
    static constexpr char RestoreErrorLogName[] = "restore_error";
    // Pauses and waits of these runs; tests may shorten them.
    struct RestoreTimings
    {
        uint32_t teardownPauseMs = 200;
        uint32_t clientStopPauseMs = 10;
        uint32_t rediscoveryRetryPauseMs = 500;
        uint32_t rediscoveryPauseMs = 100;
        uint32_t lateAnswersWaitMs = 300;
        uint32_t kenuPauseMs = 200;
        uint32_t siteSettleWaitMs = 750;
        int siteAttempts = 12;
    };
    void SetRestoreTimings(const RestoreTimings &timings) { m_restoreTimings = timings; }

signals:
    void ModifyDeviceToRestore(int deviceCount);
    InfoDeviceBackup GetAllDataFromMac(QString macText, QString path);
    void ClearReplaceFilePath();
    void CloseRestoreBackup();
    bool StartDeviceSearchAndRestoreProcess(uint32_t value, bool flag, QString cardAddress, QString text,
                                            QStringList list, bool writeFlash, QByteArray *flash, bool writeEeprom,
                                            QByteArray *eeprom, bool writeQspi, QByteArray *qspi);
    // Offered to the firmware-updater library, which connects to it; the engine never emits it.
    bool SIGNAL_StartDeviceSearchAndReleaseAfterAWhile(uint32_t value, bool flag, QString cardAddress,
                                                       QString text, QStringList list);
    void LinkSiteToQueltCloud(bool unused);
    void UnlinkSiteToQueltCloud(bool unused);

public slots:
    void OnRestoreSystemBackup(QList<InfoDeviceBackup> devices);
    // firmware: patch, minor, major of the saved device; null when the request carries none.
    void OnRestoreReplaceSystemBackup(QList<InfoDeviceBackup> devices, unsigned char *firmware);

private:
    // The device in hand, as the registry describes it; texts "-" until it is found.
    struct RestoreDevice
    {
        bool found = false;
        quint16 id = 0;
        quint16 model = 0;
        QString idText = QStringLiteral("-");
        QString ip = QStringLiteral("-");
        QString configurationIp;
        QString mac = QStringLiteral("-");
        QString description = QStringLiteral("-");
        QString modelName = QStringLiteral("-");
        QString modelType = QStringLiteral("-");
        unsigned char firmware[3] = {0, 0, 0};
    };
    enum class Rediscovery { Found, Missing, Failed, Several };
    enum class RestoreWrite { Written, Failed, NoAddress };

    RestoreDevice takeRestoreDeviceAndReleaseOthers(const QString &macText);
    Rediscovery rediscoverRestoreDevice(const QString &macText, const QHash<QString, QueltDevice> &site);
    void restoreOneDevice(const QString &macText);
    // Reads the device's current image into current; false when it does not answer.
    bool readCurrentImage(const RestoreDevice &device, QByteArray *current);
    RestoreWrite writeRestoredRecord(const RestoreDevice &device, InfoDeviceBackup &record, bool writeFlash);
    bool writeThroughLibrary(const RestoreDevice &device, InfoDeviceBackup &record, bool writeFlash);
    void handOverNetworkForRestore();
    void boundedRestorePause(uint32_t milliseconds);
    void logRestoreRow(const QString &id, const QString &ip, const QString &mac, const QString &description,
                       const QString &modelType);
    void logRestoreDevice(const RestoreDevice &device);
    void reportRestoredDevice();
    void failRestoreCall(const RestoreDevice &device);
    void stopRestore(const QString &text);
    void finishRestore();
    QuestionAnswer askRelink();
    // Yes links the site to the cloud anew, no unlinks it; a closed window does neither.
    void followRelinkAnswer(QuestionAnswer answer);
    void closeMainProgress(bool cancelButton, const QString &title = QString());
    static void freeRecord(InfoDeviceBackup &record);
    static QString shownMacText(const QString &macText);
    // Replacement.
    bool findReplacingDevice(const QList<InfoDeviceBackup> &devices, RestoreDevice *device);
    bool prepareReplacement(const RestoreDevice &device, InfoDeviceBackup &record);
    void failReplacement(const RestoreDevice &device, bool readFailure);
    void finishReplacement(int siteCount);

    RestoreTimings m_restoreTimings;
    bool m_restoreFailed = false;
    bool m_restoreLinked = false;
    // The cloud: checks before a link, the link of the site with its report, and the unlink of one
    // device or of all (QueltNetwork_cloud.cpp, QueltNetwork_cloudlink.cpp). Cloud requests run
    // in a thread of their own while the engine waits: no other request starts meanwhile.
public:
    bool UnlinkDeviceFromQueltCloud(unsigned short deviceId, QString &message);
    // The site report of every supported device; empty when a device did not answer.
    QByteArray CreateSiteReportForQueltCloud(QStringList answers);
    // Pauses of the site report (50 ms before, 100 ms after) and of the checks (200 ms).
    struct CloudTimings
    {
        uint32_t reportStartPauseMs = 50;
        uint32_t reportEndPauseMs = 100;
        uint32_t checksStartPauseMs = 200;
    };
    void SetCloudTimings(const CloudTimings &timings) { m_cloudTimings = timings; }

signals:
    void StartLinkDevicesToQueltCloudWizard(QVector<wizard_upload_to_cloud_dev_tables> devices);
    bool MakeLogin();
    void Operation__UnlinkDeviceFromQueltCloud__Finished(unsigned short deviceId, bool ok, QString message,
                                                          QByteArray image, QByteArrayList files);

public slots:
    void OnStartDevicesChecksBeforeLinkToZqCloud();
    void OnStartLinkDevicesToQueltCloud(QStringList answers);
    void OnStartUnlinkDeviceFromQueltCloud(unsigned short deviceId);
    void OnStartUnlinkDevicesFromQueltCloud();

private:
    struct CloudCheckFailure
    {
        QString message;
        uchar kind = 0;
    };
    // Runs a cloud request in a thread of its own and waits for it without serving other requests.
    static void runCloudRequest(const std::function<void()> &request);
    // Tells the installer when the registry holds no device but IP interfaces.
    bool refuseWithoutCloudDevices();
    bool checkDeviceBeforeLink(const QueltDevice &device, QVector<wizard_upload_to_cloud_dev_tables> *table,
                               CloudCheckFailure *failure);
    static bool doorPanelPassesFirmwareChecks(CloudLinkImage &image, CloudCheckFailure *failure);
    bool unlinkDevice(quint16 deviceId, CloudLinkImage &image, QString &message);
    bool clearPemoSipBookCloudCalls(quint16 deviceId, QString &message);
    bool collectLinkedDevices(QList<unsigned short> *linked);
    // The site report: the files of a device of the model, after its image.
    static QStringList cloudReportFiles(quint16 model, const unsigned char *firmwarePatchMinorMajor);
    bool readDeviceForCloudReport(const QueltDevice &device, QueltReport &report,
                                  QueltDevice_FileManager &files, unsigned char *image, uint32_t total,
                                  uint32_t *done);
    bool cloudReportProgress(uint32_t total, uint32_t done);
    // The link: the checked reply written into its devices.
    bool writeLinkReplyToDevice(const CloudLinkDevice &device, const QString &siteId);
    bool readPemoTablesForLink(quint16 deviceId, QByteArray *sipBook, QByteArray *apartments);
    static void setPemoApartmentCloudCalls(QByteArray &sipBook, QByteArray &apartments);
    static void storeLinkReply(CloudLinkImage &image, const CloudLinkDevice &device,
                               const QString &siteId);
    void failLink(const QString &message);

    static constexpr char CloudSipBookFileName[] = "sip_address_book_table";
    CloudTimings m_cloudTimings;
    // The last image the unlink wrote (or read, for a device that was not linked).
    QByteArray m_unlinkResultImage;
    QByteArrayList m_unlinkResultFiles;
    // The devices of the last report, by ID with their model codes.
    QHash<quint16, quint16> m_reportedDevices;

    // Copy of settings from one device to others of its model (QueltNetwork_copy*.cpp): the frame
    // reads the source and hands over to the rules of the source's model, which read, change and
    // write every target in turn and end the copy by one of the three ends.
public:
    // Inside the engine the choice record keeps the name the copy dialog gives it.
    using form_copy_device_setting = CopyDeviceChoiceNames;
    // The time of day the copy's remaining-time figures are taken from; tests set their own.
    using CopyClock = std::function<QTime()>;
    void SetCopyClock(CopyClock clock) { m_copyClock = std::move(clock); }
    void UpdateCopyDevicesProgress(int estimatedMs, QTime startTime, int totalSteps, int currentStep);
    // Disables an entry that triggers an output of, or calls, the device with that ID and address.
    static void DisableActionTargetingDevice(ActionSettings_Entry &entry, quint16 deviceId, const QString &ipText);
    // A name from a device's file list that is safe to read and write under: NUL-terminated within
    // its field, no path parts, no control characters.
    static bool CopyFileNameIsPlain(const zqfs_file_header_typedef &header);

signals:
    void FinishCopyDevice();

public slots:
    void OnStartCopyDeviceSettings(QString sourceId, QList<QString> targetIds,
                                   form_copy_device_setting::CHOICE_COPY_DEVICE choice);

private:
    bool findCopySourceAndTargets(const QString &sourceId, const QList<QString> &targetIds, CopyRun &run);
    template <class Model>
    void readSourceAndCopy(CopyRun &run, bool withFiles, void (QueltNetwork::*rules)(CopyRun &, Model &));
    bool readCopySourceFiles(CopyRun &run, const QVector<zqfs_file_header_typedef> &headers);
    void showSourceReadProgress(double remaining, int maximum, int value);
    // Reads the target's image into a buffer of the source's model size; the error end when it fails.
    bool readCopyTarget(CopyRun &run, const QueltDevice &target, unsigned char *image);
    // False after the write-failure end (with the error end's message too when asked).
    bool writeCopyImage(quint16 targetId, const unsigned char *image, uint32_t length, bool withMessage);
    // Writes one file and advances the progress; false after the error end.
    bool writeCopyFile(CopyRun &run, quint16 targetId, const QString &name, const QByteArray &content);
    void showCopyProgress(const CopyRun &run);
    void advanceCopyProgress(CopyRun &run);
    void endCopyNormally(const CopyRun &run);
    void endCopyWithError(quint16 deviceId);
    void endCopyQuietly();
    void askCopyRelink();

    // The rules of each model.
    void copyPadoSettings(CopyRun &run, Eeprom_OutdoorPanel__Pado &source);
    void copyPafeSettings(CopyRun &run, Eeprom_OutdoorPanel__Pafe &source);
    void copyPavaSettings(CopyRun &run, Eeprom_OutdoorPanel__Pava &source);
    void copyPemoSettings(CopyRun &run, Eeprom_OutdoorPanel__Pemo &source);
    template <class Model>
    void copyButtonPanelSettings(CopyRun &run, Model &source, const ButtonPanelCopyPlan<Model> &plan);
    template <class Model>
    bool copyButtonPanelTarget(CopyRun &run, Model &source, const QueltDevice &target,
                               const ButtonPanelCopyPlan<Model> &plan);
    bool copyPemoTarget(CopyRun &run, Eeprom_OutdoorPanel__Pemo &source, const QueltDevice &target,
                        const QVector<PemoCopyGroup> &groups);
    // Writes the source's input action files that it has, as they stand; false after the error end.
    bool writeInputActionFiles(CopyRun &run, quint16 targetId);
    void copyIntercomSettings(CopyRun &run, Eeprom_Intercom &source);
    void copyKenuSettings(CopyRun &run, Eeprom_Intercom_Kenu &source);
    void copyAudioIntercomSettings(CopyRun &run, Eeprom_Audio_Intercom &source);
    void copyIpInterfaceSettings(CopyRun &run, Eeprom_Ip_Interface_Tarm &source);
    // Reads the target into a new image of the model, advances the progress and notes a cloud link
    // of source or target; null after the error end (QueltNetwork_copytarget.h).
    template <class Model>
    std::unique_ptr<Model> openCopyTarget(CopyRun &run, const Model &source, const QueltDevice &target);
    // The intercoms' rules: their tables of groups applied to every target.
    template <class Model>
    void copyByGroups(CopyRun &run, Model &source, const CopyRules<Model> &rules);
    // False after one of the ends.
    template <class Model>
    bool copyTargetByGroups(CopyRun &run, Model &source, const CopyRules<Model> &rules, const QueltDevice &target);
    // Reads the file from the source, rewrites it for the target and writes it (advancing the
    // progress when step is set); false after the error end.
    bool copyFileToTarget(CopyRun &run, const CopyFileRule &rule, const QueltDevice &target, bool step);
    void rewriteCopiedFile(QByteArray &file, const CopyFileRule &rule, const QueltDevice &target);
    void showPlainCopyProgress(const CopyRun &run);

    CopyClock m_copyClock;

    // Reset of chosen devices to factory settings, with their removal from the cloud and from the
    // other devices' settings (QueltNetwork_resetsome.cpp).
public:
    // Pauses of the reset of chosen devices; tests may shorten them.
    struct ResetSomeTimings
    {
        uint32_t chosenDevicePauseMs = 100;
        uint32_t resetCommandPauseMs = 300;
        uint32_t eraseReplyWaitMs = 10000;
        uint32_t finishPauseMs = 1000;
        // One step of the restart countdown, counted once per second of the model's restart wait.
        uint32_t countdownStepMs = 1000;
        uint32_t settlePauseMs = 5000;
    };
    void SetResetSomeTimings(const ResetSomeTimings &timings) { m_resetSomeTimings = timings; }

public slots:
    void OnResetOneOrMoreDeviceToFactorySettings(QList<unsigned short> deviceIds);

private:
    // A registry record as the walk of the reset sees it.
    struct ResetSiteDevice
    {
        quint16 id = 0;
        quint16 model = 0;
        QString configurationIp;
        unsigned char firmware[3] = {0, 0, 0}; // patch, minor, major
    };
    // A chosen device still linked to the cloud.
    struct ResetLinkedDevice
    {
        quint16 id = 0;
        QString uniqueCode;
    };
    QVector<ResetSiteDevice> resetSiteSnapshot();
    bool readChosenDevices(const QList<unsigned short> &deviceIds, QList<ResetLinkedDevice> *linked,
                           int *restartWait);
    bool unlinkChosenDevices(const QList<ResetLinkedDevice> &linked);
    bool deleteFromCloud(const QList<ResetLinkedDevice> &linked);
    bool resetAndCleanUp(const QVector<ResetSiteDevice> &site, const QList<unsigned short> &deviceIds);
    bool cleanUpDevice(const ResetSiteDevice &device, const QList<unsigned short> &deviceIds);
    bool eraseChosenIds(const ResetSiteDevice &device, const QList<unsigned short> &deviceIds);
    bool cleanUpImage(const ResetSiteDevice &device, const QList<unsigned short> &deviceIds);
    void sendFactoryReset(const QString &address);
    void finishResetSome(int restartWait);
    void stopResetSome(const QString &message);

    ResetSomeTimings m_resetSomeTimings;
};

// True when any of the PC's cards has the configuration network's address 172.20.0.1.
bool AnyNetworkCardHasTheZqMagicIP();

#endif
