#include "InvalidPageMarks.h"

#include <QTabBar>
#include <QTabWidget>

const QColor InvalidPageMarks::MarkColour(255, 0, 0);

void InvalidPageMarks::Mark(QTabWidget *tabs, const QList<QWidget *> &refusedFields)
{
    if (!tabs)
        return;
    for (int page = 0; page < tabs->count(); ++page)
        tabs->tabBar()->setTabTextColor(page, QColor());
    for (QWidget *field : refusedFields) {
        const int page = field->isHidden() ? -1 : PageOf(tabs, field);
        if (page >= 0)
            tabs->tabBar()->setTabTextColor(page, MarkColour);
    }
}

bool InvalidPageMarks::IsMarked(const QTabWidget *tabs, int page)
{
    return tabs->tabBar()->tabTextColor(page) == MarkColour;
}

int InvalidPageMarks::PageOf(const QTabWidget *tabs, QWidget *widget)
{
    for (QWidget *step = widget; step; step = step->parentWidget()) {
        const int page = tabs->indexOf(step);
        if (page >= 0)
            return page;
    }
    return -1;
}
