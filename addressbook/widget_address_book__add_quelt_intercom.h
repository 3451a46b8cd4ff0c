/*
 * Declares the intercom page; only the two click slots are its own, and the rest is inherited.
 */
#ifndef WIDGET_ADDRESS_BOOK__ADD_QUELT_INTERCOM_H
#define WIDGET_ADDRESS_BOOK__ADD_QUELT_INTERCOM_H

#include "AddressBookQueltDevicePanel.h"

namespace Ui {
class widget_address_book__add_quelt_intercom;
}

// Adds intercoms of the system to the book.
class widget_address_book__add_quelt_intercom : public AddressBookQueltDevicePanel
{
    Q_OBJECT

public:
    explicit widget_address_book__add_quelt_intercom(QWidget *parent = nullptr);
    ~widget_address_book__add_quelt_intercom() override;

private slots:
    void on_btnAddIntercomToAddressBook_clicked();
    void on_btnAddAllIntercomsToAddressBook_clicked();

private:
    // Generated form, created in the constructor and deleted in the destructor.
    Ui::widget_address_book__add_quelt_intercom *ui;
};

#endif
