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
// at 0x270. A stored level outside the scale is kept, and named in its list, until a level is chosen.
class widget_tarm_video_quality : public TarmSettingsPage
{
    Q_OBJECT
public:
    explicit widget_tarm_video_quality(QWidget *parent = nullptr);
    ~widget_tarm_video_quality() override;

    void SetWidgetParameters(unsigned char *block);

public slots:
    void onWANVideoQualityChanged(int index);
    void onLANVideoQualityChanged(int index);

private:
    using Section = eeprom_section__video_quality_settings;
    using LevelGetter = uint8_t (Section::*)() const;
    using LevelSetter = void (Section::*)(uint8_t);

    static void fillLevels(QComboBox *combo);
    static void showLevel(QComboBox *combo, uint8_t level);
    void storeChoice(QComboBox *combo, LevelGetter getter, LevelSetter setter);

    std::unique_ptr<Ui::widget_tarm_video_quality> ui;
    Section *section = nullptr;
};

#endif
