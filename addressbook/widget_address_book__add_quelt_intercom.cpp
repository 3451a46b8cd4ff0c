/*
 * Hands the intercom combo, both buttons, the QueltIntercom row type and two messages to
 * AddressBookQueltDevicePanel, and forwards the two button clicks to its AddOne and AddAll.
 */
#include "widget_address_book__add_quelt_intercom.h"

#include "ui_widget_address_book__add_quelt_intercom.h"

widget_address_book__add_quelt_intercom::widget_address_book__add_quelt_intercom(QWidget *parent) : AddressBookQueltDevicePanel(parent), ui(new Ui::widget_address_book__add_quelt_intercom)
{
    ui->setupUi(this);
    // QT_TRANSLATE_NOOP only marks the texts for translation under this class's context and passes
    // them through unchanged.
    BindForm({ui->cmbAvailableIntercomsToAdd, ui->btnAddIntercomToAddressBook, ui->btnAddAllIntercomsToAddressBook, AddressBookTable::QueltIntercom,
              QT_TRANSLATE_NOOP("widget_address_book__add_quelt_intercom", "All intercoms already added"),
              QT_TRANSLATE_NOOP("widget_address_book__add_quelt_intercom", "No Quelt intercoms available")});
}

widget_address_book__add_quelt_intercom::~widget_address_book__add_quelt_intercom()
{
    delete ui;
}

void widget_address_book__add_quelt_intercom::on_btnAddIntercomToAddressBook_clicked()
{
    AddOne();
}

void widget_address_book__add_quelt_intercom::on_btnAddAllIntercomsToAddressBook_clicked()
{
    AddAll();
}
