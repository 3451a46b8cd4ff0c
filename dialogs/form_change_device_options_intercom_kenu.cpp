/*
 * Edits the options of a second video intercom model through VideoIntercomDialog, adding two
 * thermostat address books next to the device's own books. SetFormParameters reads the firmware
 * version into thermostatSupported and loads the sections between BeginLoad and FinishLoad. It
 * then asks the device for both thermostat files. The same flag refuses the thermostat page and
 * gates the output-name updates. When a thermostat file arrives, or when OUT1 or OUT2 changes, the
 * books' local output entries are renamed after the two outputs, using names from both the edited
 * and the as-read model.
 */
#include "form_change_device_options_intercom_kenu.h"

#include "DisabledLook.h"
#include "AddressBookTable.h"
#include "QueltDevice_FileManager.h"
#include "ui_form_change_device_options_intercom_kenu.h"
#include "genlib_versions.h"
#include "widget_address_book.h"
#include "widget_settings_panel.h"

#include <QDebug>

namespace {
// Tab index of the thermostat page, checked in on_tabWidget_currentChanged.
constexpr int KenuThermostatPage = 6;
// File names on the device; they register the books, request the files and are matched in
// AddressBookGiven.
const char KenuHeatingBook[] = "address_book__thermostat_heat";
const char KenuCoolingBook[] = "address_book__thermostat_cold";
} // namespace

form_change_device_options_intercom_kenu::form_change_device_options_intercom_kenu(QWidget *parent,
                                                                                   widget_options_base *base)
    : VideoIntercomDialog(parent, base), ui(new Ui::form_change_device_options_intercom_kenu())
{
}

void form_change_device_options_intercom_kenu::BuildForm()
{
    ui->setupUi(this);
    DisabledLook::AddTo(this);
    WatchSections({OwnControls, BaseSettings, AdvancedNetwork, RingtoneRepeater, Out1, Out2, In1, In2});
    SetUpVideoIntercom(&edited, &asRead, RingTones, {tr("English"), tr("Italian")});
    // The thermostat books are read at the load (from firmware 1.4 on), never when their page opens.
    heatingBook = AddAddressBookFile(QLatin1String(KenuHeatingBook), ui->widgetThermostatHeatAddressBook, nullptr,
                                     {AddressBookTable::LocalOutput, AddressBookTable::QueltDeviceSingleOutput}, true);
    coolingBook = AddAddressBookFile(QLatin1String(KenuCoolingBook), ui->widgetThermostatColdAddressBook, nullptr,
                                     {AddressBookTable::LocalOutput, AddressBookTable::QueltDeviceSingleOutput}, true);
    // The same page is passed for the first three book slots.
    AddDeviceAddressBooks(ui->tab_17, ui->tab_17, ui->tab_17, ui->tab_14);
    AddRingToneLists(ui->cmbRingToneIntercom, ui->cmbRingToneLocal);
    ui->chkStartCameraRecallMute->move(ui->chkStartCameraRecallMute->x(), 65);
    // Still loaded, written and compared, never shown.
    ui->chkEnableNoiseAttenuation->hide();
}

form_change_device_options_intercom_kenu::~form_change_device_options_intercom_kenu()
{
    delete ui;
}

void form_change_device_options_intercom_kenu::OnShow_Intercom_Kenu_OptionsForm(unsigned short deviceId,
                                                                               unsigned char *ip, QString ipText,
                                                                               unsigned char *image)
{
    ShowDevice(deviceId, ip, ipText, image);
}

void form_change_device_options_intercom_kenu::SetFormParameters(unsigned short deviceId, unsigned char *ip,
                                                                 QString ipText, unsigned char *image)
{
    BeginLoad(deviceId, ip, ipText, image);
    ui->lblGatewayOrDnsWarnings->hide();
    SetRecallIcon(true);
    // The version is read from edited after BeginLoad. firmware[2] is checked against 1 and
    // firmware[1] against 4, so a device reporting 1.3 leaves thermostatSupported false; that
    // stops the file requests and refuses the thermostat page.
    unsigned char firmware[3];
    edited.Get_BaseSettings__FirmwareVersion(firmware);
    thermostatSupported = GENLIB__IsFirmwareVersionAtLeast(firmware[2], firmware[1], firmware[0], 1, 4, 0, false);
    // No firmware of this model knows the newer action kinds or direct SIP entries.
    SetFileFirmwareFlags(false, false);
    LoadSectionPanels();
    PrepareFilePanels();
    LoadOutputs();
    LoadOwnControls(IntercomGeneralFields::Gates());
    FinishLoad();
    // Requested only after FinishLoad. The answers arrive later, and AddressBookGiven then renames
    // the outputs of the book concerned.
    RequestThermostatFiles();
}

