/*
 * Builds and loads the options dialog of the Bilo I/O module on top of OptionsDialogFrame.
 * BuildForm runs once: it sets up the form, hands both models to the frame and creates every
 * panel. SetFormParameters runs per device: it reads the firmware, then places and feeds the
 * panels from the frame's images. RefillPanelsAfterWrite feeds them again after a write. Panel
 * change signals land in slots that record each section through StoreSectionState, and output or
 * base-setting changes are first passed on to the Lurvane panel. Output names are also copied into
 * the shared device registry under its mutex, keyed by the MAC looked up at load.
 */
#include "form_change_device_options_io_module_bilo.h"

#include "DisabledLook.h"
#include "WidgetStyleSheet.h"
#include "ui_form_change_device_options_io_module_bilo.h"

#include "QueltDevices.h"
#include "genlib_versions.h"
#include "widget_action_settings.h"
#include "widget_advanced_network_settings.h"
#include "widget_device_input_settings.h"
#include "widget_device_output_settings.h"
#include "widget_http_server_settings.h"
#include "widget_lurvane_settings.h"
#include "widget_options_base.h"
#include "widget_ringtone_repeater_settings.h"

#include <QDebug>
#include <mutex>

namespace {
// Tab indices checked in on_tabWidget_currentChanged.
constexpr int BiloInputsPage = 1;
constexpr int BiloHttpPage = 3;
constexpr int BiloLurvanePage = 4;
// Most characters the MQTT topic field accepts.
constexpr int BiloTopicLength = 16;
} // namespace

form_change_device_options_io_module_bilo::form_change_device_options_io_module_bilo(QWidget *parent,
                                                                                     widget_options_base *base)
    : OptionsDialogFrame(parent, base, QStringLiteral("IO MODULE")), ui(new Ui::form_change_device_options_io_module_bilo())
{
}

void form_change_device_options_io_module_bilo::BuildForm()
{
    // setupUi comes first, because CreatePanels and every later call reach the form through ui.
    ui->setupUi(this);
    DisabledLook::AddTo(this);
    // The form leaves the window non-modal.
    setWindowModality(Qt::WindowModal);
    // Fixed at the size the form was designed with, so the window cannot be resized.
    setFixedSize(size());
    // The frame gets both models before any panel is created or loaded.
    SetModels(&editedModel, &asReadModel);
    CreatePanels();
    ui->txtMqttDeviceTopic->setMaxLength(BiloTopicLength);
    // Only the first two tabs of the inputs and outputs tab widgets get an icon.
    for (int page = 0; page < 2; ++page) {
        ui->tabWidgetInputsSettings->setTabIcon(page, QIcon(QStringLiteral(":/images/IconKeys/Icon_Input20x20.png")));
        ui->tabWidgetOutputsSettings->setTabIcon(page, QIcon(QStringLiteral(":/images/IconKeys/Icon_Output20x20.png")));
    }
    // Hidden here for good, while FillMqttGroup still fills it at each load.
    ui->groupMQTT->hide();
    SetFrameWidgets(ui->tabWidget, ui->widgetOptionsBase);
    HostCloudPanel(Eeprom_IO_Module_Bilo::BASE_QUELT_CLOUD);
    // Every section listed here, including the four BiloSection values, is tracked by the frame;
    // the own sections are recorded by the slots further down through StoreSectionState.
    WatchSections({BaseSettings, In1, In2, In1Action, In2Action, Out1, Out2, AdvancedNetwork, RingtoneRepeater,
                   HttpServer, Lurvane});
}

form_change_device_options_io_module_bilo::~form_change_device_options_io_module_bilo()
{
    delete ui;
}

void form_change_device_options_io_module_bilo::CreatePanels()
{
    // All panels are created once, with this dialog as parent so that Qt deletes them with it;
    // loads and writes only feed them again.
    in1 = new widget_device_input_settings(this);
    in2 = new widget_device_input_settings(this);
    out1 = new widget_device_output_settings(this);
    out2 = new widget_device_output_settings(this);
    advancedNetwork = new widget_advanced_network_settings(this);
    ringtoneRepeater = new widget_ringtone_repeater_settings(this);
    httpServer = new widget_http_server_settings(this);
    lurvane = new widget_lurvane_settings(this);
    in1Action = new widget_action_settings(this);
    in2Action = new widget_action_settings(this);
    // The two action panels are placed once here, while the other panels are placed at each load.
    PlaceInto(in1Action, ui->widgetIN1_StatusChangedToOn_AllState_Action_Settings);
    PlaceInto(in2Action, ui->widgetIN2_StatusChangedToOn_AllState_Action_Settings);
    // Connected once, since the output panels outlive every load; a trigger from either panel
    // reaches OnTrigRemoteRelay.
    for (widget_device_output_settings *output : {out1, out2})
        connect(output, &widget_device_output_settings::TrigOutput, this,
                &form_change_device_options_io_module_bilo::OnTrigRemoteRelay);
}

