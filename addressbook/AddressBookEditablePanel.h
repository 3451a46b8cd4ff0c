#ifndef ADDRESSBOOKEDITABLEPANEL_H
#define ADDRESSBOOKEDITABLEPANEL_H

#include "AddressBookPanel.h"
#include "ShownControlValues.h"

#include <initializer_list>

class QLineEdit;
class QPushButton;

// An entry panel that also edits: in create mode Save appends a row, in edit mode it rewrites the
// row that was opened, where a field keeps its bytes unless its control now shows another value
// than it showed when the row was opened. Cancel returns to create mode and asks the editor to
// drop its selection.
class AddressBookEditablePanel : public AddressBookPanel
{
    Q_OBJECT

public:
    explicit AddressBookEditablePanel(QWidget *parent = nullptr);

    void SetAddressBookTable(unsigned char *rows, quint32 capacity, quint32 *count);
    // Create mode: the form empty, Save and Cancel off, the first field with the keyboard.
    void SetCreateNewElementMode();
    // Back to create mode if a row is open, the keyboard left where it is.
    void LeaveElement();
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
    // What BuildRow starts from: a new row of the type, or the opened row as it is.
    QByteArray StartRow(bool creating, quint16 type) const;
    // Whether the control's field is written: always for a new row, else when the control shows
    // another value than when the row was opened.
    bool Writes(const QWidget *control, bool creating) const;
    // Whether every text has only characters the devices' code page holds, so that the row reads
    // back as the form shows it.
    static bool StoresAsShown(std::initializer_list<const QLineEdit *> edits);
    // A description that, left empty, is stored as the named field's text, which its placeholder
    // shows.
    void BindDescription(QLineEdit *description, QLineEdit *namedBy);
    QString DescriptionToStore() const;
    // The description is written when it changed, or when it is empty and its field changed.
    bool WritesDescription(bool creating) const;

    QPushButton *saveButton = nullptr;
    QPushButton *cancelButton = nullptr;
    QLineEdit *descriptionEdit = nullptr;

private:
    void EmptyForNewElement();

    QLineEdit *namingEdit = nullptr;
    quint32 currentRow = 0;
    ShownControlValues shownValues;
    bool bCreatingNewElementMode = true;
};

#endif
