#ifndef DEVICESIMFAULT_H
#define DEVICESIMFAULT_H

#include <QString>

// A fault applied to replies: drop them, delay them or spoil their header CRC.
struct DeviceSimFault
{
    enum Action { Drop, Delay, Corrupt };

    QString device = QStringLiteral("*"); // MAC text, device ID or "*"
    int code = -1;                        // reply code, -1 for every code
    Action action = Drop;
    int delayMs = 0;
    int remaining = -1;                   // replies still to affect, -1 for no limit

    // "drop", "corrupt" or "delay=<ms>"; false for anything else.
    bool setAction(const QString &text);
};

#endif
