#ifndef ADDRESSBOOKSIPPANEL_H
#define ADDRESSBOOKSIPPANEL_H

#include "AddressBookEditablePanel.h"
#include "TypedTextWarnings.h"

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
    TypedTextWarnings typedTexts{&ShowFieldWarning};
};

#endif
