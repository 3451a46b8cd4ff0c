#ifndef DOORPANELOPTIONSDIALOG_H
#define DOORPANELOPTIONSDIALOG_H

#include "ConfirmedFiles.h"
#include "DoorPanelImages.h"
#include "DoorPanelSectionFlags.h"
#include "EditConnections.h"
#include "FormBuiltOnFirstUse.h"
#include "QueltDevice_FileManager.h"

#include <QByteArray>
#include <QDialog>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class ShownPage;
class QueltDevices;
class widget_action_settings;
class widget_advanced_camera_settings;
class widget_advanced_network_settings;
class widget_device_input_settings;
class widget_device_outputs_settings;
class widget_door_panel_common_settings;
class widget_door_panel_pado_pemo_common_settings;
class widget_http_server_settings;
class widget_options_base;
class widget_rfid_settings;
class widget_rtsp_server_settings;
class widget_sip_settings_base;
class widget_sip_settings_codec;
class widget_sip_settings_dtmf;
class widget_users_settings;
class widget_zq_cloud_settings;

// Where a door-panel model keeps its sections, and which optional panels its dialog hosts.
struct DoorPanelProfile
{
    uint32_t commonBase = 0;   // 0: the common panel takes the two model objects
    uint32_t outputsBase = 0;
    uint32_t sipBase = 0x3700;
    uint32_t dtmfBase = 0x2650;
    uint32_t codecBase = 0;    // 0: the codec panel is hosted but inert
    uint32_t cameraBase = 0;   // 0: no camera panel
    uint32_t networkBase = 0x2900;
    uint32_t cloudBase = 0x2700;
    uint32_t cloudSipBase = 0x17B0;
    uint32_t rtspBase = 0;     // 0: no RTSP server panel
    uint32_t rfidBase = 0x3E00;
    uint32_t httpBase = 0x3E80;
    uint32_t input1Base = 0x4100;
    uint32_t input2Base = 0x4180;
    bool usersLinkApartments = false;
};

// What the firmware of the device shown supports, decided by each model at every fill.
struct DoorPanelFirmwareFlags
{
    bool cascadeSupported = true;
    bool cascadeAdvanced = true;
    bool inputsSupported = true;
    bool sipRegistrationOptional = false;
    bool sipServerOptional = false;
    bool usersAndRfidSupported = true;
    bool dnsWarningChecked = true;
};

// The options dialog of a door panel: fills its panels from the image the engine read, tracks
// every section's (changed, valid) pair and its own controls, drives the Apply button of the
// shared base-settings panel, reads the device files its tabs need and takes the write result.
// A model's dialog builds its form in BuildForm (at its first load or showing), gives its profile
// and firmware rules and adds its own controls through the protected hooks.
class DoorPanelOptionsDialog : public QDialog, public FormBuiltOnFirstUse
{
    Q_OBJECT
public:
    static const char *const ActionFileNames[4];
    static constexpr int GeneralTab = 0;
    static constexpr int UsersTab = 4;
    static constexpr int RfidTab = 5;

    ~DoorPanelOptionsDialog() override;

    void setVisible(bool visible) override;

    void SetQueltDevices(QueltDevices *devices) { pQueltDevices = devices; }
    // The fill behind the show slot; also used by the unlink result.
    void SetFormParameters(ushort DeviceID, unsigned char *IpAddr, QString DeviceIP_Str,
                           unsigned char *pDevice_Local_EEPROM);

