#include "PressGate.h"

#include <QEvent>
#include <QWidget>

void PressGate::Install(QObject *owner, const QList<QWidget *> &widgets)
{
    for (const QPointer<QWidget> &widget : qAsConst(gated))
        if (widget)
            widget->removeEventFilter(owner);
    gated.clear();
    for (QWidget *widget : widgets) {
        widget->removeEventFilter(owner);
        widget->installEventFilter(owner);
        gated.append(widget);
    }
}

QString PressGate::RefusalFor(const QEvent *event, const std::function<QString()> &refusal)
{
    return event->type() == QEvent::MouseButtonPress ? refusal() : QString();
}
