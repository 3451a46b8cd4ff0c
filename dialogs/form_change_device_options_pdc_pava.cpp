/*
 * Sets up the Pava door panel dialog: only the common and outputs offsets, Sections(false) where
 * Pado and Pafe pass true, an HTTP-only button panel and the newer-panel firmware flags.
 */
#include "form_change_device_options_pdc_pava.h"
#include "DisabledLook.h"
#include "ui_form_change_device_options_pdc_pava.h"

#include "DoorPanelImagePair.h"
#include "Eeprom_OutdoorPanel__Pava.h"

namespace {

DoorPanelProfile PavaProfile()
{
    // Every other offset keeps DoorPanelProfile's default.
    DoorPanelProfile profile;
    profile.commonBase = Eeprom_OutdoorPanel__Pava::BASE_DOOR_PANEL_COMMON;
    profile.outputsBase = Eeprom_OutdoorPanel__Pava::BASE_OUTPUTS;
    return profile;
}

} // namespace

form_change_device_options_pdc_pava::form_change_device_options_pdc_pava(QWidget *parent,
                                                                         widget_options_base *optionsBase)
    : ButtonPanelOptionsDialog(parent, optionsBase, std::make_unique<DoorPanelImagePair<Eeprom_OutdoorPanel__Pava>>(),
                               PavaProfile(), Sections(false)),
      ui(new Ui::form_change_device_options_pdc_pava())
{
}

void form_change_device_options_pdc_pava::BuildForm()
{
    ui->setupUi(this);
    DisabledLook::AddTo(this);
    // Labelled HTTP alone, unlike the RTSP/HTTP label of Pado and Pafe.
    BuildButtonPanel(tr("HTTP"));
}

form_change_device_options_pdc_pava::~form_change_device_options_pdc_pava() = default;

void form_change_device_options_pdc_pava::OnShow_Pdc_Pava_OptionsForm(unsigned short DeviceID, unsigned char *IpAddr,
                                                                      QString DeviceIP_Str,
                                                                      unsigned char *pDevice_Local_EEPROM)
{
    ShowForDevice(DeviceID, IpAddr, DeviceIP_Str, pDevice_Local_EEPROM);
}

DoorPanelFirmwareFlags form_change_device_options_pdc_pava::FirmwareFlags() const
{
    // Same shared flag set as Pafe.
    return NewerPanelFirmwareFlags();
}
