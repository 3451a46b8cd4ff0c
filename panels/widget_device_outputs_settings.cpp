/*
 * Edits a door panel's outputs section: for each of two relays it loads mode, closing time, name
 * and link into the form, writes each control's change straight into the edited section, and
 * compares edited against as-read to mark changed widgets and report through testGate. The two
 * Relay records bind widgets to section getters and setters through member pointers, so one set of
 * methods serves both relays. SetWidgetParameters must run before any edit: it rebinds the views,
 * builds the list of linkable devices, loads both relays and only then their links, so the device
 * lists are filled when a link is selected. A test button emits a trigger and stays disabled for
 * the test's computed duration.
 */
#include "widget_device_outputs_settings.h"
#include "ui_widget_device_outputs_settings.h"

#include "OutputChoiceLists.h"
#include "QueltDevices.h"
#include "eeprom__base.h"
#include "genlib_text.h"

#include <QSignalBlocker>
#include <cstring>

widget_device_outputs_settings::widget_device_outputs_settings(QWidget *parent)
    : widget_settings_panel(parent), ui(new Ui::widget_device_outputs_settings)
{
    ui->setupUi(this);
    FinishForm();
    // Both Relay records are filled before AddRelayEdits runs, since the connections read their
    // widget pointers and the lambdas keep references to relay1 and relay2.
    relay1 = {1, ui->cmbRelay1Mode, ui->lblRelay_1_ClosingTime, ui->cmbRelay1ClosingTime, ui->txtRelay1Name,
              ui->lblRelay1Name__Warnings, ui->btnTrigRelay1, &relay1Timer, ui->chkRemotizeRelay1,
              ui->lblSelectDevice_Relay1, ui->cmbRemotizeRelay1_ChooseRemoteDevice, ui->lblSelectRelay_Relay1,
              ui->cmbRemotizeRelay1_ChooseRemoteRelayID,
              &Section::Get_OutputsSettings__Relay1_Mode, &Section::Set_OutputsSettings__Relay1_Mode,
              &Section::Get_OutputsSettings__Relay1_ClosingTime, &Section::Set_OutputsSettings__Relay1_ClosingTime,
              &Section::Get_OutputsSettings__Relay1_Name, &Section::Set_OutputsSettings__Relay1_Name,
              &Section::Get_OutputsSettings__Relay1_IsRemotized, &Section::Set_OutputsSettings__Relay1_IsRemotized,
              &Section::Get_OutputsSettings__Relay1_RemoteDeviceToTrigId,
              &Section::Set_OutputsSettings__Relay1_RemoteDeviceToTrigId,
              &Section::Get_OutputsSettings__Relay1_RemoteDeviceToTrigIp,
              &Section::Set_OutputsSettings__Relay1_RemoteDeviceToTrigIp,
              &Section::Get_OutputsSettings__Relay1_RemoteDeviceToTrigRelayId,
              &Section::Set_OutputsSettings__Relay1_RemoteDeviceToTrigRelayId,
              &Section::Get_OutputsSettings__Relay1_RingToneRepeaterModeNumberOfPulses};
    relay2 = {2, ui->cmbRelay2Mode, ui->lblRelay_2_ClosingTime, ui->cmbRelay2ClosingTime, ui->txtRelay2Name,
              ui->lblRelay2Name__Warnings, ui->btnTrigRelay2, &relay2Timer, ui->chkRemotizeRelay2,
              ui->lblSelectDevice_Relay2, ui->cmbRemotizeRelay2_ChooseRemoteDevice, ui->lblSelectRelay_Relay2,
              ui->cmbRemotizeRelay2_ChooseRemoteRelayID,
              &Section::Get_OutputsSettings__Relay2_Mode, &Section::Set_OutputsSettings__Relay2_Mode,
              &Section::Get_OutputsSettings__Relay2_ClosingTime, &Section::Set_OutputsSettings__Relay2_ClosingTime,
              &Section::Get_OutputsSettings__Relay2_Name, &Section::Set_OutputsSettings__Relay2_Name,
              &Section::Get_OutputsSettings__Relay2_IsRemotized, &Section::Set_OutputsSettings__Relay2_IsRemotized,
              &Section::Get_OutputsSettings__Relay2_RemoteDeviceToTrigId,
              &Section::Set_OutputsSettings__Relay2_RemoteDeviceToTrigId,
              &Section::Get_OutputsSettings__Relay2_RemoteDeviceToTrigIp,
              &Section::Set_OutputsSettings__Relay2_RemoteDeviceToTrigIp,
              &Section::Get_OutputsSettings__Relay2_RemoteDeviceToTrigRelayId,
              &Section::Set_OutputsSettings__Relay2_RemoteDeviceToTrigRelayId,
              &Section::Get_OutputsSettings__Relay2_RingToneRepeaterModeNumberOfPulses};

    AddRelayEdits(relay1);
    AddRelayEdits(relay2);
    // The end-of-call list is shared by both relays and writes its single field.
    AddFieldEdit(ui->cmbCloseCallingAfterRelayActivationTime, QOverload<int>::of(&QComboBox::currentIndexChanged),
                 [this](int) { OnEndOfCallChosen(); });

    relay1Timer.setObjectName(QStringLiteral("relay1TestTimer"));
    relay2Timer.setObjectName(QStringLiteral("relay2TestTimer"));
    relay1Timer.setParent(this);
    relay2Timer.setParent(this);
    // Each timer's timeout ends only its own relay's test and restores that relay's button.
    connect(&relay1Timer, SIGNAL(timeout()), this, SLOT(OnTimer1Elapsed()));
    connect(&relay2Timer, SIGNAL(timeout()), this, SLOT(OnTimer2Elapsed()));
}

