#include "widget_door_panel_pado_pemo_common_settings.h"
#include "ui_widget_door_panel_pado_pemo_common_settings.h"

#include "DoorPanelChoiceLists.h"
#include "DoorPanelCommonFields.h"
#include "Eeprom_OutdoorPanel.h"
#include "genlib_text.h"

namespace {

using Choices = DoorPanelChoiceLists;
using PadoPemoPanel = widget_door_panel_pado_pemo_common_settings;

constexpr int LOUDSPEAKER_USE_POT = 3;
constexpr int RELAY_MESSAGE_DOOR = 1;
const char DefaultBuiltinCameraName[] = "BUILTIN CAM";
const char DefaultExternalCameraName[] = "EXT. CAM";

} // namespace

PadoPemoPanel::widget_door_panel_pado_pemo_common_settings(QWidget *parent)
    : widget_settings_panel(parent), ui(new Ui::widget_door_panel_pado_pemo_common_settings)
{
    Q_INIT_RESOURCE(panel_images);
    ui->setupUi(this);
    FinishForm();
    ui->cmbRelay1_VoiceAnnunciations_Message->addItems(Choices::RelayMessages());
    ui->cmbRelay2_VoiceAnnunciations_Message->addItems(Choices::RelayMessages());
    const char *indexChanged = SIGNAL(currentIndexChanged(int));
    const char *comboSlot = SLOT(OnComboBoxParameter_CurrentIndexChanged(int));
    for (QComboBox *combo : {ui->cmbVideoQuality_ToQueltMonitor, ui->cmbVideoQuality_ToLanVoipClient,
                             ui->cmbVideoQuality_ToWanVoipClient, ui->cmbRingToneVolume, ui->cmbMicrophoneGain,
                             ui->cmbLoudspeakerGain, ui->cmbDefaultCamera})
        AddEditConnection(combo, indexChanged, comboSlot);
    AddEditConnection(ui->chkExternalCameraConnected, SIGNAL(clicked(bool)), SLOT(OnCheckBoxParameter_Changed(bool)));
    AddEditConnection(ui->chkEnableVoiceAnnunciations, SIGNAL(clicked(bool)), SLOT(OnCheckBoxParameter_Changed(bool)));
    AddEditConnection(ui->cmbRelay1_VoiceAnnunciations_Message, indexChanged, comboSlot);
    AddEditConnection(ui->cmbRelay2_VoiceAnnunciations_Message, indexChanged, comboSlot);
    AddEditConnection(ui->chkEnableNoiseAttenuation, SIGNAL(clicked(bool)), SLOT(OnCheckBoxParameter_Changed(bool)));
    for (QLineEdit *edit : {ui->txtBuiltinCameraName, ui->txtExtCameraName})
        AddEditConnection(edit, SIGNAL(textEdited(QString)), SLOT(OnTextBoxParameter_TextEdited(QString)));
    AddEditConnection(ui->cmbSystemLanguage, indexChanged, comboSlot);
    AddEditConnection(ui->cmbVoiceAnnunciationsLanguage, indexChanged, comboSlot);
}

PadoPemoPanel::~widget_door_panel_pado_pemo_common_settings()
{
    delete ui;
}

bool PadoPemoPanel::IsKnownModel() const
{
    return device.model == MODEL_BUTTON_PANEL || device.model == MODEL_KEYPAD_PANEL;
}

void PadoPemoPanel::SetWidgetParameters(Eeprom_OutdoorPanel *editedImage, Eeprom_OutdoorPanel *imageAsRead, uint32_t)
{
    edited = editedImage;
    asRead = imageAsRead;
    device = ReadDeviceIdentity(edited->Get_EepromImagePointer(), edited->Get_EepromImageSize());
    CameraNamesInvalid = false;
    {
        const LoadScope load(this);
        LoadLists();
        ui->chkExternalCameraConnected->setChecked(edited->Get_ExternalCameraIsConnected());
        LoadCameraNames();
        LoadNoiseAttenuation();
        EnableCameraWidgets(ui->chkExternalCameraConnected->isChecked());
        ui->groupBoxOtherSettings->show();
        LoadVoiceAnnunciations();
        Supported_LoudspeakerPotentiometer = IsKnownModel() && device.IsAtLeast(1, 2, 1);
        LoadDeviceLanguage();
        LoadVoiceLanguage();
    }
    InstallPressGate({ui->chkEnableNoiseAttenuation, ui->chkEnableVoiceAnnunciations,
                      ui->cmbRelay1_VoiceAnnunciations_Message, ui->cmbRelay2_VoiceAnnunciations_Message,
                      ui->cmbSystemLanguage, ui->cmbVoiceAnnunciationsLanguage});
}

