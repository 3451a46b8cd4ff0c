#ifndef WIDGET_ACTION__SEND_DTMF_SETTINGS_H
#define WIDGET_ACTION__SEND_DTMF_SETTINGS_H

#include "ActionPanel.h"
#include "section__action_settings.h"

namespace Ui {
class widget_action__send_dtmf_settings;
}

// Sends a string of DTMF tones into the SIP call in progress.
class widget_action__send_dtmf_settings : public ActionPanel
{
    Q_OBJECT

public:
    explicit widget_action__send_dtmf_settings(QWidget *parent = nullptr);
    ~widget_action__send_dtmf_settings() override;

    void SetWidgetParameters(action_params__send_dtmf *edited, action_params__send_dtmf *stored);

private:
    bool CheckDigits();
    // Puts into the entry what the panel shows; a text showing what it showed at the load, or
    // refused, keeps the loaded bytes.
    void ComposeSection();
    void ValidateParameters();

    Ui::widget_action__send_dtmf_settings *ui;
    action_params__send_dtmf *edited = nullptr;
    action_params__send_dtmf *stored = nullptr;
    bool invalid = false;
};

#endif
