#ifndef OUTPUTTESTGATE_H
#define OUTPUTTESTGATE_H

class widget_settings_panel;

// What the relay and output pages remember for their test buttons: the application's offline
// mode and whether the page's last check found changes not yet written to the device.
class OutputTestGate
{
public:
    void Reset(bool offline)
    {
        offlineMode = offline;
        unsavedChanges = false;
    }

    // The page's (changed, valid) report: an invalid name gives (true, false); changes stay
    // unsaved until a check finds none.
    template <class Emit>
    void Report(bool nameInvalid, bool changed, Emit emitChange)
    {
        unsavedChanges = nameInvalid || changed;
        emitChange(unsavedChanges, !nameInvalid);
    }

    // Shows why a test may not run now: offline mode, or unsaved changes when they block it.
    bool Refuses(widget_settings_panel *panel, bool unsavedBlocks) const;

private:
    bool offlineMode = false;
    bool unsavedChanges = false;
};

#endif
