/*
 * Offers the listed devices that have no matching row in the lent table, and writes the chosen
 * ones into it as rows. SetWidgetParameters takes the list and the table, then fills the combo box
 * and the candidates vector in the same order, so a combo index is also a candidates index. AddOne
 * and AddAll append rows, shrink both lists together and emit AddressBook_ElementAddedOrEdited.
 * BindForm has to run before SetWidgetParameters, because the row type and every widget are
 * reached through form. UpdateAvailableElements appends devices that are neither in the book nor
 * offered without rebuilding the combo.
 */
#include "AddressBookQueltDevicePanel.h"

#include "FieldText.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QtEndian>
#include <cstring>

namespace QueltDeviceRow {

// The row layout after the 2-byte type at offset 0 is: a little-endian ID at 2, four IP bytes at
// 4, a 128-byte text field at 8 that ends at 8 + 128 = 136, then a 2-byte little-endian port at
// 136.
const int ID_OFFSET = 2;
const int IP_OFFSET = 4;
const int DESCRIPTION_OFFSET = 8;
const int DESCRIPTION_SIZE = 128;
const int PORT_OFFSET = 136;
// This port is written into every device row, but IsDeviceRow never compares it.
const quint16 DEVICE_PORT = 1002;

} // namespace QueltDeviceRow

AddressBookQueltDevicePanel::AddressBookQueltDevicePanel(QWidget *parent) : AddressBookPanel(parent) {}

void AddressBookQueltDevicePanel::BindForm(const Form &boundForm)
{
    form = boundForm;
    FinishForm();
}

QByteArray AddressBookQueltDevicePanel::DeviceRow(quint16 type, const DeviceLinkInfo &device)
{
    // NewRow zeroes every byte after the type, so fields this method does not set stay zero.
    QByteArray row = AddressBookTable::NewRow(type);
    qToLittleEndian(device.DeviceID, row.data() + QueltDeviceRow::ID_OFFSET);
    std::memcpy(row.data() + QueltDeviceRow::IP_OFFSET, device.IpAddress, 4);
    // FieldText::Write cuts the description to 127 code-page bytes so the field keeps a
    // terminator.
    FieldText::Write(row.data() + QueltDeviceRow::DESCRIPTION_OFFSET, QueltDeviceRow::DESCRIPTION_SIZE, device.Description);
    qToLittleEndian(QueltDeviceRow::DEVICE_PORT, row.data() + QueltDeviceRow::PORT_OFFSET);
    return row;
}

bool AddressBookQueltDevicePanel::IsDeviceRow(const unsigned char *row, quint16 type, const DeviceLinkInfo &device)
{
    const char *text = reinterpret_cast<const char *>(row);
    // A row matches only when its type, ID, IP and stored description all agree. The port and the
    // remaining bytes are not compared, so a row that differs only in those still counts as this
    // device.
    return qFromLittleEndian<quint16>(row) == type && qFromLittleEndian<quint16>(row + QueltDeviceRow::ID_OFFSET) == device.DeviceID
           && std::memcmp(row + QueltDeviceRow::IP_OFFSET, device.IpAddress, 4) == 0
           && FieldText::Holds(text + QueltDeviceRow::DESCRIPTION_OFFSET, QueltDeviceRow::DESCRIPTION_SIZE, device.Description);
}

bool AddressBookQueltDevicePanel::IsInBook(const DeviceLinkInfo &device) const
{
    // Only used rows, from 0 to Count() - 1, are scanned, so stale bytes past the count never hide
    // a device.
    for (quint32 row = 0; row < table.Count(); ++row)
        if (IsDeviceRow(table.Row(row), form.type, device))
            return true;
    return false;
}

bool AddressBookQueltDevicePanel::IsCandidate(const DeviceLinkInfo &device) const
{
    // Descriptions are compared here as QStrings, while IsInBook compares code-page bytes. Two
    // descriptions that differ only in a character the code page cannot hold therefore count as
    // two candidates.
    for (const DeviceLinkInfo &candidate : candidates)
        if (candidate.DeviceID == device.DeviceID && std::memcmp(candidate.IpAddress, device.IpAddress, 4) == 0
            && candidate.Description == device.Description)
            return true;
    return false;
}

