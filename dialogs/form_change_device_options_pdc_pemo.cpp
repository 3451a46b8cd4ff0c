/*
 * Builds the Pemo keypad door panel dialog on the door-panel base rather than the button-panel
 * one, adding access codes, apartments and Wiegand panels and a keypad-controls helper over the
 * ui. Device table files are requested as tabs are visited, and LoadModelFile fills each panel
 * once the files it depends on are present; the access codes and apartments loads run with
 * FileChanged disconnected so loading is not taken as an edit. Some tabs are refused by firmware
 * version or while Wiegand is on. After a write the dialog reloads its panels, copies local files
 * to remote and refreshes the selected flat's records.
 */
#include "form_change_device_options_pdc_pemo.h"
#include "DisabledLook.h"
#include "ui_form_change_device_options_pdc_pemo.h"

#include "DeviceTableRows.h"
#include "DoorPanelImagePair.h"
#include "Eeprom_OutdoorPanel__Pemo.h"
#include "PemoKeypadControls.h"
#include "genlib_apartments.h"
#include "widget_access_codes_settings.h"
#include "widget_apartments_settings.h"
#include "widget_device_outputs_settings.h"
#include "widget_users_settings.h"
#include "widget_wiegand_settings.h"

#include <QGridLayout>
#include <QTabWidget>

namespace {

// File names in the file manager; the users table decides whether the access codes editor can be
// filled.
const QString UsersTable = QStringLiteral("users_table");
const QString HomeScreenImage = QStringLiteral("home_screen_image");

// Sets eleven offsets and links users to apartments; no common-settings offset is set.
DoorPanelProfile PemoProfile()
{
    DoorPanelProfile profile;
    profile.outputsBase = Eeprom_OutdoorPanel__Pemo::BASE_OUTPUTS;
    profile.sipBase = Eeprom_OutdoorPanel__Pemo::BASE_SIP;
    profile.dtmfBase = Eeprom_OutdoorPanel__Pemo::BASE_SIP_DTMF;
    profile.codecBase = Eeprom_OutdoorPanel__Pemo::BASE_SIP_CODEC;
    profile.cameraBase = Eeprom_OutdoorPanel__Pemo::BASE_CAMERA_ADVANCED;
    profile.networkBase = Eeprom_OutdoorPanel__Pemo::BASE_NETWORK_ADVANCED;
    profile.rtspBase = Eeprom_OutdoorPanel__Pemo::BASE_RTSP_SERVER;
    profile.rfidBase = Eeprom_OutdoorPanel__Pemo::BASE_RFID_READER;
    profile.httpBase = Eeprom_OutdoorPanel__Pemo::BASE_HTTP_SERVER;
    profile.input1Base = Eeprom_OutdoorPanel__Pemo::BASE_INPUT1;
    profile.input2Base = Eeprom_OutdoorPanel__Pemo::BASE_INPUT2;
    profile.usersLinkApartments = true;
    return profile;
}

// Gives the host a new margin-free grid layout holding the panel, which reparents the panel to the
// host, and returns the panel so it can be stored in one line.
template <class Panel>
Panel *PlacePanel(QWidget *host, Panel *panel)
{
    auto *layout = new QGridLayout(host);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(panel);
    return panel;
}

// dynamic_cast gives null for any panel not of the Pemo image class.
Eeprom_OutdoorPanel__Pemo *Keypad(Eeprom_OutdoorPanel *panel)
{
    return dynamic_cast<Eeprom_OutdoorPanel__Pemo *>(panel);
}

} // namespace

// Lists seventeen sections outright, Wiegand among them, rather than a Sections value.
form_change_device_options_pdc_pemo::form_change_device_options_pdc_pemo(QWidget *parent,
                                                                         widget_options_base *optionsBase)
    : DoorPanelOptionsDialog(parent, optionsBase, std::make_unique<DoorPanelImagePair<Eeprom_OutdoorPanel__Pemo>>(),
                             PemoProfile(),
                             DoorPanelSectionFlags({DoorPanelSectionFlags::Own, DoorPanelSectionFlags::Base, DoorPanelSectionFlags::Common,
                              DoorPanelSectionFlags::In1, DoorPanelSectionFlags::In2, DoorPanelSectionFlags::Outputs,
                              DoorPanelSectionFlags::Rfid, DoorPanelSectionFlags::Sip, DoorPanelSectionFlags::CloudSip,
                              DoorPanelSectionFlags::Dtmf, DoorPanelSectionFlags::Codec, DoorPanelSectionFlags::Camera,
                              DoorPanelSectionFlags::Network, DoorPanelSectionFlags::Cloud, DoorPanelSectionFlags::Rtsp,
                              DoorPanelSectionFlags::Http, DoorPanelSectionFlags::Wiegand})),
      ui(new Ui::form_change_device_options_pdc_pemo())
{
}

