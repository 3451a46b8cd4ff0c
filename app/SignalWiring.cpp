/*
 * Looks up signal and slot methods from signature strings through Qt's meta-objects and connects
 * them with the QMetaMethod form of QObject::connect. An exact normalized match is tried first,
 * then a match on name and argument count. Failures are logged, not raised, and ConnectAll ignores
 * each row's result, so one bad row never stops the rest.
 */
#include "SignalWiring.h"

#include <QByteArray>
#include <QDebug>
#include <QMetaObject>
#include <QObject>

QMetaMethod SignalWiring::FindMethod(const QMetaObject *metaObject, const char *signature, bool signalsOnly)
{
    // Normalizing makes spacing and spelled-out qualifiers match what indexOfMethod expects.
    const QByteArray normalized = QMetaObject::normalizedSignature(signature);
    const int exactIndex = metaObject->indexOfMethod(normalized.constData());
    const auto wanted = [signalsOnly](const QMetaMethod &method) {
        return !signalsOnly || method.methodType() == QMetaMethod::Signal;
    };
    if (exactIndex >= 0 && wanted(metaObject->method(exactIndex)))
        return metaObject->method(exactIndex);

    // For "f(quint16,int)" the name is "f", the arguments "quint16,int" and the count 2; "f()"
    // gives an empty argument list and 0.
    const int open = normalized.indexOf('(');
    const QByteArray name = normalized.left(open);
    const QByteArray arguments = normalized.mid(open + 1, normalized.size() - open - 2);
    const int argumentCount = arguments.isEmpty() ? 0 : arguments.count(',') + 1;
    // Searching downward prefers the most derived class and, among same-count overloads, the last
    // declared one.
    for (int index = metaObject->methodCount() - 1; index >= 0; --index) {
        const QMetaMethod method = metaObject->method(index);
        if (method.name() == name && method.parameterCount() == argumentCount && wanted(method))
            return method;
    }
    return QMetaMethod();
}

// A null object is reported as declaring nothing.
bool SignalWiring::Declares(const QObject *object, const char *signature, bool signalsOnly)
{
    return object && FindMethod(object->metaObject(), signature, signalsOnly).isValid();
}

bool SignalWiring::Connect(QObject *sender, const char *signal, QObject *receiver, const char *slot,
                           Qt::ConnectionType type)
{
    // Sender and receiver are dereferenced here, so neither may be null.
    const QMetaMethod signalMethod = FindMethod(sender->metaObject(), signal, true);
    const QMetaMethod slotMethod = FindMethod(receiver->metaObject(), slot, false);
    if (!signalMethod.isValid() || !slotMethod.isValid()) {
        qDebug().noquote() << "Not wired (not declared):" << sender->metaObject()->className() << signal << "->"
                           << receiver->metaObject()->className() << slot;
        return false;
    }
    // Reached when both methods exist but Qt rejects the pair, such as for incompatible arguments.
    if (!QObject::connect(sender, signalMethod, receiver, slotMethod, type)) {
        qWarning().noquote() << "Wiring refused:" << sender->metaObject()->className() << signal << "->"
                             << receiver->metaObject()->className() << slot;
        return false;
    }
    return true;
}

void SignalWiring::ConnectAll(std::initializer_list<Row> rows)
{
    for (const Row &row : rows)
        Connect(row.sender, row.signal, row.receiver, row.slot, row.type);
}
