/*
 * Binds and checks the form of a link row: an address at offset 2, a description at 130, and a
 * user name and a password of 64 bytes each, starting at the offset the form gives. BindLinkForm
 * sets the length limits, the code-page warnings and the edit connections. Every text edit or box
 * click runs CheckForm, which decides whether Save is on. ShowRow reads the row, and BuildRow
 * writes it through Writes, so untouched fields of an opened row keep their bytes.
 */
#include "AddressBookLinkPanel.h"

#include "FieldText.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace LinkLimits {

const int TEXT_MAX_CHARS = 126;
const int CREDENTIAL_MAX_CHARS = 62;
// Save stays off below three address characters: ab leaves it off, while abc lets it on if nothing
// else is refused.
const int SAVE_MIN_URL_CHARS = 3;

} // namespace LinkLimits

AddressBookLinkPanel::AddressBookLinkPanel(QWidget *parent) : AddressBookEditablePanel(parent) {}

void AddressBookLinkPanel::BindLinkForm(const Form &boundForm)
{
    form = boundForm;
    BindButtons(form.save, form.cancel);
    BindDescription(form.description, form.url);
    FinishForm();
    form.url->setMaxLength(LinkLimits::TEXT_MAX_CHARS);
    form.description->setMaxLength(LinkLimits::TEXT_MAX_CHARS);
    form.userName->setMaxLength(LinkLimits::CREDENTIAL_MAX_CHARS);
    form.password->setMaxLength(LinkLimits::CREDENTIAL_MAX_CHARS);
    typedTexts.Add(form.url, form.urlWarning, tr("The device cannot store a character of this URL"));
    typedTexts.Add(form.description, form.descriptionWarning,
                   tr("The device cannot store a character of this description"));
    typedTexts.Add(form.password, form.passwordWarning, tr("The device cannot store a character of this password"));
    // The user name has no entry in typedTexts; CheckForm checks its code page itself.
    for (QLineEdit *edit : {form.url, form.description, form.userName, form.password})
        AddEditConnection(edit, SIGNAL(textChanged(QString)), SLOT(OnTextBoxParameter_TextEdited(QString)));
    AddEditConnection(form.authentication, SIGNAL(clicked(bool)), SLOT(OnCheckBoxEnableAuthentication_Clicked(bool)));
    ConnectEdits();
}

void AddressBookLinkPanel::ShowCredentials(bool shown)
{
    for (QWidget *widget : {static_cast<QWidget *>(form.userNameLabel), static_cast<QWidget *>(form.userName),
                            static_cast<QWidget *>(form.passwordLabel), static_cast<QWidget *>(form.password)})
        widget->setVisible(shown);
}

void AddressBookLinkPanel::EmptyForm()
{
    form.url->clear();
    form.description->clear();
    form.authentication->setChecked(false);
    ShowCredentials(false);
    form.userName->clear();
    form.password->clear();
}

void AddressBookLinkPanel::ShowRow(const unsigned char *row)
{
    const char *text = reinterpret_cast<const char *>(row);
    form.url->setText(FieldText::Read(text + URL_OFFSET, TEXT_SIZE));
    form.description->setText(FieldText::Read(text + DESCRIPTION_OFFSET, TEXT_SIZE));
    const QString userName = FieldText::Read(text + form.userNameOffset, CREDENTIAL_SIZE);
    // The password lies right after the user name, at userNameOffset plus 64.
    const QString password = FieldText::Read(text + form.userNameOffset + CREDENTIAL_SIZE, CREDENTIAL_SIZE);
    // Either stored credential ticks the box; a row with both fields empty shows the box clear and
    // hides the fields.
    const bool authenticated = !userName.isEmpty() || !password.isEmpty();
    form.authentication->setChecked(authenticated);
    form.userName->setText(authenticated ? userName : QString());
    form.password->setText(authenticated ? password : QString());
    ShowCredentials(authenticated);
}

QWidget *AddressBookLinkPanel::FirstField() const
{
    return form.url;
}

