/*
 * Declares the privacy-switch action panel, which holds only its generated form on top of
 * ActionKindOnlyPanel, the base for actions described by their kind alone.
 */
#ifndef WIDGET_ACTION__ENABLE_DISABLE_PRIVACY_SETTINGS_H
#define WIDGET_ACTION__ENABLE_DISABLE_PRIVACY_SETTINGS_H

#include "ActionKindOnlyPanel.h"

namespace Ui {
class widget_action__enable_disable_privacy_settings;
}

// Switches the device's privacy mode.
class widget_action__enable_disable_privacy_settings : public ActionKindOnlyPanel
{
    Q_OBJECT

public:
    explicit widget_action__enable_disable_privacy_settings(QWidget *parent = nullptr);
    ~widget_action__enable_disable_privacy_settings() override;

private:
    Ui::widget_action__enable_disable_privacy_settings *ui;
};

#endif