widget_device_outputs_settings::~widget_device_outputs_settings()
{
    delete ui;
}

void widget_device_outputs_settings::SetWidgetParameters(unsigned char *editedImage, unsigned char *imageAsRead,
                                                         uint32_t imageSize, uint32_t sectionBase, bool offlineMode,
                                                         QueltDevices *registry)
{
    // The gate is reset with the offline flag before anything can report through it.
    testGate.Reset(offlineMode);
    this->registry = registry;
    const DeviceIdentity device = ReadDeviceIdentity(editedImage, imageSize);
    const eeprom__base base(editedImage, imageSize);
    unsigned char ownIp[4] = {0, 0, 0, 0};
    base.Get_BaseSettings__IpAddress(ownIp);
    // Without a registry the device list starts empty; the query is given this device's own id and
    // address.
    RemoteDevices.Reset(registry ? registry->GetListOfDoorPanelAndIoModuleOutputs(
                                       base.Get_BaseSettings__DeviceID(), ownIp, offlineMode)
                                 : QVector<DeviceLinkInfo>());
    // The end-of-call controls are shown again on every load.
    ui->lbl__end_call_after_relay_activated_time->show();
    ui->cmbCloseCallingAfterRelayActivationTime->show();
    // Pado and Pemo link relays from firmware 2.1 on; Pafe and Pava always.
    Supported_Remotization = device.model == 25 || device.model == 28
                             || ((device.model == 16 || device.model == 18) && device.IsAtLeast(2, 1));
    // Views are rebound before any getter below reads the section.
    views.Rebind(editedImage, imageAsRead, imageSize, sectionBase);

    const LoadScope load(this);
    // The repetition controls are hidden on every load; the pulse count is read only to size a
    // test.
    for (QWidget *hidden : {static_cast<QWidget *>(ui->lblRelay1_RingtoneRepeaterMode_Repetitions),
                            static_cast<QWidget *>(ui->lblRelay2_RingtoneRepeaterMode_Repetitions),
                            static_cast<QWidget *>(ui->cmbRelay1_RingtoneRepeaterMode_Repetitions),
                            static_cast<QWidget *>(ui->cmbRelay2_RingtoneRepeaterMode_Repetitions)})
        hidden->hide();
    // Relays load before the device lists are filled, because LoadRelay empties both link lists
    // and would undo an earlier fill.
    LoadRelay(relay1);
    LoadRelay(relay2);
    const uint32_t endOfCall = views.Edited()->Get_OutputsSettings__CloseCallingAfterRelayActivationTime();
    // The end-of-call list steps by ten seconds: OnEndOfCallChosen writes the item times ten, so
    // item 3 stores 30.
    FillList(ui->cmbCloseCallingAfterRelayActivationTime, OutputChoiceLists::EndOfCallTimes(), ItemOfStep(endOfCall, 10),
             OutputChoiceLists::Seconds(endOfCall));
    // Without link support the device lists stay empty, which SwitchLink relies on to refuse a
    // check.
    if (Supported_Remotization) {
        RemoteDevices.FillDeviceList(relay1.device);
        RemoteDevices.FillDeviceList(relay2.device);
    }
    LoadLink(relay1);
    LoadLink(relay2);
    // Loaded names are taken as valid; CheckName first runs on an edit.
    RelayNamesInvalid = false;
}

