#ifndef TASKBARBUTTON_H
#define TASKBARBUTTON_H

#include <QObject>

class QWindow;
class TaskbarProgress;

// The window's task-bar button, which carries the progress of long operations. On Linux it has
// no native counterpart and shows nothing.
class TaskbarButton : public QObject
{
    Q_OBJECT
public:
    explicit TaskbarButton(QObject *parent = nullptr);

    void setWindow(QWindow *window);
    QWindow *window() const { return attachedWindow; }
    // Created with the button and owned by it.
    TaskbarProgress *progress() const { return buttonProgress; }

private:
    QWindow *attachedWindow = nullptr;
    TaskbarProgress *buttonProgress;
};

#endif
