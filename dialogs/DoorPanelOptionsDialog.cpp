// Construction, fill, showing and closing of the door-panel dialogs.
#include "DoorPanelOptionsDialog.h"

#include "EditsAtClose.h"
#include "WidgetStyleSheet.h"
#include "PanelMessageBox.h"
#include "QueltDevices.h"
#include "ShownPage.h"
#include "appsettings.h"
#include "eeprom__base.h"
#include "eeprom__section_outputs_settings.h"
#include "eeprom__section_sip_settings.h"
#include "genlib_versions.h"
#include "widget_action_settings.h"
#include "widget_advanced_camera_settings.h"
#include "widget_advanced_network_settings.h"
#include "widget_device_input_settings.h"
#include "widget_device_outputs_settings.h"
#include "widget_door_panel_common_settings.h"
#include "widget_door_panel_pado_pemo_common_settings.h"
#include "widget_http_server_settings.h"
#include "widget_options_base.h"
#include "widget_rfid_settings.h"
#include "widget_rtsp_server_settings.h"
#include "widget_sip_settings_base.h"
#include "widget_sip_settings_codec.h"
#include "widget_sip_settings_dtmf.h"
#include "widget_users_settings.h"
#include "widget_zq_cloud_settings.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <mutex>

// The index order is IN1 standby, IN1 conversation and ringing, IN2 standby, IN2 conversation and
// ringing. This order matches ActionHostNames and actionPanels, and LoadActionPanels relies on
// even indices being standby.
const char *const DoorPanelOptionsDialog::ActionFileNames[4] = {
    "action_settings__in1__status_changed_to_on__standby_state",
    "action_settings__in1__status_changed_to_on__conversation_and_ringing_state",
    "action_settings__in2__status_changed_to_on__standby_state",
    "action_settings__in2__status_changed_to_on__conversation_and_ringing_state"};

namespace {

// These are paired by index with ActionFileNames; CreatePanels uses them to place
// actionPanels[0..3].
const char *const ActionHostNames[4] = {"widgetIN1_StatusChangedToOn_StandbyState_Action_Settings",
                                        "widgetIN1_StatusChangedToOn_ConversationAndRingingState_Action_Settings",
                                        "widgetIN2_StatusChangedToOn_StandbyState_Action_Settings",
                                        "widgetIN2_StatusChangedToOn_ConversationAndRingingState_Action_Settings"};
// The red text style for the gateway and DNS warning label, applied once in Build.
const QString RedLabelStyle = QStringLiteral("QLabel { color : red }");

} // namespace

// Only stores its inputs here; no child widget is looked up until EnsureBuilt runs on the first
// fill or show.
DoorPanelOptionsDialog::DoorPanelOptionsDialog(QWidget *parent, widget_options_base *optionsBase,
                                               std::unique_ptr<DoorPanelImages> pair, const DoorPanelProfile &profile,
                                               const DoorPanelSectionFlags &sections)
    : QDialog(parent), pOptionsBase(optionsBase), pParentWindow(parent), images(std::move(pair)), profile(profile),
      flags(sections)
{
    // Window-modal: while the dialog is open it blocks input to its parent window chain, but not
    // to other top-level windows.
    setWindowModality(Qt::WindowModal);
    // Read once per dialog: any value other than "1" means online, and later changes to the
    // setting do not reach an existing dialog.
    bOfflineWorkingMode = AppSettings().ReadSetting(APP_SETTING__OFFLINE_WORKING_MODE_ENABLED) == QLatin1String("1");
    // The dialog owns this store; pFileManager is a non-owning pointer that an offline fill may
    // redirect to the registry's store.
    ownFiles = std::make_unique<QueltDevice_FileManager>();
    pFileManager = ownFiles.get();
}

void DoorPanelOptionsDialog::setVisible(bool visible)
{
    // Building here means every route to showing the dialog (show, exec, setVisible) finds the
    // panels in place.
    if (visible)
        EnsureBuilt();
    QDialog::setVisible(visible);
}

