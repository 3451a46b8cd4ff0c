// Change tracking of the door-panel dialogs: the section pairs, the own controls, the Apply rule
// and the write result.
#include "DoorPanelOptionsDialog.h"

#include "InvalidPageMarks.h"
#include "WidgetStyleSheet.h"
#include "QueltDevices.h"
#include "eeprom__section_outputs_settings.h"
#include "eeprom__section_sip_settings.h"
#include "genlib_ipaddress.h"
#include "widget_action_settings.h"
#include "widget_advanced_camera_settings.h"
#include "widget_advanced_network_settings.h"
#include "widget_device_input_settings.h"
#include "widget_device_outputs_settings.h"
#include "widget_door_panel_common_settings.h"
#include "widget_door_panel_pado_pemo_common_settings.h"
#include "widget_http_server_settings.h"
#include "widget_options_base.h"
#include "widget_rtsp_server_settings.h"
#include "widget_sip_settings_base.h"
#include "widget_sip_settings_codec.h"
#include "widget_sip_settings_dtmf.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <mutex>

// Every section slot stores its (changed, valid) pair and then recomputes the Apply state at once,
// so the button follows each edit of any panel.
void DoorPanelOptionsDialog::Report(DoorPanelSectionFlags::Section section, bool changed, bool valid)
{
    flags.Set(section, changed, valid);
    ValidateAllDeviceParameters__AndEnableApplyChangesButton();
}

// Each of these slots maps one panel's signal to its Section; all of them go through Report.
void DoorPanelOptionsDialog::OnEepromDoorPanel__CommonParametersChanged(bool changed, bool valid)
{
    Report(DoorPanelSectionFlags::Common, changed, valid);
}

void DoorPanelOptionsDialog::OnEepromSection__IN1_ParametersChanged(bool changed, bool valid)
{
    Report(DoorPanelSectionFlags::In1, changed, valid);
}

void DoorPanelOptionsDialog::OnEepromSection__IN2_ParametersChanged(bool changed, bool valid)
{
    Report(DoorPanelSectionFlags::In2, changed, valid);
}

void DoorPanelOptionsDialog::OnEepromSection__OutputsParametersChanged(bool changed, bool valid)
{
    Report(DoorPanelSectionFlags::Outputs, changed, valid);
}

void DoorPanelOptionsDialog::OnEepromDevice__BaseParametersChanged(bool changed, bool valid)
{
    Report(DoorPanelSectionFlags::Base, changed, valid);
}

void DoorPanelOptionsDialog::OnEepromSection__SipParametersChanged(bool changed, bool valid)
{
    Report(DoorPanelSectionFlags::Sip, changed, valid);
}

void DoorPanelOptionsDialog::OnEepromSection__ZqCloudSipParametersChanged(bool changed, bool valid)
{
    Report(DoorPanelSectionFlags::CloudSip, changed, valid);
}

void DoorPanelOptionsDialog::OnEepromSection__DtmfParametersChanged(bool changed, bool valid)
{
    Report(DoorPanelSectionFlags::Dtmf, changed, valid);
}

void DoorPanelOptionsDialog::OnEepromSection__SipCodecParametersChanged(bool changed, bool valid)
{
    Report(DoorPanelSectionFlags::Codec, changed, valid);
}

void DoorPanelOptionsDialog::OnEepromSection__AdvancedCameraParametersChanged(bool changed, bool valid)
{
    Report(DoorPanelSectionFlags::Camera, changed, valid);
}

void DoorPanelOptionsDialog::OnEepromSection__AdvancedNetworkParametersChanged(bool changed, bool valid)
{
    Report(DoorPanelSectionFlags::Network, changed, valid);
}

void DoorPanelOptionsDialog::OnEepromSection__ZqCloudParametersChanged(bool changed, bool valid)
{
    Report(DoorPanelSectionFlags::Cloud, changed, valid);
}

void DoorPanelOptionsDialog::OnEepromSection__RtspServerParametersChanged(bool changed, bool valid)
{
    Report(DoorPanelSectionFlags::Rtsp, changed, valid);
}

void DoorPanelOptionsDialog::OnMemorySection__CascadeParametersChanged(bool changed, bool valid)
{
    Report(DoorPanelSectionFlags::Cascade, changed, valid);
}

void DoorPanelOptionsDialog::OnEepromSection__RfidReaderParametersChanged(bool changed, bool valid)
{
    Report(DoorPanelSectionFlags::Rfid, changed, valid);
}

void DoorPanelOptionsDialog::OnEepromSection__HttpServerParametersChanged(bool changed, bool valid)
{
    Report(DoorPanelSectionFlags::Http, changed, valid);
}

