#ifndef ADDRESSBOOKPANEL_H
#define ADDRESSBOOKPANEL_H

#include "AddressBookTable.h"
#include "widget_settings_panel.h"

// Base of the address-book entry panels: they append rows to the editor's table (or rewrite the
// row they opened) and tell the editor through their signals.
class AddressBookPanel : public widget_settings_panel
{
    Q_OBJECT

public:
    explicit AddressBookPanel(QWidget *parent = nullptr);

signals:
    void AddressBook_ElementAddedOrEdited();
    void AddressBook_Table_Deselect();

protected:
    // Shows "Address book is full!" and answers true when no row is free.
    bool RefuseWhenFull();

    AddressBookTable table;
};

#endif
