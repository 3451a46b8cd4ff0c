/*
 * Declares a relay-number panel for the door panel that raised the event. It holds only its form
 * and adds no loading method, so everything past construction comes from ActionRelayNumberPanel.
 */
#ifndef WIDGET_ACTION__TRIG_CURRENT_DOOR_PANEL_RELAY_SETTINGS_H
#define WIDGET_ACTION__TRIG_CURRENT_DOOR_PANEL_RELAY_SETTINGS_H

#include "ActionRelayNumberPanel.h"

namespace Ui {
class widget_action__trig_current_door_panel_relay_settings;
}

// Triggers relay 1 or 2 of the door panel whose event it is.
class widget_action__trig_current_door_panel_relay_settings : public ActionRelayNumberPanel
{
    Q_OBJECT

public:
    explicit widget_action__trig_current_door_panel_relay_settings(QWidget *parent = nullptr);
    ~widget_action__trig_current_door_panel_relay_settings() override;

private:
    Ui::widget_action__trig_current_door_panel_relay_settings *ui;
};

#endif
