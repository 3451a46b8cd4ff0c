/*
 * Declares a relay-number panel for the device's own outputs. Like the current-door-panel panel,
 * it adds only construction and its form to ActionRelayNumberPanel.
 */
#ifndef WIDGET_ACTION__TRIG_LOCAL_RELAY_SETTINGS_H
#define WIDGET_ACTION__TRIG_LOCAL_RELAY_SETTINGS_H

#include "ActionRelayNumberPanel.h"

namespace Ui {
class widget_action__trig_local_relay_settings;
}

// Triggers output 1 or 2 of the device itself.
class widget_action__trig_local_relay_settings : public ActionRelayNumberPanel
{
    Q_OBJECT

public:
    explicit widget_action__trig_local_relay_settings(QWidget *parent = nullptr);
    ~widget_action__trig_local_relay_settings() override;

private:
    Ui::widget_action__trig_local_relay_settings *ui;
};

#endif
