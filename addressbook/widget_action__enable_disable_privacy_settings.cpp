/*
 * Sets up the privacy-switch action panel's generated form, runs FinishActionForm, and deletes the
 * form when the panel is destroyed.
 */
#include "widget_action__enable_disable_privacy_settings.h"

#include "ui_widget_action__enable_disable_privacy_settings.h"

widget_action__enable_disable_privacy_settings::widget_action__enable_disable_privacy_settings(QWidget *parent) : ActionKindOnlyPanel(parent), ui(new Ui::widget_action__enable_disable_privacy_settings)
{
    ui->setupUi(this);
    FinishActionForm();
}

widget_action__enable_disable_privacy_settings::~widget_action__enable_disable_privacy_settings()
{
    delete ui;
}
