#ifndef DOOR_PANEL_DIALOG_FILLED_H
#define DOOR_PANEL_DIALOG_FILLED_H

#include "DoorPanelOptionsDialog.h"
#include "QueltDevice_FileManager.h"

#include <functional>

namespace DoorPanelDialogSteps {

// A step of a program run: the door-panel dialog is shown with its action files read.
inline std::function<bool()> Filled(const std::function<DoorPanelOptionsDialog *()> &shown)
{
    return [shown] {
        DoorPanelOptionsDialog *dialog = shown();
        if (!dialog->isVisible())
            return false;
        for (const char *name : DoorPanelOptionsDialog::ActionFileNames)
            if (!dialog->FileManager()->Is_FilePresent(name))
                return false;
        return true;
    };
}

} // namespace DoorPanelDialogSteps

#endif
