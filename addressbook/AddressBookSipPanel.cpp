/*
 * Binds a SIP form to the editable-panel base. Save stays enabled only while the subclass's
 * AcceptsTarget takes the target and every text registered in typedTexts fits the code page.
 * BindSipForm registers the description; StoreTargetAsTyped adds the target too.
 */
#include "AddressBookSipPanel.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace SipLimits {

const int TEXT_MAX_CHARS = 126;

} // namespace SipLimits

AddressBookSipPanel::AddressBookSipPanel(QWidget *parent) : AddressBookEditablePanel(parent) {}

void AddressBookSipPanel::BindSipForm(const SipForm &form)
{
    targetEdit = form.target;
    videoBox = form.video;
    BindButtons(form.save, form.cancel);
    BindDescription(form.description, form.target);
    FinishForm();
    // The limit is one byte per character, so 126 characters fit the 128-byte TEXT_SIZE field.
    form.description->setMaxLength(SipLimits::TEXT_MAX_CHARS);
    // The video box is never shown, but EmptyForm still unchecks it.
    videoBox->hide();
    typedTexts.Add(form.description, form.descriptionWarning,
                   tr("The device cannot store a character of this description"));
    AddEditConnection(targetEdit, SIGNAL(textChanged(QString)), SLOT(OnTextBoxParameter_TextEdited(QString)));
    AddEditConnection(form.description, SIGNAL(textChanged(QString)), SLOT(OnTextBoxParameter_TextEdited(QString)));
    // ConnectEdits runs after every AddEditConnection, so it covers both edits.
    ConnectEdits();
}

void AddressBookSipPanel::StoreTargetAsTyped(QLabel *warning)
{
    typedTexts.Add(targetEdit, warning, tr("The device cannot store a character of this SIP ID"));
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
    // Check runs before AcceptsTarget on purpose. Placed after it in a short-circuiting &&, it
    // would skip refreshing the warnings whenever the target is rejected.
    const bool held = typedTexts.Check();
    saveButton->setEnabled(AcceptsTarget(targetEdit->text()) && held);
}

void AddressBookSipPanel::on_btnSaveSipDeviceToAddressBook_clicked()
{
    Save();
}

void AddressBookSipPanel::on_btnCancelSipDeviceChanges_clicked()
{
    Cancel();
}
