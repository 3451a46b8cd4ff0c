#ifndef PRESSGATE_H
#define PRESSGATE_H

#include <QList>
#include <QPointer>
#include <QString>
#include <functional>

class QEvent;
class QObject;
class QWidget;

// The widgets whose mouse presses an owner examines in its event filter: the firmware gates of the
// panels and dialogs. Only mouse presses are examined; keyboard input is never filtered.
class PressGate
{
public:
    // The owner becomes the one event filter of exactly these widgets.
    void Install(QObject *owner, const QList<QWidget *> &widgets);

    // The refusal to show for the event: empty unless it is a mouse press that refusal() refuses.
    static QString RefusalFor(const QEvent *event, const std::function<QString()> &refusal);

private:
    QList<QPointer<QWidget>> gated;
};

#endif
