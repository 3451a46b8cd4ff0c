#ifndef CONFIRMEDFILES_H
#define CONFIRMEDFILES_H

#include "QueltDevice_FileManager.h"

class QueltDevices;

// The files an options dialog edits in place (offline, the registry's store of the device), as
// they stood at the fill or at the last confirmed write, with their marks: a close that drops the
// edits puts them back, so that only what came after the last confirmation goes.
class ConfirmedFiles
{
public:
    // Takes the store as it stands now; a null store keeps nothing (the dialog's own files go with
    // its next fill).
    void Keep(QueltDevices *registry, QueltDevice_FileManager *store);
    // After a confirmed write: what was written stays.
    void KeepAgain();
    // Drops every edit of the store since the last Keep.
    void PutBack();

private:
    QueltDevices *registry = nullptr;
    QueltDevice_FileManager *store = nullptr;
    QueltDevice_FileManager kept;
};

#endif
