/*
 * Builds the parts that the video intercom dialogs share on OptionsDialogFrame. SetUpVideoIntercom
 * finds the form's widgets by object name, makes the general settings fields and the input,
 * output, network and ringtone-repeater panels, and registers the action files and input groups
 * with the frame. LoadSectionPanels and LoadOutputs then fill the panels from the frame's edited
 * and as-read images, and LoadOwnControls fills the general fields while their edits are held.
 * Each own-field edit writes to the edited model at once. CompareOwnControls gathers the changed
 * and valid state from the general fields and from the subclass's extra controls.
 */
#include "VideoIntercomDialog.h"

#include "WidgetStyleSheet.h"
#include "AddressBookTable.h"
#include "Eeprom_VideoIntercom.h"
#include "widget_advanced_network_settings.h"
#include "widget_device_input_settings.h"
#include "widget_device_output_settings.h"
#include "widget_ringtone_repeater_settings.h"
#include "widget_settings_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

namespace {
// The name joins the trigger and the state: the trigger "in1__status_changed_to_on" with standby
// false gives "action_settings__in1__status_changed_to_on__conversation_and_ringing_state".
QString ActionFileName(const QString &trigger, bool standby)
{
    return QStringLiteral("action_settings__") + trigger
           + (standby ? QStringLiteral("__standby_state") : QStringLiteral("__conversation_and_ringing_state"));
}
}

VideoIntercomDialog::VideoIntercomDialog(QWidget *mainWindow, widget_options_base *base)
    : OptionsDialogFrame(mainWindow, base, QStringLiteral("INTERCOM"))
{
}

void VideoIntercomDialog::SetUpVideoIntercom(Eeprom_VideoIntercom *editedModel, Eeprom_VideoIntercom *asReadModel,
                                             int ringTones, const QStringList &languages)
{
    // The dialog is fixed at the size that the built form gave it.
    setFixedSize(size());
    // The edited model is kept here as its own type, because this class reads its input and output
    // sections and its ring-tone bytes.
    edited = editedModel;
    SetModels(editedModel, asReadModel);
    SetFrameWidgets(Child<QTabWidget>("tabWidget"), Child<QWidget>("widgetOptionsBase"));
    HostCloudPanel(Eeprom_VideoIntercom::BASE_QUELT_CLOUD);
    // The general fields get the form's widgets by object name; findChild yields null for any name
    // the form lacks.
    general = std::make_unique<IntercomGeneralFields>(
        IntercomGeneralFields::Widgets{Child<QCheckBox>("chkStartCameraRecallMute"),
                                       Child<QCheckBox>("chkEnableNoiseAttenuation"),
                                       Child<QComboBox>("cmbNumberOfRings"), Child<QComboBox>("cmbRingTone"),
                                       Child<QComboBox>("cmbSystemLanguage"), Child<QComboBox>("cmbUI_Style"),
                                       Child<QComboBox>("cmbPrivacyTime"), Child<QLineEdit>("txtDeviceAdminPassword"),
                                       Child<QLabel>("lblAdminPasswordWarnings"), Child<QLineEdit>("txtDeviceBindingCode"),
                                       Child<QLabel>("lblMqttTopicWarnings")},
        ringTones, languages);
    general->SetModels(editedModel, asReadModel);
    general->PrepareWidgets();
    // Each edit of the general fields becomes an own-field edit of the frame; see
    // AddGeneralFieldEdits.
    AddGeneralFieldEdits();
    // The binding code is never shown; its length rule still holds.
    for (const char *hidden : {"lblBindingCode", "txtDeviceBindingCode", "lblMqttTopicWarnings"})
        Child<QWidget>(hidden)->hide();
    // The panels are only made here; LoadSectionPanels and LoadOutputs fill them later from the
    // frame's images.
    CreatePanels();
    RegisterActionFiles();
    auto *buttons = Child<QTabWidget>("tabWidgetButtonsSettings");
    // Pages 0 to 2 get fixed icons. The icon of page 3 depends on the answer button and is set by
    // SetRecallIcon.
    buttons->setTabIcon(0, QIcon(QStringLiteral(":/images/IconKeys/IconKey_Privacy20x20.png")));
    buttons->setTabIcon(1, QIcon(QStringLiteral(":/images/IconKeys/IconKey_Service20x20.png")));
    buttons->setTabIcon(2, QIcon(QStringLiteral(":/images/IconKeys/IconKey_OpenDoor20x20.png")));
    // Pages 0 and 1 of the inputs and outputs tab widgets get the same input or output icon.
    for (int page = 0; page < 2; ++page) {
        Child<QTabWidget>("tabWidgetInputsSettings")
            ->setTabIcon(page, QIcon(QStringLiteral(":/images/IconKeys/Icon_Input20x20.png")));
        Child<QTabWidget>("tabWidgetOutputsSettings")
            ->setTabIcon(page, QIcon(QStringLiteral(":/images/IconKeys/Icon_Output20x20.png")));
    }
}

