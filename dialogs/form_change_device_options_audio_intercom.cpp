/*
 * Builds and drives the options dialog of one audio intercom on top of OptionsDialogFrame.
 * BuildForm lays out the UI, creates the section panels, registers fourteen action files and two
 * input groups and binds the own controls to the edited model. Each load goes through
 * SetFormParameters, which takes in the device, derives two firmware flags, then wires the
 * section, file and SIP panels and fills the own controls before FinishLoad. Edits of the own
 * controls write straight into editedModel, and CompareOwnControls compares it with asReadModel to
 * report the changed state; RefillPanelsAfterWrite re-feeds the panels once a write is done.
 */
#include "form_change_device_options_audio_intercom.h"

#include "DisabledLook.h"
#include "WidgetStyleSheet.h"
#include "ui_form_change_device_options_audio_intercom.h"

#include "IntercomGeneralFields.h"
#include "genlib_versions.h"
#include "widget_action_settings.h"
#include "widget_advanced_network_settings.h"
#include "widget_device_input_settings.h"
#include "widget_options_base.h"
#include "widget_ringtone_repeater_settings.h"
#include "widget_sip_settings_base.h"
#include "widget_sip_settings_codec.h"
#include "widget_sip_settings_dtmf.h"
#include "widget_settings_panel.h"

#include <QIntValidator>

namespace {
// A password counts as complete only at this length; with the 0 to 9999 validator it means exactly
// four digits, so "0042" is complete and "42" is not.
constexpr int CorvPasswordLength = 4;

// The action files in the order the load requests them, each with its state and placeholder.
struct CorvActionFile
{
    // The action file name, handed to AddActionFile as Latin-1.
    const char *name;
    // True for the standby-state file of a button or input, false for its conversation-and-ringing
    // file.
    bool standby;
    // A pointer to a member of the generated form class, so the table stays static and
    // RegisterFiles resolves it against this dialog's own ui with ->*.
    QWidget *Ui::form_change_device_options_audio_intercom::*placeholder;
};
using CorvForm = Ui::form_change_device_options_audio_intercom;
// Entries come in pairs per button or input, standby first, in the order AddActionFile receives
// them.
const CorvActionFile CorvActionFiles[] = {
    {"action_settings__button_key__short_pressure__standby_state", true,
     &CorvForm::widgetButtonKey_ShortPressure_StandbyState_Action_Settings},
    {"action_settings__button_key__short_pressure__conversation_and_ringing_state", false,
     &CorvForm::widgetButtonKey_ShortPressure_ConversationAndRingingState_Action_Settings},
    {"action_settings__button_s1__short_pressure__standby_state", true,
     &CorvForm::widgetButtonS1_ShortPressure_StandbyState_Action_Settings},
    {"action_settings__button_s1__short_pressure__conversation_and_ringing_state", false,
     &CorvForm::widgetButtonS1_ShortPressure_ConversationAndRingingState_Action_Settings},
    {"action_settings__button_s2__short_pressure__standby_state", true,
     &CorvForm::widgetButtonS2_ShortPressure_StandbyState_Action_Settings},
    {"action_settings__button_s2__short_pressure__conversation_and_ringing_state", false,
     &CorvForm::widgetButtonS2_ShortPressure_ConversationAndRingingState_Action_Settings},
    {"action_settings__button_s3__short_pressure__standby_state", true,
     &CorvForm::widgetButtonS3_ShortPressure_StandbyState_Action_Settings},
    {"action_settings__button_s3__short_pressure__conversation_and_ringing_state", false,
     &CorvForm::widgetButtonS3_ShortPressure_ConversationAndRingingState_Action_Settings},
    {"action_settings__button_s4__short_pressure__standby_state", true,
     &CorvForm::widgetButtonS4_ShortPressure_StandbyState_Action_Settings},
    {"action_settings__button_s4__short_pressure__conversation_and_ringing_state", false,
     &CorvForm::widgetButtonS4_ShortPressure_ConversationAndRingingState_Action_Settings},
    {"action_settings__in1__status_changed_to_on__standby_state", true,
     &CorvForm::widgetIN1_StatusChangedToOn_StandbyState_Action_Settings},
    {"action_settings__in1__status_changed_to_on__conversation_and_ringing_state", false,
     &CorvForm::widgetIN1_StatusChangedToOn_ConversationAndRingingState_Action_Settings},
    {"action_settings__in2__status_changed_to_on__standby_state", true,
     &CorvForm::widgetIN2_StatusChangedToOn_StandbyState_Action_Settings},
    {"action_settings__in2__status_changed_to_on__conversation_and_ringing_state", false,
     &CorvForm::widgetIN2_StatusChangedToOn_ConversationAndRingingState_Action_Settings},
};
} // namespace

