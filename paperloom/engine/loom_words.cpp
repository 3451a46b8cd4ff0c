/*
 * Turns money amounts into Ukrainian or Russian words and plain numbers into English words. An
 * amount first becomes a count whose lowest three digits hold the kopecks and whose higher digits
 * hold the whole units. LoomWordsWriter::write then walks that count in groups of three digits,
 * lowest first, taking each group's words from a LoomWordsTables filled by ukrainianTables() or
 * russianTables(). formOf picks the singular, few or many form of each group's noun from the
 * group's last two digits. numberToWordsEng builds English words recursively, and amountToWords
 * picks one of the three by a language code.
 */
#include "loom_words.h"

#include <QMap>
#include <QStringList>

#include <cmath>

// Word tables and the group writer shared by the Ukrainian and Russian amounts.
struct LoomWordsTables
{
    // Indexed by digit; index 0 is empty so a zero units digit adds no word.
    QStringList unitsMasculine;
    QStringList unitsFeminine;
    // Indexed by tens digit; 0 and 1 are empty, since a tens digit of 1 takes its word from teens
    // instead.
    QStringList tens;
    QStringList hundreds;
    // Indexed by units digit, for the numbers 10 to 19.
    QStringList teens;
    // forms[group] = {singular, few, many}; group 0 kopecks, 1 currency, 2 thousands, 3 millions, 4 billions
    QStringList forms[5];
    // group -> true when the group takes the feminine units
    bool feminine[5];
    // Written before the many form of the currency when an amount has no whole units.
    QString zero;
};

// Static helpers only; each method works on tables passed in or returns new ones.
class LoomWordsWriter
{
public:
    static QString write(qint64 count, const LoomWordsTables &tables);
    static qint64 kopeckCount(double amount);
    static const QString &formOf(int group, int value, const LoomWordsTables &tables);
    static LoomWordsTables ukrainianTables(bool currencyWords);
    static LoomWordsTables russianTables(int currency);
};

// Returns whole units times 1000 plus the kopecks rounded from the thousandths, so the lowest
// group in write() is the kopecks. Example: 12.34 may give 12339 thousandths; 339 + 120000 + 5 =
// 120344, divided by 10 gives 12034, that is 12 units and 34 kopecks.
qint64 LoomWordsWriter::kopeckCount(double amount)
{
    const qint64 thousandths = qint64(amount * 1000.0);
    const qint64 whole = qint64(amount);
    return (thousandths % 1000 + whole * 10000 + 5) / 10;
}

// Index 0 when the last digit is 1, index 1 when it is 2 to 4, index 2 otherwise and for any value
// whose tens digit is 1: 21 gives 0, 23 gives 1, 12 gives 2. An empty chosen form falls back to
// index 2.
const QString &LoomWordsWriter::formOf(int group, int value, const LoomWordsTables &tables)
{
    const QStringList &forms = tables.forms[group];
    const int tensDigit = (value / 10) % 10;
    const int units = value % 10;
    int index = 2;
    if (tensDigit != 1 && units == 1)
        index = 0;
    else if (tensDigit != 1 && units >= 2 && units <= 4)
        index = 1;
    if (forms.at(index).isEmpty())
        index = 2;
    return forms.at(index);
}

QString LoomWordsWriter::write(qint64 count, const LoomWordsTables &tables)
{
    QString text;
    qint64 rest = count;
    for (int group = 0; group < 5; ++group) {
        // Group 0 holds the kopecks, group 1 the whole units, then thousands, millions and
        // billions.
        const int value = int(rest % 1000);
        rest /= 1000;
        const int hundredsDigit = value / 100;
        const int tensDigit = (value / 10) % 10;
        const int units = value % 10;
        const QString &form = formOf(group, value, tables);
        if (group == 0) {
            // Kopecks are written as two digits, never in words, so 5 kopecks reads as 05.
            text = QString::number(tensDigit) + QString::number(units) + QLatin1Char(' ') + form;
        } else if (group == 1 && value == 0) {
            // With no whole units at all the amount reads as the zero word, the many form of the
            // currency, then the kopecks.
            if (rest == 0)
                return tables.zero + tables.forms[1].at(2) + text;
            // A zero units group under a non-zero higher group still needs the currency noun, in
            // its many form and with no number: 1000.00 ends as the thousands words, the
            // currency's many form, then 00 and the kopeck form.
            text.prepend(tables.forms[1].at(2));
        } else {
            const QStringList &unitWords = tables.feminine[group] ? tables.unitsFeminine : tables.unitsMasculine;
            // Example: 215 in the thousands group gives hundreds[2], teens[5] and the form for
            // 215, the many form since its tens digit is 1.
            const QString number = tensDigit == 1 ? tables.teens.at(units)
                                                  : tables.tens.at(tensDigit) + unitWords.at(units);
            text.prepend(tables.hundreds.at(hundredsDigit) + number + form);
        }
        // Group 0 never stops the loop, so group 1 is reached for every amount and the currency
        // noun is written; after that the loop ends once no digits are left.
        if (group >= 1 && rest == 0)
            break;
    }
    return text;
}

