/*
 * Parses list-item texts into an ID and a fixed description buffer, and sorts device entries in
 * two passes over the same arrays. The first pass orders them case-insensitively by the
 * Windows-1252 bytes of each description. When every description has a number in one common
 * position, a second pass reorders them by that number. Entries, keys and texts are swapped
 * together, so index i in each always describes the same device.
 */
#include "genlib_device_list.h"

#include <QByteArray>
#include "genlib_codepage.h"

#include <QVector>
#include <limits>
#include <utility>

namespace GenlibDeviceList {

// The dash is followed by two spaces; the parser skips the separator's length, sizeof minus the
// closing NUL, which is 4.
const char SEPARATOR[] = " -  ";
// The caller's buffer needs room for these 31 bytes plus the closing 0 byte.
const int DESCRIPTION_MAX = 31;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

QByteArray toAsciiLower(QByteArray text)
{
    for (char &c : text) {
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    }
    return text;
}

// Saturates at the largest quint64 instead of wrapping, so an overlong run of digits sorts after
// every shorter number; an empty run gives 0.
quint64 numberValue(const QByteArray &digits)
{
    quint64 value = 0;
    for (char c : digits) {
        const quint64 digit = quint64(c - '0');
        if (value > (std::numeric_limits<quint64>::max() - digit) / 10)
            return std::numeric_limits<quint64>::max();
        value = value * 10 + digit;
    }
    return value;
}

bool allDigits(const QByteArray &text)
{
    for (char c : text) {
        if (!isDigit(c))
            return false;
    }
    return true;
}

// Index where the last run of digits starts, or -1 when the text does not end with a digit.
int lastRunStart(const QByteArray &text)
{
    int start = text.size();
    while (start > 0 && isDigit(text.at(start - 1)))
        --start;
    return start == text.size() ? -1 : start;
}

// Index just after the first run of digits, or -1 when the text does not start with a digit.
int firstRunEnd(const QByteArray &text)
{
    int end = 0;
    while (end < text.size() && isDigit(text.at(end)))
        ++end;
    return end == 0 ? -1 : end;
}

bool hasTrailingNumber(const QByteArray &text)
{
    // Needs a non-digit before the digits: "Door 2" passes with start 5, while "42" fails because
    // its run starts at 0.
    return text.size() >= 2 && lastRunStart(text) > 0;
}

bool hasLeadingNumber(const QByteArray &text)
{
    const int end = firstRunEnd(text);
    // Needs something after the leading digits: "2nd door" gives end 1 and passes, while "42"
    // fails because end equals the size.
    return text.size() >= 2 && end > 0 && end < text.size();
}

template <typename Rule>
bool everyText(const QVector<QByteArray> &texts, Rule rule)
{
    for (const QByteArray &text : texts) {
        if (!rule(text))
            return false;
    }
    return true;
}

// The numeric keys of the first rule that holds for every description; empty when none holds.
QVector<quint64> numericKeys(const QVector<QByteArray> &texts)
{
    QVector<quint64> keys;
    // The rules are tried in order. Mixing "12" with "Door 3" fails all three, since "12" has
    // neither a non-digit before nor after its digits, and the result stays empty.
    if (everyText(texts, allDigits)) {
        for (const QByteArray &text : texts)
            keys << numberValue(text);
    } else if (everyText(texts, hasTrailingNumber)) {
        for (const QByteArray &text : texts)
            keys << numberValue(text.mid(lastRunStart(text)));
    } else if (everyText(texts, hasLeadingNumber)) {
        for (const QByteArray &text : texts)
            keys << numberValue(text.left(firstRunEnd(text)));
    }
    return keys;
}

// Exchanges entries i and j whenever the key of j is "before" the key of i.
template <typename Key, typename Before>
void exchangeSort(DeviceLinkInfo *entries, QVector<Key> &keys, QVector<QByteArray> &texts, Before before)
{
    // For each position i, every later entry with a smaller key is swapped in, so i ends up
    // holding the smallest remaining key. For example, keys 3,1,2 become 1,3,2 and then 1,2,3.
    const int n = keys.size();
    for (int i = 0; i < n - 1; ++i) {
        for (int j = i + 1; j < n; ++j) {
            if (before(keys.at(j), keys.at(i))) {
                std::swap(entries[i], entries[j]);
                std::swap(keys[i], keys[j]);
                std::swap(texts[i], texts[j]);
            }
        }
    }
}

} // namespace GenlibDeviceList

void GENLIB__GetDeviceIdAndDescriptionFromListText(quint16 *deviceId, char *description, const QString &text)
{
    using namespace GenlibDeviceList;
    *deviceId = 0;
    description[0] = '\0';
    const int separator = text.indexOf(QLatin1String(SEPARATOR));
    if (separator < 0)
        return;
    *deviceId = text.left(separator).toUShort();
    // Takes at most 31 characters after the separator; for "12 -  Door" the ID is 12 and the
    // description "Door".
    const QString rest = text.mid(separator + int(sizeof(SEPARATOR)) - 1, DESCRIPTION_MAX);
    int length = 0;
    for (; length < rest.size(); ++length) {
        const ushort code = rest.at(length).unicode();
        // Latin-1 characters are copied as their own code, not through the Windows-1252 table; any
        // other character becomes a 0 byte, which ends the C string there.
        description[length] = code < 256 ? char(code) : '\0';
    }
    description[length] = '\0';
}

void GENLIB__SortDevicesList(DeviceLinkInfo *entries, quint32 count)
{
    using namespace GenlibDeviceList;
    // Keys come from code-page bytes, so lowering changes only ASCII A-Z and accented letters keep
    // their byte order.
    QVector<QByteArray> texts;
    for (quint32 i = 0; i < count; ++i)
        texts << GENLIB__TextToCodePage(entries[i].Description);

    QVector<QByteArray> lowered;
    for (const QByteArray &text : texts)
        lowered << toAsciiLower(text);
    // texts is swapped along with lowered, so the numeric keys are later taken in alphabetical
    // order.
    exchangeSort(entries, lowered, texts, [](const QByteArray &a, const QByteArray &b) { return a < b; });

    QVector<quint64> keys = numericKeys(texts);
    // When no rule holds for every description, the alphabetical order stands.
    if (!keys.isEmpty())
        exchangeSort(entries, keys, texts, [](quint64 a, quint64 b) { return a < b; });
}
