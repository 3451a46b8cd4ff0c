#ifndef WIDGET_ADDRESS_BOOK__ADD_SIP_DEVICE_DIRECT_H
#define WIDGET_ADDRESS_BOOK__ADD_SIP_DEVICE_DIRECT_H

#include "AddressBookSipPanel.h"

namespace Ui {
class widget_address_book__add_sip_device_direct;
}

// Creates and edits SIP devices called straight at an address and port.
class widget_address_book__add_sip_device_direct : public AddressBookSipPanel
{
    Q_OBJECT

public:
    explicit widget_address_book__add_sip_device_direct(QWidget *parent = nullptr);
    ~widget_address_book__add_sip_device_direct() override;

protected:
    void ShowRow(const unsigned char *row) override;
    QByteArray BuildRow(bool creating) const override;
    bool AcceptsTarget(const QString &text) const override;

private:
    static QString AddressText(const unsigned char *address, quint16 port);
    // An address the installer leaves shows as Save stores it: with the default port where it has
    // none, without blanks or leading zeros.
    void ShowStoredAddress();

    Ui::widget_address_book__add_sip_device_direct *ui;
};

#endif
