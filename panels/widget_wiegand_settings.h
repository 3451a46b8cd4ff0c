#ifndef WIDGET_WIEGAND_SETTINGS_H
#define WIDGET_WIEGAND_SETTINGS_H

#include "eeprom__section_wiegand_settings.h"
#include "panel_section_views.h"
#include "widget_settings_panel.h"

#include <QVector>

namespace Ui {
class widget_wiegand_settings;
}

// Wiegand output of the keypad door panel: on/off, bit format, key length, pulse timing and the
// local relay to trigger. Only model 18 from firmware 2.4 has it.
class widget_wiegand_settings : public widget_settings_panel
{
    Q_OBJECT

public:
    explicit widget_wiegand_settings(QWidget *parent = nullptr);
    ~widget_wiegand_settings() override;

    void SetWidgetParameters(unsigned char *editedImage, unsigned char *imageAsRead, uint32_t imageSize,
                             uint32_t sectionBase);

signals:
    void EepromSection__WiegandParametersChanged(bool changed, bool valid);

private slots:
    void OnRadioButton_Clicked();
    void OnCheckBoxParameter_Changed(bool checked);

protected:
    QString PressRefusal(QObject *watched) override;

private:
    using Section = eeprom__section_wiegand_settings;

    // The list writes the value of its item (the item plus one, or the item's value) on its own change only.
    void AddCodeListEdit(QComboBox *list, void (Section::*store)(uint8_t));
    void AddValueListEdit(QComboBox *list, const QVector<uint32_t> *values, void (Section::*store)(uint32_t));
    void FillLists();
    void ShowUnsupported();
    void ShowStored();
    void SetControlsEnabled(bool enabled);
    void CheckParametersChanged();

    Ui::widget_wiegand_settings *ui;
    PanelSectionViews<Section> views;
    QVector<uint32_t> PulseLengthValues;
    QVector<uint32_t> PulsesDistanceValues;
    bool Supported_Wiegand = false;
};

#endif
