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
// panels and dialogs. Only mouse presses are examined; keyboard input and the wheel are never
// filtered, so the handler of a gated control refuses their change itself (RefuseChange).
class PressGate
{
public:
    // The owner becomes the one event filter of exactly these widgets.
    void Install(QObject *owner, const QList<QWidget *> &widgets);
    // True for a widget of the last install.
    bool Guards(const QObject *widget) const;

    // The refusal to show for the event: empty unless it is a mouse press that refusal() refuses.
    static QString RefusalFor(const QEvent *event, const std::function<QString()> &refusal);

    // A change the keyboard or the wheel made to a guarded control that refusal() refuses, as it
    // refuses a press: putBack shows the control as it was, quietly (never through its own edit),
    // then show tells the same refusal. True when refused; the handler then writes nothing.
    bool RefuseChange(const QWidget *control, const std::function<QString()> &refusal,
                      const std::function<void()> &putBack, const std::function<void(const QString &)> &show) const;

private:
    QList<QPointer<QWidget>> gated;
};

#endif