void form_change_device_options_pdc_pemo::BuildForm()
{
    ui->setupUi(this);
    DisabledLook::AddTo(this);
    Build();
    WindowWidthWithCascade = WindowWidthWithCascadePanel;
    // Panels are created with the dialog as parent, then moved into their ui hosts by PlacePanel.
    accessCodesPanel = PlacePanel(ui->widgetAccessCodesSettings, new widget_access_codes_settings(this));
    apartmentsPanel = PlacePanel(ui->widgetApartmentsSettings, new widget_apartments_settings(this));
    wiegandPanel = PlacePanel(ui->widgetWiegandSettings, new widget_wiegand_settings(this));
    Tabs()->setTabText(ServersTab, tr("RTSP\nHTTP"));
    ui->groupMQTT->hide();
    // Keypad edits rerun the model's check that marks changed fields.
    keypad = new PemoKeypadControls(ui.get(), this);
    connect(keypad, &PemoKeypadControls::KeypadEdited, this,
            &form_change_device_options_pdc_pemo::CheckSpecificDeviceParameters__AndMarkChangedFields);
    // The apartments panel's cascade signal reaches the window width only through
    // OnCascadeIsEnabled_OnCurrentSelectedFlat.
    connect(apartmentsPanel, &widget_apartments_settings::CascadeIsEnabled_OnCurrentSelectedFlat, this,
            &form_change_device_options_pdc_pemo::OnCascadeIsEnabled_OnCurrentSelectedFlat);
}

form_change_device_options_pdc_pemo::~form_change_device_options_pdc_pemo() = default;

void form_change_device_options_pdc_pemo::OnShow_Pdc_Pemo_OptionsForm(unsigned short DeviceID, unsigned char *IpAddr,
                                                                      QString DeviceIP_Str,
                                                                      unsigned char *pDevice_Local_EEPROM)
{
    ShowForDevice(DeviceID, IpAddr, DeviceIP_Str, pDevice_Local_EEPROM);
}

DoorPanelFirmwareFlags form_change_device_options_pdc_pemo::FirmwareFlags() const
{
    DoorPanelFirmwareFlags flags;
    // Unlike Pado, cascade needs 2.2.0, advanced cascade is never on, and users and RFID are
    // always supported.
    flags.cascadeSupported = FirmwareAtLeast(2, 2, 0);
    flags.cascadeAdvanced = false;
    flags.inputsSupported = FirmwareAtLeast(2, 4, 0);
    flags.sipRegistrationOptional = FirmwareAtLeast(2, 5, 0);
    flags.sipServerOptional = FirmwareAtLeast(2, 5, 0, false);
    flags.usersAndRfidSupported = true;
    flags.dnsWarningChecked = FirmwareAtLeast(2, 1, 1);
    return flags;
}

bool form_change_device_options_pdc_pemo::SipAddressBookUsable() const
{
    // Reads the SIP client flag from the edited image, so an unsaved toggle counts, and also needs
    // firmware 2.1.2.
    return images->EditedSip().Get_SipSettings__ClientIsEnabled() && FirmwareAtLeast(2, 1, 2);
}

void form_change_device_options_pdc_pemo::LoadModelPanels()
{
    // Set before any panel load below; FillModelControls and the later file loads read them.
    bFw_CascadeSupported = firmware.cascadeSupported;
    bFw_AptLeadingZeroSupported = FirmwareAtLeast(2, 3, 0);
    bFw_EnterButtonSupported = FirmwareAtLeast(2, 4, 0);
    accessCodesPanel->ResetEditorControls();
    Rewire(accessCodesPanel, &widget_access_codes_settings::FileChanged, &DoorPanelOptionsDialog::OnFileChanged);
    apartmentsPanel->ResetEditorControls();
    Rewire(apartmentsPanel, &widget_apartments_settings::FileChanged, &DoorPanelOptionsDialog::OnFileChanged);
    Rewire(usersPanel, &widget_users_settings::UsersTableChanged,
           &form_change_device_options_pdc_pemo::UpdateAccessCodesPanel);
    Rewire(outputsPanel, &widget_device_outputs_settings::RelayNamesChanged,
           &form_change_device_options_pdc_pemo::UpdateAccessCodesPanel);
    // Offline both panels load now; otherwise they are filled from LoadModelFile once their files
    // are present.
    if (bOfflineWorkingMode) {
        LoadAccessCodesPanel();
        LoadApartmentsPanel();
    }
    Rewire(wiegandPanel, &widget_wiegand_settings::EepromSection__WiegandParametersChanged,
           &form_change_device_options_pdc_pemo::OnEepromSection__WiegandParametersChanged);
    // The Wiegand panel edits the same image pair as the base panels, from the BASE_WIEGAND
    // offset.
    wiegandPanel->SetWidgetParameters(images->Edited(), images->AsRead(), images->Size(),
                                      Eeprom_OutdoorPanel__Pemo::BASE_WIEGAND);
}

