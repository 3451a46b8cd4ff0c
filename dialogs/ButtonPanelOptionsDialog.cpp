/*
 * Button-panel form of DoorPanelOptionsDialog, the door-panel dialog it extends. The buttons tab
 * shows, for the button chosen in the combo, the devices listed in that button's call record, and
 * it reads and writes that record directly in the edited call table from Calls(); Calls(false) is
 * the table as read, and OwnControlsChanged compares the two. Each call record holds entries at a
 * stride of six bytes (the device ID low byte first, then four address bytes) and keeps its entry
 * count at CALL_RECORD_COUNT_OFFSET. Changing the chosen button refills the device table, the SIP
 * call panel, the cascade box and the combo of devices that can still be added. Every edit ends
 * with CheckSpecificDeviceParameters__AndMarkChangedFields.
 */
#include "ButtonPanelOptionsDialog.h"

#include "DeviceListText.h"
#include "QueltDevices.h"
#include "Refusal.h"
#include "eeprom__base.h"
#include "eeprom__button_panel_calls.h"
#include "eeprom__section_sip_settings.h"
#include "genlib_cascadeflats.h"
#include "widget_door_panel_cascade_settings.h"
#include "widget_door_panel_sip_call_settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <cstring>
#include <mutex>
#include <utility>
#include <vector>

namespace {

// Ringing time that WriteCascadeOfShownButton puts into a new cascade record.
constexpr uint8_t CascadeRingingTime = 20;
// Index of the tab whose text BuildButtonPanel replaces.
constexpr int ServersTab = 7;

// Used both for the add combo and for the offline lookup, so a device that is not offered is never
// found offline either.
bool IsOfferedKind(const QueltDevice &device)
{
    const bool kind = device.TypeOfDevice == QueltDevices::TYPE_VIDEO_INTERCOM
                      || device.TypeOfDevice == QueltDevices::TYPE_AUDIO_INTERCOM
                      || device.TypeOfDevice == QueltDevices::TYPE_IO_MODULE;
    return kind && device.ModelID != 27;
}

} // namespace

QString ButtonPanelOptionsDialog::DeviceRowText(ushort deviceId, const QString &description)
{
    // AddSelectedIntercomToButton reads the ID back from this text with DeviceListText::DeviceId,
    // so the two must stay paired.
    return DeviceListText::Device(deviceId, description);
}

void ButtonPanelOptionsDialog::BuildButtonPanel(const QString &serversTabText)
{
    // Build creates the base dialog's widgets, which every findChild lookup below needs.
    Build();
    // The page's own list: the action panel for a call button has one of the same name.
    auto *buttonsGroup = findChild<QGroupBox *>(QStringLiteral("groupBox_Buttons"));
    chooseButton = buttonsGroup->findChild<QComboBox *>(QStringLiteral("cmbChooseButton"));
    availableDevices = findChild<QComboBox *>(QStringLiteral("cmbIntercomsAvailableToAdd"));
    linkedDevices = findChild<QTableWidget *>(QStringLiteral("tableDevicesLinkedToAButton"));
    addDevice = findChild<QPushButton *>(QStringLiteral("btnAddIntercomToButton"));
    identifyButton = findChild<QPushButton *>(QStringLiteral("btnIdentifyButton"));
    cascadeEnabled = findChild<QCheckBox *>(QStringLiteral("chkCascadeEnabled"));

    // Column 0 holds the device text and column 1 the remove button that AddDeviceRow puts there.
    linkedDevices->setColumnCount(2);
    linkedDevices->setColumnWidth(0, 180);
    linkedDevices->setColumnWidth(1, 50);
    cascadePanel = new widget_door_panel_cascade_settings(findChild<QWidget *>(QStringLiteral("widgetCascadeSettings")));
    auto *sipCallHost = findChild<QWidget *>(QStringLiteral("widgetDoorPanelSipCallSettings"));
    sipCallPanel = new widget_door_panel_sip_call_settings(sipCallHost);
    sipCallPanel->SetSipIdStoredAsShown(&eeprom__button_panel_calls::Is_SipIdStoredAsGiven);
    // A layout with zero margins makes the SIP call panel fill its host widget.
    auto *sipCallLayout = new QGridLayout(sipCallHost);
    sipCallLayout->setContentsMargins(0, 0, 0, 0);
    sipCallLayout->addWidget(sipCallPanel);
    connect(sipCallPanel, &widget_door_panel_sip_call_settings::ButtonOrApt__SipCall_ParametersChanged, this,
            &ButtonPanelOptionsDialog::OnButtonOrApt__SipCall_ParametersChanged);
    findChild<QWidget *>(QStringLiteral("groupMQTT"))->hide();
    Tabs()->setTabText(ServersTab, serversTabText);
    findChild<QLabel *>(QStringLiteral("lblIntercomsCalledBy"))->setText(tr("Call Intercoms:"));
}