void widget_device_outputs_settings::LoadRelay(const Relay &relay)
{
    const Section *edited = views.Edited();
    const uint32_t closingTime = (edited->*relay.getTime)();
    // Closing-time item i stands for i+1 seconds, so a stored 5 selects item 4, the inverse of
    // OnClosingTimeChosen.
    FillList(relay.closingTime, OutputChoiceLists::ClosingTimes(), closingTime - 1u, OutputChoiceLists::Seconds(closingTime));
    relay.name->setText((edited->*relay.getName)());
    const uint8_t mode = (edited->*relay.getMode)();
    // Only timed and latch have items; a stored ringtone-repeater mode 2 is passed to the list as
    // it is.
    FillCodeList(relay.mode, {tr("NORMAL"), tr("LATCH")}, mode);
    // The caption follows the stored mode: mode 2 on relay 2 reads "Relay 2 Pulse/s Length:", any
    // other mode the closing-time text.
    relay.timeCaption->setText((mode == RELAY_MODE_RINGTONE_REPEATER ? tr("Relay %1 Pulse/s Length:")
                                                                     : tr("Relay %1 Closing Time:"))
                                   .arg(relay.number));
    EnableTimeForMode(relay, mode);
    // A test still running from the image shown before is stopped and its button restored.
    relay.timer->stop();
    EndTest(relay);
    // Link lists are emptied here; SetWidgetParameters fills the device lists after both relays
    // load.
    relay.device->clear();
    relay.remoteRelay->clear();
}

void widget_device_outputs_settings::LoadLink(const Relay &relay)
{
    const Section *edited = views.Edited();
    // Where links are unsupported the stored flag is ignored, so the box shows unchecked and the
    // link widgets hidden.
    const bool linked = Supported_Remotization && (edited->*relay.getLinked)();
    relay.linked->setChecked(linked);
    ShowLinkWidgets(relay, linked);
    if (!linked)
        return;
    unsigned char ip[4];
    (edited->*relay.getIp)(ip);
    // The stored id and address give an entry index in RemoteDevices, which is selected in this
    // relay's list and used to fill its output list with the stored remote relay.
    const int entry = RemoteDevices.FindOrAppend((edited->*relay.getDeviceId)(), ip,
                                                 tr("Relay "));
    RemoteDevices.SelectEntry(relay.device, entry);
    RemoteDevices.FillOutputList(relay.remoteRelay, entry, (edited->*relay.getRemoteRelay)());
}

void widget_device_outputs_settings::ShowLinkWidgets(const Relay &relay, bool shown)
{
    for (QWidget *widget : {static_cast<QWidget *>(relay.deviceCaption), static_cast<QWidget *>(relay.device),
                            static_cast<QWidget *>(relay.relayCaption), static_cast<QWidget *>(relay.remoteRelay)})
        widget->setVisible(shown);
}

// Only a latch has no time; any other mode, also one the list lacks, keeps the time open as on a
// page made anew, whatever the device shown before held.
void widget_device_outputs_settings::EnableTimeForMode(const Relay &relay, uint8_t mode)
{
    relay.closingTime->setEnabled(mode != RELAY_MODE_LATCH);
    relay.timeCaption->setEnabled(mode != RELAY_MODE_LATCH);
}