DoorPanelOptionsDialog::~DoorPanelOptionsDialog()
{
    // The shared panel outlives every dialog: it must not go with this one's children.
    ReleaseOptionsBase();
}

// The order matters: the named children are looked up first, the size is frozen before panels are
// added, and CreatePanels must run before outputsPanel is connected. findChild returns null for
// any name the form lacks.
void DoorPanelOptionsDialog::Build()
{
    tabWidget = findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    // Parented to the tab widget, so Qt's object tree owns it.
    shownPage = new ShownPage(tabWidget);
    inputTabs = findChild<QTabWidget *>(QStringLiteral("tabWidgetInputsSettings"));
    gatewayOrDnsWarnings = findChild<QLabel *>(QStringLiteral("lblGatewayOrDnsWarnings"));
    mqttEnabled = findChild<QCheckBox *>(QStringLiteral("ChkEnableMqttClient"));
    mqttBrokerIp = findChild<QLineEdit *>(QStringLiteral("txtMqttBrokerIP"));
    mqttBrokerPort = findChild<QLineEdit *>(QStringLiteral("txtMqttBrokerListenPort"));
    mqttTopic = findChild<QLineEdit *>(QStringLiteral("txtMqttDeviceTopic"));
    mqttBrokerIpWarnings = findChild<QLabel *>(QStringLiteral("lblMqttBrokerIpWarnings"));
    mqttBrokerPortWarnings = findChild<QLabel *>(QStringLiteral("lblMqttBrokerListenPortWarnings"));

    // Freezes the form's designed size so the inserted panels cannot grow the window;
    // SetFormParameters restores WindowWidth after each fill.
    setFixedSize(size());
    WindowWidth = width();
    // For example, a width of 800 gives 935.
    WindowWidthWithCascade = WindowWidth + 135;
    WidgetStyleSheet::Apply(gatewayOrDnsWarnings, RedLabelStyle);
    CreatePanels();
    // Connected once per dialog here, unlike the per-fill wiring in LoadPanels.
    connect(outputsPanel, &widget_device_outputs_settings::TrigRemoteRelay, this,
            &DoorPanelOptionsDialog::OnTrigRemoteRelay);
    mqttTopic->setMaxLength(16);
    AddMqttEdits();
    auto *baseHost = findChild<QWidget *>(QStringLiteral("widgetOptionsBase"));
    // This layout is created once; AttachOptionsBase adds the shared panel into it on every fill.
    auto *baseLayout = new QGridLayout(baseHost);
    baseLayout->setContentsMargins(0, 0, 0, 0);
    // Gives each input tab the same icon.
    for (int tab = 0; tab < inputTabs->count(); ++tab)
        inputTabs->setTabIcon(tab, QIcon(QStringLiteral(":/images/IconKeys/Icon_Input20x20.png")));
}

// The panel is constructed before the host is checked, so on a missing host it is deleted and null
// is returned. The caller's field then stays null. With a host, the layout takes the panel as its
// widget. The template keeps the concrete pointer type for the fields.
template <class Panel>
Panel *DoorPanelOptionsDialog::CreatePanel(const char *hostName, Panel *panel)
{
    // A form without the host (the Pava has no camera and no RTSP server) hosts no panel.
    auto *host = findChild<QWidget *>(QLatin1String(hostName));
    if (!host) {
        delete panel;
        return nullptr;
    }
    auto *layout = new QGridLayout(host);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(panel);
    return panel;
}

