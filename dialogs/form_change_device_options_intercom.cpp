/*
 * Specialises VideoIntercomDialog for the SIP video intercoms. BuildForm sets up the UI, the
 * watched sections, the language list and three address book files, and creates the SIP panels.
 * SetFormParameters takes in a device, derives firmware flags and locks that apply to the model
 * matching MeskModelCode, then loads the section, file, output, own-control and SIP panels in that
 * order before FinishLoad. The locks in gates are shared with LoadOwnControls and PressRefusal.
 */
#include "form_change_device_options_intercom.h"

#include "DisabledLook.h"
#include "AddressBookTable.h"
#include "genlib_versions.h"
#include "ui_form_change_device_options_intercom.h"
#include "widget_sip_settings_base.h"
#include "widget_sip_settings_codec.h"
#include "widget_sip_settings_dtmf.h"

namespace {
// Compared with the model ID of the edited image by IsMesk.
constexpr uint16_t MeskModelCode = 17;
}

form_change_device_options_intercom::form_change_device_options_intercom(QWidget *parent, widget_options_base *base)
    : VideoIntercomDialog(parent, base), ui(new Ui::form_change_device_options_intercom())
{
}

void form_change_device_options_intercom::BuildForm()
{
    ui->setupUi(this);
    DisabledLook::AddTo(this);
    WatchSections({OwnControls, BaseSettings, AdvancedNetwork, RingtoneRepeater, Out1, Out2, In1, In2, SipClient,
                   SipDtmf, SipCodec});
    SetUpVideoIntercom(&edited, &asRead, 3,
                       {tr("English"), tr("Italian"), tr("French"), tr("Spanish"), tr("German"), tr("Norwegian"),
                        tr("Portuguese")});
    // Each address book gets its file name, table widget, tab and the entry kinds it accepts.
    AddAddressBookFile(QStringLiteral("address_book__intercoms"), ui->widgetIntercomsAddressBook, ui->Intercom,
                       {AddressBookTable::QueltIntercom, AddressBookTable::SipDevice, AddressBookTable::SipDeviceDirect});
    AddAddressBookFile(QStringLiteral("address_book__cameras"), ui->widgetCamerasAddressBook, ui->tab_5,
                       {AddressBookTable::QueltVideoDoorPanel, AddressBookTable::SipDevice, AddressBookTable::SipDeviceDirect});
    AddAddressBookFile(QStringLiteral("address_book__outputs"), ui->widgetOutputsAddressBook, ui->tab_4,
                       {AddressBookTable::QueltDeviceSingleOutput});
    sipBase = new widget_sip_settings_base(this);
    sipDtmf = new widget_sip_settings_dtmf(this);
    sipCodec = new widget_sip_settings_codec(this);
}

form_change_device_options_intercom::~form_change_device_options_intercom()
{
    delete ui;
}

void form_change_device_options_intercom::OnShow_IntercomOptionsForm(unsigned short deviceId, unsigned char *ip,
                                                                     QString ipText, unsigned char *image)
{
    ShowDevice(deviceId, ip, ipText, image);
}

bool form_change_device_options_intercom::IsMesk() const
{
    return edited.Get_BaseSettings__ModelID() == MeskModelCode;
}

