#ifndef WIDGET_DOOR_PANEL_COMMON_SETTINGS_H
#define WIDGET_DOOR_PANEL_COMMON_SETTINGS_H

#include "eeprom__section_door_panel_common_settings.h"
#include "panel_section_views.h"
#include "widget_settings_panel.h"

#include <functional>

class QComboBox;

namespace Ui {
class widget_door_panel_common_settings;
}

// Common settings of the Pava and Pafe door panels: video quality, audio levels, noise
// attenuation, voice announcements and the display language. What is shown depends on the
// model code alone; every value comes from a fixed list, so the panel is always valid.
class widget_door_panel_common_settings : public widget_settings_panel
{
    Q_OBJECT

public:
    explicit widget_door_panel_common_settings(QWidget *parent = nullptr);
    ~widget_door_panel_common_settings() override;

    void SetWidgetParameters(unsigned char *workingImage, unsigned char *imageAsRead, uint32_t imageSize,
                             uint32_t sectionBase);

signals:
    void EepromDoorPanel__CommonParametersChanged(bool changed, bool valid);

private:
    using CommonSection = eeprom__section_door_panel_common_settings;

    // A list that writes its own field, where the model lets it.
    template <class Value>
    void AddListEdit(QComboBox *combo, void (CommonSection::*store)(Value), const std::function<bool()> &writable = {});
    void OnVoiceAnnunciationsClicked(bool enabled);
    void OnNoiseAttenuationClicked(bool enabled);
    void LoadVideoQuality();
    void LoadDeviceLanguage(uint16_t model);
    void LoadVoiceLanguages(uint16_t model);
    void EnableVoiceLists(bool enabled);
    void CheckParametersChanged();

    Ui::widget_door_panel_common_settings *ui;
    PanelSectionViews<eeprom__section_door_panel_common_settings> views;
    bool deviceLanguageEditable = false;
};

#endif
