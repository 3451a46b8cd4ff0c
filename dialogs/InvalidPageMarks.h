#ifndef INVALIDPAGEMARKS_H
#define INVALIDPAGEMARKS_H

#include <QColor>
#include <QList>

class QTabWidget;
class QWidget;

// Tells why Apply waits: the tab of each page that holds a refused field is drawn in the warning
// red, so the installer finds the field; every other tab keeps its own colour. Hidden fields mark
// nothing.
class InvalidPageMarks
{
public:
    static const QColor MarkColour;

    // Clears every mark of the tab widget, then marks the pages of the fields.
    static void Mark(QTabWidget *tabs, const QList<QWidget *> &refusedFields);
    static bool IsMarked(const QTabWidget *tabs, int page);
    // The index of the page that holds the widget; -1 when none does.
    static int PageOf(const QTabWidget *tabs, QWidget *widget);
};

#endif
