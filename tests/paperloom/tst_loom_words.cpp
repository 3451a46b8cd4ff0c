/*
 * Tests turning numbers into words: Ukrainian and Russian money amounts, English cardinal numbers,
 * the language dispatcher amountToWords, and eventTypeName. Expected strings must match exactly,
 * down to trailing blanks and the two-digit fraction printed as digits.
 */
#include <QtTest>

#include <limits>

#include "loom_events.h"
#include "loom_words.h"
#include "TestRegistry.h"

class TestLoomWords : public QObject
{
    Q_OBJECT
private slots:
    void ukrainian_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<bool>("currency");
        QTest::addColumn<QString>("expected");
        // The currency word agrees with the final number word: 21 ends in одна and takes гривня, 2
        // takes гривні, and 5 and teens such as 11 take гривень. Kopiykas are two digits with
        // their own form, as in 01 копійка.
        QTest::newRow("1234.56") << 1234.56 << true << QString("одна тисяча двісти тридцять чотири гривні 56 копійок");
        QTest::newRow("0.5") << 0.5 << true << QString("ноль гривень 50 копійок");
        QTest::newRow("0") << 0.0 << true << QString("ноль гривень 00 копійок");
        QTest::newRow("21") << 21.0 << true << QString("двадцять одна гривня 00 копійок");
        QTest::newRow("2") << 2.0 << true << QString("дві гривні 00 копійок");
        QTest::newRow("5") << 5.0 << true << QString("п'ять гривень 00 копійок");
        QTest::newRow("11") << 11.0 << true << QString("одинадцять гривень 00 копійок");
        QTest::newRow("one kopiyka") << 3.01 << true << QString("три гривні 01 копійка");
        // A million with no thousands still prints the thousands word.
        QTest::newRow("million keeps empty thousands")
            << 1000000.0 << true << QString("один мілльон тисяч гривень 00 копійок");
        // 7.995 keeps 7 as the whole part and shows 00 kopiykas; nothing carries into the whole
        // part.
        QTest::newRow(".995 stays in kopiykas") << 7.995 << true << QString("сім гривень 00 копійок");
        // Without currency words the two digits follow a comma and end with a blank.
        QTest::newRow("no currency words") << 21.05 << false << QString("двадцять одна, 05 ");
        QTest::newRow("hundreds and teens") << 315.0 << true << QString("триста п'ятнадцять гривень 00 копійок");
        QTest::newRow("beyond 32-bit range") << 300000.0 << true
                                             << QString("триста тисяч гривень 00 копійок");
        // Negative amounts start with мінус.
        QTest::newRow("negative") << -2.0 << true << QString("мінус дві гривні 00 копійок");
    }
    void ukrainian()
    {
        QFETCH(double, amount);
        QFETCH(bool, currency);
        QFETCH(QString, expected);
        QCOMPARE(amountToWordsUkr(amount, currency), expected);
    }

    void russian_data()
    {
        QTest::addColumn<double>("amount");
        // Currency 0 prints no unit, 1 hryvnias, 2 roubles.
        QTest::addColumn<int>("currency");
        QTest::addColumn<QString>("expected");
        // 1e12 gives a fixed phrase instead of words, while -1e13 gives empty text in
        // amountsWithoutWords.
        QTest::newRow("too much") << 1e12 << 2 << QString("Очень много денег ...");
        QTest::newRow("2001 roubles") << 2001.0 << 2 << QString("две тысячи один рубль, 00 копеек ");
        QTest::newRow("2 hryvnias") << 2.0 << 1 << QString("две гривны, 00 копеек ");
        QTest::newRow("1 rouble") << 1.0 << 2 << QString("один рубль, 00 копеек ");
        QTest::newRow("no currency") << 21.05 << 0 << QString("двадцать один, 05 ");
        QTest::newRow("millions masculine") << 2000000.0 << 2 << QString("два милиона тысяч рублей, 00 копеек ");
        // Negatives start with a capitalised Минус and keep a blank before the comma.
        QTest::newRow("negative keeps blank before comma") << -21.0 << 0 << QString("Минус двадцать один , 00 ");
    }
    void russian()
    {
        QFETCH(double, amount);
        QFETCH(int, currency);
        QFETCH(QString, expected);
        QCOMPARE(amountToWordsRus(amount, currency), expected);
    }

    void english_data()
    {
        QTest::addColumn<double>("number");
        QTest::addColumn<QString>("expected");
        // Only whole non-negative numbers have words, so 5.5 and -3 give empty text. Tens and
        // units join with a hyphen, and a scale word follows each group of three digits, so
        // 2500000000 reads two billion five hundred million.
        QTest::newRow("0") << 0.0 << QString("zero");
        QTest::newRow("20") << 20.0 << QString("twenty");
        QTest::newRow("21") << 21.0 << QString("twenty-one");
        QTest::newRow("40") << 40.0 << QString("forty");
        QTest::newRow("100") << 100.0 << QString("one hundred");
        QTest::newRow("105") << 105.0 << QString("one hundred five");
        QTest::newRow("1234") << 1234.0 << QString("one thousand two hundred thirty-four");
        QTest::newRow("1000000") << 1000000.0 << QString("one million");
        QTest::newRow("2500000000") << 2500000000.0 << QString("two billion five hundred million");
        QTest::newRow("5.5 has no word") << 5.5 << QString();
        QTest::newRow("negative") << -3.0 << QString();
    }
    void english()
    {
        QFETCH(double, number);
        QFETCH(QString, expected);
        QCOMPARE(numberToWordsEng(number), expected);
    }

    // Values without words give an empty text in every language.
    void amountsWithoutWords_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<double>("amount");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        // NaN, both infinities and -1e13 are checked in each language; only English is also
        // checked past 64 bits, at 1e19.
        for (const char *language : {"UKR", "RUS", "ENG"}) {
            QTest::addRow("%s NaN", language) << QString(language) << nan;
            QTest::addRow("%s infinity", language) << QString(language) << inf;
            QTest::addRow("%s minus infinity", language) << QString(language) << -inf;
            QTest::addRow("%s large negative", language) << QString(language) << -1e13;
        }
        QTest::newRow("ENG beyond 64 bits") << "ENG" << 1e19;
    }
    void amountsWithoutWords()
    {
        QFETCH(QString, language);
        QFETCH(double, amount);
        QString words;
        if (language == "UKR")
            words = amountToWordsUkr(amount, true);
        else if (language == "RUS")
            words = amountToWordsRus(amount, 2);
        else
            words = numberToWordsEng(amount);
        QCOMPARE(words, QString());
    }

    void languageChoice()
    {
        // UKR uses currency words, RUS uses roubles, and an unknown code such as XYZ falls back to
        // English.
        QCOMPARE(amountToWords(21, "UKR"), QString("двадцять одна гривня 00 копійок"));
        QCOMPARE(amountToWords(1, "RUS"), QString("один рубль, 00 копеек "));
        QCOMPARE(amountToWords(21, "ENG"), QString("twenty-one"));
        QCOMPARE(amountToWords(21, "XYZ"), QString("twenty-one"));
    }

    void eventNames()
    {
        QCOMPARE(eventTypeName(QEvent(QEvent::Show)), QString("Show"));
        // Type 65 comes back as the single character with code 65, not a name.
        QCOMPARE(eventTypeName(QEvent(QEvent::Type(65))), QString(QChar(65)));
    }
};

CORDANE_TEST_GUILESS_MAIN(TestLoomWords)
#include "tst_loom_words.moc"
