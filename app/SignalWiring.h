#ifndef SIGNALWIRING_H
#define SIGNALWIRING_H

#include <QMetaMethod>
#include <Qt>
#include <initializer_list>

class QMetaObject;
class QObject;

// Connections between the program's long-lived objects, made from signatures. A signature names
// a method with its argument types as the object declares them; a spelling of the same types that
// differs (quint16 for ushort, for instance) is found through the name and the number of arguments.
class SignalWiring
{
public:
    struct Row
    {
        QObject *sender;
        const char *signal;
        QObject *receiver;
        const char *slot;
        Qt::ConnectionType type;
    };

    // Connects the rows in their order.
    static void ConnectAll(std::initializer_list<Row> rows);

    // Connects the signal to the slot (or to a signal of the receiver) with the type. A row whose
    // signal or slot the objects do not declare is left out with a debug line; true when connected.
    static bool Connect(QObject *sender, const char *signal, QObject *receiver, const char *slot,
                        Qt::ConnectionType type);

    // The declared method of the signature; signalsOnly restricts the search to signals. Invalid
    // when the class declares no such method.
    static QMetaMethod FindMethod(const QMetaObject *metaObject, const char *signature, bool signalsOnly);

    static bool Declares(const QObject *object, const char *signature, bool signalsOnly);
};

#endif
