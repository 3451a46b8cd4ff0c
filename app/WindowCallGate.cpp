#include "WindowCallGate.h"

#include <QCoreApplication>
#include <QEvent>

void WindowCallGate::Close()
{
    QCoreApplication::instance()->installEventFilter(this);
}

// A dropped blocking call still wakes its caller: Qt releases it when the call's event is deleted.
bool WindowCallGate::eventFilter(QObject *watched, QEvent *event)
{
    return event->type() == QEvent::MetaCall && watched->isWidgetType();
}
