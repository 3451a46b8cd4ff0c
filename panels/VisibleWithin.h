#ifndef VISIBLEWITHIN_H
#define VISIBLEWITHIN_H

#include <QList>
#include <QRect>

class QWidget;

// A form that shows only a part of itself by its size hides the controls that part leaves out,
// rather than leaving them cut away, and shows those it takes in again.
namespace VisibleWithin {

// Each direct child of the parent, but those with rules of their own, is shown when it reaches
// into the room and hidden when it lies wholly outside it.
void Show(QWidget *parent, const QRect &room, const QList<QWidget *> &ownRules);

} // namespace VisibleWithin

#endif
