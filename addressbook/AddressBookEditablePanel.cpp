#include "AddressBookEditablePanel.h"

#include <QAbstractButton>
#include <QDebug>
#include <QLineEdit>
#include <QPushButton>

AddressBookEditablePanel::AddressBookEditablePanel(QWidget *parent) : AddressBookPanel(parent) {}

void AddressBookEditablePanel::BindButtons(QPushButton *save, QPushButton *cancel)
{
    saveButton = save;
    cancelButton = cancel;
}

void AddressBookEditablePanel::SetAddressBookTable(unsigned char *rows, quint32 capacity, quint32 *count)
{
    table = AddressBookTable(rows, capacity, count);
}

void AddressBookEditablePanel::SetCreateNewElementMode()
{
    {
        LoadScope scope(this);
        EmptyForm();
    }
    saveButton->setEnabled(false);
    cancelButton->setEnabled(false);
    FirstField()->setFocus(Qt::OtherFocusReason);
    bCreatingNewElementMode = true;
    qDebug() << "this->bCreatingNewElementMode = true";
}

void AddressBookEditablePanel::SetEditElementMode(quint32 row)
{
    {
        LoadScope scope(this);
        ShowRow(table.Row(row));
    }
    shownValues.clear();
    for (const QLineEdit *edit : findChildren<QLineEdit *>())
        shownValues.insert(edit, ShownValue(edit));
    for (const QAbstractButton *box : findChildren<QAbstractButton *>())
        if (box->isCheckable())
            shownValues.insert(box, ShownValue(box));
    saveButton->setEnabled(true);
    cancelButton->setEnabled(true);
    currentRow = row;
    FirstField()->setFocus(Qt::OtherFocusReason);
    bCreatingNewElementMode = false;
    qDebug() << "this->bCreatingNewElementMode = false";
}

void AddressBookEditablePanel::Save()
{
    const QByteArray row = BuildRow(bCreatingNewElementMode);
    if (row.isEmpty())
        return;
    if (bCreatingNewElementMode) {
        if (RefuseWhenFull())
            return;
        table.Append(row);
    } else {
        table.Overwrite(currentRow, row);
    }
    emit AddressBook_ElementAddedOrEdited();
    SetCreateNewElementMode();
}

void AddressBookEditablePanel::Cancel()
{
    SetCreateNewElementMode();
    emit AddressBook_Table_Deselect();
}

QVariant AddressBookEditablePanel::ShownValue(const QObject *control)
{
    if (const auto *edit = qobject_cast<const QLineEdit *>(control))
        return edit->text();
    if (const auto *box = qobject_cast<const QAbstractButton *>(control))
        return box->isChecked();
    return QVariant();
}

QByteArray AddressBookEditablePanel::StartRow(bool creating, quint16 type) const
{
    if (creating)
        return AddressBookTable::NewRow(type);
    return QByteArray(reinterpret_cast<const char *>(table.Row(currentRow)), AddressBookTable::ROW_SIZE);
}

bool AddressBookEditablePanel::Writes(const QWidget *control, bool creating) const
{
    return creating || ShownValue(control) != shownValues.value(control);
}
