/*
 * Declares the intercom-call panel on ActionDeviceTargetPanel. Besides construction and teardown,
 * it adds only a SetWidgetParameters for intercom entries, which is passed on to the base's Load.
 */
#ifndef WIDGET_ACTION__START_INTERCOM_CALL_SETTINGS_H
#define WIDGET_ACTION__START_INTERCOM_CALL_SETTINGS_H

#include "ActionDeviceTargetPanel.h"

namespace Ui {
class widget_action__start_intercom_call_settings;
}

// Calls another intercom.
class widget_action__start_intercom_call_settings : public ActionDeviceTargetPanel
{
    Q_OBJECT

public:
    explicit widget_action__start_intercom_call_settings(QWidget *parent = nullptr);
    ~widget_action__start_intercom_call_settings() override;

    void SetWidgetParameters(action_params__start_intercom_call *edited, action_params__start_intercom_call *stored, QVector<DeviceLinkInfo> devices);

private:
    Ui::widget_action__start_intercom_call_settings *ui;
};

#endif
