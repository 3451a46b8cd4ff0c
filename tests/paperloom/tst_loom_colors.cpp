/*
 * Checks colorFromString against a table of texts, each giving whether the result is a valid
 * colour and its four channels. It then checks that colorToString writes rgba(r,g,b,a) with no
 * blanks, and that parsing and writing again gives back the same text. The rows record the
 * parser's lenient cases: a channel that does not read as a number gives 0, a missing fourth
 * number gives alpha 0, and text after the fourth number or after the closing parenthesis is
 * ignored.
 */
#include <QtTest>

#include "loom_colors.h"
#include "TestRegistry.h"

class TestLoomColors : public QObject
{
    Q_OBJECT
private slots:
    void fromString_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("red");
        QTest::addColumn<int>("green");
        QTest::addColumn<int>("blue");
        QTest::addColumn<int>("alpha");
        QTest::newRow("four numbers") << "rgba(203,50,52,255)" << true << 203 << 50 << 52 << 255;
        QTest::newRow("empty is no colour") << "" << false << 0 << 0 << 0 << 0;
        QTest::newRow("three numbers give alpha 0") << "rgba(10,20,30)" << true << 10 << 20 << 30 << 0;
        QTest::newRow("second closing parenthesis") << "rgba(230,255,255,255))" << true << 230 << 255 << 255 << 255;
        QTest::newRow("text after parenthesis ignored")
            << "rgba(255,255,255,0) transparent" << true << 255 << 255 << 255 << 0;
        QTest::newRow("no parentheses") << "1,2,3,4" << true << 1 << 2 << 3 << 4;
        QTest::newRow("not a number reads 0") << "rgba(x,9,9,9)" << true << 0 << 9 << 9 << 9;
        QTest::newRow("no closing parenthesis") << "rgba(5,6,7,8" << true << 5 << 6 << 7 << 8;
        QTest::newRow("blanks around numbers") << "rgba( 1, 2 ,3 ,\t4 )" << true << 1 << 2 << 3 << 4;
        QTest::newRow("plus sign") << "rgba(+1,2,3,4)" << true << 1 << 2 << 3 << 4;
        QTest::newRow("blank inside a number reads 0") << "rgba(1 0,2,3,4)" << true << 0 << 2 << 3 << 4;
        QTest::newRow("empty channel reads 0") << "rgba(1,,3,4)" << true << 1 << 0 << 3 << 4;
        QTest::newRow("too large a number reads 0") << "rgba(99999999999,2,3,4)" << true << 0 << 2 << 3 << 4;
        QTest::newRow("five numbers, the fifth ignored") << "rgba(1,2,3,4,5)" << true << 1 << 2 << 3 << 4;
    }
    // For rows expected to be invalid, the test returns before fetching the channels, so their
    // channel columns are never compared.
    void fromString()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        const QColor color = colorFromString(text);
        QCOMPARE(color.isValid(), valid);
        if (!valid)
            return;
        QFETCH(int, red);
        QFETCH(int, green);
        QFETCH(int, blue);
        QFETCH(int, alpha);
        QCOMPARE(color.red(), red);
        QCOMPARE(color.green(), green);
        QCOMPARE(color.blue(), blue);
        QCOMPARE(color.alpha(), alpha);
    }

    // The second check parses and then writes, so it passes only if both directions agree on all
    // four channels.
    void toStringRoundTrip()
    {
        QCOMPARE(colorToString(QColor(Qt::white)), QStringLiteral("rgba(255,255,255,255)"));
        QCOMPARE(colorToString(colorFromString("rgba(203,50,52,255)")), QStringLiteral("rgba(203,50,52,255)"));
        QCOMPARE(colorToString(QColor(0, 7, 80, 0)), QStringLiteral("rgba(0,7,80,0)"));
    }
};

CORDANE_TEST_GUILESS_MAIN(TestLoomColors)
#include "tst_loom_colors.moc"
