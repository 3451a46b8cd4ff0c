/*
 * Panel for adding or editing a web-page entry of the address book. After its designer form is
 * built, it hands every widget, the table kind and a fixed user-name offset to the shared link
 * panel. Its two button slots call that panel's Save and Cancel.
 */
#include "widget_address_book__add_web_page.h"

#include "ui_widget_address_book__add_web_page.h"

widget_address_book__add_web_page::widget_address_book__add_web_page(QWidget *parent) : AddressBookLinkPanel(parent), ui(new Ui::widget_address_book__add_web_page)
{
    ui->setupUi(this);
    // setupUi must run first so every ui pointer is set; the fields are read by position, so the
    // widget order must follow the binding's layout.
    BindLinkForm({ui->txtPageURL, ui->lblPageURL__Warnings, ui->txtPageDescription, ui->lblPageDescription__Warnings,
                  ui->chkAuthenticationEnabled, ui->lblWebPageAuthenticationUsername,
                  ui->txtWebPageAuthenticationUsername, ui->lblWebPageAuthenticationUsername__Warnings,
                  ui->lblWebPageAuthenticationPassword, ui->txtWebPageAuthenticationPassword,
                  ui->lblWebPageAuthenticationPassword__Warnings, ui->btnSaveWebPageToAddressBook,
                  ui->btnCancelWebPageChanges, AddressBookTable::ThirdPartyWebIntegration, USER_NAME_OFFSET});
}

widget_address_book__add_web_page::~widget_address_book__add_web_page()
{
    delete ui;
}

void widget_address_book__add_web_page::on_btnSaveWebPageToAddressBook_clicked()
{
    Save();
}

void widget_address_book__add_web_page::on_btnCancelWebPageChanges_clicked()
{
    Cancel();
}
