/*
 * Lists the host's usable network adapters by combining Qt's interface list with Linux kernel
 * files: /proc/net/route for each adapter's default gateway, and /sys/class/net for the driver
 * name and the wireless check. ReadAdapters keeps only interfaces that are up, not loopback and
 * carrying an IPv4 address, while ReadInterfaces reports every interface unfiltered. The routing
 * table is read once per ReadAdapters call and shared by all adapters found in that call.
 */
#include "SystemNetworkAdapterSource.h"

#include <QFile>
#include <QFileInfo>
#include <QNetworkInterface>
#include <algorithm>
#include <cstring>

bool SystemNetworkAdapterSource::ReadAdapters(QVector<Adapter> *adapters) const
{
    QFile routeFile(QStringLiteral("/proc/net/route"));
    const QByteArray routeTable = routeFile.open(QIODevice::ReadOnly) ? routeFile.readAll() : QByteArray();
    // The output vector is cleared first, so earlier contents never mix with this read; the method
    // returns true in every case.
    adapters->clear();
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &interface : interfaces) {
        const QNetworkInterface::InterfaceFlags flags = interface.flags();
        if (!flags.testFlag(QNetworkInterface::IsUp) || flags.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        const QList<QNetworkAddressEntry> entries = interface.addressEntries();
        // Only the first IPv4 entry is used; its address and mask become the adapter's.
        const auto ipv4 = std::find_if(entries.begin(), entries.end(), [](const QNetworkAddressEntry &entry) {
            return entry.ip().protocol() == QAbstractSocket::IPv4Protocol;
        });
        if (ipv4 == entries.end())
            continue;

        Adapter adapter;
        adapter.description = DriverDescription(interface.name());
        // Qt gives text such as "00:1A:2B:3C:4D:5E"; each hex pair becomes one byte, so this gives
        // six bytes, and an interface with no hardware address gives an empty array.
        for (const QString &part : interface.hardwareAddress().split(QLatin1Char(':'), Qt::SkipEmptyParts))
            adapter.hardwareAddress.append(char(part.toUInt(nullptr, 16)));
        adapter.wireless = IsWirelessInterface(interface.name(), interface.type());
        adapter.ipAddress = ipv4->ip().toString();
        adapter.subnetMask = ipv4->netmask().toString();
        adapter.gateway = DefaultGateway(routeTable, interface.name());
        adapters->append(adapter);
    }
    return true;
}

QVector<NetworkAdapterSource::Interface> SystemNetworkAdapterSource::ReadInterfaces() const
{
    QVector<Interface> result;
    // Unlike ReadAdapters, down, loopback and address-less interfaces are all included here;
    // hasAddressEntries lets callers tell them apart.
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &interface : interfaces) {
        Interface entry;
        entry.hardwareAddress = interface.hardwareAddress();
        entry.hasAddressEntries = !interface.addressEntries().isEmpty();
        entry.humanReadableName = interface.humanReadableName();
        result.append(entry);
    }
    return result;
}

QString SystemNetworkAdapterSource::DefaultGateway(const QByteArray &routeTable, const QString &interfaceName)
{
    static const uint routeUp = 0x1;
    static const uint routeGateway = 0x2;
    const QList<QByteArray> lines = routeTable.split('\n');
    for (const QByteArray &line : lines) {
        // simplified() collapses runs of tabs and spaces into single spaces, so the first four
        // columns split cleanly as name, destination, gateway and flags; the header line fails the
        // name or number checks and is skipped.
        const QList<QByteArray> columns = line.simplified().split(' ');
        if (columns.size() < 4 || QString::fromLatin1(columns.at(0)) != interfaceName)
            continue;
        bool destinationOk = false, gatewayOk = false, flagsOk = false;
        const uint destination = columns.at(1).toUInt(&destinationOk, 16);
        const quint32 gateway = columns.at(2).toUInt(&gatewayOk, 16);
        const uint flags = columns.at(3).toUInt(&flagsOk, 16);
        // Only default routes, whose destination is 0, are considered.
        if (!destinationOk || !gatewayOk || !flagsOk || destination != 0)
            continue;
        // Both the up and the gateway flag must be set: flags 0003 pass, 0001 does not.
        if ((flags & (routeUp | routeGateway)) != (routeUp | routeGateway))
            continue;
        // The kernel prints the address as a number in the host's byte order.
        unsigned char bytes[4];
        std::memcpy(bytes, &gateway, 4);
        return QString::asprintf("%u.%u.%u.%u", bytes[0], bytes[1], bytes[2], bytes[3]);
    }
    return QStringLiteral("0.0.0.0");
}

QString SystemNetworkAdapterSource::DriverDescription(const QString &interfaceName)
{
    const QFileInfo driver(QStringLiteral("/sys/class/net/%1/device/driver").arg(interfaceName));
    // The driver link's target ends in the driver's name, so its last path part is returned; when
    // the path is not a symlink, the interface name is used instead.
    return driver.isSymLink() ? QFileInfo(driver.symLinkTarget()).fileName() : interfaceName;
}

bool SystemNetworkAdapterSource::IsWirelessInterface(const QString &interfaceName, int qtType)
{
    if (qtType == QNetworkInterface::Wifi || qtType == QNetworkInterface::Ieee80211)
        return true;
    const QString sysfs = QStringLiteral("/sys/class/net/%1/").arg(interfaceName);
    // When Qt's type does not mark the interface as wireless, a "wireless" or "phy80211" entry
    // under the interface's sysfs folder decides.
    return QFileInfo::exists(sysfs + QLatin1String("wireless")) || QFileInfo::exists(sysfs + QLatin1String("phy80211"));
}
