/*
 * Declares a thin panel on ActionDeviceTargetPanel. It adds only construction, teardown and a
 * SetWidgetParameters that takes camera-recall entries, so all other behaviour comes from the base
 * class.
 */
#ifndef WIDGET_ACTION__START_CAMERA_RECALL_SETTINGS_H
#define WIDGET_ACTION__START_CAMERA_RECALL_SETTINGS_H

#include "ActionDeviceTargetPanel.h"

namespace Ui {
class widget_action__start_camera_recall_settings;
}

// Recalls the camera of another door panel.
class widget_action__start_camera_recall_settings : public ActionDeviceTargetPanel
{
    Q_OBJECT

public:
    explicit widget_action__start_camera_recall_settings(QWidget *parent = nullptr);
    ~widget_action__start_camera_recall_settings() override;

    void SetWidgetParameters(action_params__start_camera_recall *edited, action_params__start_camera_recall *stored, QVector<DeviceLinkInfo> devices);

private:
    Ui::widget_action__start_camera_recall_settings *ui;
};

#endif