void DoorPanelOptionsDialog::CreatePanels()
{
    // A non-zero commonBase picks the generic panel. Otherwise the Pado/Pemo panel goes into the
    // same host; it later reads through the model objects rather than raw bytes. Only one of the
    // two pointers is ever set.
    if (profile.commonBase)
        commonPanel = CreatePanel("widget_DoorPanel_CommonSettings", new widget_door_panel_common_settings(this));
    else
        padoPemoCommonPanel =
            CreatePanel("widget_DoorPanel_CommonSettings", new widget_door_panel_pado_pemo_common_settings(this));
    inputPanels[0] = CreatePanel("widgetIN1Settings", new widget_device_input_settings(this));
    inputPanels[1] = CreatePanel("widgetIN2Settings", new widget_device_input_settings(this));
    outputsPanel = CreatePanel("widgetOutputsSettings", new widget_device_outputs_settings(this));
    sipPanel = CreatePanel("widgetSipSettingsBase", new widget_sip_settings_base(this));
    dtmfPanel = CreatePanel("widgetSipSettingsDtmf", new widget_sip_settings_dtmf(this));
    cloudPanel = CreatePanel("widgetQueltCloudSettings", new widget_zq_cloud_settings(this));
    codecPanel = CreatePanel("widgetSipSettingsCodec", new widget_sip_settings_codec(this));
    // The camera and RTSP panels are created only when the profile gives their base. Otherwise the
    // pointers stay null and LoadMediaPanels skips them.
    if (profile.cameraBase)
        cameraPanel = CreatePanel("widgetAdvancedCameraSettings", new widget_advanced_camera_settings(this));
    networkPanel = CreatePanel("widgetAdvancedNetworkSettings", new widget_advanced_network_settings(this));
    if (profile.rtspBase)
        rtspPanel = CreatePanel("widgetRtspServerSettings", new widget_rtsp_server_settings(this));
    rfidPanel = CreatePanel("widgetRfidSettings", new widget_rfid_settings(this));
    usersPanel = CreatePanel("widgetUsersSettings", new widget_users_settings(profile.usersLinkApartments, this));
    httpPanel = CreatePanel("widgetHttpServerSettings", new widget_http_server_settings(this));
    // Action index i goes into host ActionHostNames[i].
    for (int action = 0; action < 4; ++action)
        actionPanels[action] = CreatePanel(ActionHostNames[action], new widget_action_settings(this));
}

// The fill comes first so the first shown frame holds this device's data. Placement comes after
// show so it uses the built dialog's height.
void DoorPanelOptionsDialog::ShowForDevice(ushort deviceId, unsigned char *ip, const QString &ipText,
                                           unsigned char *image)
{
    SetFormParameters(deviceId, ip, ipText, image);
    show();
    PlaceOverParent();
}

// Does nothing without a parent. Example: dialog 700 high, parent 500 high at y = 60: 350 − 250 =
// 90 > 60, so y = 50. With the parent at y = 200 instead, y = 200 − 350 + 250 + 30 = 130.
void DoorPanelOptionsDialog::PlaceOverParent()
{
    if (!pParentWindow)
        return;
    const int halfHeight = height() / 2;
    const int parentHalfHeight = pParentWindow->height() / 2;
    if (halfHeight - parentHalfHeight > pParentWindow->y()) {
        move(pParentWindow->x() + 30, 50);
        repaint();
        return;
    }
    move(pParentWindow->x() + 30, pParentWindow->y() - halfHeight + parentHalfHeight + 30);
}

