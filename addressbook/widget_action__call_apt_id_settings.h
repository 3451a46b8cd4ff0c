#ifndef WIDGET_ACTION__CALL_APT_ID_SETTINGS_H
#define WIDGET_ACTION__CALL_APT_ID_SETTINGS_H

#include "ActionPanel.h"
#include "section__action_settings.h"

namespace Ui {
class widget_action__call_apt_id_settings;
}

// Calls an apartment by its number: one to six hexadecimal digits, upper case.
class widget_action__call_apt_id_settings : public ActionPanel
{
    Q_OBJECT

public:
    explicit widget_action__call_apt_id_settings(QWidget *parent = nullptr);
    ~widget_action__call_apt_id_settings() override;

    void SetWidgetParameters(action_params__call_apt_id *edited, action_params__call_apt_id *stored);

private:
    static const int NUMBER_MAX_CHARS = 6;

    bool CheckNumber();
    // The number shown when accepted and not the one shown at the load, else the loaded bytes.
    void ComposeNumber();
    void ValidateParameters();

    Ui::widget_action__call_apt_id_settings *ui;
    action_params__call_apt_id *edited = nullptr;
    action_params__call_apt_id *stored = nullptr;
    bool warningShown = false;
};

#endif
