#ifndef PANEL_BUTTON_CLICK_H
#define PANEL_BUTTON_CLICK_H

#include "../app/messagebox_watcher.h"

#include <QAbstractButton>
#include <QtTest>

namespace PanelTest {

// Clicks a check box or radio button on its indicator (the middle of a wide box may lie outside
// its clickable part); returns what message boxes it brought (each answered Ok).
inline SeenMessageBox ClickIndicator(QAbstractButton *button)
{
    return answerMessageBoxes([&] { QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2)); },
                              pressOk);
}

} // namespace PanelTest

#endif
