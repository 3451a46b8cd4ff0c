/*
 * Declares the reject-or-close action panel. Like the other panels derived from
 * ActionKindOnlyPanel, it adds only a generated form, which its constructor creates and its
 * destructor deletes.
 */
#ifndef WIDGET_ACTION__REJECT_INCOMING_CALL_CLOSE_CONVERSATION_SETTINGS_H
#define WIDGET_ACTION__REJECT_INCOMING_CALL_CLOSE_CONVERSATION_SETTINGS_H

#include "ActionKindOnlyPanel.h"

namespace Ui {
class widget_action__reject_incoming_call_close_conversation_settings;
}

// Rejects an incoming call or closes the conversation.
class widget_action__reject_incoming_call_close_conversation_settings : public ActionKindOnlyPanel
{
    Q_OBJECT

public:
    explicit widget_action__reject_incoming_call_close_conversation_settings(QWidget *parent = nullptr);
    ~widget_action__reject_incoming_call_close_conversation_settings() override;

private:
    Ui::widget_action__reject_incoming_call_close_conversation_settings *ui;
};

#endif