// Only the UI object is made here; setupUi and all wiring wait for BuildForm.
form_change_device_options_audio_intercom::form_change_device_options_audio_intercom(QWidget *parent,
                                                                                     widget_options_base *base)
    : OptionsDialogFrame(parent, base, QStringLiteral("INTERCOM")), ui(new Ui::form_change_device_options_audio_intercom())
{
}

void form_change_device_options_audio_intercom::BuildForm()
{
    ui->setupUi(this);
    DisabledLook::AddTo(this);
    setFixedSize(size());
    // The frame is given pointers to both models, which are members and so live as long as the
    // dialog.
    SetModels(&editedModel, &asReadModel);
    for (QLabel *label : {ui->lblGatewayOrDnsWarnings, ui->lblAdminPasswordWarnings})
        WidgetStyleSheet::Apply(label, QStringLiteral("QLabel { color : red }"));
    ui->lblAdminPasswordWarnings->hide();
    // The validator bounds the value at 9999 and the max length at four characters;
    // CompareOwnControls then accepts only exactly four.
    ui->txtDeviceAdminPassword->setValidator(new QIntValidator(0, 9999, this));
    ui->txtDeviceAdminPassword->setMaxLength(CorvPasswordLength);
    ui->txtDeviceAdminPassword->setEchoMode(QLineEdit::Password);
    // Panels come first and file registration and field bindings after, all before SetFrameWidgets
    // hands the tabs to the frame.
    CreatePanels();
    RegisterFiles();
    AddOwnFieldEdits();
    // Tab 0 is the key button and tabs 1 to 4 are S1 to S4; the two input tabs share one icon.
    ui->tabWidgetButtonsSettings->setTabIcon(0, QIcon(QStringLiteral(":/images/IconKeys/IconKey_OpenDoor20x20.png")));
    for (int page = 1; page <= 4; ++page)
        ui->tabWidgetButtonsSettings->setTabIcon(page, QIcon(QStringLiteral(":/images/IconKeys/IconKey_Service20x20.png")));
    for (int page = 0; page < 2; ++page)
        ui->tabWidgetInputsSettings->setTabIcon(page, QIcon(QStringLiteral(":/images/IconKeys/Icon_Input20x20.png")));
    SetFrameWidgets(ui->tabWidget, ui->widgetOptionsBase);
    HostCloudPanel(Eeprom_Audio_Intercom::BASE_QUELT_CLOUD);
    // No output or codec section is watched; the codec panel is given no images when loaded.
    WatchSections({OwnControls, BaseSettings, AdvancedNetwork, RingtoneRepeater, In1, In2, SipClient, SipDtmf});
}

form_change_device_options_audio_intercom::~form_change_device_options_audio_intercom()
{
    delete ui;
}

void form_change_device_options_audio_intercom::CreatePanels()
{
    // Each panel is parented to the dialog, so Qt deletes it with the dialog; it is placed into
    // its slot widget only on each load.
    in1 = new widget_device_input_settings(this);
    in2 = new widget_device_input_settings(this);
    advancedNetwork = new widget_advanced_network_settings(this);
    ringtoneRepeater = new widget_ringtone_repeater_settings(this);
    sip = new widget_sip_settings_base(this);
    dtmf = new widget_sip_settings_dtmf(this);
    codec = new widget_sip_settings_codec(this);
}

void form_change_device_options_audio_intercom::RegisterFiles()
{
    // ui->*file.placeholder picks this dialog's widget for the entry, and the entries register in
    // table order.
    for (const CorvActionFile &file : CorvActionFiles)
        AddActionFile(QLatin1String(file.name), ui->*file.placeholder, file.standby);
    // Each input is registered with its group boxes for both states.
    AddInput(1, ui->groupBox_IN1_StatusChangedToOn_StandbyState_Action_Settings,
             ui->groupBox_IN1_StatusChangedToOn_ConversationAndRingingState_Action_Settings);
    AddInput(2, ui->groupBox_IN2_StatusChangedToOn_StandbyState_Action_Settings,
             ui->groupBox_IN2_StatusChangedToOn_ConversationAndRingingState_Action_Settings);
}