void AddressBookQueltDevicePanel::EnableChoice(bool enabled)
{
    form.devices->setEnabled(enabled);
    form.add->setEnabled(enabled);
    form.addAll->setEnabled(enabled);
}

void AddressBookQueltDevicePanel::ShowPlaceholder(const char *text)
{
    form.devices->clear();
    // The text is translated in this class's context, so allAdded and noneAvailable must be source
    // texts of that context.
    form.devices->addItem(QCoreApplication::translate(metaObject()->className(), text));
    EnableChoice(false);
}

void AddressBookQueltDevicePanel::SetWidgetParameters(const DeviceLinkInfo *devices, quint32 devicesLength,
                                                      unsigned char *rows, quint32 capacity, quint32 *count)
{
    list = devices;
    length = devicesLength;
    table = AddressBookTable(rows, capacity, count);
    form.devices->clear();
    candidates.clear();
    for (quint32 i = 0; i < length; ++i)
        if (!IsInBook(list[i]))
            candidates.append(list[i]);
    // The placeholder depends on the list length. If more than one device is listed and none is
    // left, it says all were added. With 0 or 1 listed devices it says none is available, even
    // when that single device is already in the book.
    if (candidates.isEmpty()) {
        ShowPlaceholder(length > 1 ? form.allAdded : form.noneAvailable);
        return;
    }
    for (const DeviceLinkInfo &candidate : qAsConst(candidates))
        form.devices->addItem(candidate.Description);
    EnableChoice(true);
}

void AddressBookQueltDevicePanel::AddOne()
{
    const int index = form.devices->currentIndex();
    // The full-table check comes first, so a full book shows its message even with nothing chosen.
    // An empty combo gives index -1, which is then rejected.
    if (RefuseWhenFull() || index < 0 || index >= candidates.size())
        return;
    table.Append(DeviceRow(form.type, candidates.at(index)));
    emit AddressBook_ElementAddedOrEdited();
    // The candidate and its combo item are removed at the same index, which keeps the two lists
    // aligned.
    candidates.removeAt(index);
    form.devices->removeItem(index);
    if (candidates.isEmpty()) {
        ShowPlaceholder(form.allAdded);
        // The combo and both buttons were just disabled, so focus moves to the panel itself.
        setFocus(Qt::OtherFocusReason);
    }
}

void AddressBookQueltDevicePanel::AddAll()
{
    // All or nothing.
    if (quint64(table.Count()) + quint64(candidates.size()) > table.Capacity()) {
        // Reached when not every candidate fits. For example, with 98 rows used, 3 candidates and
        // a capacity of 100, 101 > 100, so nothing is appended. The sum is taken in 64 bits so it
        // cannot wrap.
        ShowMessageBox(AddressBookPanel::tr("Address book is full!"), 1);
        return;
    }
    for (const DeviceLinkInfo &candidate : qAsConst(candidates))
        table.Append(DeviceRow(form.type, candidate));
    ShowPlaceholder(form.allAdded);
    setFocus(Qt::OtherFocusReason);
    // ShowPlaceholder already emptied the combo; clearing candidates here keeps both lists empty
    // together.
    candidates.clear();
    emit AddressBook_ElementAddedOrEdited();
}

void AddressBookQueltDevicePanel::UpdateAvailableElements()
{
    for (quint32 i = 0; i < length; ++i) {
        const DeviceLinkInfo &device = list[i];
        // Devices that are already in the book or already offered are skipped, so repeated calls
        // never duplicate an item.
        if (IsInBook(device) || IsCandidate(device))
            continue;
        // The first new candidate replaces the placeholder item instead of appearing next to it.
        if (candidates.isEmpty())
            form.devices->clear();
        form.devices->addItem(device.Description);
        candidates.append(device);
        // Choice is enabled only when at least one device was added, so a placeholder with nothing
        // new stays disabled.
        EnableChoice(true);
    }
}
