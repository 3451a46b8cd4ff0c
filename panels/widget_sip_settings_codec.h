#ifndef WIDGET_SIP_SETTINGS_CODEC_H
#define WIDGET_SIP_SETTINGS_CODEC_H

#include "eeprom__section_sip_settings_codec.h"
#include "panel_section_views.h"
#include "widget_settings_panel.h"

class QListWidget;
class QListWidgetItem;

namespace Ui {
class widget_sip_settings_codec;
}

// The video codecs of SIP calls and their order, payload types and frame sizes. The audio codecs
// are only shown. Hosts without a codec section load it with null images, which makes it inert.
class widget_sip_settings_codec : public widget_settings_panel
{
    Q_OBJECT

public:
    explicit widget_sip_settings_codec(QWidget *parent = nullptr);
    ~widget_sip_settings_codec() override;

    void SetWidgetParameters(unsigned char *editedImage, unsigned char *imageAsRead, uint32_t imageSize,
                             uint32_t sectionBase);

signals:
    void EepromSection__SipCodecParametersChanged(bool changed, bool valid);

private slots:
    void on_btnAddVideoCodec_clicked();
    void on_btnRemoveVideoCodec_clicked();
    void OnlistAvailableVideoCodecs_itemSelectionChanged();
    void OnlistSelectedVideoCodecs_itemSelectionChanged();

private:
    using Section = eeprom__section_sip_settings_codec;

    // The list writes its own value (its item less its first value) on its own change only.
    void AddListEdit(QComboBox *list, int firstValue, void (Section::*write)(uint8_t), bool h264Only);
    void MakeInert();
    void SetCodecRowsVisible(bool h263, bool h264);
    void LoadCombos();
    void LoadVideoLists();
    static QListWidgetItem *HighlightedCodec(const QListWidget *list);
    void MoveCodec(QListWidgetItem *codec, QListWidget *from, QListWidget *to, const char *errorLine);
    void WriteSelectedCodecs(const char *errorLine);
    void CheckChangedParameters();

    Ui::widget_sip_settings_codec *ui;
    PanelSectionViews<eeprom__section_sip_settings_codec> views;
};

#endif