void form_change_device_options_intercom::SetFormParameters(unsigned short deviceId, unsigned char *ip, QString ipText,
                                                            unsigned char *image)
{
    BeginLoad(deviceId, ip, ipText, image);
    ui->lblGatewayOrDnsWarnings->hide();
    // The recall icon is shown for every model except the one IsMesk matches.
    SetRecallIcon(!IsMesk());
    uint8_t firmware[3];
    edited.Get_BaseSettings__FirmwareVersion(firmware);
    // Byte [2] is major and [0] patch; {5, 0, 1} reads as 1.0.5 and meets the 1.0.5 bound, so
    // noise attenuation stays unlocked.
    const uint8_t patch = firmware[0], minor = firmware[1], major = firmware[2];
    firmwareAtLeast_2_1 = GENLIB__IsFirmwareVersionAtLeast(major, minor, patch, 2, 1, 0, false);
    firmwareAtLeast_2_1_0 = GENLIB__IsFirmwareVersionAtLeast(major, minor, patch, 2, 1, 0, true);
    // Both locks are set only when IsMesk holds; other models are never locked.
    gates.noiseAttenuationLocked = IsMesk() && !GENLIB__IsFirmwareVersionAtLeast(major, minor, patch, 1, 0, 5, true);
    gates.languageAndStyleLocked = IsMesk() && !GENLIB__IsFirmwareVersionAtLeast(major, minor, patch, 1, 3, 0, false);
    // Both file firmware flags take the same value.
    SetFileFirmwareFlags(firmwareAtLeast_2_1, firmwareAtLeast_2_1);

    LoadSectionPanels();
    PrepareFilePanels();
    LoadOutputs();
    LoadOwnControls(gates);
    LoadSipPanels();
    FinishLoad();
}

void form_change_device_options_intercom::LoadSipPanels()
{
    Reconnect(sipBase, SIGNAL(EepromSection__SipParametersChanged(bool, bool)),
              SLOT(OnEepromSection__SipParametersChanged(bool, bool)));
    PlaceInto(sipBase, ui->widgetSipSettingsBase);
    sipBase->SetWidgetParameters(EditedImage(), AsReadImage(), ImageSize(), Eeprom_Intercom::BASE_SIP,
                                 firmwareAtLeast_2_1, firmwareAtLeast_2_1_0);
    Reconnect(sipDtmf, SIGNAL(EepromSection__DtmfParametersChanged(bool, bool)),
              SLOT(OnEepromSection__DtmfParametersChanged(bool, bool)));
    PlaceInto(sipDtmf, ui->widgetSipSettingsDtmf);
    sipDtmf->SetWidgetParameters(EditedImage(), AsReadImage(), ImageSize(), Eeprom_Intercom::BASE_SIP_DTMF);
    Reconnect(sipCodec, SIGNAL(EepromSection__SipCodecParametersChanged(bool, bool)),
              SLOT(OnEepromSection__SipCodecParametersChanged(bool, bool)));
    PlaceInto(sipCodec, ui->widgetSipSettingsCodec);
    sipCodec->SetWidgetParameters(EditedImage(), AsReadImage(), ImageSize(), Eeprom_Intercom::BASE_SIP_CODEC);
    // Runs on each load so the DTMF and codec panels follow the client flag.
    ShowSipDetailPanels();
}

void form_change_device_options_intercom::ShowSipDetailPanels()
{
    const bool client = edited.Get_SipSettings__ClientIsEnabled();
    sipDtmf->setVisible(client);
    sipCodec->setVisible(client);
}

bool form_change_device_options_intercom::ShowsBlockingWarning()
{
    ui->lblGatewayOrDnsWarnings->hide();
    ShowSipDetailPanels();
    QString warning;
    if (edited.Is_GatewayIpAddressNeeded())
        warning = tr("PLEASE, SET GATEWAY IP ADDRESS");
    // Checked after the gateway, so the DNS text wins when both are needed.
    if (edited.Is_DnsIpAddressNeeded())
        warning = tr("PLEASE, SET DNS IP ADDRESS");
    if (warning.isEmpty())
        return false;
    ui->lblGatewayOrDnsWarnings->setText(warning);
    ui->lblGatewayOrDnsWarnings->show();
    return true;
}

void form_change_device_options_intercom::RefillPanelsAfterWrite()
{
    VideoIntercomDialog::RefillPanelsAfterWrite();
    // The base refill runs first, then the SIP panels are re-wired and reloaded.
    LoadSipPanels();
}

QString form_change_device_options_intercom::PressRefusal(QObject *watched)
{
    // Only the language and style lists can be refused; an empty string lets the press through.
    const bool gated = watched == ui->cmbSystemLanguage || watched == ui->cmbUI_Style;
    return gated && gates.languageAndStyleLocked ? FirmwareGateText() : QString();
}