void widget_door_panel_pado_pemo_common_settings::LoadLists()
{
    const QStringList qualities = Choices::VideoQualities();
    FillCodeList(ui->cmbVideoQuality_ToQueltMonitor, qualities, edited->Get_VideoQuality__ToZqMonitor());
    FillCodeList(ui->cmbVideoQuality_ToLanVoipClient, qualities, edited->Get_VideoQuality__ToLanVoipClient());
    FillCodeList(ui->cmbVideoQuality_ToWanVoipClient, qualities, edited->Get_VideoQuality__ToWanVoipClient());
    FillCodeList(ui->cmbRingToneVolume, Choices::RingtoneVolumes(), edited->Get_RingtoneVolume());
    FillCodeList(ui->cmbMicrophoneGain, Choices::Gains(), edited->Get_MicrophoneGain());
    FillCodeList(ui->cmbLoudspeakerGain, Choices::Gains() << tr("USE POT."), edited->Get_LoudspeakerGain());
    FillCodeList(ui->cmbDefaultCamera, {tr("BUILT-IN"), tr("EXTERNAL")}, edited->Get_DefaultCameraId());
}

void widget_door_panel_pado_pemo_common_settings::LoadCameraNames()
{
    Supported_CameraNames = false;
    QString builtin;
    QString external;
    if (IsKnownModel()) {
        Supported_CameraNames = device.IsAtLeast(1, 2, 0);
        builtin = QLatin1String(DefaultBuiltinCameraName);
        external = QLatin1String(DefaultExternalCameraName);
    } else {
        ShowMessageBox(tr("Door Panel Model Not Detected 0900"), 2);
    }
    if (Supported_CameraNames) {
        builtin = edited->Get_BuiltinCameraName();
        external = edited->Get_ExternalCameraName();
    }
    ui->txtBuiltinCameraName->setText(builtin);
    ui->txtExtCameraName->setText(external);
}

void widget_door_panel_pado_pemo_common_settings::LoadNoiseAttenuation()
{
    Supported_NoiseAttenuation = false;
    if (IsKnownModel())
        Supported_NoiseAttenuation = device.IsAtLeast(1, 2, 0);
    else
        ShowMessageBox(tr("Door Panel Model Not Detected 0901"), 2);
    ui->chkEnableNoiseAttenuation->setChecked(Supported_NoiseAttenuation && edited->Get_NoiseAttenuation());
}

void widget_door_panel_pado_pemo_common_settings::LoadVoiceAnnunciations()
{
    Supported_VoiceAnnunciations = false;
    Supported_RelayMessages = false;
    if (device.model == MODEL_BUTTON_PANEL) {
        Supported_VoiceAnnunciations = device.IsAtLeast(2, 2, 0);
        Supported_RelayMessages = Supported_VoiceAnnunciations;
        if (!Supported_VoiceAnnunciations)
            ui->chkEnableVoiceAnnunciations->setChecked(false);
    } else if (device.model == MODEL_KEYPAD_PANEL) {
        Supported_VoiceAnnunciations = true;
        Supported_RelayMessages = device.IsAtLeast(2, 2, 0);
    } else {
        ShowMessageBox(tr("UNKNOWN DEVICE 123456"), 3);
    }
    if (Supported_VoiceAnnunciations)
        ui->chkEnableVoiceAnnunciations->setChecked(edited->Get_VoiceAnnunciations());
    EnableVoiceLists(ui->chkEnableVoiceAnnunciations->isChecked());
    if (Supported_RelayMessages) {
        SelectStoredCode(ui->cmbRelay1_VoiceAnnunciations_Message, edited->Get_VoiceAnnunciations_Relay1_MessageIdx());
        SelectStoredCode(ui->cmbRelay2_VoiceAnnunciations_Message, edited->Get_VoiceAnnunciations_Relay2_MessageIdx());
    } else {
        ui->cmbRelay1_VoiceAnnunciations_Message->setCurrentIndex(RELAY_MESSAGE_DOOR);
        ui->cmbRelay2_VoiceAnnunciations_Message->setCurrentIndex(RELAY_MESSAGE_DOOR);
    }
}