    ushort ShownDeviceId() const { return CurrentDeviceID; }
    bool IsOfflineWorkingMode() const { return bOfflineWorkingMode; }
    const DoorPanelSectionFlags &SectionFlags() const { return flags; }
    QueltDevice_FileManager *FileManager() const { return pFileManager; }
    DoorPanelImages &Images() const { return *images; }
    int NarrowWidth() const { return WindowWidth; }
    int WideWidth() const { return WindowWidthWithCascade; }

signals:
    void TrigRemoteRelay(unsigned short, QString, uint32_t);
    void StartUnlinkDeviceFromQueltCloud(unsigned short);
    void ReadFileFromDevice(unsigned short, QString, bool, unsigned char);

public slots:
    void OnCheckBoxParameter_Changed(bool);
    void OnUpdateWidgets();
    void on_tabWidget_currentChanged(int index);
    void OnWrite_EepromAndFiles_Esit(unsigned short, bool esit);
    void OnTrigRemoteRelay(uint32_t RelayID);
    // A tag read by the RFID reader of the device with the source ID.
    void OnNewRfidTagDetectedFromDevice(uint32_t tag, ushort sourceDeviceId);
    void OnEepromDoorPanel__CommonParametersChanged(bool changed, bool valid);
    void OnEepromSection__IN1_ParametersChanged(bool changed, bool valid);
    void OnEepromSection__IN2_ParametersChanged(bool changed, bool valid);
    void OnEepromSection__OutputsParametersChanged(bool changed, bool valid);
    void OnEepromDevice__BaseParametersChanged(bool changed, bool valid);
    void OnEepromSection__SipParametersChanged(bool changed, bool valid);
    void OnEepromSection__ZqCloudSipParametersChanged(bool changed, bool valid);
    void OnEepromSection__DtmfParametersChanged(bool changed, bool valid);
    void OnEepromSection__SipCodecParametersChanged(bool changed, bool valid);
    void OnEepromSection__AdvancedCameraParametersChanged(bool changed, bool valid);
    void OnEepromSection__AdvancedNetworkParametersChanged(bool changed, bool valid);
    void OnEepromSection__ZqCloudParametersChanged(bool changed, bool valid);
    void OnEepromSection__RtspServerParametersChanged(bool changed, bool valid);
    void OnMemorySection__CascadeParametersChanged(bool changed, bool valid);
    void OnEepromSection__RfidReaderParametersChanged(bool changed, bool valid);
    void OnEepromSection__HttpServerParametersChanged(bool changed, bool valid);
    void OnFileChanged(QString FileName);
    void OnOperation__UnlinkDeviceFromQueltCloud__Finished(unsigned short, bool Esit, QString Error_Code_Msg,
                                                          QByteArray DeviceEepromAfterUnlinkFromZqCloud,
                                                          QByteArrayList DeviceFilesListAfterUnlinkFromZqCloud);
    void OnFileReadedFromDevice(unsigned short, QString FileName, bool, QByteArray FileContent);
    void reject() override;

protected:
    // The form must be built (its setupUi run on this dialog) before Build().
    DoorPanelOptionsDialog(QWidget *parent, widget_options_base *optionsBase,
                           std::unique_ptr<DoorPanelImages> images, const DoorPanelProfile &profile,
                           const DoorPanelSectionFlags &sections);
    // Construction after setupUi: fixed size, panels, offline mode, the shared texts.
    void Build();
    // Fill, show and place over the main window.
    void ShowForDevice(ushort deviceId, unsigned char *ip, const QString &ipText, unsigned char *image);

    void closeEvent(QCloseEvent *event) override;

    // Hooks of the models. The firmware rules, from DeviceFirmwareVersion:
    virtual DoorPanelFirmwareFlags FirmwareFlags() const = 0;
    // Tabs the submodel allows, at every fill.
    virtual void EnableTabsForSubmodel() {}
    // The dialog's own controls, after the panels and the MQTT group were filled.
    virtual void FillModelControls() {}
    virtual void LoadModelPanels() {}
    virtual void ReloadModelPanelsAfterWrite() {}
    // A change of tab after the shared width rule; index is the new tab.
    virtual void OnTabChanged(int index) = 0;
    // Whether the own controls other than MQTT differ from the image as read.
    virtual bool OwnControlsChanged() { return false; }
    // Whether an own control other than MQTT holds a value the check refuses.
    virtual bool OwnControlsInvalid() const { return false; }
    virtual void OnSipClientStateChanged(bool enabled);
    virtual void OnMqttCheckBoxClicked(bool checked);
    // Files beyond the users, RFID and action files that the model asks for. LoadModelFile also
    // hears of an arrived users table, which the model's own panels may need.
    virtual bool IsModelFile(const QString &) const { return false; }
    virtual void LoadModelFile(const QString &) {}

    // The shared steps the hooks use.
    bool FirmwareAtLeast(uint8_t major, uint8_t minor, uint8_t patch, bool comparePatch = true) const;
    void ShowMessageBox(const QString &text, unsigned char kind);
    bool ShowMessageBox_YesOrNo(const QString &text);
    void ValidateAllDeviceParameters__AndEnableApplyChangesButton();
    void CheckSpecificDeviceParameters__AndMarkChangedFields();
    // A page the firmware refuses (Refusal): the page shown before stays, the text is told.
    void RefuseTab();
    void RefusePage(const QString &text);
    void RequestFileIfMissing(const QString &name);
    void VisitUsersTab();
    void VisitRfidTab();
    void AskEmptyUsersQuestion(bool loadUsersOnYes);
    void LoadUsersPanel();
    void LoadRfidPanel();
    void ReloadActionPanels();
    template <class Sender, class Signal, class Slot>
    void Rewire(Sender *sender, Signal signal, Slot slot)
    {
        // The slot may belong to a model's dialog class.
        auto *receiver = static_cast<typename QtPrivate::FunctionPointer<Slot>::Object *>(this);
        disconnect(sender, signal, receiver, slot);
        connect(sender, signal, receiver, slot);
    }
    QTabWidget *Tabs() const { return tabWidget; }
    QString CurrentRelayName(int relay) const;
    // The MQTT fields and their labels, shown while the client is enabled.
    void SetMqttRowsVisible(bool visible);

