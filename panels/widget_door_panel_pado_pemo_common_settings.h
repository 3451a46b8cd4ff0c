#ifndef WIDGET_DOOR_PANEL_PADO_PEMO_COMMON_SETTINGS_H
#define WIDGET_DOOR_PANEL_PADO_PEMO_COMMON_SETTINGS_H

#include "widget_settings_panel.h"

#include <QVector>

class Eeprom_OutdoorPanel;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace Ui {
class widget_door_panel_pado_pemo_common_settings;
}

// Common settings of the button (Pado) and keypad (Pemo) door panels: video quality, audio
// levels, the external camera and the camera names, noise attenuation, the display language
// and the voice annunciations. What may be edited follows the model and the firmware; a locked
// setting keeps the value read from the device.
class widget_door_panel_pado_pemo_common_settings : public widget_settings_panel
{
    Q_OBJECT

public:
    static constexpr uint16_t MODEL_BUTTON_PANEL = 16;
    static constexpr uint16_t MODEL_KEYPAD_PANEL = 18;

    explicit widget_door_panel_pado_pemo_common_settings(QWidget *parent = nullptr);
    ~widget_door_panel_pado_pemo_common_settings() override;

    // The image size is not used: both models keep these settings at the same addresses.
    void SetWidgetParameters(Eeprom_OutdoorPanel *edited, Eeprom_OutdoorPanel *asRead, uint32_t imageSize);

signals:
    void EepromDoorPanel__CommonParametersChanged(bool changed, bool valid);

protected:
    QString PressRefusal(QObject *watched) override;

private:
    using ListStore = void (Eeprom_OutdoorPanel::*)(uint8_t);
    using NameStore = void (Eeprom_OutdoorPanel::*)(const QString &);
    using BoxStore = void (Eeprom_OutdoorPanel::*)(bool);

    // The page's controls, each with its field and what it showed at the load.
    struct ListField
    {
        QComboBox *list;
        ListStore store;
        uint32_t address;
        int loadedItem;
    };
    struct BoxField
    {
        QCheckBox *box;
        BoxStore store;
        uint32_t address;
        bool loadedChecked;
    };
    struct NameField
    {
        QLineEdit *edit;
        NameStore store;
        uint32_t address;
        QString loadedText;
    };

    // A list of a field; while the firmware locks it, it shows lockedItem.
    void AddListEdit(QComboBox *combo, ListStore store, uint32_t address, int lockedItem = 0);
    void AddCameraNameEdit(QLineEdit *edit, NameStore store, uint32_t address);
    void RememberLoadedControls();
    // The settings as the page shows them: a control that shows what it showed at the load keeps
    // the device's bytes, another hands over what it shows, a refused (blank) name the device's bytes.
    void ComposeSection();
    bool IsKnownModel() const;
    void LoadLists();
    void LoadCameraNames();
    void LoadNoiseAttenuation();
    void LoadVoiceAnnunciations();
    void LoadDeviceLanguage();
    void LoadVoiceLanguage();
    void EnableCameraWidgets(bool enabled);
    void EnableVoiceLists(bool enabled);
    void OnLoudspeakerGainChosen();
    void OnExternalCameraClicked(bool connected);
    void OnVoiceAnnunciationsClicked(bool enabled);
    void OnNoiseAttenuationClicked(bool enabled);
    void OnCameraNameEdited(QLineEdit *edit);
    void PutBackCameraNamesAsRead();
    void RefuseCameraNameEdit();
    void CleanCameraName(QLineEdit *edit);
    bool CheckCameraNames();
    void CheckParametersChanged();

    Ui::widget_door_panel_pado_pemo_common_settings *ui;
    Eeprom_OutdoorPanel *edited = nullptr;
    Eeprom_OutdoorPanel *asRead = nullptr;
    DeviceIdentity device;
    QVector<ListField> lists;
    QVector<BoxField> boxes;
    QVector<NameField> names;
    bool CameraNamesInvalid = false;
    bool Supported_CameraNames = false;
    bool Supported_NoiseAttenuation = false;
    bool Supported_LoudspeakerPotentiometer = false;
    bool Supported_VoiceAnnunciations = false;
    bool Supported_RelayMessages = false;
    bool Supported_SystemLanguage = false;
    bool Supported_VoiceLanguage = false;
};

#endif
