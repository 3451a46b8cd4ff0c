/*
 * Turns the text of a control line's fault fields into the fault's action and the reply code and
 * param B it targets, and decides for each reply whether the fault still applies.
 */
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
        // "delay=250" gives mid(6) = "250", so 250 ms; a negative or non-numeric value makes the
        // call fail.
        delayMs = text.mid(6).toInt(&ok);
        action = Delay;
        return ok && delayMs >= 0;
    }
    return false;
}

bool DeviceSimFault::setCode(const QString &text)
{
    // Cleared first so that a param B from an earlier "@" form does not stay set; "*" then matches
    // every code and every param B.
    paramB = -1;
    if (text == QLatin1String("*")) {
        code = -1;
        return true;
    }
    bool ok = false;
    code = text.section(QLatin1Char('@'), 0, 0).toInt(&ok);
    if (ok && text.contains(QLatin1Char('@')))
        paramB = qint64(text.section(QLatin1Char('@'), 1).toUInt(&ok, 0));
    return ok;
}

bool DeviceSimFault::matches(quint16 replyCode, quint32 replyParamB) const
{
    // A fault whose count reached 0 never matches again; -1 never reaches 0 because the sender
    // only counts down positive values.
    return remaining != 0 && (code < 0 || code == replyCode) && (paramB < 0 || paramB == qint64(replyParamB));
}
