#ifndef LOOM_EVENTS_H
#define LOOM_EVENTS_H

#include <QEvent>
#include <QString>

// The name of an event's type, for diagnostics.
QString eventTypeName(const QEvent &event);

#endif
