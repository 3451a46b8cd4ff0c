/*
 * Edits the common settings of the button and keypad door panels directly in an
 * Eeprom_OutdoorPanel image, against an as-read image of the same layout. Each setting that the
 * model or its firmware version lacks is hidden, locked or shown with defaults. The constructor
 * registers every list, box and camera name with its setter and address. SetWidgetParameters binds
 * both images, sets the Supported_ flags, fills the controls and records what they show; it must
 * run before any edit, because the handlers use the pointers it sets. Each user edit passes its
 * refusal check, then ComposeSection rebuilds the registered bytes and CheckParametersChanged
 * reports.
 */
#include "widget_door_panel_pado_pemo_common_settings.h"
#include "ui_widget_door_panel_pado_pemo_common_settings.h"

#include "DoorPanelChoiceLists.h"
#include "DoorPanelCommonFields.h"
#include "Eeprom_OutdoorPanel.h"
#include "Eeprom_OutdoorPanel__Pemo.h"
#include "genlib_text.h"

#include <QCheckBox>
#include <algorithm>
#include <utility>

namespace {

using Choices = DoorPanelChoiceLists;
using PadoPemoPanel = widget_door_panel_pado_pemo_common_settings;

// Index of the USE POT. entry in the loudspeaker list. OnLoudspeakerGainChosen refuses this index
// when the firmware lacks the potentiometer.
constexpr int LOUDSPEAKER_USE_POT = 3;
// Relay message index shown when relay messages are unsupported. It is also the locked item handed
// to both relay lists.
constexpr int RELAY_MESSAGE_DOOR = 1;
// Shown in place of the stored names when the firmware lacks camera names. These are never
// written, since ComposeSection writes names only while they are supported.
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
    using Panel = Eeprom_OutdoorPanel;
    AddListEdit(ui->cmbVideoQuality_ToQueltMonitor, &Panel::Set_VideoQuality__ToZqMonitor,
                Panel::ADDRESS_VIDEO_QUALITY_ZQ_MONITOR);
    AddListEdit(ui->cmbVideoQuality_ToLanVoipClient, &Panel::Set_VideoQuality__ToLanVoipClient,
                Panel::ADDRESS_VIDEO_QUALITY_LAN_VOIP);
    AddListEdit(ui->cmbVideoQuality_ToWanVoipClient, &Panel::Set_VideoQuality__ToWanVoipClient,
                Panel::ADDRESS_VIDEO_QUALITY_WAN_VOIP);
    AddListEdit(ui->cmbRingToneVolume, &Panel::Set_RingtoneVolume, Panel::ADDRESS_RINGTONE_VOLUME);
    AddListEdit(ui->cmbMicrophoneGain, &Panel::Set_MicrophoneGain, Panel::ADDRESS_MICROPHONE_GAIN);
    // Registered by hand rather than through AddListEdit, so that its change goes to
    // OnLoudspeakerGainChosen, which can refuse the USE POT. entry.
    lists.append({ui->cmbLoudspeakerGain, &Panel::Set_LoudspeakerGain, Panel::ADDRESS_LOUDSPEAKER_GAIN, -1});
    AddFieldEdit(ui->cmbLoudspeakerGain, QOverload<int>::of(&QComboBox::currentIndexChanged),
                 [this](int) { OnLoudspeakerGainChosen(); });
    AddListEdit(ui->cmbDefaultCamera, &Panel::Set_DefaultCameraId, Panel::ADDRESS_DEFAULT_CAMERA_ID);
    // All three boxes share the compose loop, but each gets its own clicked handler below. The
    // camera box toggles its widgets, and the other two can be refused as locked.
    boxes = {{ui->chkExternalCameraConnected, &Panel::Set_ExternalCameraIsConnected,
              Panel::ADDRESS_EXTERNAL_CAMERA_CONNECTED, false},
             {ui->chkEnableVoiceAnnunciations, &Panel::Set_VoiceAnnunciations, Panel::ADDRESS_VOICE_ANNUNCIATIONS, false},
             {ui->chkEnableNoiseAttenuation, &Panel::Set_NoiseAttenuation, Panel::ADDRESS_NOISE_ATTENUATION, false}};
    AddFieldEdit(ui->chkExternalCameraConnected, &QCheckBox::clicked, [this](bool on) { OnExternalCameraClicked(on); });
    AddFieldEdit(ui->chkEnableVoiceAnnunciations, &QCheckBox::clicked,
                 [this](bool on) { OnVoiceAnnunciationsClicked(on); });
    // Both relay lists pass RELAY_MESSAGE_DOOR as their locked item to RefuseLockedChoice.
    AddListEdit(ui->cmbRelay1_VoiceAnnunciations_Message, &Panel::Set_VoiceAnnunciations_Relay1_MessageIdx,
                Panel::ADDRESS_VOICE_RELAY1_MESSAGE, RELAY_MESSAGE_DOOR);
    AddListEdit(ui->cmbRelay2_VoiceAnnunciations_Message, &Panel::Set_VoiceAnnunciations_Relay2_MessageIdx,
                Panel::ADDRESS_VOICE_RELAY2_MESSAGE, RELAY_MESSAGE_DOOR);
    AddFieldEdit(ui->chkEnableNoiseAttenuation, &QCheckBox::clicked,
                 [this](bool on) { OnNoiseAttenuationClicked(on); });
    AddCameraNameEdit(ui->txtBuiltinCameraName, &Panel::Set_BuiltinCameraName, Panel::ADDRESS_BUILTIN_CAMERA_NAME);
    AddCameraNameEdit(ui->txtExtCameraName, &Panel::Set_ExternalCameraName, Panel::ADDRESS_EXTERNAL_CAMERA_NAME);
    // A locked language shows its first entry only; the stored language stays as read.
    AddListEdit(ui->cmbSystemLanguage, &Panel::Set_DeviceLanguageIdx, Eeprom_OutdoorPanel__Pemo::ADDRESS_DEVICE_LANGUAGE);
    AddListEdit(ui->cmbVoiceAnnunciationsLanguage, &Panel::Set_VoiceAnnunciations_LanguageIdx,
                Panel::ADDRESS_VOICE_LANGUAGE);
}

