#ifndef GENLIB_NETWORK_ADAPTERS_H
#define GENLIB_NETWORK_ADAPTERS_H

#include "NetworkAdapterSource.h"
#include "NetworkCardInfo.h"

#include <QList>
#include <QString>

// The PC's network adapters, read afresh on every call, in the system's order.
// The overloads without a source ask the operating system.
quint32 GENLIB__GetNumberOfNetworkAdapters();
quint32 GENLIB__GetNumberOfNetworkAdapters(const NetworkAdapterSource &source);
QList<NetworkCardInfo> GENLIB__GetNetworkAdaptersList();
QList<NetworkCardInfo> GENLIB__GetNetworkAdaptersList(const NetworkAdapterSource &source);

// Friendly name of the interface whose hardware address is the MAC text ("0A:1B:..."),
// or empty; when several match, the last one wins.
QString GENLIB__GetNetworkInterfacesList(const QString &macAddress);
QString GENLIB__GetNetworkInterfacesList(const QString &macAddress, const NetworkAdapterSource &source);

#endif
