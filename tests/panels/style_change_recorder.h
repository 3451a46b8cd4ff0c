#ifndef STYLE_CHANGE_RECORDER_H
#define STYLE_CHANGE_RECORDER_H

#include <QEvent>
#include <QSet>
#include <QStringList>
#include <QWidget>

// Records which of the named widgets under a root Qt restyles (re-polish, palette and font passed
// to every child) while it watches; Qt's own parts ("qt_" names) go with their widget.
class StyleChangeRecorder : public QObject
{
public:
    explicit StyleChangeRecorder(QWidget *root)
    {
        for (QWidget *widget : root->findChildren<QWidget *>())
            if (!widget->objectName().isEmpty() && !widget->objectName().startsWith(QLatin1String("qt_")))
                widget->installEventFilter(this);
    }

    // The names of the widgets restyled so far, sorted, with commas between them.
    QString restyled() const
    {
        QStringList names = restyledNames.values();
        names.sort();
        return names.join(QLatin1Char(','));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::StyleChange)
            restyledNames.insert(watched->objectName());
        return false;
    }

private:
    QSet<QString> restyledNames;
};

#endif
