/*
 * Checks the language-name lookups: the voice-announcement language for a model number and an
 * index, the device language for an index, and the country list. Out-of-range indexes give fixed
 * error texts, and the error code depends on the model. The country list must hold 261 names in
 * sorted order with no "Default" entry.
 */
#include <QtTest>
#include "genlib_languages.h"
#include "TestRegistry.h"

class TestGenlibLanguages : public QObject
{
    Q_OBJECT
private slots:
    void voiceLanguage_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("expected");
        // Model 16 accepts indexes 0 through 4. Index 5 and negative indexes give the error text.
        QTest::newRow("Pado 0") << 16 << 0 << "English";
        QTest::newRow("Pado 1") << 16 << 1 << "French";
        QTest::newRow("Pado 4") << 16 << 4 << "Norwegian";
        // The error codes differ by model: 16 and 25 give 7717, 28 gives 7718, 18 and 26 give
        // 7725.
        QTest::newRow("Pado 5") << 16 << 5 << "ERROR 7717";
        QTest::newRow("Pado -1") << 16 << -1 << "ERROR 7717";
        QTest::newRow("Pafe 2") << 25 << 2 << "Italian";
        QTest::newRow("Pafe 5") << 25 << 5 << "ERROR 7717";
        QTest::newRow("Pava 3") << 28 << 3 << "Spanish";
        QTest::newRow("Pava 5") << 28 << 5 << "ERROR 7718";
        // Model 18 has "English (COMBINED)" at index 0, which shifts the other names up by one, so
        // index 5 is Norwegian.
        QTest::newRow("PemoV 0") << 18 << 0 << "English (COMBINED)";
        QTest::newRow("PemoV 1") << 18 << 1 << "English";
        QTest::newRow("PemoV 5") << 18 << 5 << "Norwegian";
        QTest::newRow("PemoV 6") << 18 << 6 << "ERROR 7725";
        QTest::newRow("Pilk 2") << 26 << 2 << "French";
        // -32768 is the smallest int16_t value and must still give the error text.
        QTest::newRow("Pilk -32768") << 26 << -32768 << "ERROR 7725";
        // Model 24 and an unknown model give 8587 even for index 0.
        QTest::newRow("Kenu 0") << 24 << 0 << "ERROR 8587";
        QTest::newRow("unknown model") << 99 << 1 << "ERROR 8587";
    }
    void voiceLanguage()
    {
        QFETCH(int, model);
        QFETCH(int, index);
        QFETCH(QString, expected);
        // Model and index are narrowed to uint16_t and int16_t before the call, so -1 arrives as a
        // negative index.
        QCOMPARE(GENLIB__GetVoiceAnnunciationLanguageName(uint16_t(model), int16_t(index)), expected);
    }

    void deviceLanguage_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("expected");
        QTest::newRow("0") << 0 << "English";
        QTest::newRow("1") << 1 << "Italian";
        QTest::newRow("2") << 2 << "French";
        QTest::newRow("3") << 3 << "Spanish";
        QTest::newRow("4") << 4 << "German";
        QTest::newRow("5") << 5 << "Norwegian";
        QTest::newRow("6") << 6 << "Portuguese";
        // Index 7 and index -1 both give the same fallback text.
        QTest::newRow("7") << 7 << "ERROR TO GET LANGUAGEs";
        QTest::newRow("-1") << -1 << "ERROR TO GET LANGUAGEs";
    }
    void deviceLanguage()
    {
        QFETCH(int, index);
        QFETCH(QString, expected);
        QCOMPARE(GENLIB__GetDeviceLanguageName(int16_t(index)), expected);
    }

    void countries()
    {
        const QStringList countries = GENLIB__GetCountriesList();
        QCOMPARE(countries.size(), 261);
        QStringList sorted = countries;
        // std::sort on QString uses operator<, which compares UTF-16 code units, so the list must
        // be in that order rather than a locale-aware order.
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(countries, sorted);
        QVERIFY(countries.contains("Italy"));
        QVERIFY(countries.contains("Norway"));
        QVERIFY(!countries.contains("Default"));
    }
};

CORDANE_TEST_GUILESS_MAIN(TestGenlibLanguages)
#include "tst_genlib_languages.moc"