// Refills the whole dialog for one device; it is also used again after a cloud unlink. The image
// is loaded before the firmware version is read, and the version before the tabs and firmware
// flags. The file store is chosen before confirmedFiles, the shared base and the panels receive
// it.
void DoorPanelOptionsDialog::SetFormParameters(ushort DeviceID, unsigned char *IpAddr, QString DeviceIP_Str,
                                               unsigned char *pDevice_Local_EEPROM)
{
    EnsureBuilt();
    // Every fill starts on the General tab and the first input tab.
    tabWidget->setCurrentIndex(GeneralTab);
    inputTabs->setCurrentIndex(0);
    setFixedWidth(WindowWidth);
    CurrentDeviceID = DeviceID;
    // Copies exactly four bytes, so IpAddr must point to at least four.
    std::copy(IpAddr, IpAddr + 4, CurrentDeviceIpAddr);
    CurrentDeviceIP_Str = DeviceIP_Str;
    // The description is found by MAC, which is first looked up from the ID.
    CurrentDeviceMAC_Str = pQueltDevices->GetDeviceMAC_StringFromDeviceID(DeviceID);
    CurrentDeviceDescription = pQueltDevices->GetDeviceParameter_DeviceDescription_Str(CurrentDeviceMAC_Str);
    // Copies Size() bytes into both the edited and the as-read image.
    images->Load(pDevice_Local_EEPROM);
    // The array is filled as patch, minor, major, which is the order FirmwareAtLeast indexes.
    images->EditedBase().Get_BaseSettings__FirmwareVersion(DeviceFirmwareVersion);
    EnableTabsForSubmodel();
    // Both are reset on each fill so that state from the previously shown device does not carry
    // over.
    flags.Reset();
    firmware = FirmwareFlags();
    bSipClientEnabled = images->EditedSip().Get_SipSettings__ClientIsEnabled();
    // Both start equal for this device.
    bSipClientEnabled_Last = bSipClientEnabled;
    if (bOfflineWorkingMode) {
        // The registry's recursive mutex is held while its offline store is looked up.
        std::lock_guard<std::recursive_mutex> lock(pQueltDevices->GetMutex());
        QueltDevice_FileManager *stored = pQueltDevices->GetDeviceParameter_OfflineMode_FileManager(CurrentDeviceID);
        // A device the registry does not hold has no stored files: an empty store of our own.
        pFileManager = stored ? stored : ownFiles.get();
    } else {
        // Online, pFileManager is always the dialog's own store, because offline mode is fixed at
        // construction. Clearing it drops the previous device's files.
        pFileManager->Clear_AllFiles();
    }
    // The file manager is handed over only offline; the close path calls PutBack on what is kept
    // here.
    confirmedFiles.Keep(pQueltDevices, bOfflineWorkingMode ? pFileManager : nullptr);
    // The shared base panel is attached before the section panels load.
    AttachOptionsBase();
    LoadPanels();
    gatewayOrDnsWarnings->hide();
    LoadMqttGroup();
    FillModelControls();
    // Fills can change the width, so the fixed width is set again at the end.
    setFixedWidth(WindowWidth);
    // Online, the four action files are requested from the device; offline, LoadActionPanels reads
    // them from the store.
    if (firmware.inputsSupported && !bOfflineWorkingMode)
        RequestActionFiles();
    // Every action panel gets the flag, even when the inputs, and so the actions, were not loaded.
    for (widget_action_settings *panel : actionPanels)
        panel->SetFirmwareSupportFlag(firmware.sipServerOptional);
}

// The shared panel receives pointers into this dialog's fields and images, so it reads them while
// attached. The destructor releases it. addWidget moves it into this dialog's host on every fill,
// since another dialog may hold it.
void DoorPanelOptionsDialog::AttachOptionsBase()
{
    pOptionsBase->SetWidgetParameters(&CurrentDeviceID, CurrentDeviceIpAddr, &CurrentDeviceIP_Str, images->Edited(),
                                      images->AsRead(), images->Size(), pQueltDevices, this, pFileManager,
                                      bOfflineWorkingMode);
    Rewire(pOptionsBase, &widget_options_base::EepromDevice__BaseParametersChanged,
           &DoorPanelOptionsDialog::OnEepromDevice__BaseParametersChanged);
    auto *host = findChild<QWidget *>(QStringLiteral("widgetOptionsBase"));
    host->layout()->addWidget(pOptionsBase);
    pOptionsBase->show();
    host->show();
}

