#ifndef DEVICESIMSITE_H
#define DEVICESIMSITE_H

#include "DeviceSimFault.h"
#include "DeviceSimSpec.h"

#include <QJsonObject>
#include <QList>

// A site description: the devices to simulate and the faults to start with.
//   {"devices": [{"model": 16, "mac": "02:00:00:00:00:10", "id": 100, "ip": "172.20.1.100",
//                 "description": "DP__100", "firmware": "2.4.0", "submodel": 0, "type": 187,
//                 "reportedModel": 99 (the code answered to 527, default the model),
//                 "files": [{"name": "users_table", "size": 4411} | {"name": ..., "hex": ...}
//                           | {"name": ..., "text": ...}],
//                 "memory": [{"at": 4864, "hex": "..."} | {"at": ..., "text": ...}],
//                 "ftp": {"refuse": ["HELP", "SIZE", "FEAT"], "cutAfter": 1000},
//                 "globalParams": {"calling": 60, "ringing": 45} (what 508 and 511 answer, default 60)}],
//    "faults": [{"device": "*", "code": 576, "action": "drop" | "corrupt" | "delay=300", "count": 2}]}
class DeviceSimSite
{
public:
    bool load(const QByteArray &json, QString *error);

    const QList<DeviceSimSpec> &devices() const { return m_devices; }
    const QList<DeviceSimFault> &faults() const { return m_faults; }

private:
    bool readDevice(const QJsonObject &object, DeviceSimSpec *spec, QString *error);
    static QByteArray readBytes(const QJsonObject &object);

    QList<DeviceSimSpec> m_devices;
    QList<DeviceSimFault> m_faults;
};

#endif
