/*
 * Fills in the SipDevice row hooks of AddressBookSipPanel. ShowRow copies a stored row into the
 * form, BuildRow writes the SIP ID, description, client byte and video byte back, and
 * AcceptsTarget checks the typed SIP ID.
 */
#include "widget_address_book__add_sip_device.h"

#include "FieldText.h"
#include "genlib_text.h"
#include "ui_widget_address_book__add_sip_device.h"

namespace SipDeviceRow {

// Row layout: SIP ID text at 2, description text at 130, one client byte at 258 and one video byte
// at 259; both texts use TEXT_SIZE.
const int SIP_ID_OFFSET = 2;
const int DESCRIPTION_OFFSET = 130;
const int CLIENT_OFFSET = 258;
const int VIDEO_OFFSET = 259;

} // namespace SipDeviceRow

widget_address_book__add_sip_device::widget_address_book__add_sip_device(QWidget *parent)
    : AddressBookSipPanel(parent), ui(new Ui::widget_address_book__add_sip_device)
{
    ui->setupUi(this);
    ui->txtSipIdToCall->setMaxLength(126);
    BindSipForm({ui->txtSipIdToCall, ui->txtSipDeviceDescription, ui->lblSipDeviceDescription__Warnings,
                 ui->chkEnableVideo, ui->btnSaveSipDeviceToAddressBook, ui->btnCancelSipDeviceChanges});
    StoreTargetAsTyped(ui->lblSipIdToCall__Warnings);
}

widget_address_book__add_sip_device::~widget_address_book__add_sip_device()
{
    delete ui;
}

void widget_address_book__add_sip_device::ShowRow(const unsigned char *row)
{
    const char *text = reinterpret_cast<const char *>(row);
    ui->txtSipIdToCall->setText(FieldText::Read(text + SipDeviceRow::SIP_ID_OFFSET, TEXT_SIZE));
    ui->txtSipDeviceDescription->setText(FieldText::Read(text + SipDeviceRow::DESCRIPTION_OFFSET, TEXT_SIZE));
    // Only a byte value of exactly 1 checks the box; any other value leaves it clear.
    ui->chkEnableVideo->setChecked(row[SipDeviceRow::VIDEO_OFFSET] == 1);
}

QByteArray widget_address_book__add_sip_device::BuildRow(bool creating) const
{
    QByteArray row = StartRow(creating, AddressBookTable::SipDevice);
    // Each field is written only when Writes or WritesDescription allows it for this mode; a field
    // they decline is left as StartRow produced it.
    if (Writes(ui->txtSipIdToCall, creating))
        FieldText::Write(row.data() + SipDeviceRow::SIP_ID_OFFSET, TEXT_SIZE, ui->txtSipIdToCall->text());
    if (WritesDescription(creating))
        FieldText::Write(row.data() + SipDeviceRow::DESCRIPTION_OFFSET, TEXT_SIZE, DescriptionToStore());
    // The client byte is set only on creation, so an edit leaves it as StartRow produced it.
    if (creating)
        row[SipDeviceRow::CLIENT_OFFSET] = 1;
    if (Writes(ui->chkEnableVideo, creating))
        row[SipDeviceRow::VIDEO_OFFSET] = ui->chkEnableVideo->isChecked() ? 1 : 0;
    return row;
}

bool widget_address_book__add_sip_device::AcceptsTarget(const QString &text) const
{
    // Any SIP ID that GENLIB__IsStringNotBlank accepts counts as a valid target.
    return GENLIB__IsStringNotBlank(text);
}
