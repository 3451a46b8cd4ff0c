#ifndef PROGRESS_TEXT_RECORDER_H
#define PROGRESS_TEXT_RECORDER_H

#include <QEvent>
#include <QObject>
#include <QProgressDialog>
#include <QStringList>
#include <QWidget>

// Adds the text that each of the window's shown progress dialogs shows, unless it was the last added.
inline void recordProgressTexts(const QWidget *window, QStringList *texts)
{
    for (QProgressDialog *progress : window->findChildren<QProgressDialog *>())
        if (progress->isVisible() && (texts->isEmpty() || texts->last() != progress->labelText()))
            *texts << progress->labelText();
}

// Records each text the window's progress dialog shows. It looks before every event the window
// receives: a status reaches the window as a queued call, so a text that the next status replaces
// is still there when that call arrives, however long the test's own polls are kept waiting.
class ProgressTextRecorder : public QObject
{
public:
    explicit ProgressTextRecorder(QWidget *window) : window(window) { window->installEventFilter(this); }

    QStringList texts;

protected:
    bool eventFilter(QObject *, QEvent *) override
    {
        recordProgressTexts(window, &texts);
        return false;
    }

private:
    QWidget *window;
};

#endif