DoorPanelSectionFlags ButtonPanelOptionsDialog::Sections(bool mediaSections)
{
    using Flags = DoorPanelSectionFlags;
    // These sections are always watched; Codec, Camera and Rtsp are added only when mediaSections
    // is true.
    Flags sections({Flags::Own, Flags::Base, Flags::Common, Flags::In1, Flags::In2, Flags::Outputs, Flags::Sip,
                    Flags::CloudSip, Flags::Dtmf, Flags::Network, Flags::Cloud, Flags::Cascade, Flags::Rfid,
                    Flags::Http});
    if (mediaSections) {
        sections.Watch(Flags::Codec);
        sections.Watch(Flags::Camera);
        sections.Watch(Flags::Rtsp);
    }
    return sections;
}

DoorPanelFirmwareFlags ButtonPanelOptionsDialog::NewerPanelFirmwareFlags() const
{
    DoorPanelFirmwareFlags flags;
    // Both flags depend on firmware 1.1.0 or later.
    flags.sipRegistrationOptional = FirmwareAtLeast(1, 1, 0);
    flags.sipServerOptional = FirmwareAtLeast(1, 1, 0, false);
    return flags;
}

void ButtonPanelOptionsDialog::EnableTabsForSubmodel()
{
    // The users and RFID tabs can be used only when the submodel code is high.
    const bool high = Calls().Is_SubmodelCodeHigh();
    Tabs()->setTabEnabled(UsersTab, high);
    Tabs()->setTabEnabled(RfidTab, high);
}

void ButtonPanelOptionsDialog::LoadModelPanels()
{
    Rewire(cascadePanel, &widget_door_panel_cascade_settings::MemorySection__CascadeParametersChanged,
           &ButtonPanelOptionsDialog::OnMemorySection__CascadeParametersChanged);
    // The panel starts on the first internal button, the one FillModelControls selects, and
    // receives both the edited and the as-read cascade tables.
    cascadePanel->SetWidgetParameters(FirstInternalButton, Calls().Get_ButtonEntryCount(FirstInternalButton),
                                      eeprom__button_panel_calls::NUMBER_OF_BUTTONS, Calls().Get_Cascade(),
                                      Calls(false).Get_Cascade(), firmware.cascadeSupported, firmware.cascadeAdvanced);
}

void ButtonPanelOptionsDialog::ReloadModelPanelsAfterWrite()
{
    // After a write the panels are reloaded on the button still shown, not the first internal one.
    const int button = SelectedButton();
    cascadePanel->SetWidgetParameters(button, Calls().Get_ButtonEntryCount(button),
                                      eeprom__button_panel_calls::NUMBER_OF_BUTTONS, Calls().Get_Cascade(),
                                      Calls(false).Get_Cascade(), firmware.cascadeSupported, firmware.cascadeAdvanced);
    // The written call is the one a later refusal keeps.
    RefreshSipCallPanel(button);
}

void ButtonPanelOptionsDialog::FillModelControls()
{
    // The handler is detached while the combo is refilled, so clear, addItem and setCurrentIndex
    // do not run it at each step; it runs once explicitly below.
    disconnect(chooseButton, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
               &ButtonPanelOptionsDialog::OnCmbChooseButtonCurrentIndexChanged);
    FillChooseButtonCombo();
    connect(chooseButton, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ButtonPanelOptionsDialog::OnCmbChooseButtonCurrentIndexChanged);
    identifyButton->setText(tr("Identify Button"));
    identifyButton->setEnabled(true);
    findChild<QLabel *>(QStringLiteral("lbl_identifyButton"))->clear();
    bIdentifyButtonMode = false;
    Rewire(cascadeEnabled, &QCheckBox::clicked, &ButtonPanelOptionsDialog::OnCheckBox_EnableCascade_Clicked);
    // Loads the first internal button, the same index FillChooseButtonCombo selects.
    OnCmbChooseButtonCurrentIndexChanged(FirstInternalButton);
    cascadeEnabled->removeEventFilter(this);
    // The filter turns away mouse presses on the cascade box when the firmware lacks cascade
    // support; see eventFilter.
    cascadeEnabled->installEventFilter(this);
}