void PadoPemoPanel::AddListEdit(QComboBox *combo, ListStore store, uint32_t address, int lockedItem)
{
    // loadedItem stays -1 until RememberLoadedControls runs at the end of the load.
    lists.append({combo, store, address, -1});
    AddFieldEdit(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), [this, combo, lockedItem](int) {
        // A refused choice stops here: nothing is composed and no change is reported.
        if (RefuseLockedChoice(combo, lockedItem))
            return;
        ComposeSection();
        CheckParametersChanged();
    });
}

void PadoPemoPanel::AddCameraNameEdit(QLineEdit *edit, NameStore store, uint32_t address)
{
    names.append({edit, store, address, QString()});
    // textEdited comes from typing only, not from setText, so filling the names at the load never
    // reaches OnCameraNameEdited.
    AddFieldEdit(edit, &QLineEdit::textEdited, [this, edit](const QString &) { OnCameraNameEdited(edit); });
}

void PadoPemoPanel::RememberLoadedControls()
{
    // Called last inside the load scope, so the loaded values are what ComposeSection compares
    // against.
    for (ListField &field : lists)
        field.loadedItem = field.list->currentIndex();
    for (BoxField &field : boxes)
        field.loadedChecked = field.box->isChecked();
    for (NameField &field : names)
        field.loadedText = field.edit->text();
}