// File edits carry no pair: the validation asks the file manager directly whether files changed or
// hold errors.
void DoorPanelOptionsDialog::OnFileChanged(QString)
{
    ValidateAllDeviceParameters__AndEnableApplyChangesButton();
}

void DoorPanelOptionsDialog::OnCheckBoxParameter_Changed(bool checked)
{
    // The forward goes through the virtual hook so that a model can add its own reaction to the
    // MQTT checkbox.
    OnMqttCheckBoxClicked(checked);
}

void DoorPanelOptionsDialog::OnMqttCheckBoxClicked(bool)
{
    CheckSpecificDeviceParameters__AndMarkChangedFields();
}

void DoorPanelOptionsDialog::ValidateAllDeviceParameters__AndEnableApplyChangesButton()
{
    // The steps run in this order: page marks first, then the gateway and DNS check, then the SIP
    // client state, then invalid sections or files, and only then is Apply enabled. When both
    // addresses are needed, the DNS text is the one shown, because it is set last.
    MarkPagesOfRefusedEntries();
    gatewayOrDnsWarnings->hide();
    bool blocked = false;
    eeprom__section_sip_settings &sip = images->EditedSip();
    if (sip.Is_GatewayIpAddressNeeded()) {
        gatewayOrDnsWarnings->setText(tr("PLEASE, SET GATEWAY IP ADDRESS"));
        blocked = true;
    }
    // Whether a missing DNS address blocks Apply depends on the model's firmware flags.
    if (firmware.dnsWarningChecked && sip.Is_DnsIpAddressNeeded()) {
        gatewayOrDnsWarnings->setText(tr("PLEASE, SET DNS IP ADDRESS"));
        blocked = true;
    }
    if (blocked) {
        gatewayOrDnsWarnings->show();
        pOptionsBase->HoldApplyChanges(HoldsEdits());
    }
    // The SIP client state is followed even while Apply is blocked, so the panels that depend on
    // SIP follow the edit. The hook runs only when the state flips.
    bSipClientEnabled = sip.Get_SipSettings__ClientIsEnabled();
    if (bSipClientEnabled != bSipClientEnabled_Last)
        OnSipClientStateChanged(bSipClientEnabled);
    bSipClientEnabled_Last = bSipClientEnabled;
    if (blocked)
        return;
    // Any invalid section, or any file holding a refused entry, holds Apply, and the hold is told
    // whether edits are pending.
    if (flags.AnyInvalid() || pFileManager->Is_AnyFileLocal_ContainingErrors()) {
        pOptionsBase->HoldApplyChanges(HoldsEdits());
        return;
    }
    const bool imageChanged = flags.AnyChanged();
    // The first argument says whether anything changed; the second says whether the image itself
    // changed. For example, if only an action file was edited, the call is (true, false).
    pOptionsBase->EnableApplyChangesButton(imageChanged || pFileManager->Is_AnyFileChanged(), imageChanged);
}

bool DoorPanelOptionsDialog::HoldsEdits() const
{
    return flags.AnyChanged() || pFileManager->Is_AnyFileHoldingEdits();
}

// Pages are marked only while edits are pending, so errors in files as read, with nothing edited,
// leave the pages unmarked.
void DoorPanelOptionsDialog::MarkPagesOfRefusedEntries()
{
    // After an edit, a refused action entry elsewhere shows why Apply waits.
    if (HoldsEdits() && pFileManager->Is_AnyFileLocal_ContainingErrors())
        InvalidPageMarks::Mark(this, {});
    else
        InvalidPageMarks::Clear(this);
}

bool DoorPanelOptionsDialog::MqttFieldsInvalid() const
{
    // Only the broker address and port are checked; the topic is not.
    return !GENLIB__IsValidIpAddress(mqttBrokerIp->text(), true) || !GENLIB__IsValidPortNumber(mqttBrokerPort->text());
}

