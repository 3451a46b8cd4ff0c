/*
 * Declares the Pado dialog, which overrides form building, firmware flags and the tab check; its
 * show slot hands the device to the base.
 */
#ifndef FORM_CHANGE_DEVICE_OPTIONS_PDC_PADO_H
#define FORM_CHANGE_DEVICE_OPTIONS_PDC_PADO_H

#include "ButtonPanelOptionsDialog.h"

#include <memory>

namespace Ui {
class form_change_device_options_pdc_pado;
}

// The options dialog of the Pado door panel (model code 16).
class form_change_device_options_pdc_pado : public ButtonPanelOptionsDialog
{
    Q_OBJECT
public:
    form_change_device_options_pdc_pado(QWidget *parent, widget_options_base *optionsBase);
    // Defaulted in the source file, where the ui type is complete for the unique_ptr.
    ~form_change_device_options_pdc_pado() override;

public slots:
    void OnShow_Pdc_Pado_OptionsForm(unsigned short DeviceID, unsigned char *IpAddr, QString DeviceIP_Str,
                                     unsigned char *pDevice_Local_EEPROM);

protected:
    void BuildForm() override;
    DoorPanelFirmwareFlags FirmwareFlags() const override;
    bool TabAllowed(int index) const override;

private:
    std::unique_ptr<Ui::form_change_device_options_pdc_pado> ui;
};

#endif