void PadoPemoPanel::LoadDeviceLanguage()
{
    Supported_SystemLanguage = false;
    const bool keypad = device.model == MODEL_KEYPAD_PANEL;
    ui->lblSystemLanguage->setVisible(keypad);
    ui->cmbSystemLanguage->setVisible(keypad);
    if (!keypad)
        return;
    Supported_SystemLanguage = device.IsAtLeast(2, 3);
    FillCodeList(ui->cmbSystemLanguage, Choices::DeviceLanguages(),
                 Supported_SystemLanguage ? edited->Get_DeviceLanguageIdx() : 0);
}

void PadoPemoPanel::LoadVoiceLanguage()
{
    QStringList languages{QStringLiteral("ERROR_676")};
    if (device.model == MODEL_BUTTON_PANEL)
        languages = Choices::VoiceLanguages();
    else if (device.model == MODEL_KEYPAD_PANEL)
        languages = Choices::VoiceLanguagesWithCombinedEnglish();
    Supported_VoiceLanguage = IsKnownModel() && device.IsAtLeast(2, 3);
    FillCodeList(ui->cmbVoiceAnnunciationsLanguage, languages,
                 Supported_VoiceLanguage ? edited->Get_VoiceAnnunciations_LanguageIdx() : 0);
}

void PadoPemoPanel::EnableCameraWidgets(bool enabled)
{
    ui->cmbDefaultCamera->setEnabled(enabled);
    ui->txtBuiltinCameraName->setEnabled(enabled);
    ui->txtExtCameraName->setEnabled(enabled);
}

void PadoPemoPanel::EnableVoiceLists(bool enabled)
{
    ui->cmbRelay1_VoiceAnnunciations_Message->setEnabled(enabled);
    ui->cmbRelay2_VoiceAnnunciations_Message->setEnabled(enabled);
    ui->cmbVoiceAnnunciationsLanguage->setEnabled(enabled);
}

void PadoPemoPanel::OnComboBoxParameter_CurrentIndexChanged(int)
{
    if (!Supported_LoudspeakerPotentiometer && ui->cmbLoudspeakerGain->currentIndex() == LOUDSPEAKER_USE_POT) {
        ShowMessageBox(FirmwareGateText(), 2);
        DisconnectEdits(ui->cmbLoudspeakerGain);
        SelectStoredCode(ui->cmbLoudspeakerGain, edited->Get_LoudspeakerGain());
        ConnectEdits(ui->cmbLoudspeakerGain);
        return;
    }
    using Fields = DoorPanelCommonFields;
    Fields::StoreSelection(ui->cmbVideoQuality_ToQueltMonitor, edited, &Eeprom_OutdoorPanel::Set_VideoQuality__ToZqMonitor);
    Fields::StoreSelection(ui->cmbVideoQuality_ToLanVoipClient, edited, &Eeprom_OutdoorPanel::Set_VideoQuality__ToLanVoipClient);
    Fields::StoreSelection(ui->cmbVideoQuality_ToWanVoipClient, edited, &Eeprom_OutdoorPanel::Set_VideoQuality__ToWanVoipClient);
    Fields::StoreSelection(ui->cmbRingToneVolume, edited, &Eeprom_OutdoorPanel::Set_RingtoneVolume);
    Fields::StoreSelection(ui->cmbMicrophoneGain, edited, &Eeprom_OutdoorPanel::Set_MicrophoneGain);
    Fields::StoreSelection(ui->cmbLoudspeakerGain, edited, &Eeprom_OutdoorPanel::Set_LoudspeakerGain);
    Fields::StoreSelection(ui->cmbDefaultCamera, edited, &Eeprom_OutdoorPanel::Set_DefaultCameraId);
    if (Supported_RelayMessages) {
        Fields::StoreSelection(ui->cmbRelay1_VoiceAnnunciations_Message, edited,
                       &Eeprom_OutdoorPanel::Set_VoiceAnnunciations_Relay1_MessageIdx);
        Fields::StoreSelection(ui->cmbRelay2_VoiceAnnunciations_Message, edited,
                       &Eeprom_OutdoorPanel::Set_VoiceAnnunciations_Relay2_MessageIdx);
    }
    if (Supported_SystemLanguage)
        Fields::StoreSelection(ui->cmbSystemLanguage, edited, &Eeprom_OutdoorPanel::Set_DeviceLanguageIdx);
    // A locked language shows its first entry only; the stored language stays as read.
    if (Supported_VoiceAnnunciations && Supported_VoiceLanguage)
        Fields::StoreSelection(ui->cmbVoiceAnnunciationsLanguage, edited,
                       &Eeprom_OutdoorPanel::Set_VoiceAnnunciations_LanguageIdx);
    CheckParametersChanged();
}

