/*
 * Gives a test control over the network cards that the preferences window reads through
 * NetworkAdapterSource. Each Card a test puts in `cards` becomes one adapter and one interface at
 * the same index, both with the address 02:00:00:00:00:0n.
 */
#ifndef PREFERENCES_TEST_ADAPTERS_H
#define PREFERENCES_TEST_ADAPTERS_H

#include <QList>
#include <QString>
#include <QVector>

#include "NetworkAdapterSource.h"

// The PC's cards as a test sets them.
class PreferencesTestAdapters : public NetworkAdapterSource
{
public:
    struct Card
    {
        QString name;
        QString ip;
        bool dhcp;
        bool wireless;
    };
    QList<Card> cards;

    // Appends one adapter per card, all with the same mask and gateway, and always reports
    // success.
    bool ReadAdapters(QVector<Adapter> *adapters) const override
    {
        for (int i = 0; i < cards.size(); ++i) {
            Adapter adapter;
            adapter.description = "Card model " + cards[i].name;
            // The card at index 0 gets the bytes 02 00 00 00 00 01, the same address that
            // ReadInterfaces writes for it as text.
            adapter.hardwareAddress = QByteArray::fromHex("02000000000" + QByteArray::number(i + 1));
            adapter.wireless = cards[i].wireless;
            adapter.dhcpEnabled = cards[i].dhcp;
            adapter.ipAddress = cards[i].ip;
            adapter.subnetMask = "255.255.255.0";
            adapter.gateway = "10.0.0.254";
            adapters->append(adapter);
        }
        return true;
    }
    QVector<Interface> ReadInterfaces() const override
    {
        QVector<Interface> interfaces;
        for (int i = 0; i < cards.size(); ++i)
            interfaces.append({QStringLiteral("02:00:00:00:00:0%1").arg(i + 1), true, cards[i].name});
        return interfaces;
    }
};

#endif
