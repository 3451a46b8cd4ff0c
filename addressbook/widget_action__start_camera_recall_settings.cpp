/*
 * Builds the camera-recall form, then runs FinishActionForm and hands the door-panel combo box to
 * BindDeviceList, in that order. SetWidgetParameters forwards the edited entry, the stored entry
 * and the device list unchanged to the inherited Load.
 */
#include "widget_action__start_camera_recall_settings.h"

#include "ui_widget_action__start_camera_recall_settings.h"

widget_action__start_camera_recall_settings::widget_action__start_camera_recall_settings(QWidget *parent) : ActionDeviceTargetPanel(parent), ui(new Ui::widget_action__start_camera_recall_settings)
{
    ui->setupUi(this);
    FinishActionForm();
    BindDeviceList(ui->cmbChooseDoorPanel);
}

widget_action__start_camera_recall_settings::~widget_action__start_camera_recall_settings()
{
    delete ui;
}

void widget_action__start_camera_recall_settings::SetWidgetParameters(action_params__start_camera_recall *edited, action_params__start_camera_recall *stored, QVector<DeviceLinkInfo> devices)
{
    Load(edited, stored, devices);
}
