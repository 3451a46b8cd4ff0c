/*
 * Declares the door panel page; apart from its two click slots, all behaviour comes from
 * AddressBookQueltDevicePanel.
 */
#ifndef WIDGET_ADDRESS_BOOK__ADD_QUELT_DOOR_PANEL_H
#define WIDGET_ADDRESS_BOOK__ADD_QUELT_DOOR_PANEL_H

#include "AddressBookQueltDevicePanel.h"

namespace Ui {
class widget_address_book__add_quelt_door_panel;
}

// Adds door panels of the system to the book.
class widget_address_book__add_quelt_door_panel : public AddressBookQueltDevicePanel
{
    Q_OBJECT

public:
    explicit widget_address_book__add_quelt_door_panel(QWidget *parent = nullptr);
    ~widget_address_book__add_quelt_door_panel() override;

private slots:
    void on_btnAddDoorPanelToAddressBook_clicked();
    void on_btnAddAllDoorPanelsToAddressBook_clicked();

private:
    // Generated form, created in the constructor and deleted in the destructor.
    Ui::widget_address_book__add_quelt_door_panel *ui;
};

#endif
