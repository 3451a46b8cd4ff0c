/*
 * Moves a panel's focusable widgets, in their chain order, to follow the last focusable widget
 * that the owner holds before the panel.
 */
#include "FocusChainPlacement.h"

#include <QList>
#include <QWidget>

void FocusChainPlacement::AfterOwnFields(QWidget *owner, QWidget *panel)
{
    QWidget *previous = nullptr;
    // The walk stops at the panel, at its first child, or at the first widget outside the owner.
    for (QWidget *widget = owner->nextInFocusChain();
         owner->isAncestorOf(widget) && !panel->isAncestorOf(widget) && widget != panel;
         widget = widget->nextInFocusChain())
        if (widget->focusPolicy() != Qt::NoFocus)
            previous = widget;
    QList<QWidget *> fields;
    for (QWidget *widget = panel->nextInFocusChain(); panel->isAncestorOf(widget); widget = widget->nextInFocusChain())
        if (widget->focusPolicy() != Qt::NoFocus)
            fields.append(widget);
    for (QWidget *field : qAsConst(fields)) {
        QWidget::setTabOrder(previous, field);
        previous = field;
    }
}
