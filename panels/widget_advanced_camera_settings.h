#ifndef WIDGET_ADVANCED_CAMERA_SETTINGS_H
#define WIDGET_ADVANCED_CAMERA_SETTINGS_H

#include "eeprom__section_camera_advanced_settings.h"
#include "panel_section_views.h"
#include "widget_settings_panel.h"

#include <QVector>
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

    using LevelStore = void (Section::*)(uint8_t);
    // A list of levels, the field it stands for and the item it showed at the load.
    struct LevelField
    {
        QComboBox *list;
        Section::Field field;
        QVector<LevelStore> stores;
        int loadedItem;
    };

    void AddLevelEdit(QComboBox *list, Section::Field field, std::initializer_list<LevelStore> writes);
    // The section as the lists show them: a list that shows its item of the load, or none, keeps
    // the device's bytes; another item writes its level.
    void ComposeSection();
    void CheckChangedParameters();

    Ui::widget_advanced_camera_settings *ui;
    PanelSectionViews<eeprom__section_camera_advanced_settings> views;
    QVector<LevelField> levels;
    bool warningShown = false;
};

#endif
