#ifndef ADDRESSBOOKSIPPANEL_H
#define ADDRESSBOOKSIPPANEL_H

#include "AddressBookEditablePanel.h"

#include <QVector>

class QCheckBox;
class QLabel;
class QLineEdit;

// What the two SIP-device panels share: the call target, a description that, left empty, is the
// target's text, and the hidden video box that keeps what was loaded. A text stored as typed with a
// character the devices' code page lacks turns Save off, and its warning says why.
class AddressBookSipPanel : public AddressBookEditablePanel
{
    Q_OBJECT

public:
    explicit AddressBookSipPanel(QWidget *parent = nullptr);

private slots:
    void OnTextBoxParameter_TextEdited(QString);
    void on_btnSaveSipDeviceToAddressBook_clicked();
    void on_btnCancelSipDeviceChanges_clicked();

protected:
    static const int TEXT_SIZE = 128;

    struct SipForm
    {
        QLineEdit *target;
        QLineEdit *description;
        QLabel *descriptionWarning;
        QCheckBox *video;
        QPushButton *save;
        QPushButton *cancel;
    };
    void BindSipForm(const SipForm &form);
    // The target is stored as typed (a SIP ID): its warning speaks of a character the code page lacks.
    void StoreTargetAsTyped(QLabel *warning);
    void EmptyForm() override;
    QWidget *FirstField() const override;
    virtual bool AcceptsTarget(const QString &text) const = 0;

    QLineEdit *targetEdit = nullptr;
    QCheckBox *videoBox = nullptr;

private:
    // A text the row holds as typed, with the warning shown while the code page lacks a character of it.
    struct TypedText
    {
        QLineEdit *edit;
        QLabel *warning;
    };
    void AddTypedText(QLineEdit *edit, QLabel *warning, const QString &refusal);
    // Shows the warning of each typed text the row cannot hold as shown; true when it holds them all.
    bool CheckTypedTexts();

    QVector<TypedText> typedTexts;
};

#endif