void VideoIntercomDialog::AddGeneralFieldEdits()
{
    // The control and the write are copied out of each edit, so each lambda holds its own values
    // and not a reference into the list that FieldEdits returns.
    for (const IntercomGeneralFields::FieldEdit &edit : general->FieldEdits()) {
        QWidget *control = edit.control;
        const std::function<bool()> write = edit.write;
        AddOwnFieldEdit(control, [this, control, write] {
            // The gate's language and style lists, changed by the keyboard or the wheel while locked.
            if (RefuseLockedChange(control, [this] { general->ShowLockedLanguageAndStyle(); }))
                return;
            // A write that returns false means the choice was refused, and the user is told so.
            if (!write())
                ShowMessageBox(RefusedChoiceText(), 2);
        });
    }
}

void VideoIntercomDialog::CreatePanels()
{
    // The panels are made once; RefillPanelsAfterWrite later reloads these same objects through
    // LoadSectionPanels and LoadOutputs.
    in1 = new widget_device_input_settings(this);
    in2 = new widget_device_input_settings(this);
    out1 = new widget_device_output_settings(this);
    out2 = new widget_device_output_settings(this);
    advancedNetwork = new widget_advanced_network_settings(this);
    ringtoneRepeater = new widget_ringtone_repeater_settings(this);
    // The trigger requests of both outputs go to the frame's single OnTrigRemoteRelay slot, and
    // OutputSection maps the relay number back to its section.
    for (widget_device_output_settings *output : {out1, out2})
        connect(output, &widget_device_output_settings::TrigOutput, this, &OptionsDialogFrame::OnTrigRemoteRelay);
}

// In the order of the requests at load; the fourth button page edits the answer button's actions.
void VideoIntercomDialog::RegisterActionFiles()
{
    // Each trigger has two files, one for standby and one for conversation and ringing, so the six
    // triggers give twelve files. A placeholder name plus a state suffix names each file's widget.
    const struct
    {
        const char *trigger;
        const char *placeholder;
    } actions[] = {{"button_answer__short_pressure", "widgetButtonRecall_ShortPressure"},
                   {"button_key__short_pressure", "widgetButtonKey_ShortPressure"},
                   {"button_privacy__short_pressure", "widgetButtonPrivacy_ShortPressure"},
                   {"button_service__short_pressure", "widgetButtonService_ShortPressure"},
                   {"in1__status_changed_to_on", "widgetIN1_StatusChangedToOn"},
                   {"in2__status_changed_to_on", "widgetIN2_StatusChangedToOn"}};
    for (const auto &entry : actions) {
        const QString placeholder = QLatin1String(entry.placeholder);
        // Example: the placeholder "widgetIN1_StatusChangedToOn" gives the widget
        // "widgetIN1_StatusChangedToOn_StandbyState_Action_Settings"; the final true marks the
        // standby file.
        AddActionFile(ActionFileName(QLatin1String(entry.trigger), true),
                      findChild<QWidget *>(placeholder + QStringLiteral("_StandbyState_Action_Settings")), true);
        // The conversation-and-ringing file of the same trigger is added right after the standby
        // one, with false.
        AddActionFile(ActionFileName(QLatin1String(entry.trigger), false),
                      findChild<QWidget *>(placeholder + QStringLiteral("_ConversationAndRingingState_Action_Settings")),
                      false);
    }
    // The two group boxes of each input are named by filling %1: IN2 in standby gives
    // "groupBox_IN2_StatusChangedToOn_StandbyState_Action_Settings".
    for (const QString &input : {QStringLiteral("IN1"), QStringLiteral("IN2")}) {
        const QString box = QStringLiteral("groupBox_") + input + QStringLiteral("_StatusChangedToOn_%1_Action_Settings");
        // The input numbers 1 and 2 follow the names IN1 and IN2.
        AddInput(input == QLatin1String("IN1") ? 1 : 2, findChild<QGroupBox *>(box.arg(QLatin1String("StandbyState"))),
                 findChild<QGroupBox *>(box.arg(QLatin1String("ConversationAndRingingState"))));
    }
}

