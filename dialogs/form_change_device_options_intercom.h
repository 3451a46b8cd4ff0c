/*
 * Declares a video intercom options dialog that keeps its own edited and as-read Eeprom_Intercom
 * images and the firmware gates, and overrides the frame's load, warning, refill and press-refusal
 * hooks.
 */
#ifndef FORM_CHANGE_DEVICE_OPTIONS_INTERCOM_H
#define FORM_CHANGE_DEVICE_OPTIONS_INTERCOM_H

#include "Eeprom_Intercom.h"
#include "VideoIntercomDialog.h"

namespace Ui {
class form_change_device_options_intercom;
}
class widget_sip_settings_base;
class widget_sip_settings_codec;
class widget_sip_settings_dtmf;

// The options dialog of the SIP video intercoms Mesk, Mavo and Moru.
class form_change_device_options_intercom : public VideoIntercomDialog
{
    Q_OBJECT

public:
    form_change_device_options_intercom(QWidget *parent, widget_options_base *base);
    ~form_change_device_options_intercom() override;

public slots:
    void OnShow_IntercomOptionsForm(unsigned short deviceId, unsigned char *ip, QString ipText, unsigned char *image);

protected:
    void BuildForm() override;
    void SetFormParameters(unsigned short deviceId, unsigned char *ip, QString ipText, unsigned char *image) override;
    bool ShowsBlockingWarning() override;
    void RefillPanelsAfterWrite() override;
    QString PressRefusal(QObject *watched) override;

private:
    void LoadSipPanels();
    void ShowSipDetailPanels();
    bool IsMesk() const;

    Ui::form_change_device_options_intercom *ui;
    Eeprom_Intercom edited;
    Eeprom_Intercom asRead;
    // Recomputed on each load from the firmware version and read by LoadOwnControls and
    // PressRefusal.
    IntercomGeneralFields::Gates gates;
    // Set on each load; passed to the file flags and the SIP base panel.
    bool firmwareAtLeast_2_1 = false;
    bool firmwareAtLeast_2_1_0 = false;
    // Created in BuildForm, not the constructor, so valid only after it runs.
    widget_sip_settings_base *sipBase;
    widget_sip_settings_dtmf *sipDtmf;
    widget_sip_settings_codec *sipCodec;
};

#endif
