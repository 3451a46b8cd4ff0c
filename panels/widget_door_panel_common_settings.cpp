/*
 * Edits the common settings section of a door panel image through a working view and an as-read
 * view of it. The model code read from the image decides whether the display-language list is
 * shown and which voice languages are offered. Each list and box is registered with its section
 * field and setter. SetWidgetParameters fills the controls from the working view and records what
 * each one shows. After that, every user edit goes through OnControlEdited, which rebuilds the
 * whole section from the as-read bytes plus the controls the user moved, then emits whether it now
 * differs from the as-read section.
 */
#include "widget_door_panel_common_settings.h"
#include "ui_widget_door_panel_common_settings.h"

#include "DoorPanelChoiceLists.h"
#include "DoorPanelCommonFields.h"

#include <QCheckBox>

namespace {

using Choices = DoorPanelChoiceLists;

// Model codes compared against the identity read from the image. A code matching none of them
// brings an error message from both language loaders.
constexpr uint16_t MODEL_PAFE_PANEL = 25;
constexpr uint16_t MODEL_PILK_PANEL = 26;
constexpr uint16_t MODEL_PAVA_PANEL = 28;

} // namespace

widget_door_panel_common_settings::widget_door_panel_common_settings(QWidget *parent)
    : widget_settings_panel(parent), ui(new Ui::widget_door_panel_common_settings)
{
    Q_INIT_RESOURCE(panel_images);
    ui->setupUi(this);
    FinishForm();
    ui->cmbRelay1_VoiceAnnunciations_Message->addItems(Choices::RelayMessages());
    ui->cmbRelay2_VoiceAnnunciations_Message->addItems(Choices::RelayMessages());
    // Shared gate of the three video-quality lists: while the section reports video quality
    // disabled, ComposeSection passes over them, so their placeholder "-" entry is never written.
    const auto videoQuality = [this] { return !views.Edited()->Is_VideoQualityDisabled(); };
    AddListEdit(ui->cmbVideoQuality_ToQueltMonitor, &CommonSection::Set_VideoQuality__ToZqMonitor,
                CommonSection::FIELD_VIDEO_QUALITY_TO_ZQ_MONITOR, videoQuality);
    AddListEdit(ui->cmbVideoQuality_ToLanVoipClient, &CommonSection::Set_VideoQuality__ToLanVoipClient,
                CommonSection::FIELD_VIDEO_QUALITY_TO_LAN_VOIP_CLIENT, videoQuality);
    AddListEdit(ui->cmbVideoQuality_ToWanVoipClient, &CommonSection::Set_VideoQuality__ToWanVoipClient,
                CommonSection::FIELD_VIDEO_QUALITY_TO_WAN_VOIP_CLIENT, videoQuality);
    AddListEdit(ui->cmbRingToneVolume, &CommonSection::Set_RingtoneVolume, CommonSection::FIELD_RINGTONE_VOLUME);
    AddListEdit(ui->cmbMicrophoneGain, &CommonSection::Set_MicrophoneGain, CommonSection::FIELD_MICROPHONE_GAIN);
    AddListEdit(ui->cmbLoudspeakerGain, &CommonSection::Set_LoudspeakerGain, CommonSection::FIELD_LOUDSPEAKER_GAIN);
    AddListEdit(ui->cmbRelay1_VoiceAnnunciations_Message, &CommonSection::Set_VoiceAnnunciations_Relay1_MessageIdx,
                CommonSection::FIELD_RELAY1_MESSAGE);
    AddListEdit(ui->cmbRelay2_VoiceAnnunciations_Message, &CommonSection::Set_VoiceAnnunciations_Relay2_MessageIdx,
                CommonSection::FIELD_RELAY2_MESSAGE);
    // The display language is composed only after LoadDeviceLanguage has found MODEL_PILK_PANEL,
    // the one model that shows this list.
    AddListEdit(ui->cmbSystemLanguage, &CommonSection::Set_DeviceLanguageIdx, CommonSection::FIELD_DEVICE_LANGUAGE,
                [this] { return deviceLanguageEditable; });
    AddListEdit(ui->cmbVoiceAnnunciationsLanguage, &CommonSection::Set_VoiceAnnunciations_LanguageIdx,
                CommonSection::FIELD_VOICE_LANGUAGE);
    AddBoxEdit(ui->chkEnableNoiseAttenuation, &CommonSection::Set_NoiseAttenuation, CommonSection::FIELD_NOISE_ATTENUATION);
    AddBoxEdit(ui->chkEnableVoiceAnnunciations, &CommonSection::Set_VoiceAnnunciations,
               CommonSection::FIELD_VOICE_ANNUNCIATIONS);
}

widget_door_panel_common_settings::~widget_door_panel_common_settings()
{
    delete ui;
}

