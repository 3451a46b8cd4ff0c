/*
 * Snapshots a device's file store and copies it back, each copy under the registry's recursive
 * lock. Without a store, Keep empties the snapshot and the other two calls do nothing.
 */
#include "ConfirmedFiles.h"

#include "QueltDevices.h"

#include <mutex>

void ConfirmedFiles::Keep(QueltDevices *devices, QueltDevice_FileManager *files)
{
    registry = devices;
    store = files;
    // A null store also drops whatever was kept before.
    if (!store) {
        kept.Clear_AllFiles();
        return;
    }
    KeepAgain();
}

void ConfirmedFiles::KeepAgain()
{
    if (!store)
        return;
    // The engine marks the store's files for rewrite under the registry's lock.
    std::lock_guard<std::recursive_mutex> lock(registry->GetMutex());
    kept = *store;
}

void ConfirmedFiles::PutBack()
{
    if (!store)
        return;
    std::lock_guard<std::recursive_mutex> lock(registry->GetMutex());
    *store = kept;
}
