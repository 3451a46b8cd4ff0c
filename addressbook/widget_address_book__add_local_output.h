/*
 * Declares the panel for local outputs 1 and 2. OutputRow is static, so a LocalOutput row can be
 * built without a panel instance.
 */
#ifndef WIDGET_ADDRESS_BOOK__ADD_LOCAL_OUTPUT_H
#define WIDGET_ADDRESS_BOOK__ADD_LOCAL_OUTPUT_H

#include "AddressBookPanel.h"

namespace Ui {
class widget_address_book__add_local_output;
}

// Adds one of the two outputs of the device itself.
class widget_address_book__add_local_output : public AddressBookPanel
{
    Q_OBJECT

public:
    // Byte size of the name field that OutputRow writes at byte 8 of the row.
    static const int NAME_FIELD_SIZE = 32;

    explicit widget_address_book__add_local_output(QWidget *parent = nullptr);
    ~widget_address_book__add_local_output() override;

    void SetWidgetParameters(unsigned char *rows, quint32 capacity, quint32 *count, const QString &name1,
                             const QString &name2);
    void UpdateAvailableElements();

    static QByteArray OutputRow(quint32 output, const QString &name);

private slots:
    void on_btnAddLocalOutputToAddressBook_clicked();

private:
    bool IsInBook(quint32 output) const;
    bool IsOffered(quint32 output) const;
    QString ItemText(quint32 output) const;
    void ShowNoOutputLeft();

    Ui::widget_address_book__add_local_output *ui;
    // Names of outputs 1 and 2, indexed by output number minus 1 in ItemText.
    QString names[2];
};

#endif