QByteArray AddressBookLinkPanel::BuildRow(bool creating) const
{
    QByteArray row = StartRow(creating, form.type);
    if (Writes(form.url, creating))
        FieldText::Write(row.data() + URL_OFFSET, TEXT_SIZE, form.url->text());
    if (WritesDescription(creating))
        FieldText::Write(row.data() + DESCRIPTION_OFFSET, TEXT_SIZE, DescriptionToStore());
    WriteCredentials(row, creating);
    return row;
}

bool AddressBookLinkPanel::WritesCredentials(bool creating) const
{
    return Writes(form.authentication, creating) || Writes(form.userName, creating) || Writes(form.password, creating);
}

bool AddressBookLinkPanel::RefusesCredentials(bool creating) const
{
    return form.authentication->isChecked() && form.userName->text().isEmpty() && WritesCredentials(creating);
}

// Credentials only together with a user name: with the box off, an edit of any of the three
// controls clears both fields (the form refuses the box on without a user name).
void AddressBookLinkPanel::WriteCredentials(QByteArray &row, bool creating) const
{
    char *userName = row.data() + form.userNameOffset;
    char *password = userName + CREDENTIAL_SIZE;
    const bool switched = Writes(form.authentication, creating);
    // With the box off, or on without a user name, both fields are cleared, but only once one of
    // the three controls has changed. For example, an opened row with credentials whose box is
    // unticked and then saved loses both.
    if (!form.authentication->isChecked() || form.userName->text().isEmpty()) {
        if (WritesCredentials(creating)) {
            FieldText::Write(userName, CREDENTIAL_SIZE, QString());
            FieldText::Write(password, CREDENTIAL_SIZE, QString());
        }
        return;
    }
    // Turning the box on writes both shown texts, even a password left empty.
    if (switched || Writes(form.userName, creating))
        FieldText::Write(userName, CREDENTIAL_SIZE, form.userName->text());
    if (switched || Writes(form.password, creating))
        FieldText::Write(password, CREDENTIAL_SIZE, form.password->text());
}

void AddressBookLinkPanel::CheckForm()
{
    const bool unstorableUserName = !StoresAsShown({form.userName});
    const bool credentialsRefused = RefusesCredentials(IsCreatingNewElement());
    // Without a password the box holds what Save cannot store; with one, the user name is missing.
    const bool boxRefused = !unstorableUserName && form.password->text().isEmpty();
    if (unstorableUserName)
        form.userNameWarning->setText(tr("The device cannot store a character of this username"));
    else
        form.userNameWarning->setText(boxRefused ? tr("Enter a username") : tr("Enter a username for the password"));
    // A user name with a character the code page lacks is refused even when the box is off.
    const bool refused = unstorableUserName || credentialsRefused;
    // The warning sits at the box when it is ticked with both texts empty, and otherwise at the
    // user name.
    ShowFieldWarning(form.userNameWarning,
                     boxRefused && credentialsRefused ? static_cast<QWidget *>(form.authentication)
                                                      : static_cast<QWidget *>(form.userName),
                     refused);
    const bool textsHeld = typedTexts.Check();
    // typedTexts.Check runs before this test, so its warnings update even while the address is
    // short.
    form.save->setEnabled(form.url->text().size() >= LinkLimits::SAVE_MIN_URL_CHARS && !refused && textsHeld);
}

void AddressBookLinkPanel::OnTextBoxParameter_TextEdited(QString)
{
    CheckForm();
}

void AddressBookLinkPanel::OnCheckBoxEnableAuthentication_Clicked(bool)
{
    // The two fields are cleared between DisconnectEdits and ConnectEdits, and CheckForm then runs
    // once for the new state of the box.
    DisconnectEdits(form.userName);
    DisconnectEdits(form.password);
    form.userName->clear();
    form.password->clear();
    ShowCredentials(form.authentication->isChecked());
    ConnectEdits(form.userName);
    ConnectEdits(form.password);
    CheckForm();
}
