/*
 * Filters and checks short texts typed or stored for the devices: character whitelists, a strict
 * decimal range check, leading-zero removal and blank tests. The checks compare character codes
 * directly, so only ASCII letters and digits ever pass.
 */
#include "genlib_text.h"

#include <QDateTime>
#include <algorithm>

void GENLIB__RemoveNotAllowedCharacters(QString &text)
{
    static const QString marks = QStringLiteral("\"'*+,-.:_ ");
    QString kept;
    for (const QChar c : qAsConst(text)) {
        const ushort code = c.unicode();
        // The letter test is ASCII only, so accented and other non-Latin letters are removed.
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
        // Lower-case a to f are dropped, not converted.
        if ((code >= '0' && code <= '9') || (code >= 'A' && code <= 'F'))
            kept.append(c);
    }
    text = kept;
}

bool GENLIB__IsNumberInRange(const QString &text, uint minimum, uint maximum)
{
    bool isNumber = false;
    const uint value = text.toUInt(&isNumber, 10);
    // Converting back and comparing rejects any other spelling of the number: "0100" parses to
    // 100, but "100" differs from "0100", so the result is false. Signs and blanks fail the same
    // way.
    return isNumber && QString::number(value) == text && value >= minimum && value <= maximum;
}

QString GENLIB__CanonicalNumberText(const QString &text)
{
    const auto isDigit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    if (text.isEmpty() || !std::all_of(text.cbegin(), text.cend(), isDigit))
        return text;
    int first = 0;
    // The last character is never dropped, so "000" gives "0" rather than an empty text.
    while (first < text.size() - 1 && text.at(first) == QLatin1Char('0'))
        ++first;
    return text.mid(first);
}

bool GENLIB__IsStringBlank(const QString &text)
{
    for (const QChar c : text) {
        // Tabs and other white space make the text non-blank.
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
