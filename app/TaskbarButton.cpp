/*
 * Holds the button's window pointer and a progress object the button owns.
 */
#include "TaskbarButton.h"
#include "TaskbarProgress.h"

TaskbarButton::TaskbarButton(QObject *parent)
    : QObject(parent), buttonProgress(new TaskbarProgress(this))
{
}

void TaskbarButton::setWindow(QWindow *window)
{
    attachedWindow = window;
}