    static QString FirmwareRefusalText();

    widget_options_base *pOptionsBase;
    QWidget *pParentWindow;
    QueltDevices *pQueltDevices = nullptr;
    std::unique_ptr<DoorPanelImages> images;
    const DoorPanelProfile profile;
    DoorPanelSectionFlags flags;
    DoorPanelFirmwareFlags firmware;

    ushort CurrentDeviceID = 0;
    unsigned char CurrentDeviceIpAddr[4] = {};
    QString CurrentDeviceIP_Str;
    QString CurrentDeviceMAC_Str;
    QString CurrentDeviceDescription;
    bool bOfflineWorkingMode = false;
    unsigned char DeviceFirmwareVersion[3] = {}; // patch, minor, major
    bool bSipClientEnabled = false;
    bool bSipClientEnabled_Last = false;
    QueltDevice_FileManager *pFileManager = nullptr;
    int WindowWidth = 0;
    int WindowWidthWithCascade = 0;

    widget_door_panel_common_settings *commonPanel = nullptr;
    widget_door_panel_pado_pemo_common_settings *padoPemoCommonPanel = nullptr;
    widget_device_input_settings *inputPanels[2] = {};
    widget_action_settings *actionPanels[4] = {};
    widget_device_outputs_settings *outputsPanel = nullptr;
    widget_sip_settings_base *sipPanel = nullptr;
    widget_sip_settings_dtmf *dtmfPanel = nullptr;
    widget_sip_settings_codec *codecPanel = nullptr;
    widget_advanced_camera_settings *cameraPanel = nullptr;
    widget_advanced_network_settings *networkPanel = nullptr;
    widget_rtsp_server_settings *rtspPanel = nullptr;
    widget_rfid_settings *rfidPanel = nullptr;
    widget_users_settings *usersPanel = nullptr;
    widget_http_server_settings *httpPanel = nullptr;
    widget_zq_cloud_settings *cloudPanel = nullptr;

private:
    template <class Panel>
    Panel *CreatePanel(const char *hostName, Panel *panel);
    void CreatePanels();
    void AttachOptionsBase();
    void LoadPanels();
    void LoadCommonPanel();
    void LoadInputPanels();
    void LoadActionPanels();
    void LoadSipPanels();
    void LoadMediaPanels();
    void LoadCloudPanel();
    // The cloud panel from the dialog's two images as they stand.
    void ReloadCloudPanel();
    void LoadAccessPanels();
    void ReloadPanelsAfterWrite();
    void ShowSipDependentPanels(bool enabled);
    void LoadMqttGroup();
    // Each MQTT field writes its own bytes, on its own edit only.
    void AddMqttEdits();
    void OnMqttAddressEdited(QLineEdit *edit, QLabel *warning, bool accepted,
                             void (DoorPanelImages::*store)(const QString &));
    void OnMqttTopicEdited();
    void MarkMqttField(QLineEdit *edit, bool differs);
    bool MqttFieldsInvalid() const;
    void CopyRelayNamesToRegistry();
    void RequestActionFiles();
    void PlaceOverParent();
    void ReleaseOptionsBase();
    bool IsDialogFile(const QString &name) const;
    void LoadArrivedFile(const QString &name);
    // Gives an action file, held or missing, to its editor; false for any other file.
    bool GiveActionFile(const QString &name);
    void Report(DoorPanelSectionFlags::Section section, bool changed, bool valid);
    void MarkPagesOfRefusedEntries();
    // Whether a section or a file differs from the device as read (a refused value reports a change).
    bool HoldsEdits() const;

    QTabWidget *tabWidget = nullptr;
    ShownPage *shownPage = nullptr;
    QTabWidget *inputTabs = nullptr;
    QLabel *gatewayOrDnsWarnings = nullptr;
    QCheckBox *mqttEnabled = nullptr;
    QLineEdit *mqttBrokerIp = nullptr;
    QLineEdit *mqttBrokerPort = nullptr;
    QLineEdit *mqttTopic = nullptr;
    QLabel *mqttBrokerIpWarnings = nullptr;
    QLabel *mqttBrokerPortWarnings = nullptr;
    EditConnections mqttEdits{this};
    // Set once an MQTT field was edited since the fill: the stored values as read never block Apply.
    bool mqttFieldsEdited = false;
    // The store of the files read from the device (online); offline the registry's store is used.
    std::unique_ptr<QueltDevice_FileManager> ownFiles;
    // Offline: the registry's files of the device as last confirmed, put back when the installer
    // drops the edits.
    ConfirmedFiles confirmedFiles;
};

#endif
