/*
 * Declares the SIP device page, which overrides the three row hooks of AddressBookSipPanel.
 */
#ifndef WIDGET_ADDRESS_BOOK__ADD_SIP_DEVICE_H
#define WIDGET_ADDRESS_BOOK__ADD_SIP_DEVICE_H

#include "AddressBookSipPanel.h"

namespace Ui {
class widget_address_book__add_sip_device;
}

// Creates and edits SIP devices called by their SIP ID.
class widget_address_book__add_sip_device : public AddressBookSipPanel
{
    Q_OBJECT

public:
    explicit widget_address_book__add_sip_device(QWidget *parent = nullptr);
    ~widget_address_book__add_sip_device() override;

protected:
    // Reads the same row offsets that BuildRow writes, so the two must change together.
    void ShowRow(const unsigned char *row) override;
    QByteArray BuildRow(bool creating) const override;
    bool AcceptsTarget(const QString &text) const override;

private:
    Ui::widget_address_book__add_sip_device *ui;
};

#endif
