#ifndef PANEL_BUTTON_CLICK_H
#define PANEL_BUTTON_CLICK_H

#include "../app/messagebox_watcher.h"

#include <QAbstractButton>
#include <QStyle>
#include <QtTest>

namespace PanelTest {

// Clicks a check box or radio button on its indicator (the middle of a wide box may lie outside
// its clickable part; a right-to-left box has it on the right); returns what message boxes it
// brought (each answered Ok).
inline SeenMessageBox ClickIndicator(QAbstractButton *button)
{
    const QPoint indicator =
        QStyle::visualPos(button->layoutDirection(), button->rect(), QPoint(6, button->height() / 2));
    return answerMessageBoxes([&] { QTest::mouseClick(button, Qt::LeftButton, {}, indicator); }, pressOk);
}

} // namespace PanelTest

#endif
