/*
 * Loads the bus-input and video-mode choices from a bound block into two radio pairs and writes a
 * changed choice back, emitting value_changed. It also counts clicks on the video-mode caption,
 * timed by a replaceable clock. The change handlers do nothing until SetWidgetParameters has bound
 * a section.
 */
#include "widget_zqhalv_settings.h"
#include "ui_widget_zqhalv_settings.h"

#include "eeprom_section__zqhalv_settings.h"

#include <QDeadlineTimer>

// The default clock reads QDeadlineTimer::current().deadline(), the monotonic time in
// milliseconds; SetClock can replace it.
widget_zqhalv_settings::widget_zqhalv_settings(QWidget *parent)
    : TarmSettingsPage(parent), ui(new Ui::widget_zqhalv_settings),
      clock([] { return QDeadlineTimer::current().deadline(); })
{
    ui->setupUi(this);
    FinishForm();
    connect(ui->btn_VideoMode, SIGNAL(clicked()), this, SLOT(onVideoModeLabelClicked()));
    // The handlers write only a choice that differs from the stored one, so a load reports nothing.
    connect(ui->radio_BusIn_Main, SIGNAL(toggled(bool)), this, SLOT(onBusModeChanged()));
    connect(ui->radio_Video_Balanced, SIGNAL(toggled(bool)), this, SLOT(onVideoModeChanged()));
}

widget_zqhalv_settings::~widget_zqhalv_settings() = default;

void widget_zqhalv_settings::SetWidgetParameters(unsigned char *block)
{
    // The section is bound before the radios are set. Get_BusMode true selects MAIN and false
    // LOCAL; Get_VideoMode true selects BALANCED and false COAX.
    section = bindBlock<eeprom_section__zqhalv_settings>(block);
    (section->Get_BusMode() ? ui->radio_BusIn_Main : ui->radio_BusIn_Local)->setChecked(true);
    (section->Get_VideoMode() ? ui->radio_Video_Balanced : ui->radio_Video_Coax)->setChecked(true);
}

void widget_zqhalv_settings::SetClock(Clock newClock)
{
    clock = std::move(newClock);
}

void widget_zqhalv_settings::onBusModeChanged()
{
    const bool main = ui->radio_BusIn_Main->isChecked();
    if (!section || main == section->Get_BusMode())
        return;
    section->Set_BusMode(main);
    emit value_changed();
}

void widget_zqhalv_settings::onVideoModeChanged()
{
    const bool balanced = ui->radio_Video_Balanced->isChecked();
    if (!section || balanced == section->Get_VideoMode())
        return;
    section->Set_VideoMode(balanced);
    emit value_changed();
}

void widget_zqhalv_settings::onVideoModeLabelClicked()
{
    const qint64 now = clock();
    // A click 1000 ms or more after the one before restarts the count. With clicks at 0, 500 and
    // 1600 ms, the count runs 1, 2, then is reset and becomes 1.
    if (clickCount > 0 && now - lastClick >= CLICK_PAUSE_MS)
        reset_click_cnt();
    lastClick = now;
    // Every click from the seventh on, while no long pause intervenes, emits the signal again.
    // Only a pause or reset_click_cnt sets the count back.
    if (++clickCount >= CLICKS_TO_REVEAL)
        emit set_hidden_calibration(false);
}

void widget_zqhalv_settings::reset_click_cnt()
{
    clickCount = 0;
}
