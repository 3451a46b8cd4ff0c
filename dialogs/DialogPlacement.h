#ifndef DIALOGPLACEMENT_H
#define DIALOGPLACEMENT_H

class QWidget;

// Where the dialogs appear: 30 pixels right of the main window's left edge, centred on its height
// and 30 pixels lower, or at y = 50 when that would reach above the main window's top.
class DialogPlacement
{
public:
    // Moves the dialog; true when it was put at y = 50.
    static bool PlaceBeside(QWidget *dialog, const QWidget *mainWindow);
};

#endif
