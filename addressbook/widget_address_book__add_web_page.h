/*
 * Declares the web-page panel of the address book, a link panel whose two on_<object>_<signal>
 * slots Qt connects by name when setupUi runs.
 */
#ifndef WIDGET_ADDRESS_BOOK__ADD_WEB_PAGE_H
#define WIDGET_ADDRESS_BOOK__ADD_WEB_PAGE_H

#include "AddressBookLinkPanel.h"

namespace Ui {
class widget_address_book__add_web_page;
}

// Creates and edits web pages.
class widget_address_book__add_web_page : public AddressBookLinkPanel
{
    Q_OBJECT

public:
    static const int USER_NAME_OFFSET = 258;

    explicit widget_address_book__add_web_page(QWidget *parent = nullptr);
    ~widget_address_book__add_web_page() override;

private slots:
    void on_btnSaveWebPageToAddressBook_clicked();
    void on_btnCancelWebPageChanges_clicked();

private:
    Ui::widget_address_book__add_web_page *ui;
};

#endif
