#ifndef ADDRESSBOOKSIPPANEL_H
#define ADDRESSBOOKSIPPANEL_H

#include "AddressBookEditablePanel.h"

class QCheckBox;
class QLineEdit;

// What the two SIP-device panels share: the call target, a description that, left empty, is the
// target's text, and the hidden video box that keeps what was loaded. A text with a character the
// devices' code page lacks turns Save off (neither field has a warning of its own).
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

    void BindSipForm(QLineEdit *target, QLineEdit *description, QCheckBox *video, QPushButton *save,
                     QPushButton *cancel);
    void EmptyForm() override;
    QWidget *FirstField() const override;
    virtual bool AcceptsTarget(const QString &text) const = 0;

    QLineEdit *targetEdit = nullptr;
    QCheckBox *videoBox = nullptr;
};

#endif