void PadoPemoPanel::OnCheckBoxParameter_Changed(bool)
{
    if (Supported_VoiceAnnunciations) {
        edited->Set_VoiceAnnunciations(ui->chkEnableVoiceAnnunciations->isChecked());
        EnableVoiceLists(ui->chkEnableVoiceAnnunciations->isChecked());
    }
    const bool connected = ui->chkExternalCameraConnected->isChecked();
    edited->Set_ExternalCameraIsConnected(connected);
    EnableCameraWidgets(connected);
    if (!connected) {
        MarkChange(ui->cmbDefaultCamera, false);
        ui->lblBuiltinCameraName__Warnings->hide();
        ui->lblExternalCameraName__Warnings->hide();
        if (Supported_CameraNames)
            PutBackCameraNamesAsRead();
    }
    if (Supported_NoiseAttenuation)
        edited->Set_NoiseAttenuation(ui->chkEnableNoiseAttenuation->isChecked());
    CheckParametersChanged();
}

void PadoPemoPanel::PutBackCameraNamesAsRead()
{
    const QString builtin = asRead->Get_BuiltinCameraName();
    const QString external = asRead->Get_ExternalCameraName();
    edited->Set_BuiltinCameraName(builtin);
    edited->Set_ExternalCameraName(external);
    SetTextQuietly(ui->txtBuiltinCameraName, builtin);
    SetTextQuietly(ui->txtExtCameraName, external);
    // The names are the device's own again, so the blank-name refusal no longer holds.
    CameraNamesInvalid = false;
}

void PadoPemoPanel::OnTextBoxParameter_TextEdited(QString)
{
    CameraNamesInvalid = false;
    if (!Supported_CameraNames) {
        RefuseCameraNameEdit();
        return;
    }
    CleanCameraName(ui->txtBuiltinCameraName);
    CleanCameraName(ui->txtExtCameraName);
    StoreCameraName(ui->txtBuiltinCameraName, ui->lblBuiltinCameraName__Warnings,
                    &Eeprom_OutdoorPanel::Set_BuiltinCameraName);
    StoreCameraName(ui->txtExtCameraName, ui->lblExternalCameraName__Warnings,
                    &Eeprom_OutdoorPanel::Set_ExternalCameraName);
    CheckParametersChanged();
}

void widget_door_panel_pado_pemo_common_settings::RefuseCameraNameEdit()
{
    ShowMessageBox(FirmwareGateText(), 2);
    if (IsKnownModel()) {
        SetTextQuietly(ui->txtBuiltinCameraName, QLatin1String(DefaultBuiltinCameraName));
        SetTextQuietly(ui->txtExtCameraName, QLatin1String(DefaultExternalCameraName));
    } else {
        ShowMessageBox(tr("Door Panel Model Not Detected 0901"), 2);
    }
}

