/*
 * Login dialog that runs one blocking login per click. Each showing replaces the client and clears
 * the inputs, and the login button is enabled only while both texts are non-blank. LoginToServer
 * waits in a local event loop, so clicks, Escape and close requests can arrive during it.
 * loginRunning blocks a second login, and a close asked for meanwhile is only recorded in
 * closeAsked, then carried out once the login returns.
 */
#include "form_login.h"

#include "PanelMessageBox.h"
#include "QueltCloudClient.h"
#include "genlib_text.h"
#include "ui_form_login.h"

#include <QCloseEvent>
#include <QDebug>
#include <QMessageBox>

form_login::form_login(QWidget *parent) : QDialog(parent), form(new Ui::form_login)
{
    form->setupUi(this);
    setFixedSize(width(), height());
    setWindowModality(Qt::WindowModal);
    form->txtPassword->setEchoMode(QLineEdit::Password);
    connect(form->txtUsername, &QLineEdit::textChanged, this, &form_login::OnTextBoxChanged);
    connect(form->txtPassword, &QLineEdit::textChanged, this, &form_login::OnTextBoxChanged);
}

form_login::~form_login()
{
    delete client;
    delete form;
}

void form_login::OnTextBoxChanged()
{
    form->btnLogin->setEnabled(!GENLIB__IsStringBlank(form->txtUsername->text()) &&
                               !GENLIB__IsStringBlank(form->txtPassword->text()));
}

void form_login::showEvent(QShowEvent *event)
{
    qDebug() << "OnShow";
    // Drops the client of an earlier showing, if any; closeEvent may already have deleted it.
    delete client;
    client = new QueltCloudClient(nullptr);
    closeAsked = false;
    form->lblLoginStatus->setText(QString());
    form->txtUsername->setText(QString());
    form->txtPassword->setText(QString());
    form->btnLogin->setEnabled(false);
    QDialog::showEvent(event);
}

void form_login::SetInputsEnabled(bool enabled)
{
    form->txtUsername->setEnabled(enabled);
    form->txtPassword->setEnabled(enabled);
    if (enabled)
        OnTextBoxChanged();
    else
        form->btnLogin->setEnabled(false);
}

void form_login::on_btnLogin_clicked()
{
    if (loginRunning || !client)
        return;
    form->lblLoginStatus->setText(tr("Login into Quelt Cloud.."));
    loginRunning = true;
    SetInputsEnabled(false);
    const unsigned char result = client->LoginToServer(form->txtUsername->text(), form->txtPassword->text());
    loginRunning = false;
    SetInputsEnabled(true);
    const QString text = QueltCloudClient::Operation__Login_EsitMessage(result);
    form->lblLoginStatus->setText(text);
    // A close asked for during the login wins: the result is still signalled, but no message box
    // is shown.
    if (closeAsked) {
        emit QueltCloud_LoginEsit(result == 1);
        HideAndClose();
        return;
    }
    // A failed login keeps the dialog open with the error text, for another try.
    if (result != 1) {
        emit QueltCloud_LoginEsit(false);
        return;
    }
    PanelMessageBox::Run(new QMessageBox(QMessageBox::Information, tr("Quelt Cordane"), text, QMessageBox::Ok, this));
    emit QueltCloud_LoginEsit(true);
    close();
}

void form_login::HideAndClose()
{
    if (loginRunning) {
        closeAsked = true;
        return;
    }
    hide();
    close();
}

void form_login::on_btnCancel_clicked()
{
    HideAndClose();
}

void form_login::reject()
{
    qDebug() << "PRESSED ESC";
    HideAndClose();
}

void form_login::closeEvent(QCloseEvent *event)
{
    if (loginRunning) {
        closeAsked = true;
        event->ignore();
        return;
    }
    qDebug() << "form_login::closeEvent";
    // The next showing makes a new client; until then, a click finds none and returns.
    delete client;
    client = nullptr;
    event->accept();
    emit FormClosed();
}
