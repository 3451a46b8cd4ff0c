/*
 * Keeps the range, value and visibility it is given and draws nothing, so each getter returns what
 * was last set.
 */
#include "TaskbarProgress.h"

TaskbarProgress::TaskbarProgress(QObject *parent) : QObject(parent) {}

void TaskbarProgress::setRange(int minimum, int maximum)
{
    rangeMinimum = minimum;
    rangeMaximum = maximum;
}

void TaskbarProgress::setValue(int value)
{
    currentValue = value;
}

void TaskbarProgress::show()
{
    visible = true;
}

void TaskbarProgress::hide()
{
    visible = false;
}
