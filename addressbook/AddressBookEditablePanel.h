#ifndef ADDRESSBOOKEDITABLEPANEL_H
#define ADDRESSBOOKEDITABLEPANEL_H

#include "AddressBookPanel.h"

class QPushButton;

// An entry panel that also edits: in create mode Save appends a row, in edit mode it rewrites the
// row that was opened. Cancel returns to create mode and asks the editor to drop its selection.
class AddressBookEditablePanel : public AddressBookPanel
{
    Q_OBJECT

public:
    explicit AddressBookEditablePanel(QWidget *parent = nullptr);

    void SetAddressBookTable(unsigned char *rows, quint32 capacity, quint32 *count);
    void SetCreateNewElementMode();
    void SetEditElementMode(quint32 row);
    bool IsCreatingNewElement() const { return bCreatingNewElementMode; }

protected:
    void BindButtons(QPushButton *save, QPushButton *cancel);
    void Save();
    void Cancel();

    virtual void EmptyForm() = 0;
    virtual void ShowRow(const unsigned char *row) = 0;
    virtual QWidget *FirstField() const = 0;
    // The row the form describes; empty when the form cannot be stored.
    virtual QByteArray BuildRow(bool creating) const = 0;

    QPushButton *saveButton = nullptr;
    QPushButton *cancelButton = nullptr;

private:
    quint32 currentRow = 0;
    bool bCreatingNewElementMode = true;
};

#endif