void ButtonPanelOptionsDialog::FillChooseButtonCombo()
{
    chooseButton->clear();
    // The combo index is the button index: with FirstInternalButton n, indices 0 to n-1 are EXT 1
    // to n, n is INT 1 and n+1 is INT 2.
    for (int button = 1; button <= FirstInternalButton; ++button)
        chooseButton->addItem(tr("BUTTON EXT. %1").arg(button));
    chooseButton->addItem(tr("BUTTON INT. %1").arg(1));
    chooseButton->addItem(tr("BUTTON INT. %1").arg(2));
    chooseButton->setCurrentIndex(FirstInternalButton);
}

int ButtonPanelOptionsDialog::SelectedButton() const
{
    // An empty combo gives -1, which is read as button 0.
    return qMax(0, chooseButton->currentIndex());
}

void ButtonPanelOptionsDialog::OnCmbChooseButtonCurrentIndexChanged(int Idx)
{
    // Indices outside the call table, such as -1 while the combo is cleared, change nothing.
    if (Idx < 0 || Idx >= eeprom__button_panel_calls::NUMBER_OF_BUTTONS)
        return;
    linkedDevices->clearContents();
    linkedDevices->setRowCount(0);
    // The record of button Idx starts at Idx times CALL_RECORD_SIZE; the bytes 0x34 and 0x12 give
    // device ID 0x1234.
    const unsigned char *record = Calls().Get_ButtonsIntercomsMap() + Idx * eeprom__button_panel_calls::CALL_RECORD_SIZE;
    for (int entry = 0; entry < Calls().Get_ButtonEntryCount(Idx); ++entry) {
        const ushort deviceId = ushort(record[entry * 6] | (record[entry * 6 + 1] << 8));
        AddDeviceRow(deviceId, DeviceRowText(deviceId, RowDescription(deviceId)));
    }
    RefreshSipCallPanel(Idx);
    disconnect(cascadeEnabled, &QCheckBox::clicked, this, &ButtonPanelOptionsDialog::OnCheckBox_EnableCascade_Clicked);
    const uint8_t kind = GENLIB__CascadeFlat_GetType(Calls().Get_Cascade(), Idx);
    // Type 0 unticks the box and 1 or 2 tick it; any other value leaves the box and the window
    // width as they were.
    if (kind == 0 || kind == 1 || kind == 2) {
        cascadeEnabled->setChecked(kind != 0);
        ShowCascadeWidth(kind != 0);
    }
    cascadePanel->CurrentFlat_Changed(Idx, Calls().Get_ButtonEntryCount(Idx));
    connect(cascadeEnabled, &QCheckBox::clicked, this, &ButtonPanelOptionsDialog::OnCheckBox_EnableCascade_Clicked);
    // The add combo is rebuilt without the devices this button now lists.
    FillIntercomsAvailableToAddCombo(uint8_t(Idx));
}

void ButtonPanelOptionsDialog::AddDeviceRow(ushort deviceId, const QString &text)
{
    const int row = linkedDevices->rowCount();
    linkedDevices->insertRow(row);
    linkedDevices->setRowHeight(row, 18);
    auto *item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    linkedDevices->setItem(row, 0, item);
    auto *remove = new QToolButton(linkedDevices);
    remove->setText(QStringLiteral("X"));
    // The lambda keeps the device ID rather than the row, because rows move up when earlier ones
    // are removed; the handler finds the position again.
    connect(remove, &QToolButton::clicked, this, [this, deviceId] { OnBtnDeleteRemoteDeviceFromButtonClicked(deviceId); });
    linkedDevices->setCellWidget(row, 1, remove);
}

