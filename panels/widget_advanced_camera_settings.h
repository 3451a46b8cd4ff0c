#ifndef WIDGET_ADVANCED_CAMERA_SETTINGS_H
#define WIDGET_ADVANCED_CAMERA_SETTINGS_H

#include "eeprom__section_camera_advanced_settings.h"
#include "panel_section_views.h"
#include "widget_settings_panel.h"

#include <initializer_list>

namespace Ui {
class widget_advanced_camera_settings;
}

// Brightness, contrast and saturation of a door panel's camera, as level indexes 0-10 shown as
// -5 to 5. The first mouse press after each load only warns to test the picture with a call.
class widget_advanced_camera_settings : public widget_settings_panel
{
    Q_OBJECT

public:
    explicit widget_advanced_camera_settings(QWidget *parent = nullptr);
    ~widget_advanced_camera_settings() override;

    void SetWidgetParameters(unsigned char *editedImage, unsigned char *imageAsRead, uint32_t imageSize,
                             uint32_t sectionBase);

    static QString TestCallWarningText();

signals:
    void EepromSection__AdvancedCameraParametersChanged(bool changed, bool valid);

private slots:
    void on_btnRestoreDefaultValues_clicked();

protected:
    QString PressRefusal(QObject *watched) override;

private:
    using Section = eeprom__section_camera_advanced_settings;

    // The list writes its own level on its own change only; saturation is one level in two bytes.
    void AddLevelEdit(QComboBox *list, std::initializer_list<void (Section::*)(uint8_t)> writes);
    void CheckChangedParameters();

    Ui::widget_advanced_camera_settings *ui;
    PanelSectionViews<eeprom__section_camera_advanced_settings> views;
    bool warningShown = false;
};

#endif
