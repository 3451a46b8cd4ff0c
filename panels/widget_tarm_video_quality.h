#ifndef WIDGET_TARM_VIDEO_QUALITY_H
#define WIDGET_TARM_VIDEO_QUALITY_H

#include "TarmSettingsPage.h"
#include "eeprom_section__video_quality_settings.h"

#include <cstdint>
#include <memory>

class QComboBox;

namespace Ui {
class widget_tarm_video_quality;
}

// The IP interface's video quality over the LAN and over the WAN, five levels each, in the block
// at 0x270. A stored level outside the scale is replaced at load by a default, which counts as a change.
class widget_tarm_video_quality : public TarmSettingsPage
{
    Q_OBJECT
public:
    explicit widget_tarm_video_quality(QWidget *parent = nullptr);
    ~widget_tarm_video_quality() override;

    void SetWidgetParameters(unsigned char *block);

    static constexpr uint8_t DEFAULT_WAN_LEVEL = 3;
    static constexpr uint8_t DEFAULT_LAN_LEVEL = 5;

public slots:
    void onWANVideoQualityChanged(int index);
    void onLANVideoQualityChanged(int index);

private:
    using Section = eeprom_section__video_quality_settings;
    using LevelGetter = uint8_t (Section::*)() const;
    using LevelSetter = void (Section::*)(uint8_t);

    static void fillLevels(QComboBox *combo);
    // The stored level, replaced by the default (and reported) when it is off the scale.
    uint8_t loadedLevel(uint8_t stored, uint8_t fallback, LevelSetter setter);
    static void showLevel(QComboBox *combo, uint8_t level);
    void storeChoice(QComboBox *combo, LevelGetter getter, LevelSetter setter);

    std::unique_ptr<Ui::widget_tarm_video_quality> ui;
    Section *section = nullptr;
};

#endif