QString ButtonPanelOptionsDialog::RowDescription(ushort deviceId)
{
    QString description;
    // Offline the description comes from a stored device image; online it comes from the registry.
    if (bOfflineWorkingMode) {
        unsigned char ip[4];
        FindStoredDevice(deviceId, &description, ip);
    } else {
        description = pQueltDevices->GetDeviceParameter_DeviceDescription_Str(deviceId);
    }
    return description.isEmpty() ? QStringLiteral("NO DESCRIPTION") : description;
}

// Offline the registry's records carry the devices' stored images; the first offered device whose
// image holds the ID gives its description and address.
bool ButtonPanelOptionsDialog::FindStoredDevice(ushort deviceId, QString *description, unsigned char *ip)
{
    // The mutex is recursive, so registry calls made while it is held may lock it again on the
    // same thread.
    std::lock_guard<std::recursive_mutex> lock(pQueltDevices->GetMutex());
    for (const QueltDevice &device : *pQueltDevices->GetDevicesHash()) {
        // Images shorter than 0x200 bytes are skipped before they are read.
        if (!IsOfferedKind(device) || device.EepromMap.size() < 0x200)
            continue;
        // The device is const here, while eeprom__base takes a writable pointer, so it works on a
        // copy of the image.
        QByteArray copy = device.EepromMap;
        const eeprom__base stored(reinterpret_cast<unsigned char *>(copy.data()), uint32_t(copy.size()));
        if (stored.Get_BaseSettings__DeviceID() != deviceId)
            continue;
        *description = stored.Get_BaseSettings__Description();
        stored.Get_BaseSettings__IpAddress(ip);
        return true;
    }
    // When nothing is found the address is zeroed and the description is left untouched.
    std::fill(ip, ip + 4, 0);
    return false;
}

void ButtonPanelOptionsDialog::RefreshSipCallPanel(int button)
{
    const uint8_t kind = Calls().Get_ButtonSipCall_Enabled(button);
    // A kind of 0 means no SIP call, so the target is left empty.
    const QString target = kind ? Calls().Get_SipAddressBookElement__SipID_Or_DirectIpAndPort_ToCall(button) : QString();
    // Keeps the shown type, target and record bytes so that PutBack can later restore exactly
    // these bytes.
    shownSipCall.Take(kind, target, Calls().Get_ButtonSipCallRecord(uint16_t(button)),
                      int(eeprom__button_panel_calls::SIP_CALL_RECORD_SIZE));
    sipCallPanel->UpdateWidget(images->EditedSip().Get_SipSettings__ClientIsEnabled(), firmware.sipServerOptional,
                               button, kind, target);
    // A target shown anew is not refused: Apply no longer waits for the one shown before.
    if (std::exchange(sipCallRefused, false))
        CheckSpecificDeviceParameters__AndMarkChangedFields();
}

void ButtonPanelOptionsDialog::OnSipClientStateChanged(bool enabled)
{
    // The panel is refreshed with the new client state before the base dialog handles it.
    RefreshSipCallPanel(SelectedButton());
    DoorPanelOptionsDialog::OnSipClientStateChanged(enabled);
}

bool ButtonPanelOptionsDialog::ButtonHasDevice(uint8_t button, ushort deviceId) const
{
    const unsigned char *record =
        Calls().Get_ButtonsIntercomsMap() + button * eeprom__button_panel_calls::CALL_RECORD_SIZE;
    for (int entry = 0; entry < Calls().Get_ButtonEntryCount(button); ++entry)
        if (ushort(record[entry * 6] | (record[entry * 6 + 1] << 8)) == deviceId)
            return true;
    return false;
}

void ButtonPanelOptionsDialog::FillIntercomsAvailableToAddCombo(uint8_t button)
{
    // The add button stays disabled until at least one device is listed.
    availableDevices->clear();
    addDevice->setEnabled(false);
    std::lock_guard<std::recursive_mutex> lock(pQueltDevices->GetMutex());
    for (const QueltDevice &device : *pQueltDevices->GetDevicesHash()) {
        if (!IsOfferedKind(device))
            continue;
        ushort deviceId = device.DeviceID;
        QString description = pQueltDevices->GetDeviceParameter_DeviceDescription_Str(deviceId);
        // Offline, the ID and description come from the device's stored image instead of the
        // registry.
        if (bOfflineWorkingMode) {
            if (device.EepromMap.size() < 0x200)
                continue;
            QByteArray copy = device.EepromMap;
            const eeprom__base stored(reinterpret_cast<unsigned char *>(copy.data()), uint32_t(copy.size()));
            deviceId = stored.Get_BaseSettings__DeviceID();
            description = stored.Get_BaseSettings__Description();
        } else if (deviceId == QueltDevices::NOT_INITIALISED_ID) {
            continue;
        }
        if (ButtonHasDevice(button, deviceId))
            continue;
        availableDevices->addItem(DeviceRowText(deviceId, description));
        addDevice->setEnabled(true);
    }
}

