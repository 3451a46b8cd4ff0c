/*
 * Decides whether a test button may act. Offline mode is checked first; unsaved changes are
 * checked next, and only when the caller says they block the test. Each refusal shows a message
 * and returns true.
 */
#include "OutputTestGate.h"

#include "widget_settings_panel.h"

#include <QCoreApplication>

bool OutputTestGate::Refuses(widget_settings_panel *panel, bool unsavedBlocks) const
{
    if (offlineMode) {
        panel->ShowMessageBox(widget_settings_panel::OfflineRefusalText(), 2);
        return true;
    }
    if (unsavedBlocks && unsavedChanges) {
        panel->ShowMessageBox(
            QCoreApplication::translate("OutputTestGate", "Please save device changes before test relay"), 2);
        return true;
    }
    return false;
}
