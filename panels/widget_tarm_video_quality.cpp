#include "widget_tarm_video_quality.h"
#include "ui_widget_tarm_video_quality.h"

using VideoQuality = eeprom_section__video_quality_settings;

widget_tarm_video_quality::widget_tarm_video_quality(QWidget *parent)
    : TarmSettingsPage(parent), ui(new Ui::widget_tarm_video_quality)
{
    ui->setupUi(this);
    FinishForm();
    fillLevels(ui->comboWAN);
    fillLevels(ui->comboLAN);
    // The handlers write only a level that differs from the stored one, so a load reports nothing.
    connect(ui->comboWAN, SIGNAL(currentIndexChanged(int)), this, SLOT(onWANVideoQualityChanged(int)));
    connect(ui->comboLAN, SIGNAL(currentIndexChanged(int)), this, SLOT(onLANVideoQualityChanged(int)));
}

widget_tarm_video_quality::~widget_tarm_video_quality() = default;

void widget_tarm_video_quality::fillLevels(QComboBox *combo)
{
    for (uint8_t level = VideoQuality::LEVEL_LOWEST; level <= VideoQuality::LEVEL_HIGHEST; ++level)
        combo->addItem(VideoQuality::VideoQualityToString(level), level);
}

void widget_tarm_video_quality::SetWidgetParameters(unsigned char *block)
{
    section = bindBlock<VideoQuality>(block);
    showLevel(ui->comboWAN,
              loadedLevel(section->Get_WanVideoQuality(), DEFAULT_WAN_LEVEL, &VideoQuality::Set_WanVideoQuality));
    showLevel(ui->comboLAN,
              loadedLevel(section->Get_LanVideoQuality(), DEFAULT_LAN_LEVEL, &VideoQuality::Set_LanVideoQuality));
}

uint8_t widget_tarm_video_quality::loadedLevel(uint8_t stored, uint8_t fallback, LevelSetter setter)
{
    if (VideoQuality::IsVideoQuality(stored))
        return stored;
    (section->*setter)(fallback);
    emit value_changed();
    return fallback;
}

void widget_tarm_video_quality::showLevel(QComboBox *combo, uint8_t level)
{
    combo->setCurrentIndex(level - VideoQuality::LEVEL_LOWEST);
}

void widget_tarm_video_quality::onWANVideoQualityChanged(int)
{
    storeChoice(ui->comboWAN, &VideoQuality::Get_WanVideoQuality, &VideoQuality::Set_WanVideoQuality);
}

void widget_tarm_video_quality::onLANVideoQualityChanged(int)
{
    storeChoice(ui->comboLAN, &VideoQuality::Get_LanVideoQuality, &VideoQuality::Set_LanVideoQuality);
}

void widget_tarm_video_quality::storeChoice(QComboBox *combo, LevelGetter getter, LevelSetter setter)
{
    const uint8_t level = uint8_t(combo->currentData().toUInt());
    if (!section || level == (section->*getter)())
        return;
    (section->*setter)(level);
    emit value_changed();
}