void widget_device_outputs_settings::AddRelayEdits(const Relay &relay)
{
    const auto chosen = QOverload<int>::of(&QComboBox::currentIndexChanged);
    // Each lambda holds the relay1 or relay2 member by reference, so the handler acts on the relay
    // whose control fired.
    AddFieldEdit(relay.name, &QLineEdit::textEdited, [this, &relay](const QString &) { OnNameEdited(relay); });
    AddFieldEdit(relay.mode, chosen, [this, &relay](int) { OnModeChosen(relay); });
    AddFieldEdit(relay.closingTime, chosen, [this, &relay](int) { OnClosingTimeChosen(relay); });
    AddFieldEdit(relay.linked, &QCheckBox::clicked, [this, &relay](bool) { OnLinkClicked(relay); });
    AddFieldEdit(relay.device, chosen, [this, &relay](int) { OnLinkedDeviceChosen(relay); });
    AddFieldEdit(relay.remoteRelay, chosen, [this, &relay](int) { OnRemoteRelayChosen(relay); });
}

void widget_device_outputs_settings::OnNameEdited(const Relay &relay)
{
    const QString name = relay.name->text();
    // Overlong text is cut to MAX_NAME_LENGTH characters before it is checked or stored.
    if (name.length() > OutputChoiceLists::MAX_NAME_LENGTH)
        SetTextQuietly(relay.name, name.left(OutputChoiceLists::MAX_NAME_LENGTH));
    // Both names are checked, the other one as shown; only the edited one is written.
    const bool stored = CheckName(relay);
    if (stored)
        (views.Edited()->*relay.setName)(relay.name->text());
    // The other relay is picked by address: an edit on relay 1 rechecks relay 2 and the reverse.
    const bool otherAccepted = CheckName(&relay == &relay1 ? relay2 : relay1);
    RelayNamesInvalid = !stored || !otherAccepted;
    // RelayNamesChanged fires only while both names are non-blank; a blank name is never written,
    // so the section keeps the last non-blank one.
    if (!RelayNamesInvalid)
        emit RelayNamesChanged();
    CheckParametersChanged();
}

bool widget_device_outputs_settings::CheckName(const Relay &relay)
{
    // The warning shows while the text is blank; the result says whether the name may be stored.
    const bool blank = GENLIB__IsStringBlank(relay.name->text());
    ShowFieldWarning(relay.nameWarning, relay.name, blank);
    return !blank;
}

// A list without a selection holds a stored value it does not offer: that value stays.
void widget_device_outputs_settings::OnModeChosen(const Relay &relay)
{
    Section *edited = views.Edited();
    if (relay.mode->currentIndex() >= 0)
        (edited->*relay.setMode)(uint8_t(relay.mode->currentIndex()));
    // Enabling follows the stored mode, not the list, so with no selection a stored mode 2 keeps
    // the time enabled.
    EnableTimeForMode(relay, (edited->*relay.getMode)());
    CheckParametersChanged();
}

void widget_device_outputs_settings::OnClosingTimeChosen(const Relay &relay)
{
    // Item i writes i+1 seconds; an index of -1 leaves the stored time as it is.
    if (relay.closingTime->currentIndex() >= 0)
        (views.Edited()->*relay.setTime)(uint16_t(relay.closingTime->currentIndex() + 1));
    CheckParametersChanged();
}

void widget_device_outputs_settings::OnEndOfCallChosen()
{
    const int item = ui->cmbCloseCallingAfterRelayActivationTime->currentIndex();
    // Item 0 stores 0 and item 3 stores 30; with no selection the field keeps its value.
    if (item >= 0)
        views.Edited()->Set_OutputsSettings__CloseCallingAfterRelayActivationTime(uint16_t(item * 10));
    CheckParametersChanged();
}

void widget_device_outputs_settings::OnLinkedDeviceChosen(const Relay &relay)
{
    // Link fields are written only while the box is checked on a page that supports links;
    // otherwise a list change only reruns the check.
    if (Supported_Remotization && relay.linked->isChecked())
        StoreLinkedDevice(relay);
    CheckParametersChanged();
}

