/*
 * Declares the panel for an entry with no action; it only owns its generated form besides the base
 * class.
 */
#ifndef WIDGET_ACTION__DISABLED_SETTINGS_H
#define WIDGET_ACTION__DISABLED_SETTINGS_H

#include "ActionKindOnlyPanel.h"

namespace Ui {
class widget_action__disabled_settings;
}

// An entry that holds no action.
class widget_action__disabled_settings : public ActionKindOnlyPanel
{
    Q_OBJECT

public:
    explicit widget_action__disabled_settings(QWidget *parent = nullptr);
    ~widget_action__disabled_settings() override;

private:
    // Created in the constructor and deleted in the destructor.
    Ui::widget_action__disabled_settings *ui;
};

#endif