// Relay names from the outputs panel feed the RFID panel. That is why RelayNamesChanged leads to
// OnUpdateWidgets, which reloads the RFID panel when both tables exist.
void DoorPanelOptionsDialog::LoadPanels()
{
    LoadCommonPanel();
    LoadInputPanels();
    LoadActionPanels();
    Rewire(outputsPanel, &widget_device_outputs_settings::EepromSection__OutputsParametersChanged,
           &DoorPanelOptionsDialog::OnEepromSection__OutputsParametersChanged);
    Rewire(outputsPanel, &widget_device_outputs_settings::RelayNamesChanged, &DoorPanelOptionsDialog::OnUpdateWidgets);
    outputsPanel->SetWidgetParameters(images->Edited(), images->AsRead(), images->Size(), profile.outputsBase,
                                      bOfflineWorkingMode, pQueltDevices);
    LoadSipPanels();
    LoadCloudPanel();
    LoadMediaPanels();
    LoadModelPanels();
    LoadAccessPanels();
    Rewire(httpPanel, &widget_http_server_settings::EepromSection__HttpServerParametersChanged,
           &DoorPanelOptionsDialog::OnEepromSection__HttpServerParametersChanged);
    httpPanel->SetWidgetParameters(images->Edited(), images->AsRead(), images->Size(), profile.httpBase);
}

// The generic panel reads raw bytes with the profile's base. The Pado/Pemo panel gets the edited
// and as-read model objects, which are null for models not derived from Eeprom_OutdoorPanel.
void DoorPanelOptionsDialog::LoadCommonPanel()
{
    if (commonPanel) {
        Rewire(commonPanel, &widget_door_panel_common_settings::EepromDoorPanel__CommonParametersChanged,
               &DoorPanelOptionsDialog::OnEepromDoorPanel__CommonParametersChanged);
        commonPanel->SetWidgetParameters(images->Edited(), images->AsRead(), images->Size(), profile.commonBase);
        return;
    }
    Rewire(padoPemoCommonPanel, &widget_door_panel_pado_pemo_common_settings::EepromDoorPanel__CommonParametersChanged,
           &DoorPanelOptionsDialog::OnEepromDoorPanel__CommonParametersChanged);
    padoPemoCommonPanel->SetWidgetParameters(images->OutdoorPanel(true), images->OutdoorPanel(false), images->Size());
}

void DoorPanelOptionsDialog::LoadInputPanels()
{
    // When the firmware lacks inputs, the input panels are not given this device's images.
    if (!firmware.inputsSupported)
        return;
    Rewire(inputPanels[0], &widget_device_input_settings::EepromSection__InputParametersChanged,
           &DoorPanelOptionsDialog::OnEepromSection__IN1_ParametersChanged);
    Rewire(inputPanels[1], &widget_device_input_settings::EepromSection__InputParametersChanged,
           &DoorPanelOptionsDialog::OnEepromSection__IN2_ParametersChanged);
    // The last argument is the input number, 1 or 2.
    inputPanels[0]->SetWidgetParameters(images->Edited(), images->AsRead(), images->Size(), profile.input1Base, 1);
    inputPanels[1]->SetWidgetParameters(images->Edited(), images->AsRead(), images->Size(), profile.input2Base, 2);
}

void DoorPanelOptionsDialog::LoadActionPanels()
{
    if (!firmware.inputsSupported)
        return;
    // Each panel's list is rebuilt from the edited image on every fill.
    for (int action = 0; action < 4; ++action) {
        widget_action_settings *panel = actionPanels[action];
        panel->ClearActionsList();
        // Even entries are the standby state.
        if (action % 2 == 0)
            panel->FillActionsList__StandbyState(images->Edited());
        else
            panel->FillActionsList__ConversationAndRingingState(images->Edited());
        // Disconnecting first keeps exactly one connection after repeated fills. It also keeps any
        // FileChanged emitted while the files load from reaching OnFileChanged.
        disconnect(panel, &widget_action_settings::FileChanged, this, &DoorPanelOptionsDialog::OnFileChanged);
        // Online, no file parameters are set here; the files arrive through RequestActionFiles.
        if (bOfflineWorkingMode)
            panel->SetWidgetParameters(CurrentDeviceID, CurrentDeviceIpAddr, QLatin1String(ActionFileNames[action]),
                                       pQueltDevices, pFileManager);
        connect(panel, &widget_action_settings::FileChanged, this, &DoorPanelOptionsDialog::OnFileChanged);
    }
}

