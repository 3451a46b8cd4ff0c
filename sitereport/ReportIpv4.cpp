#include "ReportIpv4.h"

#include <QStringList>

quint32 ReportIpv4::Number(const QString &text, bool *ok)
{
    if (ok)
        *ok = false;
    const QStringList octets = text.split(QLatin1Char('.'));
    if (octets.size() != 4)
        return 0;
    quint32 number = 0;
    for (const QString &octet : octets) {
        if (octet.isEmpty() || octet.size() > 3)
            return 0;
        for (const QChar character : octet)
            if (character < QLatin1Char('0') || character > QLatin1Char('9'))
                return 0;
        const uint value = octet.toUInt(nullptr, 10);
        if (value > 255)
            return 0;
        number = (number << 8) | value;
    }
    if (ok)
        *ok = true;
    return number;
}