void DoorPanelOptionsDialog::CheckSpecificDeviceParameters__AndMarkChangedFields()
{
    // The Own slot is reset to valid at each check, so a corrected value lifts the block. On an
    // invalid value only validity is set, and the change flag keeps its last value.
    flags.SetValid(DoorPanelSectionFlags::Own, true);
    // Only what the installer typed is checked: the stored values as read never block Apply.
    if ((mqttEnabled->isChecked() && mqttFieldsEdited && MqttFieldsInvalid()) || OwnControlsInvalid()) {
        flags.SetValid(DoorPanelSectionFlags::Own, false);
        ValidateAllDeviceParameters__AndEnableApplyChangesButton();
        return;
    }
    // The edited image is compared with the image as read. A toggle of enabled counts as a change.
    // The three fields are marked and compared only while MQTT is enabled, so with MQTT disabled
    // in both images a differing port is not a change.
    bool changed = OwnControlsChanged();
    const DoorPanelMqttFields edited = images->Mqtt(true);
    const DoorPanelMqttFields asRead = images->Mqtt(false);
    if (edited.enabled != asRead.enabled)
        changed = true;
    if (edited.enabled) {
        MarkMqttField(mqttBrokerIp, edited.brokerIp != asRead.brokerIp);
        MarkMqttField(mqttBrokerPort, edited.brokerPort != asRead.brokerPort);
        MarkMqttField(mqttTopic, edited.topic != asRead.topic);
        changed = changed || edited.brokerIp != asRead.brokerIp || edited.brokerPort != asRead.brokerPort
                  || edited.topic != asRead.topic;
    }
    // Reaching this point means every own control passed, so the pair is stored as valid.
    flags.Set(DoorPanelSectionFlags::Own, changed, true);
    ValidateAllDeviceParameters__AndEnableApplyChangesButton();
}

void DoorPanelOptionsDialog::MarkMqttField(QLineEdit *edit, bool differs)
{
    widget_settings_panel::MarkChange(edit, differs);
}

void DoorPanelOptionsDialog::AddMqttEdits()
{
    // QLineEdit::textEdited fires only for typing, not for setText, so the values that
    // LoadMqttGroup fills in never count as edits.
    mqttEdits.Add(mqttBrokerIp, &QLineEdit::textEdited, [this](const QString &text) {
        // A rejected address is not stored: the image keeps the last accepted value, and the red
        // warning label shows until the text passes.
        OnMqttAddressEdited(mqttBrokerIp, mqttBrokerIpWarnings, GENLIB__IsValidIpAddress(text, true),
                            &DoorPanelImages::Set_MqttBrokerIp);
    });
    mqttEdits.Add(mqttBrokerPort, &QLineEdit::textEdited, [this](const QString &text) {
        OnMqttAddressEdited(mqttBrokerPort, mqttBrokerPortWarnings, GENLIB__IsValidPortNumber(text),
                            &DoorPanelImages::Set_MqttBrokerListenPort);
    });
    // The topic is stored on every edit without any check.
    mqttEdits.Add(mqttTopic, &QLineEdit::textEdited, [this](const QString &) { OnMqttTopicEdited(); });
    // The checkbox goes through the slot, which forwards to the overridable OnMqttCheckBoxClicked
    // hook.
    mqttEdits.Add(mqttEnabled, SIGNAL(clicked(bool)), SLOT(OnCheckBoxParameter_Changed(bool)));
}

void DoorPanelOptionsDialog::OnMqttAddressEdited(QLineEdit *edit, QLabel *warning, bool accepted,
                                                 void (DoorPanelImages::*store)(const QString &))
{
    mqttFieldsEdited = true;
    if (accepted)
        (images.get()->*store)(edit->text());
    warning->setVisible(!accepted);
    CheckSpecificDeviceParameters__AndMarkChangedFields();
}

void DoorPanelOptionsDialog::OnMqttTopicEdited()
{
    mqttFieldsEdited = true;
    images->Set_MqttTopic(mqttTopic->text());
    CheckSpecificDeviceParameters__AndMarkChangedFields();
}

void DoorPanelOptionsDialog::LoadMqttGroup()
{
    // The fields are filled from the edited image with the edit connections dropped, and
    // mqttFieldsEdited is cleared, so values as read cannot fail the check until the installer
    // types.
    mqttEdits.Disconnect();
    const DoorPanelMqttFields fields = images->Mqtt(true);
    mqttEnabled->setChecked(fields.enabled);
    SetMqttRowsVisible(fields.enabled);
    mqttBrokerIp->setText(fields.brokerIp);
    // The port is shown in decimal.
    mqttBrokerPort->setText(QString::number(fields.brokerPort));
    mqttTopic->setText(fields.topic);
    mqttFieldsEdited = false;
    mqttEdits.Connect();
    for (QLabel *warning : {mqttBrokerIpWarnings, mqttBrokerPortWarnings}) {
        WidgetStyleSheet::Apply(warning, QStringLiteral("QLabel { color : red }"));
        warning->hide();
    }
}

void DoorPanelOptionsDialog::SetMqttRowsVisible(bool visible)
{
    // The rows are found by object name; any name that a model's form lacks is skipped.
    for (const char *name : {"txtMqttBrokerIP", "txtMqttBrokerListenPort", "txtMqttDeviceTopic", "lblMqttBrokerIP",
                             "lblMqttBrokerListenPort", "lblMqttBrokerIpWarnings", "lblMqttBrokerListenPortWarnings",
                             "lblMqttDeviceTopic"})
        if (QWidget *row = findChild<QWidget *>(QLatin1String(name)))
            row->setVisible(visible);
}

