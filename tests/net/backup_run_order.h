#ifndef BACKUP_RUN_ORDER_H
#define BACKUP_RUN_ORDER_H

#include "QueltDevices.h"
#include "QueltNetwork.h"

#include <QList>
#include <mutex>

// The IDs of the registry's devices that a backup selects, in the registry's order, which is the
// run's order.
inline QList<quint16> backupRunOrder(QueltDevices &registry)
{
    QList<quint16> order;
    std::lock_guard<std::recursive_mutex> lock(registry.GetMutex());
    const QHash<QString, QueltDevice> *devices = registry.GetDevicesHash();
    for (auto device = devices->cbegin(); device != devices->cend(); ++device)
        if (QueltNetwork::BackupSelectable(device->ModelID, device->FirmwareVersion))
            order << device->DeviceID;
    return order;
}

// The updater's answers for the devices it reads, in the run's order: every device of `order` but
// `kenu`, which it does not read; false for the failing ones.
inline QList<bool> backupUpdaterAnswers(const QList<quint16> &order, quint16 kenu, const QList<quint16> &failing)
{
    QList<bool> answers;
    for (quint16 id : order)
        if (id != kenu)
            answers << !failing.contains(id);
    return answers;
}

#endif
