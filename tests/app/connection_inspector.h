#ifndef CONNECTION_INSPECTOR_H
#define CONNECTION_INSPECTOR_H

#include <QList>
#include <QMetaMethod>
#include <QObject>
#include <QtCore/private/qmetaobject_p.h>
#include <QtCore/private/qobject_p.h>

// One live connection of a signal as Qt keeps it: the receiver, the receiving method's index
// (-1 for a functor) and the connection type.
struct InspectedConnection
{
    QObject *receiver;
    int methodIndex;
    Qt::ConnectionType type;
};

// Every live connection of the sender's signal, in the order they were made (Qt's own records).
inline QList<InspectedConnection> connectionsOf(QObject *sender, const QMetaMethod &signal)
{
    QList<InspectedConnection> found;
    QObjectPrivate::ConnectionData *data = QObjectPrivate::get(sender)->connections.loadRelaxed();
    const int signalIndex = QMetaObjectPrivate::signalIndex(signal);
    if (!data || signalIndex < 0 || signalIndex >= data->signalVectorCount())
        return found;
    for (QObjectPrivate::Connection *connection = data->connectionsForSignal(signalIndex).first.loadRelaxed();
         connection; connection = connection->nextConnectionList.loadRelaxed()) {
        QObject *receiver = connection->receiver.loadRelaxed();
        if (receiver)
            found.append({receiver, connection->isSlotObject ? -1 : connection->method(),
                          Qt::ConnectionType(connection->connectionType)});
    }
    return found;
}

#endif
