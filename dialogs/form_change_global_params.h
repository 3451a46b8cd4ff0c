#ifndef FORM_CHANGE_GLOBAL_PARAMS_H
#define FORM_CHANGE_GLOBAL_PARAMS_H

#include <QDialog>

namespace Ui {
class form_change_global_params;
}

// The dialog that edits the parameters shared by every device: conversation and ringing max
// times, and the devices' date and time.
class form_change_global_params : public QDialog
{
    Q_OBJECT
public:
    explicit form_change_global_params(QWidget *parent = nullptr);
    ~form_change_global_params() override;

private:
    Ui::form_change_global_params *ui;
};

#endif