void form_change_device_options_pdc_pemo::FillModelControls()
{
    // Hands the keypad helper both images of the pair and the enter-button and leading-zero flags
    // set in LoadModelPanels.
    keypad->Load(Keypad(images->OutdoorPanel(true)), Keypad(images->OutdoorPanel(false)), bFw_EnterButtonSupported,
                 bFw_AptLeadingZeroSupported);
}

void form_change_device_options_pdc_pemo::LoadApartmentsPanel()
{
    // FileChanged is cut while the panel loads and restored after, so data set by loading does not
    // reach OnFileChanged as an edit.
    disconnect(apartmentsPanel, &widget_apartments_settings::FileChanged, this, &DoorPanelOptionsDialog::OnFileChanged);
    apartmentsPanel->SetWidgetParameters(pFileManager, SipAddressBookUsable(), pQueltDevices, bFw_CascadeSupported,
                                         bFw_AptLeadingZeroSupported, firmware.sipServerOptional);
    connect(apartmentsPanel, &widget_apartments_settings::FileChanged, this, &DoorPanelOptionsDialog::OnFileChanged);
}

void form_change_device_options_pdc_pemo::LoadAccessCodesPanel()
{
    disconnect(accessCodesPanel, &widget_access_codes_settings::FileChanged, this,
               &DoorPanelOptionsDialog::OnFileChanged);
    accessCodesPanel->SetWidgetParameters(CurrentDeviceID, this, pFileManager, CurrentRelayName(1), CurrentRelayName(2));
    connect(accessCodesPanel, &widget_access_codes_settings::FileChanged, this, &DoorPanelOptionsDialog::OnFileChanged);
}

// The access codes name users: without users the editor stays empty.
void form_change_device_options_pdc_pemo::UpdateAccessCodesPanel()
{
    // Runs on users-table or relay-name changes; nothing happens until both tables are held.
    if (!pFileManager->Is_FilePresent(UsersTable) || !pFileManager->Is_FilePresent(DeviceTableFiles::AccessCodes))
        return;
    if (pFileManager->Is_FileTable_Local_Empty(UsersTable))
        accessCodesPanel->ResetEditorControls();
    else
        LoadAccessCodesPanel();
}

void form_change_device_options_pdc_pemo::OnTabChanged(int index)
{
    // A refused tab returns before any width change or file request.
    if (WiegandBlocksTab(index) || FirmwareRefusesTab(index))
        return;
    // The plain width comes first; the buttons tab may widen it again for the cascade panel.
    setFixedWidth(WindowWidth);
    switch (index) {
    case ButtonsTab:
        VisitButtonsTab();
        break;
    case UsersTab:
        // The users tab requests three tables because LoadModelFile loads the users panel only
        // once users, codes and flats are all present.
        for (const QString &name : {UsersTable, DeviceTableFiles::AccessCodes, DeviceTableFiles::Apartments})
            RequestFileIfMissing(name);
        break;
    case RfidTab:
        VisitRfidTab();
        break;
    case CodesTab:
        VisitCodesTab();
        break;
    default:
        break;
    }
}

bool form_change_device_options_pdc_pemo::FirmwareRefusesTab(int index)
{
    // Example: with inputs unsupported, entering InputsTab calls RefuseTab and returns true; the
    // SIP and servers tabs need 2.1.2 and 2.2.0, the latter with false as fourth argument.
    const bool refused = (index == InputsTab && !firmware.inputsSupported)
                         || (index == SipTab && !FirmwareAtLeast(2, 1, 2))
                         || (index == ServersTab && !FirmwareAtLeast(2, 2, 0, false));
    if (refused)
        RefuseTab();
    return refused;
}

