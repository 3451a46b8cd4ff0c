#ifndef EDITCONNECTIONS_H
#define EDITCONNECTIONS_H

#include <QByteArray>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <functional>

// The change connections of a form's controls, taken off and made again together: off while a
// load fills the controls, on again afterwards, each exactly once however often it is loaded.
// A control is either wired to a slot of the receiver (a handler the page shares between controls)
// or to a function of its own, which writes that control's own field and nothing else.
class EditConnections
{
public:
    // Every connection off while a hold is open. Holds nest: no connection is made while any is
    // open, and the end of the outermost makes each one once.
    class Hold
    {
    public:
        explicit Hold(EditConnections &connections);
        ~Hold();
        Hold(const Hold &) = delete;
        Hold &operator=(const Hold &) = delete;

        bool IsOutermost() const { return connections.holds == 1; }

    private:
        EditConnections &connections;
    };

    explicit EditConnections(QObject *receiver) : receiver(receiver) {}

    void Add(QObject *control, const char *signal, const char *slot);
    // The control's own edit: the function runs on each emission of that control's signal only.
    template <class Control, class Signal, class Function>
    void Add(Control *control, Signal signal, Function function)
    {
        QObject *context = receiver;
        Entry entry;
        entry.control = control;
        entry.make = [control, signal, context, function] { return QObject::connect(control, signal, context, function); };
        entries.append(entry);
    }

    // Of every control, or of that one control only; nothing while a hold is open.
    void Connect(const QObject *control = nullptr);
    void Disconnect(const QObject *control = nullptr);

private:
    struct Entry
    {
        QPointer<QObject> control;
        QByteArray signal;
        QByteArray slot;
        std::function<QMetaObject::Connection()> make;
        QMetaObject::Connection live;
    };

    static bool Concerns(const Entry &entry, const QObject *control);
    void TakeOff(Entry &entry);

    QObject *receiver;
    QList<Entry> entries;
    int holds = 0;
};

#endif