template <class Value>
void widget_door_panel_common_settings::AddListEdit(QComboBox *combo, void (CommonSection::*store)(Value),
                                                    CommonSection::Field field, const std::function<bool()> &taken)
{
    // The stored value is the list index itself, converted to the setter's parameter type: item 2
    // becomes Value(2). loadedItem stays -1 until RememberLoadedControls runs.
    lists.append({combo, [store](CommonSection *section, int item) { (section->*store)(Value(item)); }, field, taken,
                  -1});
    // currentIndexChanged fires for programmatic changes as well as for user picks. The box edits
    // below use clicked, which a user click emits but setChecked does not.
    AddFieldEdit(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), [this](int) { OnControlEdited(); });
}

void widget_door_panel_common_settings::AddBoxEdit(QCheckBox *box, void (CommonSection::*store)(bool),
                                                   CommonSection::Field field)
{
    boxes.append({box, store, field, false});
    AddFieldEdit(box, &QCheckBox::clicked, [this](bool) { OnControlEdited(); });
}

void widget_door_panel_common_settings::RememberLoadedControls()
{
    // Called last in the load, once every control holds its loaded value; ComposeSection compares
    // against these to tell a user change from the loaded state.
    for (ListField &field : lists)
        field.loadedItem = field.list->currentIndex();
    for (BoxField &field : boxes)
        field.loadedChecked = field.box->isChecked();
}

void widget_door_panel_common_settings::ComposeSection()
{
    CommonSection *edited = views.Edited();
    for (const ListField &field : qAsConst(lists)) {
        // A list whose gate returns false leaves its edited field untouched: it is neither taken
        // back from the as-read section nor written.
        if (field.taken && !field.taken())
            continue;
        // The field first takes the as-read bytes, so a list moved away and then back to its
        // loaded item hands over the device's value again; only a list that now shows another item
        // overwrites it.
        edited->Keep_DoorPanelCommonSettings__Field(*views.AsRead(), field.field);
        if (DoorPanelCommonFields::ShowsAnotherItem(field.list, field.loadedItem))
            field.store(edited, field.list->currentIndex());
    }
    for (const BoxField &field : qAsConst(boxes)) {
        edited->Keep_DoorPanelCommonSettings__Field(*views.AsRead(), field.field);
        if (field.box->isChecked() != field.loadedChecked)
            (edited->*field.store)(field.box->isChecked());
    }
}

void widget_door_panel_common_settings::SetWidgetParameters(unsigned char *workingImage, unsigned char *imageAsRead,
                                                            uint32_t imageSize, uint32_t sectionBase)
{
    // The model comes from the raw working image before the views are rebound, and it decides both
    // language loaders below.
    const uint16_t model = ReadDeviceIdentity(workingImage, imageSize).model;
    views.Rebind(workingImage, imageAsRead, imageSize, sectionBase);
    const CommonSection *edited = views.Edited();
    // The controls are filled while this LoadScope lives. RememberLoadedControls comes last, so
    // loadedItem and loadedChecked hold the values just loaded rather than -1 and false.
    const LoadScope load(this);
    LoadVideoQuality();
    FillCodeList(ui->cmbRingToneVolume, Choices::RingtoneVolumes(), edited->Get_RingtoneVolume());
    FillCodeList(ui->cmbMicrophoneGain, Choices::Gains(), edited->Get_MicrophoneGain());
    FillCodeList(ui->cmbLoudspeakerGain, Choices::Gains(), edited->Get_LoudspeakerGain());
    ui->chkEnableNoiseAttenuation->setChecked(edited->Get_NoiseAttenuation());
    ui->groupBoxOtherSettings->show();
    ui->chkEnableVoiceAnnunciations->setChecked(edited->Get_VoiceAnnunciations());
    // Enabled from the state just set on the box, so a section stored with announcements off opens
    // with its relay and language lists greyed.
    EnableVoiceLists(ui->chkEnableVoiceAnnunciations->isChecked());
    SelectStoredCode(ui->cmbRelay1_VoiceAnnunciations_Message, edited->Get_VoiceAnnunciations_Relay1_MessageIdx());
    SelectStoredCode(ui->cmbRelay2_VoiceAnnunciations_Message, edited->Get_VoiceAnnunciations_Relay2_MessageIdx());
    LoadDeviceLanguage(model);
    LoadVoiceLanguages(model);
    RememberLoadedControls();
}

