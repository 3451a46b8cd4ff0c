#include "AddressBookSipPanel.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace SipLimits {

const int TEXT_MAX_CHARS = 126;

} // namespace SipLimits

AddressBookSipPanel::AddressBookSipPanel(QWidget *parent) : AddressBookEditablePanel(parent) {}

void AddressBookSipPanel::BindSipForm(QLineEdit *target, QLineEdit *description, QCheckBox *video, QPushButton *save,
                                      QPushButton *cancel)
{
    targetEdit = target;
    videoBox = video;
    BindButtons(save, cancel);
    BindDescription(description, target);
    FinishForm();
    description->setMaxLength(SipLimits::TEXT_MAX_CHARS);
    videoBox->hide();
    AddEditConnection(targetEdit, SIGNAL(textChanged(QString)), SLOT(OnTextBoxParameter_TextEdited(QString)));
    AddEditConnection(description, SIGNAL(textChanged(QString)), SLOT(OnTextBoxParameter_TextEdited(QString)));
    ConnectEdits();
}

void AddressBookSipPanel::EmptyForm()
{
    targetEdit->clear();
    descriptionEdit->clear();
    videoBox->setChecked(false);
}

QWidget *AddressBookSipPanel::FirstField() const
{
    return targetEdit;
}

void AddressBookSipPanel::OnTextBoxParameter_TextEdited(QString)
{
    saveButton->setEnabled(AcceptsTarget(targetEdit->text()) && StoresAsShown({targetEdit, descriptionEdit}));
}

void AddressBookSipPanel::on_btnSaveSipDeviceToAddressBook_clicked()
{
    Save();
}

void AddressBookSipPanel::on_btnCancelSipDeviceChanges_clicked()
{
    Cancel();
}