void form_change_device_options_intercom_kenu::PrepareAddressBook(widget_address_book *book)
{
    if (book != heatingBook && book != coolingBook)
        return;
    book->SetTitle(book == heatingBook ? tr("HEATING") : tr("COOLING"));
    book->SetIoModuleOutputsOnly();
}

void form_change_device_options_intercom_kenu::RequestThermostatFiles()
{
    // Offline there is no device to ask, and below firmware 1.4 the files are not requested.
    if (IsOffline() || !thermostatSupported)
        return;
    for (const char *name : {KenuHeatingBook, KenuCoolingBook})
        emit ReadFileFromDevice(DeviceId(), QLatin1String(name), false, 2);
}

void form_change_device_options_intercom_kenu::on_tabWidget_currentChanged(int index)
{
    // A refused page returns here without reaching the base handler; every other page goes on to
    // it.
    if (index == KenuThermostatPage && !thermostatSupported) {
        qDebug().noquote() << "form_change_device_options_intercom_kenu::on_tabWidget_currentChanged";
        RefusePage(FirmwareGateText());
        return;
    }
    VideoIntercomDialog::on_tabWidget_currentChanged(index);
}

void form_change_device_options_intercom_kenu::UpdateThermostatOutputs(widget_address_book *only)
{
    // Names are taken from both models, so each book gets the edited and the as-read name of each
    // output.
    const QString out1 = edited.Get_OutputSettings(0)->Get_OutputSettings__Name();
    const QString out2 = edited.Get_OutputSettings(1)->Get_OutputSettings__Name();
    const QString read1 = asRead.Get_OutputSettings(0)->Get_OutputSettings__Name();
    const QString read2 = asRead.Get_OutputSettings(1)->Get_OutputSettings__Name();
    for (widget_address_book *book : {coolingBook, heatingBook}) {
        // The file name is chosen per book so that FileManager can be asked whether that file is
        // present.
        const QLatin1String file(book == heatingBook ? KenuHeatingBook : KenuCoolingBook);
        if ((!only || book == only) && FileManager()->Is_FilePresent(file))
            book->UpdateLocalOutputEntries(out1, out2, read1, read2);
    }
}

void form_change_device_options_intercom_kenu::OnEepromSection__OUT1_ParametersChanged(bool changed, bool valid)
{
    // The books are renamed before the base handles the change; below firmware 1.4 they are not
    // touched.
    if (thermostatSupported)
        UpdateThermostatOutputs();
    VideoIntercomDialog::OnEepromSection__OUT1_ParametersChanged(changed, valid);
}

void form_change_device_options_intercom_kenu::OnEepromSection__OUT2_ParametersChanged(bool changed, bool valid)
{
    if (thermostatSupported)
        UpdateThermostatOutputs();
    VideoIntercomDialog::OnEepromSection__OUT2_ParametersChanged(changed, valid);
}

void form_change_device_options_intercom_kenu::AddressBookGiven(const QString &name)
{
    // Any other file name matches neither book and is ignored.
    if (name == QLatin1String(KenuHeatingBook))
        UpdateThermostatOutputs(heatingBook);
    else if (name == QLatin1String(KenuCoolingBook))
        UpdateThermostatOutputs(coolingBook);
}

QList<QWidget *> form_change_device_options_intercom_kenu::ExtraControls() const
{
    // Only the two ringtone lists; this model adds no numbered fields.
    return {ui->cmbRingToneIntercom, ui->cmbRingToneLocal};
}

void form_change_device_options_intercom_kenu::LoadExtraControls()
{
    LoadRingToneLists(ui->cmbRingToneIntercom, ui->cmbRingToneLocal, RingTones);
}

bool form_change_device_options_intercom_kenu::CompareExtraControls()
{
    return CompareRingToneLists(ui->cmbRingToneIntercom, ui->cmbRingToneLocal);
}