void widget_door_panel_common_settings::LoadVideoQuality()
{
    const CommonSection *edited = views.Edited();
    const bool disabled = edited->Is_VideoQualityDisabled();
    ui->groupBox_VideoQuality->setEnabled(!disabled);
    const uint32_t stored[] = {edited->Get_VideoQuality__ToZqMonitor(), edited->Get_VideoQuality__ToLanVoipClient(),
                               edited->Get_VideoQuality__ToWanVoipClient()};
    const QList<QComboBox *> combos = {ui->cmbVideoQuality_ToQueltMonitor, ui->cmbVideoQuality_ToLanVoipClient,
                                       ui->cmbVideoQuality_ToWanVoipClient};
    for (int i = 0; i < combos.size(); ++i) {
        // With video quality disabled the group is disabled and each list holds a single "-" at
        // index 0; otherwise each list shows its stored code.
        if (disabled)
            FillList(combos[i], {QStringLiteral("-")}, 0);
        else
            FillCodeList(combos[i], Choices::VideoQualities(), stored[i]);
    }
}

void widget_door_panel_common_settings::LoadDeviceLanguage(uint16_t model)
{
    // Reset on every load, so a later load of a MODEL_PAFE_PANEL or MODEL_PAVA_PANEL image neither
    // composes nor marks the display language, even if an earlier load enabled it.
    deviceLanguageEditable = false;
    if (model == MODEL_PILK_PANEL) {
        ui->lblSystemLanguage->show();
        ui->cmbSystemLanguage->show();
        FillCodeList(ui->cmbSystemLanguage, Choices::DeviceLanguages(), views.Edited()->Get_DeviceLanguageIdx());
        deviceLanguageEditable = true;
    } else if (model == MODEL_PAFE_PANEL || model == MODEL_PAVA_PANEL) {
        ui->lblSystemLanguage->hide();
        ui->cmbSystemLanguage->hide();
    } else {
        // An unknown model leaves the list's visibility as it was and deviceLanguageEditable
        // false.
        ShowMessageBox(tr("ERROR 5559 Model not found"), 3);
    }
}

void widget_door_panel_common_settings::LoadVoiceLanguages(uint16_t model)
{
    QStringList languages;
    if (model == MODEL_PILK_PANEL)
        languages = Choices::VoiceLanguagesWithCombinedEnglish();
    else if (model == MODEL_PAFE_PANEL || model == MODEL_PAVA_PANEL)
        languages = Choices::VoiceLanguages();
    else
        ShowMessageBox(tr("ERROR 5560 Model not found"), 3);
    // For an unknown model, languages is still empty after the error message when the list is
    // filled with the stored index.
    FillCodeList(ui->cmbVoiceAnnunciationsLanguage, languages, views.Edited()->Get_VoiceAnnunciations_LanguageIdx());
}

void widget_door_panel_common_settings::EnableVoiceLists(bool enabled)
{
    ui->cmbRelay1_VoiceAnnunciations_Message->setEnabled(enabled);
    ui->cmbRelay2_VoiceAnnunciations_Message->setEnabled(enabled);
    ui->cmbVoiceAnnunciationsLanguage->setEnabled(enabled);
}

void widget_door_panel_common_settings::OnControlEdited()
{
    // Runs on every edit, not only on the voice box, so the lists follow the box in the same pass
    // that composes and reports.
    EnableVoiceLists(ui->chkEnableVoiceAnnunciations->isChecked());
    ComposeSection();
    CheckParametersChanged();
}

void widget_door_panel_common_settings::CheckParametersChanged()
{
    const CommonSection *edited = views.Edited();
    const CommonSection *asRead = views.AsRead();
    bool changed = false;
    // Skipped while video quality is disabled, as ComposeSection does not write those lists then.
    if (!edited->Is_VideoQualityDisabled())
        changed |= DoorPanelCommonFields::MarkVideoQualities(ui->cmbVideoQuality_ToQueltMonitor,
                                                             ui->cmbVideoQuality_ToLanVoipClient,
                                                             ui->cmbVideoQuality_ToWanVoipClient, *edited, *asRead);
    changed |= DoorPanelCommonFields::MarkLevels(ui->cmbRingToneVolume, ui->cmbMicrophoneGain, ui->cmbLoudspeakerGain,
                                                 *edited, *asRead);
    changed |= edited->Get_NoiseAttenuation() != asRead->Get_NoiseAttenuation();
    changed |= edited->Get_VoiceAnnunciations() != asRead->Get_VoiceAnnunciations();
    changed |= DoorPanelCommonFields::MarkRelayMessages(ui->cmbRelay1_VoiceAnnunciations_Message,
                                                        ui->cmbRelay2_VoiceAnnunciations_Message, *edited, *asRead);
    // The display language counts only on the model whose list is shown and composed.
    if (deviceLanguageEditable)
        changed |= MarkChange(ui->cmbSystemLanguage, edited->Get_DeviceLanguageIdx() != asRead->Get_DeviceLanguageIdx());
    changed |= MarkChange(ui->cmbVoiceAnnunciationsLanguage, edited->Get_VoiceAnnunciations_LanguageIdx()
                                                                 != asRead->Get_VoiceAnnunciations_LanguageIdx());
    emit EepromDoorPanel__CommonParametersChanged(changed, true);
}
