#include "form_change_global_params.h"
#include "ui_form_change_global_params.h"

form_change_global_params::form_change_global_params(QWidget *parent)
    : QDialog(parent, Qt::WindowFlags()), ui(new Ui::form_change_global_params)
{
    ui->setupUi(this);
    setWindowModality(Qt::WindowModal);
    setFixedSize(size());
}

form_change_global_params::~form_change_global_params()
{
    delete ui;
}