void VideoIntercomDialog::SetRecallIcon(bool answerButton)
{
    // Page 3 shows the answer key when answerButton is true, and the camera-recall key otherwise.
    Child<QTabWidget>("tabWidgetButtonsSettings")
        ->setTabIcon(3, QIcon(answerButton ? QStringLiteral(":/images/IconKeys/IconKey_Answer20x20.png")
                                           : QStringLiteral(":/images/IconKeys/IconKey_CamerRecall20x20.png")));
}

void VideoIntercomDialog::LoadSectionPanels()
{
    // SIGNAL and SLOT make strings that are checked only at run time, so each signature must match
    // its declaration exactly. These connections run again after every write through
    // RefillPanelsAfterWrite.
    Reconnect(advancedNetwork, SIGNAL(EepromSection__AdvancedNetworkParametersChanged(bool, bool)),
              SLOT(OnEepromSection__AdvancedNetworkParametersChanged(bool, bool)));
    PlaceInto(advancedNetwork, Child<QWidget>("widgetAdvancedNetworkSettings"));
    // Each panel gets both images, their size and the base of its own section.
    advancedNetwork->SetWidgetParameters(EditedImage(), AsReadImage(), ImageSize(),
                                         Eeprom_VideoIntercom::BASE_NETWORK_ADVANCED);
    Reconnect(ringtoneRepeater, SIGNAL(EepromSection__RingtoneRepeaterParametersChanged(bool, bool)),
              SLOT(OnEepromSection__RingtoneRepeaterParametersChanged(bool, bool)));
    PlaceInto(ringtoneRepeater, Child<QWidget>("widgetRingtoneRepeaterSettings"));
    // Unlike the network and input panels, the ringtone repeater and the outputs are also given
    // the offline flag and the registry.
    ringtoneRepeater->SetWidgetParmeters(EditedImage(), AsReadImage(), ImageSize(),
                                         Eeprom_VideoIntercom::BASE_RINGTONE_REPEATER, IsOffline(), Registry());
    // Each input panel also gets its number and the mode now stored in the edited model's input
    // section: index 0 for IN1 and 1 for IN2.
    LoadInputPanel(in1, Child<QWidget>("widgetIN1Settings"), Eeprom_VideoIntercom::BASE_INPUT1, 1,
                   edited->Get_InputSettings(0)->Get_InputSettings__Mode(),
                   SLOT(OnEepromSection__IN1_ParametersChanged(bool, bool)));
    LoadInputPanel(in2, Child<QWidget>("widgetIN2Settings"), Eeprom_VideoIntercom::BASE_INPUT2, 2,
                   edited->Get_InputSettings(1)->Get_InputSettings__Mode(),
                   SLOT(OnEepromSection__IN2_ParametersChanged(bool, bool)));
}

void VideoIntercomDialog::LoadOutputs()
{
    // The outputs set their parameters before Reconnect and PlaceInto. Relay numbers 1 and 2 match
    // those that OutputSection accepts.
    out1->SetWidgetParameters(EditedImage(), AsReadImage(), ImageSize(), Eeprom_VideoIntercom::BASE_OUTPUT1,
                              IsOffline(), Registry(), 1);
    Reconnect(out1, SIGNAL(EepromSection__OutputParametersChanged(bool, bool)),
              SLOT(OnEepromSection__OUT1_ParametersChanged(bool, bool)));
    PlaceInto(out1, Child<QWidget>("widgetOUT1_Settings"));
    out2->SetWidgetParameters(EditedImage(), AsReadImage(), ImageSize(), Eeprom_VideoIntercom::BASE_OUTPUT2,
                              IsOffline(), Registry(), 2);
    Reconnect(out2, SIGNAL(EepromSection__OutputParametersChanged(bool, bool)),
              SLOT(OnEepromSection__OUT2_ParametersChanged(bool, bool)));
    PlaceInto(out2, Child<QWidget>("widgetOUT2_Settings"));
}

void VideoIntercomDialog::LoadOwnControls(const IntercomGeneralFields::Gates &gates)
{
    {
        // While load lives, the own-field edits are held, so filling the controls writes nothing
        // back. The hold ends with this block.
        const EditConnections::Hold load = HoldOwnFieldEdits();
        general->Load(gates);
        LoadExtraControls();
        // The language and style lists take presses through the dialog's firmware gate.
        InstallPressGate({Child<QWidget>("cmbSystemLanguage"), Child<QWidget>("cmbUI_Style")});
    }
    // This group is hidden outside the hold, on each load.
    Child<QWidget>("grpKardelSettings")->hide();
}

