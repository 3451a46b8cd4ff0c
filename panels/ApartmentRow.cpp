/*
 * Reads and edits one apartment row in place through fixed byte offsets. The text fields end at a
 * NUL within their width, and the linked devices form a list packed from entry 0 whose length is
 * the count byte. AppendLinked writes at the count, and RemoveLinked closes the gap and zeroes the
 * freed last entry.
 */
#include "ApartmentRow.h"

#include "DeviceTableRows.h"

#include <cstring>

namespace ApartmentRow {

namespace {

unsigned char *Entry(unsigned char *row, int index)
{
    // Entry n starts at 44 + n × 8, so entry 15 ends at byte 172, the row's size.
    return row + FirstLinkedOffset + index * LinkedSize;
}

QString Latin1Field(const unsigned char *row, int offset, int size)
{
    const char *text = reinterpret_cast<const char *>(row + offset);
    // qstrnlen stops at the first NUL or after size bytes, so a field with no NUL still ends
    // within its width.
    return QString::fromLatin1(text, int(qstrnlen(text, uint(size))));
}

} // namespace

bool IsUsed(const unsigned char *row)
{
    // A row counts as used when the first byte of its number is not NUL.
    return row[NumberOffset] != 0;
}

QString Number(const unsigned char *row)
{
    // Reads at most 7 bytes of the 8-byte field. The number is Latin-1, while the name goes
    // through the device code page.
    return Latin1Field(row, NumberOffset, NumberBytes - 1);
}

QString Name(const unsigned char *row)
{
    return TableRowText(row, NameOffset, NameBytes - 1);
}

int LinkedCount(const unsigned char *row)
{
    // Clamped so that a corrupt count never reaches past entry 15.
    return qMin<int>(row[CountOffset], MaxLinked);
}

Linked LinkedAt(const unsigned char *row, int index)
{
    Linked device;
    const unsigned char *entry = row + FirstLinkedOffset + index * LinkedSize;
    device.deviceId = TableRowU16(entry, 0);
    std::memcpy(device.ip, entry + 2, 4);
    return device;
}

bool AppendLinked(unsigned char *row, const Linked &device)
{
    const int count = LinkedCount(row);
    if (count >= MaxLinked)
        return false;
    unsigned char *entry = Entry(row, count);
    // The whole entry is cleared first, so its last two bytes are zero.
    std::memset(entry, 0, LinkedSize);
    SetTableRowU16(entry, 0, device.deviceId);
    std::memcpy(entry + 2, device.ip, 4);
    row[CountOffset] = uchar(count + 1);
    return true;
}

void RemoveLinked(unsigned char *row, int index)
{
    const int count = LinkedCount(row);
    if (index < 0 || index >= count)
        return;
    // For example, with count 5 and index 1, entries 2 to 4 move to 1 to 3, entry 4 is zeroed and
    // the count becomes 4.
    std::memmove(Entry(row, index), Entry(row, index + 1), size_t(count - 1 - index) * LinkedSize);
    std::memset(Entry(row, count - 1), 0, LinkedSize);
    row[CountOffset] = uchar(count - 1);
}

void SetNumber(unsigned char *row, const QByteArray &number)
{
    // Truncates to 7 bytes so that the NUL written at offset length stays inside the field.
    const int length = qMin(number.size(), NumberBytes - 1);
    std::memcpy(row + NumberOffset, number.constData(), size_t(length));
    row[NumberOffset + length] = 0;
}

void SetName(unsigned char *row, const QByteArray &name)
{
    std::memset(row + NameOffset, 0, NameBytes);
    std::memcpy(row + NameOffset, name.constData(), size_t(qMin(name.size(), NameBytes - 1)));
}

} // namespace ApartmentRow
