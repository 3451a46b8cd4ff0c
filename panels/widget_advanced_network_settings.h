#ifndef WIDGET_ADVANCED_NETWORK_SETTINGS_H
#define WIDGET_ADVANCED_NETWORK_SETTINGS_H

#include "eeprom__section_network_advanced_settings.h"
#include "panel_section_views.h"
#include "widget_settings_panel.h"

namespace Ui {
class widget_advanced_network_settings;
}

// How a device watches its network link: keep-alive mode, the device to ping and the Ethernet
// protection flag. The panel decides by itself whether the device firmware supports them and
// shows a caution at the first press after each load.
class widget_advanced_network_settings : public widget_settings_panel
{
    Q_OBJECT

public:
    explicit widget_advanced_network_settings(QWidget *parent = nullptr);
    ~widget_advanced_network_settings() override;

    void SetWidgetParameters(unsigned char *editedImage, unsigned char *imageAsRead, uint32_t imageSize,
                             uint32_t sectionBase);

    static bool IsSupported(const DeviceIdentity &device);
    static QString CautionText();

signals:
    void EepromSection__AdvancedNetworkParametersChanged(bool changed, bool valid);

private slots:
    void OnComboBoxParameter_CurrentIndexChanged(int index);
    void OnTextBoxParameter_TextChanged(QString text);
    void OnCheckBoxParameter_Changed(bool checked);
    void on_btnRestoreDefaultValues_clicked();

protected:
    QString PressRefusal(QObject *watched) override;

private:
    void LoadUnsupported();
    void LoadWidgetsFromEeprom();
    void ShowPingAddressRow(bool shown);
    bool IsPinging() const;
    bool IsPingAddressRefused() const;
    // The section as the page shows it: a control that shows what it showed at the load keeps the
    // device's bytes, a changed one hands over what it shows, a refused address the device's bytes.
    void ComposeSection();
    void CheckChangedParameters();

    Ui::widget_advanced_network_settings *ui;
    PanelSectionViews<eeprom__section_network_advanced_settings> views;
    bool notSupported = false;
    bool cautionShown = false;
    bool invalidAddress = false;
    // What the controls showed at the load.
    struct LoadedControls
    {
        int mode = -1;
        bool esdProtection = false;
        QString address;
    } loaded;
};

#endif
