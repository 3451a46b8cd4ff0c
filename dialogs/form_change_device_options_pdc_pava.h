/*
 * Declares the Pava dialog, which overrides only form building and firmware flags; its show slot
 * hands the device to the base.
 */
#ifndef FORM_CHANGE_DEVICE_OPTIONS_PDC_PAVA_H
#define FORM_CHANGE_DEVICE_OPTIONS_PDC_PAVA_H

#include "ButtonPanelOptionsDialog.h"

#include <memory>

namespace Ui {
class form_change_device_options_pdc_pava;
}

// The options dialog of the Pava door panel (model code 28).
class form_change_device_options_pdc_pava : public ButtonPanelOptionsDialog
{
    Q_OBJECT
public:
    form_change_device_options_pdc_pava(QWidget *parent, widget_options_base *optionsBase);
    // Defaulted in the source file, where the ui type is complete for the unique_ptr.
    ~form_change_device_options_pdc_pava() override;

public slots:
    void OnShow_Pdc_Pava_OptionsForm(unsigned short DeviceID, unsigned char *IpAddr, QString DeviceIP_Str,
                                     unsigned char *pDevice_Local_EEPROM);

protected:
    void BuildForm() override;
    DoorPanelFirmwareFlags FirmwareFlags() const override;

private:
    std::unique_ptr<Ui::form_change_device_options_pdc_pava> ui;
};

#endif
