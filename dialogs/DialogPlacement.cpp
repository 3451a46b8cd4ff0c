/*
 * Moves the dialog beside the main window. For example, a 600-high dialog and a 400-high main
 * window at y = 80 give 300 − 200 = 100 > 80, so the dialog goes to y = 50.
 */
#include "DialogPlacement.h"

#include <QWidget>

bool DialogPlacement::PlaceBeside(QWidget *dialog, const QWidget *mainWindow)
{
    const int halfHeight = dialog->height() / 2;
    const int mainHalfHeight = mainWindow->height() / 2;
    const int x = mainWindow->x() + 30;
    const bool high = halfHeight - mainHalfHeight > mainWindow->y();
    dialog->move(x, high ? 50 : mainWindow->y() - halfHeight + mainHalfHeight + 30);
    return high;
}
