/*
 * Declares the button-index action panel, which borrows the edited and stored entries and deletes
 * the generated form it creates.
 */
#ifndef WIDGET_ACTION__CALL_APT_IDX_SETTINGS_H
#define WIDGET_ACTION__CALL_APT_IDX_SETTINGS_H

#include "ActionPanel.h"
#include "section__action_settings.h"

namespace Ui {
class widget_action__call_apt_idx_settings;
}

// Calls an apartment by simulating a press of one of the door panel's call buttons.
class widget_action__call_apt_idx_settings : public ActionPanel
{
    Q_OBJECT

public:
    explicit widget_action__call_apt_idx_settings(QWidget *parent = nullptr);
    ~widget_action__call_apt_idx_settings() override;

    void SetWidgetParameters(action_params__call_apt_idx *edited, action_params__call_apt_idx *stored);

private:
    // A combo index below 40 is external button index + 1; indexes 40 and 41 are the two internal
    // buttons.
    static const int EXTERNAL_BUTTONS = 40;
    static const int INTERNAL_BUTTONS = 2;

    QString ButtonText(int index) const;
    void WriteButton(int button);
    void ValidateParameters();

    Ui::widget_action__call_apt_idx_settings *ui;
    action_params__call_apt_idx *edited = nullptr;
    action_params__call_apt_idx *stored = nullptr;
};

#endif