void form_change_device_options_audio_intercom::OnShow_AudioIntercom_OptionsForm(unsigned short deviceId,
                                                                                 unsigned char *ip, QString ipText,
                                                                                 unsigned char *image)
{
    ShowDevice(deviceId, ip, ipText, image);
}

void form_change_device_options_audio_intercom::SetFormParameters(unsigned short id, unsigned char *ip,
                                                                  QString ipText, unsigned char *image)
{
    // Hidden at the start of every load, so a warning from the previous device does not carry
    // over.
    ui->lblGatewayOrDnsWarnings->hide();
    BeginLoad(id, ip, ipText, image);
    unsigned char firmware[3];
    // Bytes come as [0] patch, [1] minor, [2] major; {0, 2, 1} is 1.2.0 and meets the 1.2.0 bound.
    // The two flags differ only in the last argument of the check.
    editedModel.Get_BaseSettings__FirmwareVersion(firmware);
    firmwareWithPatch = GENLIB__IsFirmwareVersionAtLeast(firmware[2], firmware[1], firmware[0], 1, 2, 0, true);
    firmwareWithoutPatch = GENLIB__IsFirmwareVersionAtLeast(firmware[2], firmware[1], firmware[0], 1, 2, 0, false);
    // Reset before the controls are refilled, so the state kept during an incomplete password does
    // not leak from the previous device.
    ownChanged = false;
    LoadSectionPanels();
    // The first file firmware flag is always false for this model.
    SetFileFirmwareFlags(false, firmwareWithoutPatch);
    PrepareFilePanels();
    LoadSipPanels();
    FillOwnControls();
    // Every load opens on the first tab.
    ui->tabWidget->setCurrentIndex(0);
    FinishLoad();
}

void form_change_device_options_audio_intercom::LoadSectionPanels()
{
    // Each section panel is wired to its slot, placed into its slot widget and then given the
    // edited and as-read images with its section offset.
    Reconnect(advancedNetwork, SIGNAL(EepromSection__AdvancedNetworkParametersChanged(bool, bool)),
              SLOT(OnEepromSection__AdvancedNetworkParametersChanged(bool, bool)));
    PlaceInto(advancedNetwork, ui->widgetAdvancedNetworkSettings);
    advancedNetwork->SetWidgetParameters(EditedImage(), AsReadImage(), ImageSize(),
                                         Eeprom_Audio_Intercom::BASE_NETWORK_ADVANCED);
    Reconnect(ringtoneRepeater, SIGNAL(EepromSection__RingtoneRepeaterParametersChanged(bool, bool)),
              SLOT(OnEepromSection__RingtoneRepeaterParametersChanged(bool, bool)));
    PlaceInto(ringtoneRepeater, ui->widgetRingtoneRepeaterSettings);
    ringtoneRepeater->SetWidgetParmeters(EditedImage(), AsReadImage(), ImageSize(),
                                         Eeprom_Audio_Intercom::BASE_RINGTONE_REPEATER, IsOffline(), Registry());
    // Input modes come from the edited model, index 0 for IN1 and 1 for IN2.
    LoadInputPanel(in1, ui->widgetIN1Settings, Eeprom_Audio_Intercom::BASE_INPUT1, 1,
                   editedModel.Get_InputSettings(0)->Get_InputSettings__Mode(),
                   SLOT(OnEepromSection__IN1_ParametersChanged(bool, bool)));
    LoadInputPanel(in2, ui->widgetIN2Settings, Eeprom_Audio_Intercom::BASE_INPUT2, 2,
                   editedModel.Get_InputSettings(1)->Get_InputSettings__Mode(),
                   SLOT(OnEepromSection__IN2_ParametersChanged(bool, bool)));
}

