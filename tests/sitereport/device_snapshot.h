#ifndef DEVICE_SNAPSHOT_H
#define DEVICE_SNAPSHOT_H

#include "QueltDevice.h"

#include <QHash>
#include <QMetaType>

// The copy of the device list that the report filter hands to the report run.
using Snapshot = QHash<QString, QueltDevice>;
Q_DECLARE_METATYPE(Snapshot *)

#endif
