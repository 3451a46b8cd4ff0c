/*
 * Installs the owner as event filter on a set of widgets and tracks them with QPointer, so
 * destroyed ones drop out. A refusal is asked for only on mouse presses or for a guarded control,
 * and a non-empty text is handed to Refusal.
 */
#include "PressGate.h"

#include "Refusal.h"

#include <QEvent>
#include <QWidget>
#include <algorithm>

void PressGate::Install(QObject *owner, const QList<QWidget *> &widgets)
{
    // The previous set is unfiltered first, and each new widget loses any old filter before it
    // gains one, so each widget is filtered exactly once.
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

bool PressGate::Guards(const QObject *widget) const
{
    return widget && std::any_of(gated.cbegin(), gated.cend(),
                                 [widget](const QPointer<QWidget> &guarded) { return guarded.data() == widget; });
}

QString PressGate::RefusalFor(const QEvent *event, const std::function<QString()> &refusal)
{
    return event->type() == QEvent::MouseButtonPress ? refusal() : QString();
}

bool PressGate::RefuseChange(const QWidget *control, const std::function<QString()> &refusal,
                             const std::function<void()> &putBack,
                             const std::function<void(const QString &)> &show) const
{
    const QString text = Guards(control) ? refusal() : QString();
    if (text.isEmpty())
        return false;
    Refusal::Refuse(text, putBack, show);
    return true;
}