void ButtonPanelOptionsDialog::on_btnAddIntercomToButton_clicked()
{
    const int button = SelectedButton();
    // The limit is checked before anything changes, so a full button stays untouched.
    if (Calls().Get_ButtonEntryCount(button) >= MaxDevicesPerButton) {
        ShowMessageBox(tr("CANNOT ADD MORE THAN %1 DEVICES TO ONE BUTTON").arg(MaxDevicesPerButton), 2);
        return;
    }
    // No device is chosen when the combo is empty.
    if (availableDevices->currentIndex() < 0)
        return;
    AddSelectedIntercomToButton();
    // The cascade gets a monitor for the new entry count, after the entry has been appended.
    if (cascadeEnabled->isChecked())
        cascadePanel->AddMonitor_ToThisFlat(Calls().Get_ButtonEntryCount(button));
    CheckSpecificDeviceParameters__AndMarkChangedFields();
}

void ButtonPanelOptionsDialog::AddSelectedIntercomToButton()
{
    // Removing the last offered device leaves nothing to add.
    if (availableDevices->count() == 1)
        addDevice->setEnabled(false);
    const QString text = availableDevices->currentText();
    const ushort deviceId = DeviceListText::DeviceId(text);
    availableDevices->removeItem(availableDevices->currentIndex());
    AddDeviceRow(deviceId, text);
    // The address stays zero if neither lookup fills it.
    unsigned char ip[4] = {};
    if (bOfflineWorkingMode) {
        QString description;
        FindStoredDevice(deviceId, &description, ip);
    } else {
        pQueltDevices->GetDeviceIpAddress(deviceId, ip);
    }
    AppendButtonEntry(uint8_t(SelectedButton()), deviceId, ip);
}

void ButtonPanelOptionsDialog::AppendButtonEntry(uint8_t button, ushort deviceId, const unsigned char *ip)
{
    unsigned char *record = Calls().Get_ButtonsIntercomsMap() + button * eeprom__button_panel_calls::CALL_RECORD_SIZE;
    const uint8_t count = Calls().Get_ButtonEntryCount(button);
    // The new entry goes right after the last one; the caller has already checked the count
    // against MaxDevicesPerButton. ID 0x1234 is stored as 0x34, 0x12.
    unsigned char *entry = record + count * eeprom__button_panel_calls::ENTRY_SIZE;
    entry[0] = uint8_t(deviceId & 0xFF);
    entry[1] = uint8_t(deviceId >> 8);
    std::memcpy(entry + 2, ip, 4);
    // Raising the count is what makes the new entry part of the record.
    record[eeprom__button_panel_calls::CALL_RECORD_COUNT_OFFSET] = uint8_t(count + 1);
}

void ButtonPanelOptionsDialog::OnBtnDeleteRemoteDeviceFromButtonClicked(int IntercomIdToDelete)
{
    const int button = SelectedButton();
    const unsigned char *record =
        Calls().Get_ButtonsIntercomsMap() + button * eeprom__button_panel_calls::CALL_RECORD_SIZE;
    int position = -1;
    // Stops at the first match; its entry index is also its table row, because rows are added in
    // entry order.
    for (int entry = 0; entry < Calls().Get_ButtonEntryCount(button) && position < 0; ++entry)
        if (int(record[entry * 6] | (record[entry * 6 + 1] << 8)) == IntercomIdToDelete)
            position = entry;
    // An ID not found, or a row that does not exist, changes nothing.
    if (position < 0 || position >= linkedDevices->rowCount())
        return;
    const QString text = linkedDevices->item(position, 0)->text();
    linkedDevices->removeRow(position);
    unsigned char ip[4] = {};
    pQueltDevices->GetDeviceIpAddress(ushort(IntercomIdToDelete), ip);
    // The device goes back to the add combo only when the registry gives it a non-zero address.
    if (ip[0] || ip[1] || ip[2] || ip[3]) {
        availableDevices->addItem(text);
        addDevice->setEnabled(true);
    }
    Calls().Delete_ButtonsIntercomsMap_Element(uint8_t(button), uint8_t(position));
    if (cascadeEnabled->isChecked()) {
        // With more than one entry left only this monitor is removed; otherwise the cascade is
        // switched off and, since the box is now unticked, its record is cleared.
        if (Calls().Get_ButtonEntryCount(button) > 1) {
            cascadePanel->RemoveMonitor_FromThisFlat(uint8_t(position));
        } else {
            cascadeEnabled->setChecked(false);
            WriteCascadeOfShownButton();
        }
    }
    CheckSpecificDeviceParameters__AndMarkChangedFields();
}

