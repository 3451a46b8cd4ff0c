/*
 * Builds the intercom form the same way as the camera-recall panel: FinishActionForm runs first,
 * then the intercom combo box is bound through BindDeviceList.
 */
#include "widget_action__start_intercom_call_settings.h"

#include "ui_widget_action__start_intercom_call_settings.h"

widget_action__start_intercom_call_settings::widget_action__start_intercom_call_settings(QWidget *parent) : ActionDeviceTargetPanel(parent), ui(new Ui::widget_action__start_intercom_call_settings)
{
    ui->setupUi(this);
    FinishActionForm();
    BindDeviceList(ui->cmbIntercom);
}

widget_action__start_intercom_call_settings::~widget_action__start_intercom_call_settings()
{
    delete ui;
}

void widget_action__start_intercom_call_settings::SetWidgetParameters(action_params__start_intercom_call *edited, action_params__start_intercom_call *stored, QVector<DeviceLinkInfo> devices)
{
    // Load takes only camera-recall entries, so both intercom entries are reinterpreted as that
    // type and read through its layout.
    Load(reinterpret_cast<action_params__start_camera_recall *>(edited),
         reinterpret_cast<action_params__start_camera_recall *>(stored), devices);
}
