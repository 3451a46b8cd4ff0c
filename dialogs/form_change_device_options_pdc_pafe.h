/*
 * Declares the Pafe dialog, which overrides only form building and firmware flags; its show slot
 * hands the device to the base.
 */
#ifndef FORM_CHANGE_DEVICE_OPTIONS_PDC_PAFE_H
#define FORM_CHANGE_DEVICE_OPTIONS_PDC_PAFE_H

#include "ButtonPanelOptionsDialog.h"

#include <memory>

namespace Ui {
class form_change_device_options_pdc_pafe;
}

// The options dialog of the Pafe door panel (model code 25).
class form_change_device_options_pdc_pafe : public ButtonPanelOptionsDialog
{
    Q_OBJECT
public:
    form_change_device_options_pdc_pafe(QWidget *parent, widget_options_base *optionsBase);
    // Defaulted in the source file, where the ui type is complete for the unique_ptr.
    ~form_change_device_options_pdc_pafe() override;

public slots:
    void OnShow_Pdc_Pafe_OptionsForm(unsigned short DeviceID, unsigned char *IpAddr, QString DeviceIP_Str,
                                     unsigned char *pDevice_Local_EEPROM);

protected:
    void BuildForm() override;
    DoorPanelFirmwareFlags FirmwareFlags() const override;

private:
    std::unique_ptr<Ui::form_change_device_options_pdc_pafe> ui;
};

#endif
