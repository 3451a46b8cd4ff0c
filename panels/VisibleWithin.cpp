/*
 * Toggles direct children's visibility by whether their geometry meets the room; windows are
 * skipped, their geometry being screen-relative.
 */
#include "VisibleWithin.h"

#include <QWidget>

namespace VisibleWithin {

void Show(QWidget *parent, const QRect &room, const QList<QWidget *> &ownRules)
{
    for (QWidget *child : parent->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (!child->isWindow() && !ownRules.contains(child))
            child->setVisible(child->geometry().intersects(room));
}

} // namespace VisibleWithin