void DoorPanelOptionsDialog::OnWrite_EepromAndFiles_Esit(unsigned short deviceId, bool esit)
{
    // The base panel hears every result for the shown device; on failure nothing else changes, so
    // the edits stay pending.
    if (!IsBuilt() || deviceId != CurrentDeviceID)
        return;
    pOptionsBase->OnWrite_EepromAndFiles_Esit(deviceId, esit);
    if (!esit)
        return;
    // On success the edited state becomes the new baseline: flags are cleared, field marks are
    // removed, relay names go to the registry, the panels reload, local files are copied to
    // remote, and the offline confirmed files are kept again.
    flags.Reset();
    for (QLineEdit *edit : {mqttBrokerIp, mqttBrokerPort, mqttTopic})
        WidgetStyleSheet::Apply(edit, QString());
    CopyRelayNamesToRegistry();
    ReloadPanelsAfterWrite();
    pFileManager->Copy_AllFilesLocal_ToRemote();
    confirmedFiles.KeepAgain();
    // The input and action panels are reloaded only when the firmware supports inputs.
    if (!firmware.inputsSupported)
        return;
    inputPanels[0]->SetWidgetParameters(images->Edited(), images->AsRead(), images->Size(), profile.input1Base, 1);
    inputPanels[1]->SetWidgetParameters(images->Edited(), images->AsRead(), images->Size(), profile.input2Base, 2);
    ReloadActionPanels();
}

void DoorPanelOptionsDialog::ReloadActionPanels()
{
    // Only action files that are held are reloaded; an editor over a missing file stays as it was.
    for (int action = 0; action < 4; ++action) {
        const QString name = QLatin1String(ActionFileNames[action]);
        if (pFileManager->Is_FilePresent(name))
            actionPanels[action]->SetWidgetParameters(CurrentDeviceID, CurrentDeviceIpAddr, name, pQueltDevices,
                                                      pFileManager);
    }
}

void DoorPanelOptionsDialog::CopyRelayNamesToRegistry()
{
    // The registry's recursive mutex is held while the record, keyed by MAC text, is changed. If
    // the device is absent from the hash, the registry is left untouched.
    std::lock_guard<std::recursive_mutex> lock(pQueltDevices->GetMutex());
    QHash<QString, QueltDevice> *devices = pQueltDevices->GetDevicesHash();
    const auto record = devices->find(CurrentDeviceMAC_Str);
    if (record == devices->end())
        return;
    record->Relay1_Name = CurrentRelayName(1);
    record->Relay2_Name = CurrentRelayName(2);
}

void DoorPanelOptionsDialog::ReloadPanelsAfterWrite()
{
    unsigned char *edited = images->Edited();
    unsigned char *asRead = images->AsRead();
    const uint32_t size = images->Size();
    // When commonPanel was not created, the other common panel is reloaded from the two
    // outdoor-panel objects rather than from an offset.
    if (commonPanel)
        commonPanel->SetWidgetParameters(edited, asRead, size, profile.commonBase);
    else
        padoPemoCommonPanel->SetWidgetParameters(images->OutdoorPanel(true), images->OutdoorPanel(false), size);
    outputsPanel->SetWidgetParameters(edited, asRead, size, profile.outputsBase, bOfflineWorkingMode, pQueltDevices);
    sipPanel->SetWidgetParameters(edited, asRead, size, profile.sipBase, firmware.sipServerOptional,
                                  firmware.sipRegistrationOptional);
    dtmfPanel->SetWidgetParameters(edited, asRead, size, profile.dtmfBase);
    // With codecBase 0 the codec panel is hosted but not reloaded; the camera and RTSP panels are
    // skipped when they were not created.
    if (profile.codecBase)
        codecPanel->SetWidgetParameters(edited, asRead, size, profile.codecBase);
    if (cameraPanel)
        cameraPanel->SetWidgetParameters(edited, asRead, size, profile.cameraBase);
    networkPanel->SetWidgetParameters(edited, asRead, size, profile.networkBase);
    ReloadCloudPanel();
    if (rtspPanel)
        rtspPanel->SetWidgetParameters(edited, asRead, size, profile.rtspBase);
    // The model's own panels reload after the cloud and RTSP panels and before the HTTP panel.
    ReloadModelPanelsAfterWrite();
    httpPanel->SetWidgetParameters(edited, asRead, size, profile.httpBase);
}
