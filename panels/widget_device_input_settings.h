#ifndef WIDGET_DEVICE_INPUT_SETTINGS_H
#define WIDGET_DEVICE_INPUT_SETTINGS_H

#include "eeprom__section_input_settings.h"
#include "panel_section_views.h"
#include "widget_settings_panel.h"

namespace Ui {
class widget_device_input_settings;
}

// One input (IN1 or IN2): its name and, on the intercoms, whether it rings as a local bell
// instead of triggering actions.
class widget_device_input_settings : public widget_settings_panel
{
    Q_OBJECT

public:
    static constexpr uint8_t IN_MODE__LOCAL_BELL = 1;
    static constexpr uint8_t IN_MODE__DO_ACTION = 2;

    explicit widget_device_input_settings(QWidget *parent = nullptr);
    ~widget_device_input_settings() override;

    void SetWidgetParameters(unsigned char *editedImage, unsigned char *imageAsRead, uint32_t imageSize,
                             uint32_t sectionBase, uint32_t inputNumber);

    // Whether the model's inputs can work as a local bell; known is false for a model the panel
    // does not serve.
    static bool HasLocalBellOption(uint16_t model, bool *known = nullptr);

signals:
    void EepromSection__InputParametersChanged(bool changed, bool valid);
    void InputActionSettings_SetEnabled(uint32_t inputNumber, bool enabled);

private slots:
    void OnTextBoxParameter_TextEdited(QString);
    void OnCheckBoxParameter_Changed(bool);

private:
    void CheckParametersChanged();

    Ui::widget_device_input_settings *ui;
    PanelSectionViews<eeprom__section_input_settings> views;
    uint32_t inputNumber = 1;
    bool localBellOption = false;
    bool inputNameInvalid = false;
};

#endif
