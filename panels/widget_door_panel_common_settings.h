#ifndef WIDGET_DOOR_PANEL_COMMON_SETTINGS_H
#define WIDGET_DOOR_PANEL_COMMON_SETTINGS_H

#include "eeprom__section_door_panel_common_settings.h"
#include "panel_section_views.h"
#include "widget_settings_panel.h"

#include <QVector>
#include <functional>

class QCheckBox;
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

    // The page's lists and boxes, each with its field and what it showed at the load. A list the
    // model does not take (taken() false) leaves its bytes alone.
    struct ListField
    {
        QComboBox *list;
        std::function<void(CommonSection *, int)> store;
        CommonSection::Field field;
        std::function<bool()> taken;
        int loadedItem;
    };
    struct BoxField
    {
        QCheckBox *box;
        void (CommonSection::*store)(bool);
        CommonSection::Field field;
        bool loadedChecked;
    };

    template <class Value>
    void AddListEdit(QComboBox *combo, void (CommonSection::*store)(Value), CommonSection::Field field,
                     const std::function<bool()> &taken = {});
    void AddBoxEdit(QCheckBox *box, void (CommonSection::*store)(bool), CommonSection::Field field);
    void RememberLoadedControls();
    // The section as the page shows it: a control that shows what it showed at the load keeps the
    // device's bytes, another hands over what it shows.
    void ComposeSection();
    void OnControlEdited();
    void LoadVideoQuality();
    void LoadDeviceLanguage(uint16_t model);
    void LoadVoiceLanguages(uint16_t model);
    void EnableVoiceLists(bool enabled);
    void CheckParametersChanged();

    Ui::widget_door_panel_common_settings *ui;
    PanelSectionViews<eeprom__section_door_panel_common_settings> views;
    bool deviceLanguageEditable = false;
    QVector<ListField> lists;
    QVector<BoxField> boxes;
};

#endif