void form_change_device_options_io_module_bilo::OnShow_Module_Bilo_OptionsForm(unsigned short deviceId,
                                                                               unsigned char *ip, QString ipText,
                                                                               unsigned char *image)
{
    ShowDevice(deviceId, ip, ipText, image);
}

bool form_change_device_options_io_module_bilo::FirmwareAtLeast(uint8_t major, uint8_t minor) const
{
    // The three version bytes go to the check in reverse order, paired with major, minor and 0, so
    // FirmwareAtLeast(1, 2) compares against 1.2.0.
    unsigned char firmware[3];
    editedModel.Get_BaseSettings__FirmwareVersion(firmware);
    return GENLIB__IsFirmwareVersionAtLeast(firmware[2], firmware[1], firmware[0], major, minor, 0, false);
}

void form_change_device_options_io_module_bilo::SetFormParameters(unsigned short id, unsigned char *ip, QString ipText,
                                                                  unsigned char *image)
{
    BeginLoad(id, ip, ipText, image);
    // Kept for StoreOutputNamesInRegistry, which finds the device's record by this MAC after each
    // write.
    deviceMac = Registry()->GetDeviceMAC_StringFromDeviceID(id);
    unsigned char firmware[3];
    editedModel.Get_BaseSettings__FirmwareVersion(firmware);
    // Read once per load; when it is false, LoadInputPanels leaves the input and action panels
    // unfed, both now and after a write.
    inputsSupported = GENLIB__IsFirmwareVersionAtLeast(firmware[2], firmware[1], firmware[0], 1, 2, 0, true);
    // The repeater's signal is wired here, while LoadSectionPanels, which runs again after a
    // write, only feeds it.
    Reconnect(ringtoneRepeater, SIGNAL(EepromSection__RingtoneRepeaterParametersChanged(bool, bool)),
              SLOT(OnEepromSection__RingtoneRepeaterParametersChanged(bool, bool)));
    PlaceInto(ringtoneRepeater, ui->widgetRingtoneRepeaterSettings);
    PlaceInto(in1, ui->widgetIN1Settings);
    PlaceInto(in2, ui->widgetIN2Settings);
    LoadInputPanels();
    LoadOutputPanels();
    LoadSectionPanels();
    FillMqttGroup();
    // Both action panels get false for the firmware support flag, after every other panel is
    // loaded.
    in1Action->SetFirmwareSupportFlag(false);
    in2Action->SetFirmwareSupportFlag(false);
}

void form_change_device_options_io_module_bilo::LoadInputPanels()
{
    // Below this firmware, neither the inputs nor their actions are fed, and no input slot is
    // connected.
    if (!inputsSupported)
        return;
    Reconnect(in1, SIGNAL(EepromSection__InputParametersChanged(bool, bool)),
              SLOT(OnEepromSection__IN1_ParametersChanged(bool, bool)));
    in1->SetWidgetParameters(EditedImage(), AsReadImage(), ImageSize(), Eeprom_IO_Module_Bilo::BASE_INPUT1, 1);
    Reconnect(in2, SIGNAL(EepromSection__InputParametersChanged(bool, bool)),
              SLOT(OnEepromSection__IN2_ParametersChanged(bool, bool)));
    in2->SetWidgetParameters(EditedImage(), AsReadImage(), ImageSize(), Eeprom_IO_Module_Bilo::BASE_INPUT2, 2);
    const struct
    {
        widget_action_settings *panel;
        uint32_t entry;
        const char *slot;
    } entries[] = {
        {in1Action, Eeprom_IO_Module_Bilo::ADDRESS_ACTION_ENTRY1,
         SLOT(OnEepromSection__IN1_StatusChangedToOn_AllState_ActionParametersChanged(bool, bool))},
        {in2Action, Eeprom_IO_Module_Bilo::ADDRESS_ACTION_ENTRY2,
         SLOT(OnEepromSection__IN2_StatusChangedToOn_AllState_ActionParametersChanged(bool, bool))},
    };
    for (const auto &entry : entries) {
        // The slot is detached while the list is cleared, refilled and the panel reloaded, so no
        // change signal from that refill reaches StoreSectionState. Attaching it again afterwards
        // keeps a single connection however often the load repeats.
        const char *signal = SIGNAL(EepromSection__ActionParametersChanged(bool, bool));
        disconnect(entry.panel, signal, this, entry.slot);
        // Cleared before filling, so each load starts from an empty list.
        entry.panel->ClearActionsList();
        entry.panel->FillActionsList__StandbyState(EditedImage());
        entry.panel->SetWidgetParameters_IoModule(DeviceId(), IpBytes(), EditedImage(), AsReadImage(), ImageSize(),
                                                  entry.entry, IsOffline(), Registry());
        connect(entry.panel, signal, this, entry.slot);
    }
}