void DoorPanelOptionsDialog::LoadSipPanels()
{
    Rewire(sipPanel, &widget_sip_settings_base::EepromSection__SipParametersChanged,
           &DoorPanelOptionsDialog::OnEepromSection__SipParametersChanged);
    sipPanel->SetWidgetParameters(images->Edited(), images->AsRead(), images->Size(), profile.sipBase,
                                  firmware.sipServerOptional, firmware.sipRegistrationOptional);
    Rewire(dtmfPanel, &widget_sip_settings_dtmf::EepromSection__DtmfParametersChanged,
           &DoorPanelOptionsDialog::OnEepromSection__DtmfParametersChanged);
    dtmfPanel->SetWidgetParameters(images->Edited(), images->AsRead(), images->Size(), profile.dtmfBase);
    // The DTMF and codec visibility follows the SIP client state read at the start of the fill.
    ShowSipDependentPanels(bSipClientEnabled);
    // Without a codec base, the codec panel gets null images and base 0, and
    // ShowSipDependentPanels keeps it hidden.
    if (!profile.codecBase) {
        codecPanel->SetWidgetParameters(nullptr, nullptr, images->Size(), 0);
        return;
    }
    Rewire(codecPanel, &widget_sip_settings_codec::EepromSection__SipCodecParametersChanged,
           &DoorPanelOptionsDialog::OnEepromSection__SipCodecParametersChanged);
    codecPanel->SetWidgetParameters(images->Edited(), images->AsRead(), images->Size(), profile.codecBase);
}

void DoorPanelOptionsDialog::LoadCloudPanel()
{
    Rewire(cloudPanel, &widget_zq_cloud_settings::EepromSection__ZqCloudParametersChanged,
           &DoorPanelOptionsDialog::OnEepromSection__ZqCloudParametersChanged);
    // The panel's unlink request leaves as the dialog's own.
    Rewire(cloudPanel, &widget_zq_cloud_settings::StartUnlinkDeviceFromQueltCloud,
           &DoorPanelOptionsDialog::StartUnlinkDeviceFromQueltCloud);
    ReloadCloudPanel();
}

// Also used after a failed unlink, to redraw the panel from the unchanged images.
void DoorPanelOptionsDialog::ReloadCloudPanel()
{
    cloudPanel->SetWidgetParameters(images->Edited(), images->AsRead(), images->Size(), profile.cloudBase,
                                    profile.cloudSipBase, this, bOfflineWorkingMode);
}

void DoorPanelOptionsDialog::LoadMediaPanels()
{
    if (cameraPanel) {
        Rewire(cameraPanel, &widget_advanced_camera_settings::EepromSection__AdvancedCameraParametersChanged,
               &DoorPanelOptionsDialog::OnEepromSection__AdvancedCameraParametersChanged);
        cameraPanel->SetWidgetParameters(images->Edited(), images->AsRead(), images->Size(), profile.cameraBase);
    }
    Rewire(networkPanel, &widget_advanced_network_settings::EepromSection__AdvancedNetworkParametersChanged,
           &DoorPanelOptionsDialog::OnEepromSection__AdvancedNetworkParametersChanged);
    networkPanel->SetWidgetParameters(images->Edited(), images->AsRead(), images->Size(), profile.networkBase);
    if (rtspPanel) {
        Rewire(rtspPanel, &widget_rtsp_server_settings::EepromSection__RtspServerParametersChanged,
               &DoorPanelOptionsDialog::OnEepromSection__RtspServerParametersChanged);
        rtspPanel->SetWidgetParameters(images->Edited(), images->AsRead(), images->Size(), profile.rtspBase);
    }
}

