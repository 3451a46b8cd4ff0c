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
    showLevel(ui->comboWAN, section->Get_WanVideoQuality());
    showLevel(ui->comboLAN, section->Get_LanVideoQuality());
}

// A stored level off the scale leaves the list without a selection, naming the level, and stays
// stored until a level is chosen; the list's change signal writes only a level that differs.
void widget_tarm_video_quality::showLevel(QComboBox *combo, uint8_t level)
{
    const bool known = VideoQuality::IsVideoQuality(level);
    SelectStored(combo, known ? uint32_t(level - VideoQuality::LEVEL_LOWEST) : NoItem,
                 tr("Unknown level %1").arg(level));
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
    if (!section || combo->currentIndex() < 0 || level == (section->*getter)())
        return;
    (section->*setter)(level);
    emit value_changed();
}
