/*
 * Compares the current sheet first, so an unchanged sheet costs nothing.
 */
#include "WidgetStyleSheet.h"

#include <QWidget>

void WidgetStyleSheet::Apply(QWidget *widget, const QString &styleSheet)
{
    if (widget->styleSheet() != styleSheet)
        widget->setStyleSheet(styleSheet);
}