void DoorPanelOptionsDialog::LoadAccessPanels()
{
    // parentWidget is the host that CreatePanel filled, so the whole host is hidden on firmware
    // without users and RFID.
    rfidPanel->parentWidget()->setVisible(firmware.usersAndRfidSupported);
    usersPanel->parentWidget()->setVisible(firmware.usersAndRfidSupported);
    if (!firmware.usersAndRfidSupported)
        return;
    rfidPanel->ResetEditorControls();
    Rewire(rfidPanel, &widget_rfid_settings::FileChanged, &DoorPanelOptionsDialog::OnFileChanged);
    Rewire(rfidPanel, &widget_rfid_settings::EepromSection__RfidReaderParametersChanged,
           &DoorPanelOptionsDialog::OnEepromSection__RfidReaderParametersChanged);
    usersPanel->ResetEditorControls();
    Rewire(usersPanel, &widget_users_settings::FileChanged, &DoorPanelOptionsDialog::OnFileChanged);
    Rewire(usersPanel, &widget_users_settings::UsersTableChanged, &DoorPanelOptionsDialog::OnUpdateWidgets);
    // Online, both panels stay reset and get no files; offline, RFID is loaded before users.
    if (!bOfflineWorkingMode)
        return;
    LoadRfidPanel();
    LoadUsersPanel();
}

void DoorPanelOptionsDialog::LoadUsersPanel()
{
    // The same disconnect-then-connect pattern as the action panels: one connection, and no
    // delivery while the panel loads.
    disconnect(usersPanel, &widget_users_settings::FileChanged, this, &DoorPanelOptionsDialog::OnFileChanged);
    usersPanel->SetWidgetParameters(CurrentDeviceID, this, pFileManager);
    connect(usersPanel, &widget_users_settings::FileChanged, this, &DoorPanelOptionsDialog::OnFileChanged);
}

void DoorPanelOptionsDialog::LoadRfidPanel()
{
    disconnect(rfidPanel, &widget_rfid_settings::FileChanged, this, &DoorPanelOptionsDialog::OnFileChanged);
    // The relay names come from the edited image, so renamed relays appear after a reload.
    rfidPanel->SetWidgetParameters(CurrentDeviceID, this, images->Edited(), images->AsRead(), images->Size(),
                                   profile.rfidBase, pFileManager, 0, bOfflineWorkingMode, CurrentRelayName(1),
                                   CurrentRelayName(2));
    connect(rfidPanel, &widget_rfid_settings::FileChanged, this, &DoorPanelOptionsDialog::OnFileChanged);
}

QString DoorPanelOptionsDialog::CurrentRelayName(int relay) const
{
    const eeprom__section_outputs_settings &outputs = images->EditedOutputs();
    // 1 gives relay 1; any other value gives relay 2.
    return relay == 1 ? outputs.Get_OutputsSettings__Relay1_Name() : outputs.Get_OutputsSettings__Relay2_Name();
}

void DoorPanelOptionsDialog::ShowSipDependentPanels(bool enabled)
{
    dtmfPanel->setVisible(enabled);
    // The codec panel shows only with SIP enabled and a codec base in the profile.
    codecPanel->setVisible(enabled && profile.codecBase);
}

void DoorPanelOptionsDialog::OnSipClientStateChanged(bool enabled)
{
    ShowSipDependentPanels(enabled);
}

void DoorPanelOptionsDialog::RequestActionFiles()
{
    for (const char *name : ActionFileNames)
        emit ReadFileFromDevice(CurrentDeviceID, QLatin1String(name), false, 2);
}

bool DoorPanelOptionsDialog::FirmwareAtLeast(uint8_t major, uint8_t minor, uint8_t patch, bool comparePatch) const
{
    // The stored order is patch, minor, major, and the helper takes major first. For example, {3,
    // 1, 2} is version 2.1.3.
    return GENLIB__IsFirmwareVersionAtLeast(DeviceFirmwareVersion[2], DeviceFirmwareVersion[1],
                                            DeviceFirmwareVersion[0], major, minor, patch, comparePatch);
}

QString DoorPanelOptionsDialog::FirmwareRefusalText()
{
    return tr("The device current firmware version does not support this feature, please update to the latest "
              "firmware");
}

void DoorPanelOptionsDialog::ShowMessageBox(const QString &text, unsigned char kind)
{
    // The box title is the dialog's class name.
    PanelMessageBox::Show(this, metaObject()->className(), text, kind);
}

