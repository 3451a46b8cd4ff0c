/*
 * Builds the local-relay form, runs FinishActionForm and then hands the relay combo box to
 * BindRelayList.
 */
#include "widget_action__trig_local_relay_settings.h"

#include "ui_widget_action__trig_local_relay_settings.h"

widget_action__trig_local_relay_settings::widget_action__trig_local_relay_settings(QWidget *parent) : ActionRelayNumberPanel(parent), ui(new Ui::widget_action__trig_local_relay_settings)
{
    ui->setupUi(this);
    FinishActionForm();
    BindRelayList(ui->cmbChooseRelay);
}

widget_action__trig_local_relay_settings::~widget_action__trig_local_relay_settings()
{
    delete ui;
}
