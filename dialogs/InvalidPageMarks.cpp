/*
 * Colours tab labels red to point at the pages holding refused fields. Mark first resets every tab
 * widget of the dialog, then for each tab widget looks up the page of each visible field by
 * walking the field's parents. IsMarked reads the colour back, so a tab counts as marked whenever
 * its text colour equals MarkColour.
 */
#include "InvalidPageMarks.h"

#include "widget_action_settings.h"

#include <QTabBar>
#include <QTabWidget>

const QColor InvalidPageMarks::MarkColour(255, 0, 0);

void InvalidPageMarks::Mark(QWidget *dialog, const QList<QWidget *> &refusedFields)
{
    Clear(dialog);
    QList<QWidget *> fields = refusedFields;
    // The action editors are found here, so callers pass only their own refused fields.
    for (widget_action_settings *editor : dialog->findChildren<widget_action_settings *>())
        if (editor->HoldsRefusedFileEntry())
            fields << editor;
    for (QTabWidget *tabs : dialog->findChildren<QTabWidget *>())
        for (QWidget *field : qAsConst(fields)) {
            // Each field is tried against every tab widget, so a field on a nested page marks both
            // its inner tab and the outer tab whose page holds the nested tab widget.
            const int page = field->isHidden() ? -1 : PageOf(tabs, field);
            if (page >= 0)
                tabs->tabBar()->setTabTextColor(page, MarkColour);
        }
}

void InvalidPageMarks::Clear(QWidget *dialog)
{
    for (QTabWidget *tabs : dialog->findChildren<QTabWidget *>())
        for (int page = 0; page < tabs->count(); ++page)
            tabs->tabBar()->setTabTextColor(page, QColor());
}

bool InvalidPageMarks::IsMarked(const QTabWidget *tabs, int page)
{
    return tabs->tabBar()->tabTextColor(page) == MarkColour;
}

int InvalidPageMarks::PageOf(const QTabWidget *tabs, QWidget *widget)
{
    // Climbs from the widget itself through its parents until one is a page of tabs, so a field at
    // any depth inside a page finds it.
    for (QWidget *step = widget; step; step = step->parentWidget()) {
        const int page = tabs->indexOf(step);
        if (page >= 0)
            return page;
    }
    return -1;
}