void PadoPemoPanel::CleanCameraName(QLineEdit *edit)
{
    QString text = edit->text();
    GENLIB__RemoveNotAllowedCharacters(text);
    SetTextQuietly(edit, text, true);
    if (text.length() > Eeprom_OutdoorPanel::CAMERA_NAME_MAX_LENGTH)
        SetTextQuietly(edit, text.left(Eeprom_OutdoorPanel::CAMERA_NAME_MAX_LENGTH));
}

void PadoPemoPanel::StoreCameraName(QLineEdit *edit, QLabel *warning, void (Eeprom_OutdoorPanel::*store)(const QString &))
{
    const bool blank = GENLIB__IsStringBlank(edit->text());
    warning->setVisible(blank);
    if (blank)
        CameraNamesInvalid = true;
    else
        (edited->*store)(edit->text());
}

QString PadoPemoPanel::PressRefusal(QObject *watched)
{
    const bool locked = (watched == ui->chkEnableNoiseAttenuation && !Supported_NoiseAttenuation)
                        || (watched == ui->chkEnableVoiceAnnunciations && !Supported_VoiceAnnunciations)
                        || ((watched == ui->cmbRelay1_VoiceAnnunciations_Message
                             || watched == ui->cmbRelay2_VoiceAnnunciations_Message)
                            && !Supported_RelayMessages)
                        || (watched == ui->cmbSystemLanguage && device.model == MODEL_KEYPAD_PANEL
                            && !device.IsAtLeast(2, 3, 0))
                        || (watched == ui->cmbVoiceAnnunciationsLanguage && !Supported_VoiceLanguage);
    return locked ? FirmwareGateText() : QString();
}

void PadoPemoPanel::CheckParametersChanged()
{
    bool changed = DoorPanelCommonFields::MarkVideoQualities(ui->cmbVideoQuality_ToQueltMonitor,
                                                             ui->cmbVideoQuality_ToLanVoipClient,
                                                             ui->cmbVideoQuality_ToWanVoipClient, *edited, *asRead);
    changed |= DoorPanelCommonFields::MarkLevels(ui->cmbRingToneVolume, ui->cmbMicrophoneGain, ui->cmbLoudspeakerGain,
                                                 *edited, *asRead);
    if (edited->Get_ExternalCameraIsConnected())
        changed |= MarkChange(ui->cmbDefaultCamera, edited->Get_DefaultCameraId() != asRead->Get_DefaultCameraId());
    if (Supported_CameraNames) {
        changed |= MarkChange(ui->txtBuiltinCameraName,
                              edited->Get_BuiltinCameraName() != asRead->Get_BuiltinCameraName());
        changed |= MarkChange(ui->txtExtCameraName, edited->Get_ExternalCameraName() != asRead->Get_ExternalCameraName());
    }
    if (Supported_NoiseAttenuation)
        changed |= edited->Get_NoiseAttenuation() != asRead->Get_NoiseAttenuation();
    changed |= edited->Get_ExternalCameraIsConnected() != asRead->Get_ExternalCameraIsConnected();
    changed |= edited->Get_VoiceAnnunciations() != asRead->Get_VoiceAnnunciations();
    changed |= DoorPanelCommonFields::MarkRelayMessages(ui->cmbRelay1_VoiceAnnunciations_Message,
                                                        ui->cmbRelay2_VoiceAnnunciations_Message, *edited, *asRead);
    if (Supported_SystemLanguage)
        changed |= MarkChange(ui->cmbSystemLanguage, edited->Get_DeviceLanguageIdx() != asRead->Get_DeviceLanguageIdx());
    if (Supported_VoiceLanguage)
        changed |= MarkChange(ui->cmbVoiceAnnunciationsLanguage, edited->Get_VoiceAnnunciations_LanguageIdx()
                                                                     != asRead->Get_VoiceAnnunciations_LanguageIdx());
    if (CameraNamesInvalid)
        emit EepromDoorPanel__CommonParametersChanged(true, false);
    else
        emit EepromDoorPanel__CommonParametersChanged(changed, true);
}
