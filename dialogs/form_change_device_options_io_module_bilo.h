/*
 * Declares the Bilo dialog on top of OptionsDialogFrame. It holds two Eeprom_IO_Module_Bilo
 * models, which the frame receives through SetModels, and ten panel pointers, which CreatePanels
 * fills once and the load and post-write refill feed again. Its four own sections extend the
 * frame's section numbering, so they are tracked alongside the frame's.
 */
#ifndef FORM_CHANGE_DEVICE_OPTIONS_IO_MODULE_BILO_H
#define FORM_CHANGE_DEVICE_OPTIONS_IO_MODULE_BILO_H

#include "Eeprom_IO_Module_Bilo.h"
#include "OptionsDialogFrame.h"

class widget_action_settings;
class widget_advanced_network_settings;
class widget_device_input_settings;
class widget_device_output_settings;
class widget_http_server_settings;
class widget_lurvane_settings;
class widget_ringtone_repeater_settings;
namespace Ui {
class form_change_device_options_io_module_bilo;
}

// Options dialog of the I/O module Bilo: two outputs, two inputs with the one action each keeps in
// the image, ringtone repeater, HTTP server, the Lurvane books and the advanced network. It reads
// no device files. Inputs, HTTP and Lurvane are refused to firmware too old for them.
class form_change_device_options_io_module_bilo : public OptionsDialogFrame
{
    Q_OBJECT
public:
    form_change_device_options_io_module_bilo(QWidget *parent, widget_options_base *base);
    ~form_change_device_options_io_module_bilo() override;

    // Numbered from FirstOwnSection, after the frame's section values, and used with WatchSections
    // and StoreSectionState.
    enum BiloSection { In1Action = FirstOwnSection, In2Action, HttpServer, Lurvane };

public slots:
    void OnShow_Module_Bilo_OptionsForm(unsigned short deviceId, unsigned char *ip, QString ipText,
                                        unsigned char *image);
    void OnEepromSection__IN1_StatusChangedToOn_AllState_ActionParametersChanged(bool changed, bool valid);
    void OnEepromSection__IN2_StatusChangedToOn_AllState_ActionParametersChanged(bool changed, bool valid);
    void OnEepromSection__HttpServerParametersChanged(bool changed, bool valid);
    void OnEepromSection__LurvaneParametersChanged(bool changed, bool valid);

protected:
    void BuildForm() override;
    void SetFormParameters(unsigned short id, unsigned char *ip, QString ipText, unsigned char *image) override;
    void on_tabWidget_currentChanged(int index) override;
    void OnEepromDevice__BaseParametersChanged(bool changed, bool valid) override;
    void OnEepromSection__OUT1_ParametersChanged(bool changed, bool valid) override;
    void OnEepromSection__OUT2_ParametersChanged(bool changed, bool valid) override;
    eeprom__section_output_settings *OutputSection(uint32_t relay) const override;
    void RefillPanelsAfterWrite() override;

private:
    void CreatePanels();
    void LoadInputPanels();
    void LoadOutputPanels();
    void LoadSectionPanels();
    void FillMqttGroup();
    void UpdateLurvaneOutputs();
    void StoreOutputNamesInRegistry();
    // True when the edited model's firmware is at least major.minor.0.
    bool FirmwareAtLeast(uint8_t major, uint8_t minor) const;

    Ui::form_change_device_options_io_module_bilo *ui;
    // Declared before editedModel, so it is constructed first; both models reach the frame through
    // SetModels.
    Eeprom_IO_Module_Bilo asReadModel;
    Eeprom_IO_Module_Bilo editedModel;
    // Set at each load from the firmware, and gates LoadInputPanels.
    bool inputsSupported = false;
    // MAC string of the loaded device, the registry key used after a write.
    QString deviceMac;

    // Set by CreatePanels with the dialog as Qt parent; not valid before BuildForm has run.
    widget_device_input_settings *in1;
    widget_device_input_settings *in2;
    widget_device_output_settings *out1;
    widget_device_output_settings *out2;
    widget_advanced_network_settings *advancedNetwork;
    widget_ringtone_repeater_settings *ringtoneRepeater;
    widget_http_server_settings *httpServer;
    widget_lurvane_settings *lurvane;
    widget_action_settings *in1Action;
    widget_action_settings *in2Action;
};

#endif
