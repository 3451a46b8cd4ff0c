#ifndef ADDRESSBOOKLINKPANEL_H
#define ADDRESSBOOKLINKPANEL_H

#include "AddressBookEditablePanel.h"
#include "TypedTextWarnings.h"

class QCheckBox;
class QLabel;
class QLineEdit;

// What the RTSP-camera and web-page panels share: an address, a description that, left empty, is
// the address, and credentials stored only together with a user name: a box ticked or a password
// typed without one is refused (its warning on the user name, Save off) rather than dropped. A text
// with a character the devices' code page lacks turns Save off too, and its field's warning says why.
class AddressBookLinkPanel : public AddressBookEditablePanel
{
    Q_OBJECT

public:
    explicit AddressBookLinkPanel(QWidget *parent = nullptr);

    static const int URL_OFFSET = 2;
    static const int DESCRIPTION_OFFSET = 130;
    static const int TEXT_SIZE = 128;
    static const int CREDENTIAL_SIZE = 64;

private slots:
    void OnTextBoxParameter_TextEdited(QString);
    void OnCheckBoxEnableAuthentication_Clicked(bool);

protected:
    struct Form
    {
        QLineEdit *url;
        QLabel *urlWarning;
        QLineEdit *description;
        QLabel *descriptionWarning;
        QCheckBox *authentication;
        QLabel *userNameLabel;
        QLineEdit *userName;
        QLabel *userNameWarning;
        QLabel *passwordLabel;
        QLineEdit *password;
        QLabel *passwordWarning;
        QPushButton *save;
        QPushButton *cancel;
        quint16 type;
        int userNameOffset;
    };
    void BindLinkForm(const Form &form);
    void EmptyForm() override;
    void ShowRow(const unsigned char *row) override;
    QWidget *FirstField() const override;
    QByteArray BuildRow(bool creating) const override;

private:
    void ShowCredentials(bool shown);
    // Whether Save rewrites the credentials: the box, the user name or the password changed.
    bool WritesCredentials(bool creating) const;
    // The box on without a user name, which Save cannot store: a changed password or box is refused.
    bool RefusesCredentials(bool creating) const;
    void WriteCredentials(QByteArray &row, bool creating) const;
    // Shows the warning and lets Save on only for a row the form can store as it shows it.
    void CheckForm();

    Form form = {};
    // The address, description and password; the user name's warning has refusals of its own.
    TypedTextWarnings typedTexts{&ShowFieldWarning};
};

#endif
