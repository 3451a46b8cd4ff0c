/*
 * Hands the door panel combo, both buttons, the QueltVideoDoorPanel row type and two messages to
 * AddressBookQueltDevicePanel, and forwards the two button clicks to its AddOne and AddAll.
 */
#include "widget_address_book__add_quelt_door_panel.h"

#include "ui_widget_address_book__add_quelt_door_panel.h"

widget_address_book__add_quelt_door_panel::widget_address_book__add_quelt_door_panel(QWidget *parent) : AddressBookQueltDevicePanel(parent), ui(new Ui::widget_address_book__add_quelt_door_panel)
{
    ui->setupUi(this);
    // QT_TRANSLATE_NOOP only marks the two texts for translation under this class's context and
    // passes them through unchanged.
    BindForm({ui->cmbAvailableDoorPanelsToAdd, ui->btnAddDoorPanelToAddressBook, ui->btnAddAllDoorPanelsToAddressBook, AddressBookTable::QueltVideoDoorPanel,
              QT_TRANSLATE_NOOP("widget_address_book__add_quelt_door_panel", "All door panels already added"),
              QT_TRANSLATE_NOOP("widget_address_book__add_quelt_door_panel", "No Quelt door panels available")});
}

widget_address_book__add_quelt_door_panel::~widget_address_book__add_quelt_door_panel()
{
    delete ui;
}

void widget_address_book__add_quelt_door_panel::on_btnAddDoorPanelToAddressBook_clicked()
{
    AddOne();
}

void widget_address_book__add_quelt_door_panel::on_btnAddAllDoorPanelsToAddressBook_clicked()
{
    AddAll();
}
