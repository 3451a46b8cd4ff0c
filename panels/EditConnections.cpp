/*
 * Keeps one entry per control and remakes them as a group: a string-based signal and slot pair on
 * the receiver, or a function that makes the connection. A Hold counts nesting, so only the first
 * one opened disconnects and only the last one closed reconnects.
 */
#include "EditConnections.h"

EditConnections::Hold::Hold(EditConnections &connections) : connections(connections)
{
    // Post-increment: only the hold that starts from zero takes the connections off.
    if (connections.holds++ == 0)
        connections.Disconnect();
}

EditConnections::Hold::~Hold()
{
    if (--connections.holds == 0)
        connections.Connect();
}

void EditConnections::Add(QObject *control, const char *signal, const char *slot)
{
    Entry entry;
    entry.control = control;
    entry.signal = signal;
    entry.slot = slot;
    entries.append(entry);
}

bool EditConnections::Concerns(const Entry &entry, const QObject *control)
{
    // A destroyed control leaves a null QPointer, so its entry is skipped; a null control argument
    // selects every live entry.
    return entry.control && (!control || entry.control == control);
}

void EditConnections::TakeOff(Entry &entry)
{
    if (entry.make)
        QObject::disconnect(entry.live);
    else
        QObject::disconnect(entry.control, entry.signal.constData(), receiver, entry.slot.constData());
}

void EditConnections::Connect(const QObject *control)
{
    // A hold's destructor calls Connect again once the count reaches zero, so nothing is lost by
    // returning here.
    if (holds > 0)
        return;
    for (Entry &entry : entries) {
        if (!Concerns(entry, control))
            continue;
        // Taken off first, so that a connection exists once however often a form is loaded.
        TakeOff(entry);
        if (entry.make)
            entry.live = entry.make();
        else
            QObject::connect(entry.control, entry.signal.constData(), receiver, entry.slot.constData());
    }
}

void EditConnections::Disconnect(const QObject *control)
{
    for (Entry &entry : entries)
        if (Concerns(entry, control))
            TakeOff(entry);
}