void form_change_device_options_audio_intercom::LoadSipPanels()
{
    PlaceInto(sip, ui->widgetSipSettingsBase);
    Reconnect(sip, SIGNAL(EepromSection__SipParametersChanged(bool, bool)),
              SLOT(OnEepromSection__SipParametersChanged(bool, bool)));
    sip->SetWidgetParameters(EditedImage(), AsReadImage(), ImageSize(), Eeprom_Audio_Intercom::BASE_SIP,
                             firmwareWithoutPatch, firmwareWithPatch);
    Reconnect(dtmf, SIGNAL(EepromSection__DtmfParametersChanged(bool, bool)),
              SLOT(OnEepromSection__DtmfParametersChanged(bool, bool)));
    PlaceInto(dtmf, ui->widgetSipSettingsDtmf);
    dtmf->SetWidgetParameters(EditedImage(), AsReadImage(), ImageSize(), Eeprom_Audio_Intercom::BASE_SIP_DTMF);
    PlaceInto(codec, ui->widgetSipSettingsCodec);
    // The codec panel gets null images and offset 0, so it is bound to no section here; only its
    // visibility follows the model.
    codec->SetWidgetParameters(nullptr, nullptr, ImageSize(), 0);
    // DTMF and codec are shown only while the edited model has the SIP client enabled.
    const bool sipEnabled = editedModel.Get_SipSettings__ClientIsEnabled();
    dtmf->setVisible(sipEnabled);
    codec->setVisible(sipEnabled);
}

// The lists whose change highlight ClearOwnHighlights removes.
QList<QComboBox *> form_change_device_options_audio_intercom::Combos() const
{
    return {ui->cmbNumberOfRings, ui->cmbRingTone, ui->cmbPrivacyTime};
}

void form_change_device_options_audio_intercom::AddOwnFieldEdits()
{
    // Each binding writes the control's value into editedModel as soon as it is edited; the check
    // box stores 1 or 0.
    AddOwnFieldEdit(ui->chkEnableNoiseAttenuation,
                    [this] { editedModel.Set_NoiseAttenuation(ui->chkEnableNoiseAttenuation->isChecked() ? 1 : 0); });
    AddOwnFieldEdit(ui->cmbNumberOfRings, [this] {
        // The 1 pairs with the rings - 1 index used when filling: 3 rings sit at index 2. The
        // melody list is indexed directly, hence 0.
        IntercomGeneralFields::WriteItem(ui->cmbNumberOfRings, 1,
                                         [this](uint8_t rings) { editedModel.Set_NumberOfRings(rings); });
    });
    AddOwnFieldEdit(ui->cmbRingTone, [this] {
        IntercomGeneralFields::WriteItem(ui->cmbRingTone, 0,
                                         [this](uint8_t tone) { editedModel.Set_RingMelodyIndex(tone); });
    });
    AddOwnFieldEdit(ui->cmbPrivacyTime,
                    [this] { IntercomGeneralFields::WritePrivacyTime(ui->cmbPrivacyTime, editedModel); });
    AddOwnFieldEdit(ui->txtDeviceAdminPassword, [this] {
        IntercomGeneralFields::WriteAdminPassword(ui->txtDeviceAdminPassword, ui->lblAdminPasswordWarnings,
                                                  editedModel);
    });
}

void form_change_device_options_audio_intercom::FillOwnControls()
{
    // The hold object lives to the end of this method, covering every control set below.
    const EditConnections::Hold load = HoldOwnFieldEdits();
    ui->chkEnableNoiseAttenuation->setChecked(editedModel.Get_NoiseAttenuation());
    const uint8_t rings = editedModel.Get_NumberOfRings();
    // Items 1 to 10, selected at rings - 1; e.g. 3 rings selects index 2. The stored value is also
    // passed as text.
    IntercomGeneralFields::FillList(ui->cmbNumberOfRings, IntercomGeneralFields::NumberItems(1, 10), rings - 1,
                                    QString::number(rings));
    const uint8_t tone = editedModel.Get_RingMelodyIndex();
    IntercomGeneralFields::FillList(ui->cmbRingTone, IntercomGeneralFields::RingToneItems(RING_TONE_COUNT), tone,
                                    widget_settings_panel::StoredCodeWords(tone));
    IntercomGeneralFields::LoadPrivacyTime(ui->cmbPrivacyTime, editedModel);
    // Clears any style left on the password field by an earlier warning.
    WidgetStyleSheet::Apply(ui->txtDeviceAdminPassword, QString());
    ui->txtDeviceAdminPassword->setText(editedModel.Get_AdminPassword());
    ui->lblAdminPasswordWarnings->hide();
}

