/*
 * Sets up the Pafe door panel dialog on the button-panel base: five image offsets including the
 * common door-panel block, an image pair of the Pafe image class, an RTSP/HTTP button panel and
 * the newer-panel firmware flags. No tab check is overridden here.
 */
#include "form_change_device_options_pdc_pafe.h"
#include "DisabledLook.h"
#include "ui_form_change_device_options_pdc_pafe.h"

#include "DoorPanelImagePair.h"
#include "Eeprom_OutdoorPanel__Pafe.h"

namespace {

DoorPanelProfile PafeProfile()
{
    // Offsets not set here keep DoorPanelProfile's defaults.
    DoorPanelProfile profile;
    profile.commonBase = Eeprom_OutdoorPanel__Pafe::BASE_DOOR_PANEL_COMMON;
    profile.outputsBase = Eeprom_OutdoorPanel__Pafe::BASE_OUTPUTS;
    profile.codecBase = Eeprom_OutdoorPanel__Pafe::BASE_SIP_CODEC;
    profile.cameraBase = Eeprom_OutdoorPanel__Pafe::BASE_CAMERA_ADVANCED;
    profile.rtspBase = Eeprom_OutdoorPanel__Pafe::BASE_RTSP_SERVER;
    return profile;
}

} // namespace

form_change_device_options_pdc_pafe::form_change_device_options_pdc_pafe(QWidget *parent,
                                                                         widget_options_base *optionsBase)
    : ButtonPanelOptionsDialog(parent, optionsBase, std::make_unique<DoorPanelImagePair<Eeprom_OutdoorPanel__Pafe>>(),
                               PafeProfile(), Sections(true)),
      ui(new Ui::form_change_device_options_pdc_pafe())
{
}

void form_change_device_options_pdc_pafe::BuildForm()
{
    // setupUi runs here, not in the constructor, and before the button panel is built.
    ui->setupUi(this);
    DisabledLook::AddTo(this);
    BuildButtonPanel(tr("RTSP\nHTTP"));
}

form_change_device_options_pdc_pafe::~form_change_device_options_pdc_pafe() = default;

void form_change_device_options_pdc_pafe::OnShow_Pdc_Pafe_OptionsForm(unsigned short DeviceID, unsigned char *IpAddr,
                                                                      QString DeviceIP_Str,
                                                                      unsigned char *pDevice_Local_EEPROM)
{
    ShowForDevice(DeviceID, IpAddr, DeviceIP_Str, pDevice_Local_EEPROM);
}

DoorPanelFirmwareFlags form_change_device_options_pdc_pafe::FirmwareFlags() const
{
    // No thresholds of its own; the base's newer-panel set is used as is.
    return NewerPanelFirmwareFlags();
}