LoomWordsTables LoomWordsWriter::ukrainianTables(bool currencyWords)
{
    LoomWordsTables tables;
    tables.unitsMasculine = QStringList{QString(), "один ", "два ", "три ", "чотири ", "п'ять ", "шість ", "сім ",
                                        "вісім ", "дев'ять "};
    // Copied from the masculine list; only one and two differ.
    tables.unitsFeminine = tables.unitsMasculine;
    tables.unitsFeminine[1] = QStringLiteral("одна ");
    tables.unitsFeminine[2] = QStringLiteral("дві ");
    tables.tens = QStringList{QString(), QString(), "двадцять ", "тридцять ", "сорок ", "п'ятдесят ",
                              "шістдесят ", "сімдесят ", "вісімдесят ", "дев'яносто "};
    tables.hundreds = QStringList{QString(), "сто ", "двісти ", "триста ", "чотириста ", "п'ятсот ", "шістсот ",
                                  "сімсот ", "вісімсот ", "дев'ятсот "};
    tables.teens = QStringList{"десять ", "одинадцять ", "дванадцять ", "тринадцять ", "чотирнадцять ",
                               "п'ятнадцять ", "шістнадцять ", "сімнадцять ", "вісімнадцять ", "дев'ятнадцять "};
    // Without currency words the kopeck forms are empty, so formOf falls back to the empty many
    // form, and every unit form is a bare comma.
    if (currencyWords) {
        tables.forms[0] = QStringList{"копійка", "копійки", "копійок"};
        tables.forms[1] = QStringList{"гривня ", "гривні ", "гривень "};
    } else {
        tables.forms[0] = QStringList{QString(), QString(), QString()};
        tables.forms[1] = QStringList{", ", ", ", ", "};
    }
    tables.forms[2] = QStringList{"тисяча ", "тисячі ", "тисяч "};
    tables.forms[3] = QStringList{"мілльон ", "мильони ", "мільонів "};
    tables.forms[4] = QStringList{"мілліард ", "мільярди ", "мільярдів "};
    // Group 1 (the currency) and group 2 (thousands) take the feminine one and two.
    tables.feminine[0] = false;
    tables.feminine[1] = true;
    tables.feminine[2] = true;
    tables.feminine[3] = false;
    tables.feminine[4] = false;
    tables.zero = QStringLiteral("ноль ");
    return tables;
}

QString amountToWordsUkr(double amount, bool currencyWords)
{
    // Beyond the billions there are no words (nor for NaN and infinities); negative amounts are
    // written with a leading minus word.
    if (!(std::fabs(amount) <= 999999999999.99))
        return QString();
    if (amount < 0)
        return QStringLiteral("мінус ") + amountToWordsUkr(-amount, currencyWords);
    // The replace removes the space that number words leave before the comma. Example without
    // currency words: 12.34 is written as the teen word for 12, a space, the comma and 34, and
    // becomes the word, a comma and 34.
    return LoomWordsWriter::write(LoomWordsWriter::kopeckCount(amount), LoomWordsWriter::ukrainianTables(currencyWords))
        .replace(QStringLiteral(" ,"), QStringLiteral(","));
}

LoomWordsTables LoomWordsWriter::russianTables(int currency)
{
    LoomWordsTables tables;
    tables.unitsMasculine = QStringList{QString(), "один ", "два ", "три ", "четыре ", "пять ", "шесть ", "семь ",
                                        "восемь ", "девять "};
    tables.unitsFeminine = tables.unitsMasculine;
    tables.unitsFeminine[1] = QStringLiteral("одна ");
    tables.unitsFeminine[2] = QStringLiteral("две ");
    tables.tens = QStringList{QString(), QString(), "двадцать ", "тридцать ", "сорок ", "пятьдесят ",
                              "шестьдесят ", "семьдесят ", "восемьдесят ", "девяносто "};
    tables.hundreds = QStringList{QString(), "сто ", "двести ", "триста ", "четыреста ", "пятьсот ", "шестьсот ",
                                  "семьсот ", "восемьсот ", "девятьсот "};
    tables.teens = QStringList{"десять ", "одиннадцать ", "двенадцать ", "тринадцать ", "четырнадцать ",
                               "пятнадцать ", "шестнадцать ", "семнадцать ", "восемнадцать ", "девятнадцать "};
    // Currency 0 leaves the kopecks as bare digits; any other value gives kopeck words.
    if (currency == 0)
        tables.forms[0] = QStringList{QString(), QString(), QString()};
    else
        tables.forms[0] = QStringList{"копейка ", "копейки ", "копеек "};
    // Currency 1 and 2 pick a currency noun with a comma after it; any other value gives only the
    // comma.
    if (currency == 1)
        tables.forms[1] = QStringList{"гривна, ", "гривны, ", "гривен, "};
    else if (currency == 2)
        tables.forms[1] = QStringList{"рубль, ", "рубля, ", "рублей, "};
    else
        tables.forms[1] = QStringList{", ", ", ", ", "};
    tables.forms[2] = QStringList{"тысяча ", "тысячи ", "тысяч "};
    tables.forms[3] = QStringList{"миллион ", "милиона ", "миллионов "};
    tables.forms[4] = QStringList{"миллиард ", "миллиарда ", "миллиардов "};
    // For currency 1 the masculine list takes the feminine one and two; groups 1, 3 and 4 use the
    // masculine list, so all three get them.
    if (currency == 1) {
        tables.unitsMasculine[1] = QStringLiteral("одна ");
        tables.unitsMasculine[2] = QStringLiteral("две ");
    }
    tables.feminine[0] = false;
    // Here only the thousands group takes the feminine list.
    tables.feminine[1] = false;
    tables.feminine[2] = true;
    tables.feminine[3] = false;
    tables.feminine[4] = false;
    tables.zero = QStringLiteral("ноль ");
    return tables;
}

