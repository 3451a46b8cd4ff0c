/*
 * Sets up the Pado door panel dialog on the button-panel base: a profile of image offsets, an
 * image pair of the Pado image class, an RTSP/HTTP button panel, and firmware thresholds that gate
 * features and tabs.
 */
#include "form_change_device_options_pdc_pado.h"
#include "DisabledLook.h"
#include "ui_form_change_device_options_pdc_pado.h"

#include "DoorPanelImagePair.h"
#include "Eeprom_OutdoorPanel__Pado.h"

namespace {

// Four offsets; no common-settings offset, unlike Pafe and Pava.
DoorPanelProfile PadoProfile()
{
    DoorPanelProfile profile;
    profile.outputsBase = Eeprom_OutdoorPanel__Pado::BASE_OUTPUTS;
    profile.codecBase = Eeprom_OutdoorPanel__Pado::BASE_SIP_CODEC;
    profile.cameraBase = Eeprom_OutdoorPanel__Pado::BASE_CAMERA_ADVANCED;
    profile.rtspBase = Eeprom_OutdoorPanel__Pado::BASE_RTSP_SERVER;
    return profile;
}

} // namespace

// The base takes ownership of the image pair; setupUi waits for BuildForm.
form_change_device_options_pdc_pado::form_change_device_options_pdc_pado(QWidget *parent,
                                                                         widget_options_base *optionsBase)
    : ButtonPanelOptionsDialog(parent, optionsBase, std::make_unique<DoorPanelImagePair<Eeprom_OutdoorPanel__Pado>>(),
                               PadoProfile(), Sections(true)),
      ui(new Ui::form_change_device_options_pdc_pado())
{
}

void form_change_device_options_pdc_pado::BuildForm()
{
    ui->setupUi(this);
    DisabledLook::AddTo(this);
    BuildButtonPanel(tr("RTSP\nHTTP"));
}

form_change_device_options_pdc_pado::~form_change_device_options_pdc_pado() = default;

void form_change_device_options_pdc_pado::OnShow_Pdc_Pado_OptionsForm(unsigned short DeviceID, unsigned char *IpAddr,
                                                                      QString DeviceIP_Str,
                                                                      unsigned char *pDevice_Local_EEPROM)
{
    ShowForDevice(DeviceID, IpAddr, DeviceIP_Str, pDevice_Local_EEPROM);
}

DoorPanelFirmwareFlags form_change_device_options_pdc_pado::FirmwareFlags() const
{
    // Thresholds: 2.0.1 for cascade, 2.1.2 for advanced cascade, 2.4.0 for inputs, 2.2.0 for users
    // and RFID, 2.1.1 for the DNS warning.
    DoorPanelFirmwareFlags flags;
    flags.cascadeSupported = FirmwareAtLeast(2, 0, 1);
    flags.cascadeAdvanced = FirmwareAtLeast(2, 1, 2);
    flags.inputsSupported = FirmwareAtLeast(2, 4, 0);
    flags.sipRegistrationOptional = FirmwareAtLeast(2, 5, 0);
    // Same 2.5.0 as the line above, but with false as fourth argument.
    flags.sipServerOptional = FirmwareAtLeast(2, 5, 0, false);
    flags.usersAndRfidSupported = FirmwareAtLeast(2, 2, 0);
    flags.dnsWarningChecked = FirmwareAtLeast(2, 1, 1);
    return flags;
}

bool form_change_device_options_pdc_pado::TabAllowed(int index) const
{
    // Users and RFID use the same threshold as usersAndRfidSupported; indices 6 and 7 have their
    // own, 7 with false as fourth argument; any other index passes.
    switch (index) {
    case UsersTab:
    case RfidTab:
        return FirmwareAtLeast(2, 2, 0);
    case 6:
        return FirmwareAtLeast(2, 1, 2);
    case 7:
        return FirmwareAtLeast(2, 2, 0, false);
    default:
        return true;
    }
}