// From firmware 2.4 the access tables cannot be edited while the Wiegand output is on.
bool form_change_device_options_pdc_pemo::WiegandBlocksTab(int index)
{
    // Blocks only the RFID and codes tabs, and only while the Wiegand setting read from
    // OutdoorPanel(true) is on.
    if ((index != RfidTab && index != CodesTab) || !FirmwareAtLeast(2, 4, 0, false)
        || !Keypad(images->OutdoorPanel(true))->Get_WiegandSettings__Enabled())
        return false;
    RefusePage(tr("To edit these settings, please disable wiegand"));
    return true;
}

void form_change_device_options_pdc_pemo::VisitButtonsTab()
{
    // Width is set from files already held, before the missing ones are requested; later arrivals
    // resize it again through LoadModelFile.
    SetButtonsTabWidth();
    RequestFileIfMissing(DeviceTableFiles::Apartments);
    RequestFileIfMissing(DeviceTableFiles::SipAddressBook);
    // The cascade table is requested only when cascade is supported, matching FlatFilesHeld.
    if (bFw_CascadeSupported)
        RequestFileIfMissing(DeviceTableFiles::CascadeSettings);
}

void form_change_device_options_pdc_pemo::VisitCodesTab()
{
    RequestFileIfMissing(UsersTable);
    RequestFileIfMissing(DeviceTableFiles::AccessCodes);
    // With both tables present and the users table empty, the question is asked with true;
    // LoadModelFile asks with false when the files arrive later.
    if (pFileManager->Is_FilePresent(UsersTable) && pFileManager->Is_FilePresent(DeviceTableFiles::AccessCodes)
        && pFileManager->Is_FileTable_Local_Empty(UsersTable))
        AskEmptyUsersQuestion(true);
}

bool form_change_device_options_pdc_pemo::FlatFilesHeld() const
{
    // The cascade file must be present exactly when cascade is supported: supported and absent
    // gives false, unsupported and absent gives true.
    return pFileManager->Is_FilePresent(DeviceTableFiles::Apartments)
           && pFileManager->Is_FilePresent(DeviceTableFiles::SipAddressBook)
           && pFileManager->Is_FilePresent(DeviceTableFiles::CascadeSettings) == bFw_CascadeSupported;
}

void form_change_device_options_pdc_pemo::SetButtonsTabWidth()
{
    // From this path the cascade panel shows when the flat tables are held and the selected flat
    // has cascade checked.
    ShowCascadePanel(FlatFilesHeld() && apartmentsPanel->IsCascadeCheckedOnCurrentFlat());
}

void form_change_device_options_pdc_pemo::OnCascadeIsEnabled_OnCurrentSelectedFlat(bool bEnabled)
{
    if (Tabs()->currentIndex() == ButtonsTab)
        ShowCascadePanel(bEnabled);
}

void form_change_device_options_pdc_pemo::ShowCascadePanel(bool shown)
{
    // The designed width leaves the cascade panel out; a part of it would show cut at the edge.
    apartmentsPanel->findChild<QWidget *>(QStringLiteral("widgetCascadeSettings"))->setVisible(shown);
    setFixedWidth(shown ? WindowWidthWithCascadePanel : WindowWidth);
}

bool form_change_device_options_pdc_pemo::IsModelFile(const QString &name) const
{
    return name == DeviceTableFiles::AccessCodes || name == DeviceTableFiles::Apartments
           || name == DeviceTableFiles::SipAddressBook || name == DeviceTableFiles::CascadeSettings
           || name == HomeScreenImage;
}

void form_change_device_options_pdc_pemo::LoadModelFile(const QString &name)
{
    // The three blocks test independently, so one arrival can reload more than one panel. Example:
    // Apartments arriving with all tables held loads the users panel and, if FlatFilesHeld, the
    // apartments panel, then stops at the name check below.
    if (name == DeviceTableFiles::AccessCodes || name == DeviceTableFiles::Apartments) {
        if (pFileManager->Is_FilePresent(UsersTable) && pFileManager->Is_FilePresent(DeviceTableFiles::AccessCodes)
            && pFileManager->Is_FilePresent(DeviceTableFiles::Apartments))
            LoadUsersPanel();
    }
    if (name == DeviceTableFiles::Apartments || name == DeviceTableFiles::SipAddressBook
        || name == DeviceTableFiles::CascadeSettings) {
        if (FlatFilesHeld()) {
            LoadApartmentsPanel();
            SetButtonsTabWidth();
        }
    }
    if (name != UsersTable && name != DeviceTableFiles::AccessCodes)
        return;
    if (!pFileManager->Is_FilePresent(UsersTable) || !pFileManager->Is_FilePresent(DeviceTableFiles::AccessCodes))
        return;
    // With an empty users table the codes panel stays unloaded, and the question is asked only if
    // the codes tab is current.
    if (!pFileManager->Is_FileTable_Local_Empty(UsersTable))
        LoadAccessCodesPanel();
    else if (Tabs()->currentIndex() == CodesTab)
        AskEmptyUsersQuestion(false);
}