void widget_device_outputs_settings::OnRemoteRelayChosen(const Relay &relay)
{
    if (Supported_Remotization && relay.linked->isChecked())
        StoreRemoteRelay(relay);
    CheckParametersChanged();
}

void widget_device_outputs_settings::StoreLinkedDevice(const Relay &relay)
{
    // With no selected entry the stored id and address stay untouched.
    if (const DeviceLinkInfo *entry = RemoteDevices.SelectedEntry(relay.device)) {
        (views.Edited()->*relay.setDeviceId)(entry->DeviceID);
        (views.Edited()->*relay.setIp)(entry->IpAddress);
    }
}

void widget_device_outputs_settings::StoreRemoteRelay(const Relay &relay)
{
    // Output items count from one: item 0 stores remote relay 1.
    if (relay.remoteRelay->currentIndex() >= 0)
        (views.Edited()->*relay.setRemoteRelay)(uint8_t(relay.remoteRelay->currentIndex() + 1));
}

void widget_device_outputs_settings::ClearLink(const Relay &relay)
{
    // Unlinking resets the id to 0, the address to four zero bytes and the remote relay to 1, the
    // value item 0 writes.
    static const unsigned char noAddress[4] = {0, 0, 0, 0};
    Section *edited = views.Edited();
    (edited->*relay.setLinked)(false);
    (edited->*relay.setDeviceId)(0);
    (edited->*relay.setIp)(noAddress);
    (edited->*relay.setRemoteRelay)(1);
}

bool widget_device_outputs_settings::SwitchLink(const Relay &relay)
{
    // Unchecking always succeeds and only hides the link widgets.
    if (!relay.linked->isChecked()) {
        ShowLinkWidgets(relay, false);
        return true;
    }
    // The relay's own list: another relay's "(Not Found)" entry is no device to choose here.
    if (relay.device->count() == 0 && (Supported_Remotization || RemoteDevices.Count() == 0)) {
        // With link support an empty device list refuses with the no-device text; an unsupported
        // page gets that text only when RemoteDevices is empty too, so one with three registry
        // entries gets RefusedChoiceText instead.
        RefuseClick(relay.linked, true, tr("No Device found, cannot enable relay remotization"));
        return false;
    }
    if (!Supported_Remotization) {
        RefuseClick(relay.linked, true, RefusedChoiceText());
        return false;
    }
    ShowLinkWidgets(relay, true);
    return true;
}

void widget_device_outputs_settings::OnLinkClicked(const Relay &relay)
{
    // A refused click writes nothing and reports no change.
    if (!SwitchLink(relay))
        return;
    Section *edited = views.Edited();
    if (!relay.linked->isChecked()) {
        // Unchecking clears every link field, not only the flag.
        ClearLink(relay);
    } else {
        // A link newly switched on starts from the first device and the first output.
        if (!(edited->*relay.getLinked)()) {
            // Set without running the list handlers; the stores below write both values once the
            // flag is set.
            SetIndexQuietly(relay.device, 0);
            SetIndexQuietly(relay.remoteRelay, 0);
        }
        (edited->*relay.setLinked)(true);
        StoreLinkedDevice(relay);
        StoreRemoteRelay(relay);
    }
    CheckParametersChanged();
}

// Connected by name through setupUi; refills relay 1's output list for the device now chosen.
void widget_device_outputs_settings::on_cmbRemotizeRelay1_ChooseRemoteDevice_currentIndexChanged(int i)
{
    FillRelayList(relay1, i);
}

void widget_device_outputs_settings::on_cmbRemotizeRelay2_ChooseRemoteDevice_currentIndexChanged(int i)
{
    FillRelayList(relay2, i);
}

void widget_device_outputs_settings::FillRelayList(const Relay &relay, int item)
{
    const int entry = RemoteDevices.EntryAt(relay.device, item);
    // Indexes with no entry are skipped, as are calls arriving before SetWidgetParameters has
    // bound the views.
    if (entry < 0 || !views.IsBound())
        return;
    // Signals are blocked so the refill cannot reach OnRemoteRelayChosen and write the field; the
    // stored remote relay is passed to pick the selection.
    const QSignalBlocker quiet(relay.remoteRelay);
    RemoteDevices.FillOutputList(relay.remoteRelay, entry, (views.Edited()->*relay.getRemoteRelay)());
}