void VideoIntercomDialog::CompareOwnControls()
{
    // Changed starts false and valid starts true. The general fields may set either one, while the
    // extra controls can only add to changed, never to validity.
    bool changed = false;
    bool valid = true;
    general->Compare(&changed, &valid);
    changed |= CompareExtraControls();
    SetOwnState(changed, valid);
}

eeprom__section_output_settings *VideoIntercomDialog::OutputSection(uint32_t relay) const
{
    // Relays 1 and 2 map to output sections 0 and 1; any other number gives null.
    return relay == 1 || relay == 2 ? edited->Get_OutputSettings(int(relay) - 1) : nullptr;
}

QList<QWidget *> VideoIntercomDialog::RevealRefusedFields()
{
    return general->RevealRefusedFields();
}

void VideoIntercomDialog::ClearOwnHighlights()
{
    general->ClearHighlights();
    // Among the extra controls, only the combo boxes lose their style sheet; the others keep
    // theirs.
    for (QWidget *control : ExtraControls())
        if (qobject_cast<QComboBox *>(control))
            WidgetStyleSheet::Apply(control, QString());
}

void VideoIntercomDialog::RefillPanelsAfterWrite()
{
    // Only the panels are refilled after a write; the general fields are not reloaded here.
    LoadSectionPanels();
    LoadOutputs();
}

void VideoIntercomDialog::LoadRingToneLists(QComboBox *intercom, QComboBox *local, int ringTones)
{
    // Both lists share the item list for ringTones, and each is filled from its own byte of the
    // edited model.
    const QStringList tones = IntercomGeneralFields::RingToneItems(ringTones);
    for (const auto &entry : {std::make_pair(intercom, ADDRESS_RING_TONE_INTERCOM),
                              std::make_pair(local, ADDRESS_RING_TONE_LOCAL)}) {
        const uint8_t stored = edited->Get_ByteOnEEPROM(entry.second);
        IntercomGeneralFields::FillList(entry.first, tones, stored, widget_settings_panel::StoredCodeWords(stored));
    }
}

void VideoIntercomDialog::AddRingToneLists(QComboBox *intercom, QComboBox *local)
{
    for (const auto &entry : {std::make_pair(intercom, ADDRESS_RING_TONE_INTERCOM),
                              std::make_pair(local, ADDRESS_RING_TONE_LOCAL)}) {
        QComboBox *list = entry.first;
        const uint32_t address = entry.second;
        AddOwnFieldEdit(list, [this, list, address] {
            // WriteItem gets 0 as given and a setter that stores the chosen tone in the edited
            // model's byte at this list's address.
            IntercomGeneralFields::WriteItem(list, 0,
                                             [this, address](uint8_t tone) { edited->Set_ByteOnEEPROM(address, tone); });
        });
    }
}

bool VideoIntercomDialog::CompareRingToneLists(QComboBox *intercom, QComboBox *local)
{
    bool differs = false;
    for (const auto &entry : {std::make_pair(intercom, ADDRESS_RING_TONE_INTERCOM),
                              std::make_pair(local, ADDRESS_RING_TONE_LOCAL)})
        differs |= widget_settings_panel::MarkChange(entry.first, EditedImage()[entry.second] != AsReadImage()[entry.second]);
    return differs;
}

void VideoIntercomDialog::AddDeviceAddressBooks(QWidget *intercomsPage, QWidget *camerasPage, QWidget *outputsPage,
                                                QWidget *webPage)
{
    // Each book file gets its own widget and the page it is requested with, and its list gives the
    // AddressBookTable entry types.
    AddAddressBookFile(QStringLiteral("address_book__intercoms"), Child<QWidget>("widgetIntercomsAddressBook"),
                       intercomsPage, {AddressBookTable::QueltIntercom});
    AddAddressBookFile(QStringLiteral("address_book__cameras"), Child<QWidget>("widgetCamerasAddressBook"), camerasPage,
                       {AddressBookTable::QueltVideoDoorPanel, AddressBookTable::RtspCamera});
    AddAddressBookFile(QStringLiteral("address_book__outputs"), Child<QWidget>("widgetOutputsAddressBook"), outputsPage,
                       {AddressBookTable::QueltDeviceSingleOutput});
    AddAddressBookFile(QStringLiteral("address_book__integrations"), Child<QWidget>("widgetIntegrationsAddressBook"),
                       webPage, {AddressBookTable::ThirdPartyWebIntegration});
}
