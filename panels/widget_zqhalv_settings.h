#ifndef WIDGET_ZQHALV_SETTINGS_H
#define WIDGET_ZQHALV_SETTINGS_H

#include "TarmSettingsPage.h"

#include <QtGlobal>
#include <functional>
#include <memory>

class eeprom_section__zqhalv_settings;

namespace Ui {
class widget_zqhalv_settings;
}

// How the IP interface joins the ZQHalv bus: bus input MAIN or LOCAL, video BALANCED or COAX, in
// the block at 0x260. Seven clicks on the "VIDEO MODE:" caption, each within a second of the one
// before, ask the host to show the audio calibration page.
class widget_zqhalv_settings : public TarmSettingsPage
{
    Q_OBJECT
public:
    // Milliseconds of a monotonic clock.
    using Clock = std::function<qint64()>;

    explicit widget_zqhalv_settings(QWidget *parent = nullptr);
    ~widget_zqhalv_settings() override;

    void SetWidgetParameters(unsigned char *block);
    // The clock that measures the pause between clicks on the caption.
    void SetClock(Clock clock);

    static constexpr qint64 CLICK_PAUSE_MS = 1000;
    static constexpr int CLICKS_TO_REVEAL = 7;

signals:
    void set_hidden_calibration(bool hidden);

public slots:
    void onBusModeChanged();
    void onVideoModeChanged();
    void onVideoModeLabelClicked();
    void reset_click_cnt();

private:
    std::unique_ptr<Ui::widget_zqhalv_settings> ui;
    eeprom_section__zqhalv_settings *section = nullptr;
    int clickCount = 0;
    qint64 lastClick = 0;
    Clock clock;
};

#endif
