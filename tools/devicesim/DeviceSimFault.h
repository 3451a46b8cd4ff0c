#ifndef DEVICESIMFAULT_H
#define DEVICESIMFAULT_H

#include <QString>

// A fault applied to replies: drop them, delay them, spoil their header CRC, or flip or cut off
// their last data byte (the header stays valid, so only a check of the data finds those), or
// refuse them: parameter B comes back changed, so the reply arrives but does not confirm.
struct DeviceSimFault
{
    enum Action { Drop, Delay, Corrupt, SpoilData, TrimData, Refuse };

    QString device = QStringLiteral("*"); // MAC text, device ID or "*"
    int code = -1;                        // reply code, -1 for every code
    qint64 paramB = -1;                   // the reply's param B must equal it; -1 for any
    Action action = Drop;
    int delayMs = 0;
    int remaining = -1;                   // replies still to affect, -1 for no limit

    // "drop", "corrupt", "spoil-data", "trim-data", "refuse" or "delay=<ms>"; false for anything else.
    bool setAction(const QString &text);
    // "*", "CODE" or "CODE@PARAM_B" (param B decimal or 0x-hexadecimal, e.g. "560@0x2DF4" for the
    // acknowledgement of one memory write); false for anything else.
    bool setCode(const QString &text);
    bool matches(quint16 replyCode, quint32 replyParamB) const;
};

#endif
