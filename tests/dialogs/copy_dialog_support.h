#ifndef COPY_DIALOG_SUPPORT_H
#define COPY_DIALOG_SUPPORT_H

#include "update_dialog_support.h"

// A registry of test devices with their firmware for the copy dialog.
class CopyDialogRegistry : public UpdateDialogRegistry
{
public:
    // A device with MAC 02:00:00:00:00:<macTail> and firmware "major.minor.patch".
    void add(unsigned char macTail, quint16 id, quint16 model, const QString &firmware, const QString &ip,
             const QString &description)
    {
        UpdateDialogRegistry::add(macTail, id, model, ip, description);
        const QStringList parts = firmware.split('.');
        const unsigned char version[3] = {uchar(parts.value(2).toUInt()), uchar(parts.value(1).toUInt()),
                                          uchar(parts.value(0).toUInt())};
        registry.SetDeviceParameter_DeviceFirmwareVersion(QString::asprintf("02:00:00:00:00:%02X", macTail), version);
    }

    // The row texts the registry's devices of a model give, in its own iteration order.
    QStringList rowTexts(quint16 model, quint16 leaveOutId = 0)
    {
        QStringList texts;
        for (const QueltDevice &device : *registry.GetDevicesHash()) {
            if (device.ModelID == model && device.DeviceID != 65535 && device.DeviceID != leaveOutId)
                texts << QString::number(device.DeviceID) + " -  " + device.Description;
        }
        return texts;
    }
};

#endif