void ButtonPanelOptionsDialog::OnCheckBox_EnableCascade_Clicked(bool newStatus)
{
    // The keyboard reaches the box that a press cannot: it goes back as it was.
    if (!firmware.cascadeSupported) {
        Refusal::Refuse(
            FirmwareRefusalText(),
            [this, newStatus] {
                // With signals blocked, putting the box back emits nothing, so this handler does
                // not run again.
                const QSignalBlocker quiet(cascadeEnabled);
                cascadeEnabled->setChecked(!newStatus);
            },
            [this](const QString &text) { ShowMessageBox(text, 2); });
        return;
    }
    WriteCascadeOfShownButton();
}

// The shown button's cascade record as the box shows it.
void ButtonPanelOptionsDialog::WriteCascadeOfShownButton()
{
    const int button = SelectedButton();
    const uint8_t count = Calls().Get_ButtonEntryCount(button);
    // A ticked box starts a record for the button's current entry count and a ringing time of 20;
    // an unticked one clears it.
    if (cascadeEnabled->isChecked())
        GENLIB__CascadeFlat_Init(Calls().Get_Cascade(), button, count, CascadeRingingTime);
    else
        GENLIB__CascadeFlat_Clear(Calls().Get_Cascade(), button);
    ShowCascadeWidth(cascadeEnabled->isChecked());
    cascadePanel->CurrentFlat_Changed(button, count);
}

void ButtonPanelOptionsDialog::ShowCascadeWidth(bool wide)
{
    // The window is wider while the cascade settings are shown.
    setFixedWidth(wide ? WindowWidthWithCascade : WindowWidth);
}

// A refusal, or the call shown typed again, keeps the record's bytes as shown; the button's writer
// stores any other call.
void ButtonPanelOptionsDialog::OnButtonOrApt__SipCall_ParametersChanged(
    unsigned char SipCallType, QString CurrentButtonOrApt__SipID_Or_SipDirectIP__ToCall, bool valid)
{
    // Types above SIP_CALL_DIRECT_IP are ignored.
    if (SipCallType > eeprom__button_panel_calls::SIP_CALL_DIRECT_IP)
        return;
    const int button = SelectedButton();
    // An invalid entry is remembered, so RefreshSipCallPanel rechecks once the shown button
    // changes.
    sipCallRefused = !valid;
    // PutBack returns true when it has restored the shown bytes; only otherwise is the new call
    // written.
    if (!shownSipCall.PutBack(SipCallType, CurrentButtonOrApt__SipID_Or_SipDirectIP__ToCall, valid,
                              Calls().Get_ButtonSipCallRecord(uint16_t(button))))
        WriteSipCall(button, SipCallType, CurrentButtonOrApt__SipID_Or_SipDirectIP__ToCall);
    CheckSpecificDeviceParameters__AndMarkChangedFields();
}

void ButtonPanelOptionsDialog::WriteSipCall(int button, uint8_t callType, const QString &target)
{
    if (callType == eeprom__button_panel_calls::SIP_CALL_USER_ID)
        Calls().Set_ButtonSipCall__SipID(uint16_t(button), target);
    else if (callType == eeprom__button_panel_calls::SIP_CALL_DIRECT_IP)
        Calls().Set_ButtonSipCall__DirectIpAndPort(uint16_t(button), target);
    else
        Calls().Clear_ButtonSipCall(uint16_t(button));
}

