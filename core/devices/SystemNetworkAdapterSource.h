#ifndef SYSTEMNETWORKADAPTERSOURCE_H
#define SYSTEMNETWORKADAPTERSOURCE_H

#include "NetworkAdapterSource.h"

// The PC's adapters on Linux: every interface that is up, not loopback and has an IPv4
// address, with its default gateway from the kernel's routing table. DHCP reads false.
class SystemNetworkAdapterSource : public NetworkAdapterSource
{
public:
    bool ReadAdapters(QVector<Adapter> *adapters) const override;
    QVector<Interface> ReadInterfaces() const override;

    // The first default gateway of the interface in a /proc/net/route table, dotted;
    // "0.0.0.0" when it has none.
    static QString DefaultGateway(const QByteArray &routeTable, const QString &interfaceName);

private:
    static QString DriverDescription(const QString &interfaceName);
    static bool IsWirelessInterface(const QString &interfaceName, int qtType);
};

#endif
