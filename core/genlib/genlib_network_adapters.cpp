/*
 * Turns the adapters reported by a NetworkAdapterSource into NetworkCardInfo records. Each public
 * call takes an explicit source or falls back to one shared system source. Building a card reads
 * the source's interfaces a second time to find the interface name matching the card's MAC text.
 */
#include "genlib_network_adapters.h"

#include "SystemNetworkAdapterSource.h"
#include "genlib_ipaddress.h"

#include <QStringList>

namespace GenlibNetworkAdapters {

const SystemNetworkAdapterSource &systemSource()
{
    // Created on the first call that needs it and reused by every later call without a source.
    static const SystemNetworkAdapterSource source;
    return source;
}

QString macText(const QByteArray &hardwareAddress)
{
    // Missing bytes stay zero, so a short or empty hardware address still gives six parts: two
    // bytes 0A 1B give "0A:1B:00:00:00:00".
    unsigned char bytes[6] = {};
    for (int i = 0; i < 6 && i < hardwareAddress.size(); ++i)
        bytes[i] = static_cast<unsigned char>(hardwareAddress.at(i));
    // Upper-case, two hex digits per byte. This is the form the interface names are matched
    // against.
    return QString::asprintf("%.2X:%.2X:%.2X:%.2X:%.2X:%.2X", bytes[0], bytes[1], bytes[2], bytes[3], bytes[4], bytes[5]);
}

// Qt may print one-digit parts ("0:1b:..."); the adapter texts always have two.
QString twoDigitParts(const QString &hardwareAddress)
{
    QStringList parts = hardwareAddress.split(QLatin1Char(':'));
    for (QString &part : parts) {
        if (part.size() < 2)
            part.prepend(QLatin1Char('0'));
    }
    return parts.join(QLatin1Char(':'));
}

NetworkCardInfo cardFrom(const NetworkAdapterSource::Adapter &adapter, const NetworkAdapterSource &source)
{
    NetworkCardInfo card;
    card.Description = adapter.description;
    card.IpAddress_Str = adapter.ipAddress;
    GENLIB__IpAddressStringToBytes(adapter.ipAddress, card.IpAddress);
    card.SubnetMask_Str = adapter.subnetMask;
    GENLIB__SubnetMaskStringToBytes(adapter.subnetMask, card.SubnetMask);
    card.MacAddress_Str = macText(adapter.hardwareAddress);
    // This runs a full interface read for each card, so a list of n adapters costs n extra reads.
    card.InterfaceName = GENLIB__GetNetworkInterfacesList(card.MacAddress_Str, source);
    card.DhcpEnabled = adapter.dhcpEnabled;
    card.GatewayIp_Str = adapter.gateway;
    GENLIB__IpAddressStringToBytes(adapter.gateway, card.GatewayIp);
    card.IsWireless = adapter.wireless;
    card.ConnectionType_Str = adapter.wireless ? QStringLiteral("Wireless") : QStringLiteral("Cable");
    return card;
}

} // namespace GenlibNetworkAdapters

quint32 GENLIB__GetNumberOfNetworkAdapters()
{
    return GENLIB__GetNumberOfNetworkAdapters(GenlibNetworkAdapters::systemSource());
}

quint32 GENLIB__GetNumberOfNetworkAdapters(const NetworkAdapterSource &source)
{
    QVector<NetworkAdapterSource::Adapter> adapters;
    // The whole adapter list is read just to count it. A failed read counts as 0 adapters.
    return source.ReadAdapters(&adapters) ? quint32(adapters.size()) : 0;
}

QList<NetworkCardInfo> GENLIB__GetNetworkAdaptersList()
{
    return GENLIB__GetNetworkAdaptersList(GenlibNetworkAdapters::systemSource());
}

QList<NetworkCardInfo> GENLIB__GetNetworkAdaptersList(const NetworkAdapterSource &source)
{
    QList<NetworkCardInfo> cards;
    QVector<NetworkAdapterSource::Adapter> adapters;
    // A failed read gives an empty list, the same result as a PC with no adapters.
    if (!source.ReadAdapters(&adapters))
        return cards;
    for (const NetworkAdapterSource::Adapter &adapter : qAsConst(adapters))
        cards.append(GenlibNetworkAdapters::cardFrom(adapter, source));
    return cards;
}

QString GENLIB__GetNetworkInterfacesList(const QString &macAddress)
{
    return GENLIB__GetNetworkInterfacesList(macAddress, GenlibNetworkAdapters::systemSource());
}

QString GENLIB__GetNetworkInterfacesList(const QString &macAddress, const NetworkAdapterSource &source)
{
    QString name;
    const QVector<NetworkAdapterSource::Interface> interfaces = source.ReadInterfaces();
    for (const NetworkAdapterSource::Interface &interface : interfaces) {
        // Interfaces without address entries are skipped. The text comparison is exact and
        // case-sensitive, so the padded hardware address must match macText's upper-case form.
        if (interface.hasAddressEntries && GenlibNetworkAdapters::twoDigitParts(interface.hardwareAddress) == macAddress)
            name = interface.humanReadableName;
    }
    return name;
}