bool widget_device_outputs_settings::CheckRelay(const Relay &relay)
{
    const Section *edited = views.Edited();
    const Section *asRead = views.AsRead();
    bool changed = false;
    // Each comparison marks its widget and is ORed into the result.
    changed |= MarkChange(relay.closingTime, (edited->*relay.getTime)() != (asRead->*relay.getTime)());
    changed |= MarkChange(relay.mode, (edited->*relay.getMode)() != (asRead->*relay.getMode)());
    changed |= MarkChange(relay.name, (edited->*relay.getName)() != (asRead->*relay.getName)());
    // Without link support the link fields are not compared, whatever they hold.
    if (!Supported_Remotization)
        return changed;
    // The flag has no widget to mark; it only counts toward the result.
    changed |= (edited->*relay.getLinked)() != (asRead->*relay.getLinked)();
    unsigned char editedIp[4];
    unsigned char asReadIp[4];
    (edited->*relay.getIp)(editedIp);
    (asRead->*relay.getIp)(asReadIp);
    // The device counts as changed when the id or any of the four address bytes differ.
    changed |= MarkChange(relay.device, (edited->*relay.getDeviceId)() != (asRead->*relay.getDeviceId)()
                                            || std::memcmp(editedIp, asReadIp, 4) != 0);
    changed |= MarkChange(relay.remoteRelay,
                          (edited->*relay.getRemoteRelay)() != (asRead->*relay.getRemoteRelay)());
    return changed;
}

void widget_device_outputs_settings::CheckParametersChanged()
{
    bool changed = CheckRelay(relay1);
    changed |= CheckRelay(relay2);
    changed |= MarkChange(ui->cmbCloseCallingAfterRelayActivationTime,
                          views.Edited()->Get_OutputsSettings__CloseCallingAfterRelayActivationTime()
                              != views.AsRead()->Get_OutputsSettings__CloseCallingAfterRelayActivationTime());
    // Report gets the name validity and the change result; the section signal is emitted from its
    // callback.
    testGate.Report(RelayNamesInvalid, changed,
                    [this](bool c, bool v) { emit EepromSection__OutputsParametersChanged(c, v); });
}

void widget_device_outputs_settings::on_btnTrigRelay1_clicked()
{
    // A test needs bound views; relay 1 passes true to Refuses where relay 2 passes false.
    if (views.IsBound() && !testGate.Refuses(this, true))
        StartTest(relay1);
}

void widget_device_outputs_settings::on_btnTrigRelay2_clicked()
{
    // Relay 2 is tested even with unsaved changes.
    if (views.IsBound() && !testGate.Refuses(this, false))
        StartTest(relay2);
}

void widget_device_outputs_settings::StartTest(const Relay &relay)
{
    // The trigger goes out before the duration check, so a negative duration still triggers the
    // relay but leaves the button enabled and starts no timer.
    emit TrigRemoteRelay(relay.number);
    const Section *edited = views.Edited();
    const int duration = OutputChoiceLists::TestDurationMs((edited->*relay.getMode)(), (edited->*relay.getTime)(),
                                                           (edited->*relay.getPulses)());
    if (duration < 0)
        return;
    // The button stays disabled until the timer ends the test.
    relay.test->setText(tr("Relay %1 Enabled").arg(relay.number));
    relay.test->setEnabled(false);
    relay.timer->start(duration);
}

void widget_device_outputs_settings::EndTest(const Relay &relay)
{
    relay.test->setText(tr("Trig Relay %1").arg(relay.number));
    relay.test->setEnabled(true);
    // Stopping here also covers a test ended early by LoadRelay.
    relay.timer->stop();
}

void widget_device_outputs_settings::OnTimer1Elapsed()
{
    EndTest(relay1);
}

void widget_device_outputs_settings::OnTimer2Elapsed()
{
    EndTest(relay2);
}
