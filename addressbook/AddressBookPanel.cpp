/*
 * Refuses an append with a message box when the lent table has no free row.
 */
#include "AddressBookPanel.h"

AddressBookPanel::AddressBookPanel(QWidget *parent) : widget_settings_panel(parent) {}

bool AddressBookPanel::RefuseWhenFull()
{
    if (!table.IsFull())
        return false;
    ShowMessageBox(tr("Address book is full!"), 1);
    return true;
}