void form_change_device_options_audio_intercom::CompareOwnControls()
{
    const QString password = ui->txtDeviceAdminPassword->text();
    // With fewer than four characters the state is changed if an earlier edit was seen or the text
    // differs from the stored password, the second argument is false, and ownChanged is left as it
    // was until the password is complete.
    if (password.size() != CorvPasswordLength) {
        // The refused password typed is an edit the dialog holds.
        SetOwnState(ownChanged || password != asReadModel.Get_AdminPassword(), false);
        return;
    }
    const Eeprom_Audio_Intercom &e = editedModel;
    const Eeprom_Audio_Intercom &r = asReadModel;
    // MarkChange highlights each list whose value differs and returns that result; noise
    // attenuation and password only count toward the flag and get no highlight.
    bool changed = widget_settings_panel::MarkChange(ui->cmbRingTone, e.Get_RingMelodyIndex() != r.Get_RingMelodyIndex());
    changed |= widget_settings_panel::MarkChange(ui->cmbPrivacyTime, e.Get_PrivacyModeTime() != r.Get_PrivacyModeTime());
    changed |= widget_settings_panel::MarkChange(ui->cmbNumberOfRings, e.Get_NumberOfRings() != r.Get_NumberOfRings());
    changed |= e.Get_NoiseAttenuation() != r.Get_NoiseAttenuation();
    changed |= e.Get_AdminPassword() != r.Get_AdminPassword();
    // Kept for the incomplete-password branch above.
    ownChanged = changed;
    SetOwnState(changed, true);
}

bool form_change_device_options_audio_intercom::ShowsBlockingWarning()
{
    // Runs after edits, so it also re-applies the SIP client visibility of the DTMF and codec
    // panels.
    ui->lblGatewayOrDnsWarnings->hide();
    const bool sipEnabled = editedModel.Get_SipSettings__ClientIsEnabled();
    dtmf->setVisible(sipEnabled);
    codec->setVisible(sipEnabled);
    const bool gatewayNeeded = editedModel.Is_GatewayIpAddressNeeded();
    const bool dnsNeeded = editedModel.Is_DnsIpAddressNeeded();
    if (!gatewayNeeded && !dnsNeeded)
        return false;
    // When both addresses are needed the DNS text is shown.
    ui->lblGatewayOrDnsWarnings->setText(dnsNeeded ? tr("PLEASE, SET DNS IP ADDRESS") : tr("PLEASE, SET GATEWAY IP ADDRESS"));
    ui->lblGatewayOrDnsWarnings->show();
    // True tells the frame a blocking warning is on screen.
    return true;
}

void form_change_device_options_audio_intercom::ClearOwnHighlights()
{
    // The flag is cleared together with the highlights.
    ownChanged = false;
    for (QComboBox *list : Combos())
        WidgetStyleSheet::Apply(list, QString());
}

void form_change_device_options_audio_intercom::RefillPanelsAfterWrite()
{
    // After a write the panels are re-fed from the images; the codec panel is not refilled.
    advancedNetwork->SetWidgetParameters(EditedImage(), AsReadImage(), ImageSize(),
                                         Eeprom_Audio_Intercom::BASE_NETWORK_ADVANCED);
    ringtoneRepeater->SetWidgetParmeters(EditedImage(), AsReadImage(), ImageSize(),
                                         Eeprom_Audio_Intercom::BASE_RINGTONE_REPEATER, IsOffline(), Registry());
    for (widget_device_input_settings *input : {in1, in2}) {
        // in1 selects the IN1 slot, BASE_INPUT1 and number 1; in2 selects the IN2 slot,
        // BASE_INPUT2 and number 2.
        const bool first = input == in1;
        Reconnect(input, SIGNAL(EepromSection__InputParametersChanged(bool, bool)),
                  first ? SLOT(OnEepromSection__IN1_ParametersChanged(bool, bool))
                        : SLOT(OnEepromSection__IN2_ParametersChanged(bool, bool)));
        input->SetWidgetParameters(EditedImage(), AsReadImage(), ImageSize(),
                                   first ? Eeprom_Audio_Intercom::BASE_INPUT1 : Eeprom_Audio_Intercom::BASE_INPUT2,
                                   first ? 1 : 2);
    }
    sip->SetWidgetParameters(EditedImage(), AsReadImage(), ImageSize(), Eeprom_Audio_Intercom::BASE_SIP,
                             firmwareWithoutPatch, firmwareWithPatch);
    dtmf->SetWidgetParameters(EditedImage(), AsReadImage(), ImageSize(), Eeprom_Audio_Intercom::BASE_SIP_DTMF);
}
