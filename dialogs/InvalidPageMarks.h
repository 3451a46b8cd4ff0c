#ifndef INVALIDPAGEMARKS_H
#define INVALIDPAGEMARKS_H

#include <QColor>
#include <QList>

class QTabWidget;
class QWidget;

// Tells why Apply waits: the tab of each page that holds a refused field is drawn in the warning
// red, in the dialog's main tab widget and in every tab widget nested in its pages, so the
// installer finds the field; every other tab keeps its own colour. Hidden fields mark nothing.
class InvalidPageMarks
{
public:
    static const QColor MarkColour;

    // Clears every mark of the dialog, then marks the pages of the fields and of the event-action
    // editors whose file entry is refused.
    static void Mark(QWidget *dialog, const QList<QWidget *> &refusedFields);
    static void Clear(QWidget *dialog);
    static bool IsMarked(const QTabWidget *tabs, int page);
    // The index of the page that holds the widget; -1 when none does.
    static int PageOf(const QTabWidget *tabs, QWidget *widget);
};

#endif
