#ifndef WIDGET_SIP_SETTINGS_DTMF_H
#define WIDGET_SIP_SETTINGS_DTMF_H

#include "eeprom__section_sip_settings_dtmf.h"
#include "panel_section_views.h"
#include "widget_settings_panel.h"

class QLineEdit;

namespace Ui {
class widget_sip_settings_dtmf;
}

// The DTMF codes that open the relays and switch the camera during a call, and the two ways of
// carrying DTMF the device accepts. Every text it lets through is valid.
class widget_sip_settings_dtmf : public widget_settings_panel
{
    Q_OBJECT

public:
    explicit widget_sip_settings_dtmf(QWidget *parent = nullptr);
    ~widget_sip_settings_dtmf() override;

    void SetWidgetParameters(unsigned char *editedImage, unsigned char *imageAsRead, uint32_t imageSize,
                             uint32_t sectionBase);

    // Keeps the characters a DTMF code can hold: 0-9, "*" and "#".
    static QString DtmfCodeCharacters(const QString &text);

signals:
    void EepromSection__DtmfParametersChanged(bool changed, bool valid);

private slots:
    void OnTextBoxParameter_TextEdited(QString);

private:
    void ShowRowsForModel(uint16_t model);
    void LoadWidgetsFromEeprom();
    void StoreCode(QLineEdit *edit);
    void CheckChangedParameters();

    Ui::widget_sip_settings_dtmf *ui;
    PanelSectionViews<eeprom__section_sip_settings_dtmf> views;
};

#endif