QString amountToWordsRus(double amount, int currency)
{
    // NaN, infinities and amounts below the range give an empty string, while amounts above it
    // give a fixed phrase.
    if (!std::isfinite(amount) || amount < -999999999999.99)
        return QString();
    if (amount > 999999999999.99)
        return QStringLiteral("Очень много денег ...");
    const LoomWordsTables tables = LoomWordsWriter::russianTables(currency);
    // A negative amount is written from its absolute value after a leading minus word, without the
    // comma replace below.
    if (amount < 0)
        return QStringLiteral("Минус ") + LoomWordsWriter::write(LoomWordsWriter::kopeckCount(-amount), tables);
    return LoomWordsWriter::write(LoomWordsWriter::kopeckCount(amount), tables)
        .replace(QStringLiteral(" ,"), QStringLiteral(","));
}

QString numberToWordsEng(double number)
{
    static const QMap<int, QString> words{
        {0, "zero"}, {1, "one"}, {2, "two"}, {3, "three"}, {4, "four"}, {5, "five"}, {6, "six"},
        {7, "seven"}, {8, "eight"}, {9, "nine"}, {10, "ten"}, {11, "eleven"}, {12, "twelve"},
        {13, "thirteen"}, {14, "fourteen"}, {15, "fifteen"}, {16, "sixteen"}, {17, "seventeen"},
        {18, "eighteen"}, {19, "nineteen"}, {20, "twenty"}, {30, "thirty"}, {40, "forty"}, {50, "fifty"},
        {60, "sixty"}, {70, "seventy"}, {80, "eighty"}, {90, "ninety"}};
    static const QMap<int, QString> powers{{2, "hundred"}, {3, "thousand"}, {6, "million"}, {9, "billion"}};

    // Whole numbers beyond 64 bits, NaN and infinities have no words.
    if (!(std::fabs(number) < 9.0e18))
        return QString();
    // Below 21 only whole non-negative numbers have words; 12.5 or -3 give an empty string.
    if (number < 21) {
        if (number < 0 || number != std::floor(number))
            return QString();
        return words.value(int(number));
    }
    // From 21 on any fraction is dropped: 42.7 gives forty-two.
    if (number < 100) {
        QString text = words.value(int(std::floor(number / 10.0)) * 10);
        const int units = int(qint64(number) % 10);
        if (units > 0)
            text += QLatin1Char('-') + words.value(units);
        return text;
    }
    // The map visits its powers in ascending order and the last one with a non-zero quotient is
    // kept, so the number splits at its largest power; the starting values are always replaced,
    // since the number is at least 100. Example: 1234567 gives 12345, 1234, 1, then 0 at the
    // billions, so it becomes one million plus the words for 234567.
    int power = 2;
    double quotient = std::floor(number / 100.0);
    for (auto it = powers.constBegin(); it != powers.constEnd(); ++it) {
        const double next = std::floor(number / std::pow(10.0, it.key()));
        if (next == 0)
            break;
        power = it.key();
        quotient = next;
    }
    QString text = numberToWordsEng(quotient) + QLatin1Char(' ') + powers.value(power);
    // The remainder below the chosen power is written recursively; a zero remainder adds nothing,
    // as 200 gives two hundred.
    const qint64 remainder = qint64(number) % qint64(std::llround(std::pow(10.0, power)));
    if (remainder > 0)
        text += QLatin1Char(' ') + numberToWordsEng(double(remainder));
    return text;
}

// UKR writes currency words, RUS uses currency value 2, and any other code gets the English words,
// which drop kopecks and are empty for fractional amounts under 21.
QString amountToWords(double amount, const QString &language)
{
    if (language == QLatin1String("UKR"))
        return amountToWordsUkr(amount, true);
    if (language == QLatin1String("RUS"))
        return amountToWordsRus(amount, 2);
    return numberToWordsEng(amount);
}
