/*
 * Declares the options dialog for one door panel model as a DoorPanelOptionsDialog whose overrides
 * supply the model's own form, firmware flags, panels and tab handling. The dialog holds its
 * generated form through a unique_ptr and keeps plain pointers to its keypad, apartments,
 * access-codes and Wiegand panels. Three bFw_ flags record features the device firmware supports,
 * and each starts false.
 */
#ifndef FORM_CHANGE_DEVICE_OPTIONS_PDC_PEMO_H
#define FORM_CHANGE_DEVICE_OPTIONS_PDC_PEMO_H

#include "DoorPanelOptionsDialog.h"

#include <memory>

class PemoKeypadControls;
class widget_access_codes_settings;
class widget_apartments_settings;
class widget_wiegand_settings;
namespace Ui {
class form_change_device_options_pdc_pemo;
}

// The options dialog of the keypad door panel (model code 18): the flats with their SIP call
// targets and cascade calls on the BUTTONS tab, access codes, Wiegand, and the keypad's home
// screen, bell and enter buttons on the GENERAL tab.
class form_change_device_options_pdc_pemo : public DoorPanelOptionsDialog
{
    Q_OBJECT
public:
    // Named tab numbers; tabs 0 and 3 to 5 have no constant here.
    static constexpr int ButtonsTab = 1;
    static constexpr int InputsTab = 2;
    static constexpr int CodesTab = 6;
    static constexpr int SipTab = 7;
    static constexpr int ServersTab = 8;
    static constexpr int WindowWidthWithCascadePanel = 1305;

    form_change_device_options_pdc_pemo(QWidget *parent, widget_options_base *optionsBase);
    // Declared here and defined where Ui::form_change_device_options_pdc_pemo is a complete type,
    // because the unique_ptr member cannot delete an incomplete type.
    ~form_change_device_options_pdc_pemo() override;

public slots:
    // Takes the device's raw EEPROM image by pointer, along with its id and its address in both
    // byte and text forms.
    void OnShow_Pdc_Pemo_OptionsForm(unsigned short DeviceID, unsigned char *IpAddr, QString DeviceIP_Str,
                                     unsigned char *pDevice_Local_EEPROM);
    void on_chkBellButtonEnabled_clicked();
    void on_chkEnterButtonEnabled_clicked();
    void on_btnRestoreHomeScreen_DefaultValues_clicked();
    void OnEepromSection__WiegandParametersChanged(bool bWiegandParametersChanged, bool bWiegandParametersValid);
    void OnCascadeIsEnabled_OnCurrentSelectedFlat(bool bEnabled);

protected:
    void BuildForm() override;
    DoorPanelFirmwareFlags FirmwareFlags() const override;
    void FillModelControls() override;
    void LoadModelPanels() override;
    void ReloadModelPanelsAfterWrite() override;
    void OnTabChanged(int index) override;
    bool FirmwareRefusesTab(int index);
    bool OwnControlsChanged() override;
    bool OwnControlsInvalid() const override;
    void OnSipClientStateChanged(bool enabled) override;
    bool IsModelFile(const QString &name) const override;
    void LoadModelFile(const QString &name) override;

private:
    bool SipAddressBookUsable() const;
    bool WiegandBlocksTab(int index);
    void VisitButtonsTab();
    void VisitCodesTab();
    bool FlatFilesHeld() const;
    void LoadApartmentsPanel();
    void LoadAccessCodesPanel();
    void UpdateAccessCodesPanel();
    void SetButtonsTabWidth();
    void ShowCascadePanel(bool shown);
    void ShowLeadingZeroNote();

    // Owns the generated form, which is freed with the dialog without any explicit delete.
    std::unique_ptr<Ui::form_change_device_options_pdc_pemo> ui;
    // Each of these starts null, so any code that can run before its panel is created must test it
    // first.
    PemoKeypadControls *keypad = nullptr;
    widget_apartments_settings *apartmentsPanel = nullptr;
    widget_access_codes_settings *accessCodesPanel = nullptr;
    widget_wiegand_settings *wiegandPanel = nullptr;
    bool bFw_CascadeSupported = false;
    bool bFw_AptLeadingZeroSupported = false;
    bool bFw_EnterButtonSupported = false;
};

#endif
