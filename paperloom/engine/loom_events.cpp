/*
 * Names an event by its QEvent::Type key. A code with no key gives a one-character string.
 */
#include "loom_events.h"

#include <QMetaEnum>

QString eventTypeName(const QEvent &event)
{
    const int type = int(event.type());
    const char *key = QMetaEnum::fromType<QEvent::Type>().valueToKey(type);
    if (key)
        return QString::fromLatin1(key);
    return QString(QChar(type));
}
