#include "genlib_ipaddress.h"

#include "genlib_text.h"

#include <QStringList>
#include <algorithm>

namespace GenlibIpAddress {

// Splits dotted text into four numbers from 0 to 999, each written as it reads back (no sign, blank
// or leading zero); false when it is not that shape.
bool SplitDotted(const QString &text, int values[4])
{
    // Values up to 999 pass here, so each caller applies its own limit, such as 255 for masks and
    // 254 for addresses.
    const QStringList parts = text.split('.');
    if (parts.size() != 4)
        return false;
    for (int i = 0; i < 4; ++i) {
        if (!GENLIB__IsNumberInRange(parts.at(i), 0, 999))
            return false;
        values[i] = parts.at(i).toInt();
    }
    return true;
}

// Value of one hexadecimal digit, or -1.
int HexDigit(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

} // namespace GenlibIpAddress

QString GENLIB__IpAddressToString(const unsigned char *address)
{
    return QStringLiteral("%1.%2.%3.%4").arg(address[0]).arg(address[1]).arg(address[2]).arg(address[3]);
}

bool GENLIB__IsValidIpAddress(const QString &text, bool classCheck)
{
    int values[4];
    if (!GenlibIpAddress::SplitDotted(text, values))
        return false;
    // The first and last parts must be 1-254, so 0 or 255 there is refused; the middle parts may
    // be 0.
    if (values[0] < 1 || values[0] > 254 || values[3] < 1 || values[3] > 254)
        return false;
    if (values[1] > 254 || values[2] > 254)
        return false;

    // A public DNS resolver and the PC's own firmware-update address, compared as numbers so
    // that leading zeros do not let them through (the broadcast address fails the 255 rule).
    static const int refused[][4] = {{9, 9, 9, 9}, {172, 20, 0, 1}};
    for (const auto &address : refused) {
        if (std::equal(values, values + 4, address))
            return false;
    }
    // With classCheck, first parts of 224 and up, the multicast and reserved ranges, are refused.
    return !(classCheck && values[0] >= 224);
}

QString GENLIB__CanonicalDottedText(const QString &text)
{
    QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return text;
    for (QString &part : parts) {
        const QString canonical = GENLIB__CanonicalNumberText(part);
        // The length check uses the text as given, so "0010.1.1.1" comes back unchanged.
        if (part.size() > 3 || !GENLIB__IsNumberInRange(canonical, 0, 999))
            return text;
        part = canonical;
    }
    return parts.join(QLatin1Char('.'));
}

void GENLIB__IpAddressStringToBytes(const QString &text, unsigned char *address)
{
    int values[4] = {0, 0, 0, 0};
    // Validity is checked with classCheck, so a multicast address converts to 0.0.0.0.
    if (GENLIB__IsValidIpAddress(text, true))
        GenlibIpAddress::SplitDotted(text, values);
    for (int i = 0; i < 4; ++i)
        address[i] = static_cast<unsigned char>(values[i]);
}

bool GENLIB__IsValidSubnetMask(const QString &text)
{
    int values[4];
    if (!GenlibIpAddress::SplitDotted(text, values))
        return false;
    uint32_t mask = 0;
    for (int value : values) {
        if (value > 255)
            return false;
        mask = (mask << 8) | static_cast<uint32_t>(value);
    }
    if (!(mask & 0x80000000u))
        return false;
    // A prefix mask: inverted, it is a run of low 1 bits, so adding 1 leaves a single bit or 0.
    const uint32_t hostBits = ~mask;
    return (hostBits & (hostBits + 1)) == 0;
}

void GENLIB__SubnetMaskStringToBytes(const QString &text, unsigned char *mask)
{
    int values[4] = {0, 0, 0, 0};
    if (GENLIB__IsValidSubnetMask(text))
        GenlibIpAddress::SplitDotted(text, values);
    for (int i = 0; i < 4; ++i)
        mask[i] = static_cast<unsigned char>(values[i]);
}

bool GENLIB__AreIpAddressesInSameSubnet(const unsigned char *address1,
                                        const unsigned char *address2,
                                        const unsigned char *mask)
{
    for (int i = 0; i < 4; ++i) {
        if ((address1[i] & mask[i]) != (address2[i] & mask[i]))
            return false;
    }
    return true;
}

bool GENLIB__ParseIpAddressAndPort(const QString &text, unsigned char *address, uint16_t *port)
{
    std::fill(address, address + 4, 0);
    *port = GENLIB_DEFAULT_SIP_PORT;

    const QStringList addressAndPort = text.split(':');
    // 21 characters is the longest form: 15 for the address, a colon and a five-digit port.
    if (text.size() > 21 || addressAndPort.size() > 2)
        return false;
    int values[4];
    if (!GenlibIpAddress::SplitDotted(addressAndPort.first(), values))
        return false;
    // Unlike GENLIB__IsValidIpAddress, the last part may be 0, and neither the refused addresses
    // nor the class check apply.
    if (values[0] < 1 || values[0] > 254 || std::any_of(values + 1, values + 4, [](int value) { return value > 254; }))
        return false;
    const bool hasPort = addressAndPort.size() == 2;
    if (hasPort && !GENLIB__IsNumberInRange(addressAndPort.last(), 10, 65510))
        return false;

    for (int i = 0; i < 4; ++i)
        address[i] = static_cast<unsigned char>(values[i]);
    if (hasPort)
        *port = static_cast<uint16_t>(addressAndPort.last().toUInt());
    return true;
}

void GENLIB__MacAddressStringToBytes(const QString &text, unsigned char *mac)
{
    // Expects six hex pairs with one character between them, e.g. "00:1A:2B:3C:4D:5E". The
    // separators are not checked, and any other length leaves mac untouched.
    if (text.size() != 17)
        return;
    for (int i = 0; i < 6; ++i) {
        const int high = GenlibIpAddress::HexDigit(text.at(3 * i));
        const int low = GenlibIpAddress::HexDigit(text.at(3 * i + 1));
        // A pair with a non-hex digit becomes byte 0.
        mac[i] = (high < 0 || low < 0) ? 0 : static_cast<unsigned char>(high * 16 + low);
    }
}

bool GENLIB__IsValidPortNumber(const QString &text)
{
    // Accepts 3-65500, a different range from the 10-65510 allowed for a port after an address.
    return GENLIB__IsNumberInRange(text, 3, 65500);
}
