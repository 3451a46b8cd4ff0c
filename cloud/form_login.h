#ifndef FORM_LOGIN_H
#define FORM_LOGIN_H

#include <QDialog>

namespace Ui {
class form_login;
}
class QueltCloudClient;

// Logs the installer in to the cloud service. Shown with show(); callers that need the outcome
// wait for FormClosed() and read QueltCloudClient::IsLoggedIn(). While a login runs the inputs
// are disabled, and a close asked for meanwhile takes effect once the login has returned.
class form_login : public QDialog
{
    Q_OBJECT

public:
    explicit form_login(QWidget *parent);
    ~form_login() override;

signals:
    void QueltCloud_LoginEsit(bool ok);
    void FormClosed();

public slots:
    void OnTextBoxChanged();
    void reject() override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void on_btnCancel_clicked();
    void on_btnLogin_clicked();

private:
    void SetInputsEnabled(bool enabled);
    void HideAndClose();

    Ui::form_login *form;
    QueltCloudClient *client = nullptr;
    bool loginRunning = false;
    bool closeAsked = false;
};

#endif
