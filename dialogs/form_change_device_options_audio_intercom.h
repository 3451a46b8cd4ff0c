#ifndef FORM_CHANGE_DEVICE_OPTIONS_AUDIO_INTERCOM_H
#define FORM_CHANGE_DEVICE_OPTIONS_AUDIO_INTERCOM_H

#include "Eeprom_Audio_Intercom.h"
#include "OptionsDialogFrame.h"

class QComboBox;
class widget_action_settings;
class widget_advanced_network_settings;
class widget_device_input_settings;
class widget_ringtone_repeater_settings;
class widget_sip_settings_base;
class widget_sip_settings_codec;
class widget_sip_settings_dtmf;
namespace Ui {
class form_change_device_options_audio_intercom;
}

// Options dialog of the audio intercom Corv: rings, melody, noise attenuation, privacy time, the
// key button and buttons S1 to S4 and two inputs with their action files, SIP with DTMF, the
// advanced network and the administrator password.
class form_change_device_options_audio_intercom : public OptionsDialogFrame
{
    Q_OBJECT
public:
    form_change_device_options_audio_intercom(QWidget *parent, widget_options_base *base);
    ~form_change_device_options_audio_intercom() override;

    static constexpr int RING_TONE_COUNT = 3;

public slots:
    void OnShow_AudioIntercom_OptionsForm(unsigned short deviceId, unsigned char *ip, QString ipText,
                                          unsigned char *image);

protected:
    void BuildForm() override;
    void SetFormParameters(unsigned short id, unsigned char *ip, QString ipText, unsigned char *image) override;
    bool ShowsBlockingWarning() override;
    void CompareOwnControls() override;
    void ClearOwnHighlights() override;
    void RefillPanelsAfterWrite() override;

private:
    void CreatePanels();
    void RegisterFiles();
    void LoadSectionPanels();
    void LoadSipPanels();
    void AddOwnFieldEdits();
    void FillOwnControls();
    QList<QComboBox *> Combos() const;

    Ui::form_change_device_options_audio_intercom *ui;
    Eeprom_Audio_Intercom asReadModel;
    Eeprom_Audio_Intercom editedModel;
    bool firmwareWithPatch = false;
    bool firmwareWithoutPatch = false;
    // The own controls' changed flag, kept while the password is incomplete.
    bool ownChanged = false;

    widget_advanced_network_settings *advancedNetwork;
    widget_ringtone_repeater_settings *ringtoneRepeater;
    widget_device_input_settings *in1;
    widget_device_input_settings *in2;
    widget_sip_settings_base *sip;
    widget_sip_settings_dtmf *dtmf;
    widget_sip_settings_codec *codec;
};

#endif
