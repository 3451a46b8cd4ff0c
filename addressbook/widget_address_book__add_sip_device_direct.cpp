/*
 * Fills in the SipDeviceDirect row hooks of AddressBookSipPanel for devices called by IP address
 * and port. GENLIB__ParseIpAddressAndPort both checks the address field and supplies the bytes for
 * the row. When editing finishes, a parsable entry is rewritten as a.b.c.d:port, the same form
 * ShowRow uses for stored rows.
 */
#include "widget_address_book__add_sip_device_direct.h"

#include "FieldText.h"
#include "genlib_ipaddress.h"
#include "ui_widget_address_book__add_sip_device_direct.h"

#include <QDebug>
#include <QtEndian>
#include <cstring>

namespace SipDirectRow {

// Row layout: description text at 2, four address bytes at 130, port as a little-endian quint16 at
// 134, one client byte at 136 and one video byte at 137.
const int DESCRIPTION_OFFSET = 2;
const int IP_OFFSET = 130;
const int PORT_OFFSET = 134;
const int CLIENT_OFFSET = 136;
const int VIDEO_OFFSET = 137;

} // namespace SipDirectRow

widget_address_book__add_sip_device_direct::widget_address_book__add_sip_device_direct(QWidget *parent)
    : AddressBookSipPanel(parent), ui(new Ui::widget_address_book__add_sip_device_direct)
{
    ui->setupUi(this);
    ui->txtSip_IpAndPort_ToCall->setMaxLength(31);
    ui->txtSip_IpAndPort_ToCall->setPlaceholderText(tr("IP / IP:PORT"));
    BindSipForm({ui->txtSip_IpAndPort_ToCall, ui->txtSipDeviceDescription, ui->lblSipDeviceDescription__Warnings,
                 ui->chkEnableVideo, ui->btnSaveSipDeviceToAddressBook, ui->btnCancelSipDeviceChanges});
    connect(ui->txtSip_IpAndPort_ToCall, &QLineEdit::editingFinished, this,
            &widget_address_book__add_sip_device_direct::ShowStoredAddress);
}

widget_address_book__add_sip_device_direct::~widget_address_book__add_sip_device_direct()
{
    delete ui;
}

void widget_address_book__add_sip_device_direct::ShowRow(const unsigned char *row)
{
    ui->txtSip_IpAndPort_ToCall->setText(
        AddressText(row + SipDirectRow::IP_OFFSET, qFromLittleEndian<quint16>(row + SipDirectRow::PORT_OFFSET)));
    ui->txtSipDeviceDescription->setText(
        FieldText::Read(reinterpret_cast<const char *>(row) + SipDirectRow::DESCRIPTION_OFFSET, TEXT_SIZE));
    ui->chkEnableVideo->setChecked(row[SipDirectRow::VIDEO_OFFSET] == 1);
}

QByteArray widget_address_book__add_sip_device_direct::BuildRow(bool creating) const
{
    unsigned char address[4] = {};
    quint16 port = 0;
    // The address is parsed before the row is started, so an unparsable entry only logs a debug
    // line and returns an empty array, with nothing written.
    if (!GENLIB__ParseIpAddressAndPort(ui->txtSip_IpAndPort_ToCall->text(), address, &port)) {
        qDebug().noquote() << (creating ? "widget_address_book__add_sip_device_direct::AddSipDeviceToAddressBook  IP O "
                                          "PORTA NON VALIDI!!"
                                        : "widget_address_book__add_sip_device_direct::EditSipDeviceInAddressBook  IP O "
                                          "PORTA NON VALIDI!!");
        return QByteArray();
    }
    QByteArray row = StartRow(creating, AddressBookTable::SipDeviceDirect);
    if (WritesDescription(creating))
        FieldText::Write(row.data() + SipDirectRow::DESCRIPTION_OFFSET, TEXT_SIZE, DescriptionToStore());
    // Address and port are written together, and only when the address field is to be written in
    // this mode.
    if (Writes(ui->txtSip_IpAndPort_ToCall, creating)) {
        std::memcpy(row.data() + SipDirectRow::IP_OFFSET, address, 4);
        qToLittleEndian(port, row.data() + SipDirectRow::PORT_OFFSET);
    }
    // As for SIP devices, the client byte is set only when creating.
    if (creating)
        row[SipDirectRow::CLIENT_OFFSET] = 1;
    if (Writes(ui->chkEnableVideo, creating))
        row[SipDirectRow::VIDEO_OFFSET] = ui->chkEnableVideo->isChecked() ? 1 : 0;
    return row;
}

QString widget_address_book__add_sip_device_direct::AddressText(const unsigned char *address, quint16 port)
{
    return QStringLiteral("%1.%2.%3.%4:%5").arg(address[0]).arg(address[1]).arg(address[2]).arg(address[3]).arg(port);
}

void widget_address_book__add_sip_device_direct::ShowStoredAddress()
{
    unsigned char address[4] = {};
    quint16 port = 0;
    // Text that does not parse is left as typed.
    if (GENLIB__ParseIpAddressAndPort(ui->txtSip_IpAndPort_ToCall->text(), address, &port))
        ui->txtSip_IpAndPort_ToCall->setText(AddressText(address, port));
}

bool widget_address_book__add_sip_device_direct::AcceptsTarget(const QString &text) const
{
    // Address and port are parsed only to test the text and are then discarded.
    unsigned char address[4];
    quint16 port;
    return GENLIB__ParseIpAddressAndPort(text, address, &port);
}
