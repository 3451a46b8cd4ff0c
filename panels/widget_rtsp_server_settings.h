#ifndef WIDGET_RTSP_SERVER_SETTINGS_H
#define WIDGET_RTSP_SERVER_SETTINGS_H

#include "eeprom__section_rtsp_server_settings.h"
#include "panel_section_views.h"
#include "widget_settings_panel.h"

class QCheckBox;

namespace Ui {
class widget_rtsp_server_settings;
}

// The RTSP server of a video door panel: ports, keep-alive, payload type and the stream address.
class widget_rtsp_server_settings : public widget_settings_panel
{
    Q_OBJECT

public:
    explicit widget_rtsp_server_settings(QWidget *parent = nullptr);
    ~widget_rtsp_server_settings() override;

    void SetWidgetParameters(unsigned char *editedImage, unsigned char *imageAsRead, uint32_t imageSize,
                             uint32_t sectionBase);

signals:
    void EepromSection__RtspServerParametersChanged(bool changed, bool valid);

private:
    using Section = eeprom__section_rtsp_server_settings;

    // After every change of a control: the controls the boxes show, the section composed from what
    // the page shows, then checked, marked and reported.
    void ShowComposedPage();
    void ComposeSection();
    void ComposeBox(const QCheckBox *box, bool shownAsRead, void (Section::*set)(bool), Section::Field field);
    void ComposeRtpPorts();
    uint8_t ComposedPayloadType() const;
    void CheckFields();
    static bool IsAcceptedTimeout(const QString &text);
    void LoadWidgetsFromEeprom();
    void SetServerControlsVisible(bool visible);
    void UpdateStreamUrl();
    void CheckChangedParameters();

    Ui::widget_rtsp_server_settings *ui;
    PanelSectionViews<Section> views;
    bool invalid = false;
};

#endif