void ButtonPanelOptionsDialog::on_btnIdentifyButton_clicked()
{
    if (bOfflineWorkingMode) {
        ShowMessageBox(tr("This feature is not available while in OFFLINE MODE, please disable offline mode in "
                          "application preferences and try again"),
                       2);
        return;
    }
    // Identify mode waits for OnOutdoorPanelButtonPressed; the next press from the current device
    // ends it.
    identifyButton->setText(tr("Press a Button.."));
    identifyButton->setEnabled(false);
    findChild<QLabel *>(QStringLiteral("lbl_identifyButton"))->clear();
    bIdentifyButtonMode = true;
}

void ButtonPanelOptionsDialog::OnOutdoorPanelButtonPressed(unsigned short DevID, unsigned short ButtonNumber)
{
    // Only the buttons the list shows can be selected.
    if (!IsBuilt() || !bIdentifyButtonMode || DevID != CurrentDeviceID || ButtonNumber < 1 || ButtonNumber > ListedButtons)
        return;
    // With FirstInternalButton n, press n+1 shows "INT. 1". Button numbers start at 1 and combo
    // indices at 0, so the index is one less, and setting it loads that button through the index
    // handler.
    const QString name = ButtonNumber > FirstInternalButton
                             ? tr("INT. %1").arg(ButtonNumber - FirstInternalButton)
                             : tr("EXT. %1").arg(ButtonNumber);
    findChild<QLabel *>(QStringLiteral("lbl_identifyButton"))->setText(tr("Detected Button %1").arg(name));
    bIdentifyButtonMode = false;
    identifyButton->setText(tr("Identify Another Button"));
    identifyButton->setEnabled(true);
    chooseButton->setCurrentIndex(ButtonNumber - 1);
}

bool ButtonPanelOptionsDialog::eventFilter(QObject *watched, QEvent *event)
{
    // A mouse press on the cascade box is swallowed with a message; keyboard changes reach
    // OnCheckBox_EnableCascade_Clicked instead.
    if (watched == cascadeEnabled && event->type() == QEvent::MouseButtonPress && !firmware.cascadeSupported) {
        ShowMessageBox(FirmwareRefusalText(), 2);
        return true;
    }
    return DoorPanelOptionsDialog::eventFilter(watched, event);
}

void ButtonPanelOptionsDialog::OnTabChanged(int index)
{
    // The buttons tab restores the width that the cascade box calls for.
    if (index == ButtonsTab) {
        ShowCascadeWidth(cascadeEnabled->isChecked());
        return;
    }
    // The inputs tab is refused without firmware support, and any tab that TabAllowed rejects is
    // refused too.
    if ((index == InputsTab && !firmware.inputsSupported) || !TabAllowed(index)) {
        RefuseTab();
        return;
    }
    setFixedWidth(WindowWidth);
    if (index == UsersTab)
        VisitUsersTab();
    else if (index == RfidTab)
        VisitRfidTab();
}

bool ButtonPanelOptionsDialog::OwnControlsChanged()
{
    std::vector<unsigned char> edited(eeprom__button_panel_calls::CALL_TABLE_SIZE);
    std::vector<unsigned char> asRead(eeprom__button_panel_calls::CALL_TABLE_SIZE);
    Calls().Get_ButtonsIntercomsMap_Copy(edited.data());
    Calls(false).Get_ButtonsIntercomsMap_Copy(asRead.data());
    // Vector equality compares the whole edited and as-read call tables byte by byte, then the SIP
    // calls are compared.
    return edited != asRead || SipCallsDiffer();
}

bool ButtonPanelOptionsDialog::SipCallsDiffer()
{
    for (int button = 0; button < eeprom__button_panel_calls::NUMBER_OF_BUTTONS; ++button)
        if (Calls().Get_ButtonSipCall_Enabled(button) != Calls(false).Get_ButtonSipCall_Enabled(button))
            return true;
    // At this point every button's type matches, so targets are compared only where a call is
    // enabled; targets of disabled buttons do not count.
    for (int button = 0; button < eeprom__button_panel_calls::NUMBER_OF_BUTTONS; ++button)
        if (Calls().Get_ButtonSipCall_Enabled(button)
            && Calls().Get_SipAddressBookElement__SipID_Or_DirectIpAndPort_ToCall(button)
                   != Calls(false).Get_SipAddressBookElement__SipID_Or_DirectIpAndPort_ToCall(button))
            return true;
    return false;
}
