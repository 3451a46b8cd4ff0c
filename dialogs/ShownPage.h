#ifndef SHOWNPAGE_H
#define SHOWNPAGE_H

#include <QObject>

class QTabWidget;

// The page a tab widget showed before its last change, where a refused page puts it back. It reads
// the widget's own current page, so it holds in whatever order the widget's other slots run, also
// when one of them changes the page again.
class ShownPage : public QObject
{
public:
    explicit ShownPage(QTabWidget *tabs);

    // Shows again, quietly, the page shown before the change to the current one.
    void PutBack();

private:
    void Follow();
    int Before(int newPage) const;

    QTabWidget *tabs;
    int previous;
    int current;
};

#endif
