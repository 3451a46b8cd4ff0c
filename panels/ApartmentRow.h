#ifndef APARTMENTROW_H
#define APARTMENTROW_H

#include <QByteArray>
#include <QString>

// One 172-byte row of "apartments_table": number (8 bytes), name (32), linked count, enabled
// flag, two reserved bytes, then 16 linked devices of 8 bytes (u16 ID little-endian, IPv4).
namespace ApartmentRow {

constexpr quint32 Size = 172;
constexpr int NumberOffset = 0;
constexpr int NumberBytes = 8;
constexpr int NameOffset = 8;
constexpr int NameBytes = 32;
constexpr int CountOffset = 40;
constexpr int EnabledOffset = 41;
constexpr int FirstLinkedOffset = 44;
constexpr int LinkedSize = 8;
constexpr int MaxLinked = 16;

struct Linked
{
    quint16 deviceId = 0;
    unsigned char ip[4] = {};
};

bool IsUsed(const unsigned char *row);
QString Number(const unsigned char *row);
QString Name(const unsigned char *row);
// The stored count, a count above 16 taken as 16.
int LinkedCount(const unsigned char *row);
Linked LinkedAt(const unsigned char *row, int index);
// Writes the device at the count and counts it; false when 16 are linked.
bool AppendLinked(unsigned char *row, const Linked &device);
// Moves the later devices down, zeroes the freed entry and counts one less.
void RemoveLinked(unsigned char *row, int index);
// The number with its NUL; the bytes after the NUL keep what they held.
void SetNumber(unsigned char *row, const QByteArray &number);
// The name field zeroed, then the name (at most 31 bytes) written.
void SetName(unsigned char *row, const QByteArray &name);

} // namespace ApartmentRow

#endif
