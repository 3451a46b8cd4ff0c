#ifndef TASKBARPROGRESS_H
#define TASKBARPROGRESS_H

#include <QObject>

// Progress indicator on the window's task-bar button. The Linux desktops have no such indicator,
// so it only keeps what it was told; the main window drives it as it would a native one.
class TaskbarProgress : public QObject
{
    Q_OBJECT
public:
    explicit TaskbarProgress(QObject *parent = nullptr);

    void setRange(int minimum, int maximum);
    void setValue(int value);
    void show();
    void hide();

    int minimum() const { return rangeMinimum; }
    int maximum() const { return rangeMaximum; }
    int value() const { return currentValue; }
    bool isVisible() const { return visible; }

private:
    int rangeMinimum = 0;
    int rangeMaximum = 100;
    int currentValue = 0;
    bool visible = false;
};

#endif
