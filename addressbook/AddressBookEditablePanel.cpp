/*
 * Runs the create and edit modes of an editable address book panel over a table of fixed-size
 * rows. SetEditElementMode shows a row under a load scope and then takes what the controls show,
 * so the subclass's BuildRow can ask Writes for each control and leave unchanged fields alone.
 * Save either appends the built row or overwrites the opened one, announces the change and returns
 * to create mode.
 */
#include "AddressBookEditablePanel.h"

#include "genlib_codepage.h"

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

void AddressBookEditablePanel::EmptyForNewElement()
{
    {
        LoadScope scope(this);
        EmptyForm();
    }
    saveButton->setEnabled(false);
    cancelButton->setEnabled(false);
    bCreatingNewElementMode = true;
    qDebug() << "this->bCreatingNewElementMode = true";
}

void AddressBookEditablePanel::SetCreateNewElementMode()
{
    EmptyForNewElement();
    FirstField()->setFocus(Qt::OtherFocusReason);
}

void AddressBookEditablePanel::LeaveElement()
{
    // Create mode is left as it is, so text already typed for a new row stays in the form.
    if (!bCreatingNewElementMode)
        EmptyForNewElement();
}

void AddressBookEditablePanel::SetEditElementMode(quint32 row)
{
    {
        LoadScope scope(this);
        ShowRow(table.Row(row));
    }
    // Taken after the load scope ends, so the recorded values are those of the opened row.
    shownValues.Take(this);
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
        // Only a new row can be refused for lack of room; an edited row is overwritten in place.
        if (RefuseWhenFull())
            return;
        table.Append(row);
    } else {
        table.Overwrite(currentRow, row);
    }
    emit AddressBook_ElementAddedOrEdited();
    // After each save the form is emptied for a new row, whichever mode it was in.
    SetCreateNewElementMode();
}

void AddressBookEditablePanel::Cancel()
{
    SetCreateNewElementMode();
    emit AddressBook_Table_Deselect();
}

QByteArray AddressBookEditablePanel::StartRow(bool creating, quint16 type) const
{
    if (creating)
        return AddressBookTable::NewRow(type);
    // The opened row is copied whole, so every field that BuildRow leaves unwritten keeps its
    // bytes.
    return QByteArray(reinterpret_cast<const char *>(table.Row(currentRow)), AddressBookTable::ROW_SIZE);
}

bool AddressBookEditablePanel::Writes(const QWidget *control, bool creating) const
{
    return shownValues.Writes(control, creating);
}

bool AddressBookEditablePanel::StoresAsShown(std::initializer_list<const QLineEdit *> edits)
{
    for (const QLineEdit *edit : edits)
        if (!GENLIB__TextFitsCodePage(edit->text()))
            return false;
    return true;
}

void AddressBookEditablePanel::BindDescription(QLineEdit *description, QLineEdit *namedBy)
{
    descriptionEdit = description;
    namingEdit = namedBy;
    connect(namingEdit, &QLineEdit::textChanged, descriptionEdit, &QLineEdit::setPlaceholderText);
}

QString AddressBookEditablePanel::DescriptionToStore() const
{
    // For example, an empty description beside a naming text lobby stores lobby.
    return descriptionEdit->text().isEmpty() ? namingEdit->text() : descriptionEdit->text();
}

bool AddressBookEditablePanel::WritesDescription(bool creating) const
{
    // An empty description also follows its naming field, so an edit of that field alone rewrites
    // it.
    return Writes(descriptionEdit, creating) || (descriptionEdit->text().isEmpty() && Writes(namingEdit, creating));
}
