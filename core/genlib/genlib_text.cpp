#include "genlib_text.h"

#include <QDateTime>

void GENLIB__RemoveNotAllowedCharacters(QString &text)
{
    static const QString marks = QStringLiteral("\"'*+,-.:_ ");
    QString kept;
    for (const QChar c : qAsConst(text)) {
        const ushort code = c.unicode();
        const bool letterOrDigit = (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z')
                                   || (code >= '0' && code <= '9');
        if (letterOrDigit || marks.contains(c))
            kept.append(c);
    }
    text = kept;
}

void GENLIB__KeepOnlyHexDigits(QString &text)
{
    QString kept;
    for (const QChar c : qAsConst(text)) {
        const ushort code = c.unicode();
        if ((code >= '0' && code <= '9') || (code >= 'A' && code <= 'F'))
            kept.append(c);
    }
    text = kept;
}

bool GENLIB__IsNumberInRange(const QString &text, uint minimum, uint maximum)
{
    bool isNumber = false;
    const uint value = text.toUInt(&isNumber, 10);
    return isNumber && QString::number(value) == text && value >= minimum && value <= maximum;
}

bool GENLIB__IsStringBlank(const QString &text)
{
    for (const QChar c : text) {
        if (c != QLatin1Char(' '))
            return false;
    }
    return true;
}

bool GENLIB__IsStringNotBlank(const QString &text)
{
    return !GENLIB__IsStringBlank(text);
}

QString GENLIB__GetCurrentDateTimeString(const QString &format)
{
    return QDateTime::currentDateTime().toString(format);
}
