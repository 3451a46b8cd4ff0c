/*
 * Sets up the generated form of the accept-call action panel and owns it: the constructor runs
 * setupUi, then FinishActionForm, and the destructor deletes it.
 */
#include "widget_action__accept_incoming_call_close_conversation_settings.h"

#include "ui_widget_action__accept_incoming_call_close_conversation_settings.h"

widget_action__accept_incoming_call_close_conversation_settings::widget_action__accept_incoming_call_close_conversation_settings(QWidget *parent) : ActionKindOnlyPanel(parent), ui(new Ui::widget_action__accept_incoming_call_close_conversation_settings)
{
    ui->setupUi(this);
    FinishActionForm();
}

widget_action__accept_incoming_call_close_conversation_settings::~widget_action__accept_incoming_call_close_conversation_settings()
{
    delete ui;
}