void PadoPemoPanel::ComposeSection()
{
    for (const ListField &field : qAsConst(lists)) {
        // Only the keypad panel keeps a display language; the button panel's byte there is not ours.
        if (field.list == ui->cmbSystemLanguage && device.model != MODEL_KEYPAD_PANEL)
            continue;
        // Each byte is first taken back from the as-read image, so a control returned to its
        // loaded value writes the device's byte again. Only a control that now shows something
        // else overwrites it, with its index cast to one byte.
        edited->Copy_BytesOnEEPROM(*asRead, field.address, 1);
        if (DoorPanelCommonFields::ShowsAnotherItem(field.list, field.loadedItem))
            (edited->*field.store)(uint8_t(field.list->currentIndex()));
    }
    for (const BoxField &field : qAsConst(boxes)) {
        edited->Copy_BytesOnEEPROM(*asRead, field.address, 1);
        if (field.box->isChecked() != field.loadedChecked)
            (edited->*field.store)(field.box->isChecked());
    }
    for (const NameField &field : qAsConst(names)) {
        // A name field spans its maximum length plus one byte, and all of it is taken back from
        // the as-read image before any write.
        edited->Copy_BytesOnEEPROM(*asRead, field.address, Eeprom_OutdoorPanel::CAMERA_NAME_MAX_LENGTH + 1);
        const QString text = field.edit->text();
        // A blank name is never written: the field keeps the device's bytes while
        // CameraNamesInvalid makes the page report itself invalid. Without name support nothing is
        // written either, so the stored names stay under the defaults the page shows.
        if (Supported_CameraNames && text != field.loadedText && !GENLIB__IsStringBlank(text))
            (edited->*field.store)(text);
    }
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
    // The identity is read from the edited image, and it decides every Supported_ flag set below.
    edited = editedImage;
    asRead = imageAsRead;
    device = ReadDeviceIdentity(edited->Get_EepromImagePointer(), edited->Get_EepromImageSize());
    // Cleared on each load, as names loaded from the image or shown as defaults are accepted as
    // they are.
    CameraNamesInvalid = false;
    {
        // Controls are filled inside this scope, before RememberLoadedControls records them as the
        // loaded state.
        const LoadScope load(this);
        LoadLists();
        ui->chkExternalCameraConnected->setChecked(edited->Get_ExternalCameraIsConnected());
        LoadCameraNames();
        LoadNoiseAttenuation();
        EnableCameraWidgets(ui->chkExternalCameraConnected->isChecked());
        ui->groupBoxOtherSettings->show();
        LoadVoiceAnnunciations();
        // Used only by OnLoudspeakerGainChosen, so it can be set after the lists are filled.
        Supported_LoudspeakerPotentiometer = IsKnownModel() && device.IsAtLeast(1, 2, 1);
        LoadDeviceLanguage();
        LoadVoiceLanguage();
        RememberLoadedControls();
    }
    // Installed after the load scope ends. These are exactly the six controls whose lock
    // PressRefusal decides.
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
    // USE POT. is appended after the gain entries. OnLoudspeakerGainChosen refuses index
    // LOUDSPEAKER_USE_POT when the potentiometer is unsupported.
    FillCodeList(ui->cmbLoudspeakerGain, Choices::Gains() << tr("USE POT."), edited->Get_LoudspeakerGain());
    FillCodeList(ui->cmbDefaultCamera, {tr("BUILT-IN"), tr("EXTERNAL")}, edited->Get_DefaultCameraId());
}

void widget_door_panel_pado_pemo_common_settings::LoadCameraNames()
{
    Supported_CameraNames = false;
    QString builtin;
    QString external;
    // There are three outcomes. An unknown model shows empty names and a message. A known model
    // failing IsAtLeast(1, 2, 0) shows the two defaults. A known model passing it shows the names
    // stored in the image.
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
    // Without the feature, the box opens unchecked whatever the image holds.
    ui->chkEnableNoiseAttenuation->setChecked(Supported_NoiseAttenuation && edited->Get_NoiseAttenuation());
}

