/*
 * Sets up the disabled-action panel's generated form, runs FinishActionForm, and deletes the form
 * on destruction.
 */
#include "widget_action__disabled_settings.h"

#include "ui_widget_action__disabled_settings.h"

widget_action__disabled_settings::widget_action__disabled_settings(QWidget *parent) : ActionKindOnlyPanel(parent), ui(new Ui::widget_action__disabled_settings)
{
    ui->setupUi(this);
    FinishActionForm();
}

widget_action__disabled_settings::~widget_action__disabled_settings()
{
    delete ui;
}
