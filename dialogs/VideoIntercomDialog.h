#ifndef VIDEOINTERCOMDIALOG_H
#define VIDEOINTERCOMDIALOG_H

#include "IntercomGeneralFields.h"
#include "OptionsDialogFrame.h"

#include <memory>

class Eeprom_VideoIntercom;
class QComboBox;
class widget_advanced_network_settings;
class widget_device_input_settings;
class widget_device_output_settings;
class widget_ringtone_repeater_settings;

// What the video intercom dialogs share on the frame: the advanced-network and ringtone-repeater
// panels, the two inputs and outputs, the twelve button and input action files, and the settings of
// IntercomGeneralFields. The forms give the widgets the same object names, by which they are found.
class VideoIntercomDialog : public OptionsDialogFrame
{
    Q_OBJECT

protected:
    VideoIntercomDialog(QWidget *mainWindow, widget_options_base *base);

    // After the form is built: models, general settings, panels, action files and tab icons.
    void SetUpVideoIntercom(Eeprom_VideoIntercom *editedModel, Eeprom_VideoIntercom *asReadModel, int ringTones,
                            const QStringList &languages);
    void LoadSectionPanels();
    void LoadOutputs();
    // Fills the general settings and the dialog's extra controls with their signals off.
    void LoadOwnControls(const IntercomGeneralFields::Gates &gates);
    void SetRecallIcon(bool answerButton);
    template <typename T> T *Child(const char *name) const { return findChild<T *>(QLatin1String(name)); }

    // The dialog's own controls beside the general ones, whose field edits the dialog declares.
    virtual QList<QWidget *> ExtraControls() const { return {}; }
    virtual void LoadExtraControls() {}
    virtual bool CompareExtraControls() { return false; }
    void CompareOwnControls() override;

    // The Kebo's and the Kenu's ring tones for intercom calls and for local calls: a list each, its
    // index the stored byte, written only when that list changes to an item.
    static constexpr uint32_t ADDRESS_RING_TONE_INTERCOM = 0x2DEF;
    static constexpr uint32_t ADDRESS_RING_TONE_LOCAL = 0x2DEE;
    void AddRingToneLists(QComboBox *intercom, QComboBox *local);
    void LoadRingToneLists(QComboBox *intercom, QComboBox *local, int ringTones);
    // The Kebo's and the Kenu's four address books of other devices, each requested when its page opens.
    void AddDeviceAddressBooks(QWidget *intercomsPage, QWidget *camerasPage, QWidget *outputsPage, QWidget *webPage);
    bool CompareRingToneLists(QComboBox *intercom, QComboBox *local);

    eeprom__section_output_settings *OutputSection(uint32_t relay) const override;
    void ClearOwnHighlights() override;
    QList<QWidget *> RevealRefusedFields() override;
    void RefillPanelsAfterWrite() override;

private:
    void CreatePanels();
    void RegisterActionFiles();
    void AddGeneralFieldEdits();

    Eeprom_VideoIntercom *edited = nullptr;
    std::unique_ptr<IntercomGeneralFields> general;
    widget_device_input_settings *in1 = nullptr;
    widget_device_input_settings *in2 = nullptr;
    widget_device_output_settings *out1 = nullptr;
    widget_device_output_settings *out2 = nullptr;
    widget_advanced_network_settings *advancedNetwork = nullptr;
    widget_ringtone_repeater_settings *ringtoneRepeater = nullptr;
};

#endif
