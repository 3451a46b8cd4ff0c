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
    // An address left without a port shows the port Save stores for it.
    void ShowDefaultPort();

    Ui::widget_address_book__add_sip_device_direct *ui;
};

#endif