void form_change_device_options_io_module_bilo::LoadOutputPanels()
{
    out1->SetWidgetParameters(EditedImage(), AsReadImage(), ImageSize(), Eeprom_IO_Module_Bilo::BASE_OUTPUT1,
                              IsOffline(), Registry(), 1);
    Reconnect(out1, SIGNAL(EepromSection__OutputParametersChanged(bool, bool)),
              SLOT(OnEepromSection__OUT1_ParametersChanged(bool, bool)));
    PlaceInto(out1, ui->widgetOUT1_Settings);
    out2->SetWidgetParameters(EditedImage(), AsReadImage(), ImageSize(), Eeprom_IO_Module_Bilo::BASE_OUTPUT2,
                              IsOffline(), Registry(), 2);
    Reconnect(out2, SIGNAL(EepromSection__OutputParametersChanged(bool, bool)),
              SLOT(OnEepromSection__OUT2_ParametersChanged(bool, bool)));
    PlaceInto(out2, ui->widgetOUT2_Settings);
}

// The ringtone repeater, advanced network, HTTP server and Lurvane panels, with the same
// arguments at the load and after a write.
void form_change_device_options_io_module_bilo::LoadSectionPanels()
{
    ringtoneRepeater->SetWidgetParmeters(EditedImage(), AsReadImage(), ImageSize(),
                                         Eeprom_IO_Module_Bilo::BASE_RINGTONE_REPEATER, IsOffline(), Registry());
    Reconnect(advancedNetwork, SIGNAL(EepromSection__AdvancedNetworkParametersChanged(bool, bool)),
              SLOT(OnEepromSection__AdvancedNetworkParametersChanged(bool, bool)));
    PlaceInto(advancedNetwork, ui->widgetAdvancedNetworkSettings);
    advancedNetwork->SetWidgetParameters(EditedImage(), AsReadImage(), ImageSize(),
                                         Eeprom_IO_Module_Bilo::BASE_NETWORK_ADVANCED);
    Reconnect(httpServer, SIGNAL(EepromSection__HttpServerParametersChanged(bool, bool)),
              SLOT(OnEepromSection__HttpServerParametersChanged(bool, bool)));
    PlaceInto(httpServer, ui->widgetHttpServerSettings);
    httpServer->SetWidgetParameters(EditedImage(), AsReadImage(), ImageSize(), Eeprom_IO_Module_Bilo::BASE_HTTP_SERVER);
    Reconnect(lurvane, SIGNAL(EepromSection__LurvaneParameters_Changed(bool, bool)),
              SLOT(OnEepromSection__LurvaneParametersChanged(bool, bool)));
    // Unlike the other panels, Lurvane is reparented by hand rather than through PlaceInto.
    lurvane->setParent(ui->widgetLurvaneSettings);
    // The panel lays itself out; in the page's room its address-book tables scroll.
    lurvane->setGeometry(ui->widgetLurvaneSettings->rect());
    // Qt hides a widget when its parent changes, so it must be shown again after setParent.
    lurvane->show();
    lurvane->SetWidgetParameters(EditedImage(), AsReadImage(), ImageSize(), Eeprom_IO_Module_Bilo::BASE_LURVANE,
                                 IsOffline(), Registry());
}

// The group stays hidden; nothing entered there reaches the image.
void form_change_device_options_io_module_bilo::FillMqttGroup()
{
    // Only the enable flag decides visibility: the broker, port and topic fields, with their
    // labels, show when it is set.
    const bool enabled = editedModel.Get_MqttClientIsEnabled();
    ui->ChkEnableMqttClient->setChecked(enabled);
    for (QWidget *widget : std::initializer_list<QWidget *>{
             ui->txtMqttBrokerIP, ui->txtMqttBrokerListenPort, ui->txtMqttDeviceTopic, ui->lblMqttBrokerIP,
             ui->lblMqttBrokerListenPort, ui->lblMqttDeviceTopic, ui->lblMqttBrokerIpWarnings,
             ui->lblMqttBrokerListenPortWarnings})
        widget->setVisible(enabled);
    ui->txtMqttBrokerIP->setText(editedModel.Get_MqttBrokerIp());
    ui->txtMqttBrokerListenPort->setText(QString::number(editedModel.Get_MqttBrokerListenPort()));
    ui->txtMqttDeviceTopic->setText(editedModel.Get_MqttTopic());
    // The warnings are styled red and start hidden at each load.
    for (QLabel *warning : {ui->lblMqttBrokerIpWarnings, ui->lblMqttBrokerListenPortWarnings}) {
        WidgetStyleSheet::Apply(warning, QStringLiteral("QLabel { color : red }"));
        warning->hide();
    }
}

