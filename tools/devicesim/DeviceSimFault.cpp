#include "DeviceSimFault.h"

bool DeviceSimFault::setAction(const QString &text)
{
    if (text == QLatin1String("drop")) {
        action = Drop;
        return true;
    }
    if (text == QLatin1String("corrupt")) {
        action = Corrupt;
        return true;
    }
    if (text == QLatin1String("spoil-data")) {
        action = SpoilData;
        return true;
    }
    if (text == QLatin1String("refuse")) {
        action = Refuse;
        return true;
    }
    if (text == QLatin1String("trim-data")) {
        action = TrimData;
        return true;
    }
    if (text.startsWith(QLatin1String("delay="))) {
        bool ok = false;
        delayMs = text.mid(6).toInt(&ok);
        action = Delay;
        return ok && delayMs >= 0;
    }
    return false;
}