bool form_change_device_options_pdc_pemo::OwnControlsChanged()
{
    // The keypad helper's MarkDifferences result decides whether the model's own controls count as
    // changed.
    return keypad->MarkDifferences();
}

bool form_change_device_options_pdc_pemo::OwnControlsInvalid() const
{
    return keypad->HasInvalidKey();
}

void form_change_device_options_pdc_pemo::OnSipClientStateChanged(bool enabled)
{
    // The base sees the SIP client as enabled only from firmware 2.1.2; address book editing
    // follows SipAddressBookUsable.
    DoorPanelOptionsDialog::OnSipClientStateChanged(enabled && FirmwareAtLeast(2, 1, 2));
    apartmentsPanel->SipAddressBook__SetEditingEnabled(SipAddressBookUsable());
}

void form_change_device_options_pdc_pemo::OnEepromSection__WiegandParametersChanged(bool bWiegandParametersChanged,
                                                                                  bool bWiegandParametersValid)
{
    // Stores the Wiegand section's pair among the section flags, then revalidates the whole form.
    flags.Set(DoorPanelSectionFlags::Wiegand, bWiegandParametersChanged, bWiegandParametersValid);
    ValidateAllDeviceParameters__AndEnableApplyChangesButton();
}

void form_change_device_options_pdc_pemo::ReloadModelPanelsAfterWrite()
{
    // Keypad marks are cleared, then the RFID panel reloads if its table is held and the Wiegand
    // panel reloads against the images.
    keypad->ClearChangeMarks();
    if (pFileManager->Is_FilePresent(DeviceTableFiles::RfidTags))
        LoadRfidPanel();
    wiegandPanel->SetWidgetParameters(images->Edited(), images->AsRead(), images->Size(),
                                      Eeprom_OutdoorPanel__Pemo::BASE_WIEGAND);
    // The written files are the device's now: the flats' cascade records compare with them.
    pFileManager->Copy_AllFilesLocal_ToRemote();
    if (pFileManager->Is_FilePresent(DeviceTableFiles::CascadeSettings)) {
        // FileChanged is cut during the refresh so the refresh itself is not taken as a new edit.
        disconnect(apartmentsPanel, &widget_apartments_settings::FileChanged, this,
                   &DoorPanelOptionsDialog::OnFileChanged);
        apartmentsPanel->RefreshCascadeForCurrentFlat();
        connect(apartmentsPanel, &widget_apartments_settings::FileChanged, this, &DoorPanelOptionsDialog::OnFileChanged);
    }
    // The written call is the one a later refusal keeps.
    apartmentsPanel->RefreshSipCallForCurrentFlat();
    ShowLeadingZeroNote();
}

void form_change_device_options_pdc_pemo::ShowLeadingZeroNote()
{
    // Scans rows up to the table's capacity and stops at the first whose first character is '0',
    // so the note shows at most once; rows "105" then "012" show it at row 1.
    DeviceTableRows flats;
    flats.Load(pFileManager, DeviceTableFiles::Apartments, GENLIB_APARTMENTS_ROW_SIZE);
    for (quint32 row = 0; row < flats.capacity; ++row) {
        if (flats.Row(row)[0] == '0') {
            ShowMessageBox(tr("Note. Some apartment numbers begin with 0, to use the coded access keep 0 pressed for "
                              "2 seconds"),
                           1);
            return;
        }
    }
}

// Named for setupUi's connect-by-name, so the ui's controls reach these slots without explicit
// connects; each one forwards to the keypad helper.
void form_change_device_options_pdc_pemo::on_chkBellButtonEnabled_clicked()
{
    keypad->OnBellButtonClicked();
}

void form_change_device_options_pdc_pemo::on_chkEnterButtonEnabled_clicked()
{
    keypad->OnEnterButtonClicked();
}

void form_change_device_options_pdc_pemo::on_btnRestoreHomeScreen_DefaultValues_clicked()
{
    keypad->RestoreHomeScreenDefaults();
}
