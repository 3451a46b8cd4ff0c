#ifndef NETWORKADAPTERSOURCE_H
#define NETWORKADAPTERSOURCE_H

#include <QByteArray>
#include <QString>
#include <QVector>

// Where the adapter functions get the PC's adapters from: the operating system, or a
// stand-in in tests.
class NetworkAdapterSource
{
public:
    // One adapter record of the system's adapter list.
    struct Adapter
    {
        QString description;
        QByteArray hardwareAddress;   // raw bytes
        bool wireless = false;
        bool dhcpEnabled = false;
        QString ipAddress;            // first IPv4 address, dotted
        QString subnetMask;           // its mask, dotted
        QString gateway;              // first default gateway, dotted, as the system reports it
    };

    // One interface as Qt's network library describes it.
    struct Interface
    {
        QString hardwareAddress;
        bool hasAddressEntries = false;
        QString humanReadableName;
    };

    virtual ~NetworkAdapterSource() = default;

    // False when the system could not give its adapter list.
    virtual bool ReadAdapters(QVector<Adapter> *adapters) const = 0;
    virtual QVector<Interface> ReadInterfaces() const = 0;
};

#endif