bool DoorPanelOptionsDialog::ShowMessageBox_YesOrNo(const QString &text)
{
    return PanelMessageBox::AskYesOrNo(this, tr("Quelt Cordane"), text, 2);
}

void DoorPanelOptionsDialog::OnTrigRemoteRelay(uint32_t RelayID)
{
    // The relay is sent with the registry's configuration IP for this ID, not the IP held by the
    // dialog.
    emit TrigRemoteRelay(CurrentDeviceID, pQueltDevices->GetDeviceConfigurationIpAddress_Str(CurrentDeviceID), RelayID);
}

void DoorPanelOptionsDialog::OnNewRfidTagDetectedFromDevice(uint32_t tag, ushort sourceDeviceId)
{
    // Before the build, rfidPanel does not exist, so the tag is dropped.
    if (!IsBuilt())
        return;
    rfidPanel->OnNewRfidTagDetected(tag, sourceDeviceId);
}

void DoorPanelOptionsDialog::OnUpdateWidgets()
{
    // Nothing happens until both tables are in the store.
    if (!pFileManager->Is_FilePresent(QStringLiteral("users_table"))
        || !pFileManager->Is_FilePresent(QStringLiteral("rfid_tags_table")))
        return;
    // An empty users table leaves nothing to edit against, so the RFID editor is reset instead of
    // reloaded.
    if (pFileManager->Is_FileTable_Local_Empty(QStringLiteral("users_table")))
        rfidPanel->ResetEditorControls();
    else
        LoadRfidPanel();
}

void DoorPanelOptionsDialog::closeEvent(QCloseEvent *event)
{
    // Pending edits are handled with Yes/No/Cancel; the callback restores the kept files.
    EditsAtClose::Close(event, this, pOptionsBase, {nullptr, windowTitle(), EditsAtClose::ApplyButtons::YesNoCancel},
                        [this] { confirmedFiles.PutBack(); });
}

void DoorPanelOptionsDialog::ReleaseOptionsBase()
{
    pOptionsBase->ReleaseFromHolder(this);
}

// Left empty, so the Escape key does not close the dialog; closing goes through closeEvent.
void DoorPanelOptionsDialog::reject()
{
}

void DoorPanelOptionsDialog::OnOperation__UnlinkDeviceFromQueltCloud__Finished(
    unsigned short deviceId, bool Esit, QString Error_Code_Msg, QByteArray DeviceEepromAfterUnlinkFromZqCloud,
    QByteArrayList)
{
    // Results for another device, or any that arrive before the build, are ignored.
    if (!IsBuilt() || deviceId != CurrentDeviceID)
        return;
    setEnabled(true);
    if (!Esit) {
        ReloadCloudPanel();
        // Message kind 3 is shown along with the device's error text.
        ShowMessageBox(Error_Code_Msg, 3);
        return;
    }
    // A short answer would leave the rest of the image undefined: keep what the fill had.
    QByteArray image(reinterpret_cast<const char *>(images->AsRead()), int(images->Size()));
    // Example: Size 1024 and a 1000-byte reply replace bytes 0–999 and keep the last 24; a
    // 1100-byte reply uses only its first 1024 bytes.
    image.replace(0, qMin(DeviceEepromAfterUnlinkFromZqCloud.size(), image.size()),
                  DeviceEepromAfterUnlinkFromZqCloud.left(image.size()));
    unsigned char ip[4];
    // A local copy of the address, because SetFormParameters copies from this pointer into
    // CurrentDeviceIpAddr itself.
    std::copy(CurrentDeviceIpAddr, CurrentDeviceIpAddr + 4, ip);
    SetFormParameters(CurrentDeviceID, ip, CurrentDeviceIP_Str, reinterpret_cast<unsigned char *>(image.data()));
    // The refill selected the General tab, so the last tab is selected again afterwards.
    tabWidget->setCurrentIndex(tabWidget->count() - 1);
}