void widget_door_panel_pado_pemo_common_settings::LoadVoiceAnnunciations()
{
    Supported_VoiceAnnunciations = false;
    Supported_RelayMessages = false;
    // On the button panel, both features hang on one version check, and an old panel's box is
    // forced off. The keypad panel always has announcements and checks only the relay messages.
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
    // The lists' enabled state follows the box as it ends up, including when it was forced off.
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
    // Old keypad firmware shows entry 0 instead of the stored index.
    FillCodeList(ui->cmbSystemLanguage, Choices::DeviceLanguages(),
                 Supported_SystemLanguage ? edited->Get_DeviceLanguageIdx() : 0);
}

void PadoPemoPanel::LoadVoiceLanguage()
{
    // An unknown model keeps this single placeholder entry, and its voice language is not
    // supported.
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

void PadoPemoPanel::OnLoudspeakerGainChosen()
{
    // Without the potentiometer feature, picking USE POT. is undone: the callback given to Refuse
    // puts the list back on the edited gain. That gain still holds the last accepted choice,
    // because a refused one is never composed.
    if (!Supported_LoudspeakerPotentiometer && ui->cmbLoudspeakerGain->currentIndex() == LOUDSPEAKER_USE_POT) {
        const uint8_t gain = edited->Get_LoudspeakerGain();
        Refuse(FirmwareGateText(),
               [this, gain] { SelectStoredQuietly(ui->cmbLoudspeakerGain, gain, StoredCodeWords(gain)); });
        return;
    }
    ComposeSection();
    CheckParametersChanged();
}

void PadoPemoPanel::OnExternalCameraClicked(bool connected)
{
    EnableCameraWidgets(connected);
    // Switching the camera off hides both warnings. Where names are supported, it also puts the
    // loaded names back, so a name being typed is dropped rather than written.
    if (!connected) {
        ui->lblBuiltinCameraName__Warnings->hide();
        ui->lblExternalCameraName__Warnings->hide();
        if (Supported_CameraNames)
            PutBackCameraNamesAsRead();
    }
    ComposeSection();
    CheckParametersChanged();
}

void PadoPemoPanel::OnVoiceAnnunciationsClicked(bool enabled)
{
    // When RefuseLockedClick refuses, the lists keep their state and nothing is composed or
    // reported.
    if (RefuseLockedClick(ui->chkEnableVoiceAnnunciations, enabled))
        return;
    EnableVoiceLists(enabled);
    ComposeSection();
    CheckParametersChanged();
}

void PadoPemoPanel::OnNoiseAttenuationClicked(bool enabled)
{
    if (RefuseLockedClick(ui->chkEnableNoiseAttenuation, enabled))
        return;
    ComposeSection();
    CheckParametersChanged();
}

// The names shown as at the load, so that they hand over the device's bytes again.
void PadoPemoPanel::PutBackCameraNamesAsRead()
{
    for (const NameField &field : qAsConst(names))
        SetTextQuietly(field.edit, field.loadedText);
    // The names are the device's own again, so the blank-name refusal no longer holds.
    CameraNamesInvalid = false;
}

void PadoPemoPanel::OnCameraNameEdited(QLineEdit *edit)
{
    // Without name support, any typing is undone by RefuseCameraNameEdit and the page stays valid.
    if (!Supported_CameraNames) {
        CameraNamesInvalid = false;
        RefuseCameraNameEdit();
        return;
    }
    // Cleaning comes before the check, so a name made only of removed characters turns blank and
    // marks the page invalid.
    CleanCameraName(edit);
    CameraNamesInvalid = !CheckCameraNames();
    ComposeSection();
    CheckParametersChanged();
}

void widget_door_panel_pado_pemo_common_settings::RefuseCameraNameEdit()
{
    // Without the names the page shows the defaults, whatever the device holds.
    Refuse(FirmwareGateText(), [this] {
        // An unknown model gets no defaults back, only the message shown after the Refuse call.
        if (!IsKnownModel())
            return;
        SetTextQuietly(ui->txtBuiltinCameraName, QLatin1String(DefaultBuiltinCameraName));
        SetTextQuietly(ui->txtExtCameraName, QLatin1String(DefaultExternalCameraName));
    });
    if (!IsKnownModel())
        ShowMessageBox(tr("Door Panel Model Not Detected 0901"), 2);
}

void PadoPemoPanel::CleanCameraName(QLineEdit *edit)
{
    QString text = edit->text();
    GENLIB__RemoveNotAllowedCharacters(text);
    SetTextQuietly(edit, text, true);
    // Truncation comes after the removal, so removed characters do not count toward
    // CAMERA_NAME_MAX_LENGTH. A paste three characters longer than the limit keeps only its first
    // CAMERA_NAME_MAX_LENGTH characters.
    if (text.length() > Eeprom_OutdoorPanel::CAMERA_NAME_MAX_LENGTH)
        SetTextQuietly(edit, text.left(Eeprom_OutdoorPanel::CAMERA_NAME_MAX_LENGTH));
}

// Both names are checked at each edit, the other one shown as read: a blank one refuses the page.
bool PadoPemoPanel::CheckCameraNames()
{
    bool accepted = true;
    // &= keeps the loop going after a blank name, so both warnings are set on every call.
    for (const auto &name : {std::make_pair(ui->txtBuiltinCameraName, ui->lblBuiltinCameraName__Warnings),
                             std::make_pair(ui->txtExtCameraName, ui->lblExternalCameraName__Warnings)}) {
        const bool blank = GENLIB__IsStringBlank(name.first->text());
        name.second->setVisible(blank);
        accepted &= !blank;
    }
    return accepted;
}

// A locked control refuses a press, and a change by the keyboard or the wheel, and writes nothing.
QString PadoPemoPanel::PressRefusal(QObject *watched)
{
    // The system language is locked only on the keypad panel, the one that shows it. The voice
    // language needs both announcement support and its own firmware check.
    const bool locked = (watched == ui->chkEnableNoiseAttenuation && !Supported_NoiseAttenuation)
                        || (watched == ui->chkEnableVoiceAnnunciations && !Supported_VoiceAnnunciations)
                        || ((watched == ui->cmbRelay1_VoiceAnnunciations_Message
                             || watched == ui->cmbRelay2_VoiceAnnunciations_Message)
                            && !Supported_RelayMessages)
                        || (watched == ui->cmbSystemLanguage && device.model == MODEL_KEYPAD_PANEL
                            && !Supported_SystemLanguage)
                        || (watched == ui->cmbVoiceAnnunciationsLanguage
                            && !(Supported_VoiceAnnunciations && Supported_VoiceLanguage));
    // An empty string leaves the control free.
    return locked ? FirmwareGateText() : QString();
}

void PadoPemoPanel::CheckParametersChanged()
{
    // Each unsupported setting is left out of the count. The external camera and announcements
    // boxes always count.
    bool changed = DoorPanelCommonFields::MarkVideoQualities(ui->cmbVideoQuality_ToQueltMonitor,
                                                             ui->cmbVideoQuality_ToLanVoipClient,
                                                             ui->cmbVideoQuality_ToWanVoipClient, *edited, *asRead);
    changed |= DoorPanelCommonFields::MarkLevels(ui->cmbRingToneVolume, ui->cmbMicrophoneGain, ui->cmbLoudspeakerGain,
                                                 *edited, *asRead);
    // The default camera the list shows is written also while the external camera is off, so it counts.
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
    // An invalid camera name reports a change and invalid together, whatever the other fields
    // show.
    if (CameraNamesInvalid)
        emit EepromDoorPanel__CommonParametersChanged(true, false);
    else
        emit EepromDoorPanel__CommonParametersChanged(changed, true);
}