void form_change_device_options_io_module_bilo::OnEepromSection__IN1_StatusChangedToOn_AllState_ActionParametersChanged(
    bool changed, bool valid)
{
    // Each of these slots passes its BiloSection, the two flags and a label to StoreSectionState.
    StoreSectionState(In1Action, changed, valid, "IN1 ACTION");
}

void form_change_device_options_io_module_bilo::OnEepromSection__IN2_StatusChangedToOn_AllState_ActionParametersChanged(
    bool changed, bool valid)
{
    StoreSectionState(In2Action, changed, valid, "IN2 ACTION");
}

void form_change_device_options_io_module_bilo::OnEepromSection__HttpServerParametersChanged(bool changed, bool valid)
{
    StoreSectionState(HttpServer, changed, valid, "HTTP SERVER");
}

void form_change_device_options_io_module_bilo::OnEepromSection__LurvaneParametersChanged(bool changed, bool valid)
{
    StoreSectionState(Lurvane, changed, valid, "LURVANE");
}

void form_change_device_options_io_module_bilo::UpdateLurvaneOutputs()
{
    // Indices 0 and 1 are OUT1 and OUT2 of the edited model, so the Lurvane panel sees unsaved
    // names too.
    lurvane->UpdateOutputsList(editedModel.Get_OutputSettings(0)->Get_OutputSettings__Name(),
                               editedModel.Get_OutputSettings(1)->Get_OutputSettings__Name());
}

void form_change_device_options_io_module_bilo::OnEepromSection__OUT1_ParametersChanged(bool changed, bool valid)
{
    // Lurvane gets the new name before the frame handles the output change.
    UpdateLurvaneOutputs();
    OptionsDialogFrame::OnEepromSection__OUT1_ParametersChanged(changed, valid);
}

void form_change_device_options_io_module_bilo::OnEepromSection__OUT2_ParametersChanged(bool changed, bool valid)
{
    UpdateLurvaneOutputs();
    OptionsDialogFrame::OnEepromSection__OUT2_ParametersChanged(changed, valid);
}

void form_change_device_options_io_module_bilo::OnEepromDevice__BaseParametersChanged(bool changed, bool valid)
{
    // The Lurvane panel gets the edited ID, IP and description before the frame records the base
    // change.
    unsigned char ip[4];
    editedModel.Get_BaseSettings__IpAddress(ip);
    lurvane->UpdateOwnDeviceInfo(editedModel.Get_BaseSettings__DeviceID(), ip,
                                 editedModel.Get_BaseSettings__Description());
    OptionsDialogFrame::OnEepromDevice__BaseParametersChanged(changed, valid);
}

void form_change_device_options_io_module_bilo::on_tabWidget_currentChanged(int index)
{
    qDebug().noquote() << "form_change_device_options_io_module_bilo::on_tabWidget_currentChanged";
    // Inputs need 1.2, while HTTP and Lurvane need 1.1. On firmware 1.1, for example, the inputs
    // page is refused and the HTTP page opens.
    const bool refused = (index == BiloInputsPage && !FirmwareAtLeast(1, 2))
                         || ((index == BiloHttpPage || index == BiloLurvanePage) && !FirmwareAtLeast(1, 1));
    if (refused)
        RefusePage(RefusedChoiceText());
}

eeprom__section_output_settings *form_change_device_options_io_module_bilo::OutputSection(uint32_t relay) const
{
    // Relays are numbered 1 and 2 and map to output indices 0 and 1; any other number, 0 included,
    // gives nullptr.
    return relay == 1 || relay == 2 ? editedModel.Get_OutputSettings(int(relay) - 1) : nullptr;
}

// The other devices' panels find the module's output names in its registry record.
void form_change_device_options_io_module_bilo::StoreOutputNamesInRegistry()
{
    // The registry is shared, so its recursive mutex is held for the lookup and both writes.
    std::lock_guard<std::recursive_mutex> lock(Registry()->GetMutex());
    QHash<QString, QueltDevice> *devices = Registry()->GetDevicesHash();
    const auto record = devices->find(deviceMac);
    // A MAC not found in the registry leaves the registry unchanged.
    if (record == devices->end())
        return;
    // Written in place through the iterator, so the record inside the hash itself changes.
    record->Relay1_Name = editedModel.Get_OutputSettings(0)->Get_OutputSettings__Name();
    record->Relay2_Name = editedModel.Get_OutputSettings(1)->Get_OutputSettings__Name();
}

void form_change_device_options_io_module_bilo::RefillPanelsAfterWrite()
{
    // The names reach the registry before the panels are reloaded. The reload repeats the load's
    // feeds, but not the placing done in SetFormParameters or the MQTT group.
    StoreOutputNamesInRegistry();
    LoadInputPanels();
    LoadOutputPanels();
    LoadSectionPanels();
}
