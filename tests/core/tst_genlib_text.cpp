/*
 * Table-driven Qt tests for the GENLIB text helpers: in-place character filtering of a QString,
 * blank checks, canonical number text, in-place space removal through an object with text() and
 * setText(), and timestamp formatting. Each _data slot fills a table, and the slot of the same
 * name without the suffix runs once per row, reading the row's values with QFETCH.
 */
#include <QtTest>
#include "genlib_text.h"
#include "TestRegistry.h"

// Minimal object with text() and setText() over a public value, so the test can seed the text and
// read the result directly without a widget.
class FakeLineEdit
{
public:
    QString text() const { return value; }
    void setText(const QString &text) { value = text; }
    QString value;
};

class TestGenlibText : public QObject
{
    Q_OBJECT
private slots:
    void removeNotAllowedCharacters_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("slash and hash") << "A/B#C" << "ABC";
        QTest::newRow("allowed marks kept") << "A-B.C:D_E" << "A-B.C:D_E";
        // Kept are letters, digits, the blank and exactly these nine marks; a mark dropped from
        // that set would fail this row.
        QTest::newRow("all nine marks and blank") << "\"'*+,-.:_ " << "\"'*+,-.:_ ";
        QTest::newRow("other punctuation") << "a!b?c;d(e)f@g" << "abcdefg";
        // Only ASCII letters and digits survive: the o with umlaut and the euro sign are dropped,
        // so the input becomes "Dor1".
        QTest::newRow("latin-1 and beyond") << QString::fromUtf8("D\u00f6or\u20ac1") << "Dor1";
        // The blank is the only whitespace that is kept; the tab is removed.
        QTest::newRow("tab") << "a\tb" << "ab";
    }
    void removeNotAllowedCharacters()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        GENLIB__RemoveNotAllowedCharacters(input);
        QCOMPARE(input, expected);
    }

    void keepOnlyHexDigits()
    {
        QString text = "1a2B-3F";
        GENLIB__KeepOnlyHexDigits(text);
        QCOMPARE(text, QString("12B3F"));
        text = "GZ09af";
        GENLIB__KeepOnlyHexDigits(text);
        // Hex filtering keeps either letter case but only a to f, so G and Z go and 09 is left.
        QCOMPARE(text, QString("09"));
    }

    void blankTests_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("blank");
        QTest::newRow("empty") << "" << true;
        QTest::newRow("three blanks") << "   " << true;
        // Only the ASCII blank counts as blank space: one tab makes the text not blank, while the
        // empty text counts as blank.
        QTest::newRow("tab") << "\t" << false;
        QTest::newRow("word") << " a " << false;
    }
    void blankTests()
    {
        QFETCH(QString, text);
        QFETCH(bool, blank);
        QCOMPARE(GENLIB__IsStringBlank(text), blank);
        QCOMPARE(GENLIB__IsStringNotBlank(text), !blank);
    }

    void storedNumberText_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("read");
        QTest::newRow("leading zero") << "0100" << "100";
        QTest::newRow("zeros only") << "000" << "0";
        QTest::newRow("zero") << "0" << "0";
        QTest::newRow("canonical") << "60" << "60";
        // Twenty-four digits exceed the range of a 64-bit integer, yet the text still comes back
        // as 42.
        QTest::newRow("longer than any number") << "000000000000000000000042" << "42";
        QTest::newRow("empty") << "" << "";
        // Anything but plain ASCII digits, such as a sign, a blank, a letter or an Arabic-Indic
        // digit, leaves the text unchanged, leading zero included.
        QTest::newRow("sign") << "+01" << "+01";
        QTest::newRow("blank") << " 01" << " 01";
        QTest::newRow("letter") << "01a" << "01a";
        QTest::newRow("other digits") << QString::fromUtf8("0\u0661") << QString::fromUtf8("0\u0661");
    }
    void storedNumberText()
    {
        QFETCH(QString, stored);
        QFETCH(QString, read);
        QCOMPARE(GENLIB__CanonicalNumberText(stored), read);
    }

    void removeSpacesFromLineEdit()
    {
        FakeLineEdit edit;
        edit.value = " 192. 168 .1.1 \t";
        GENLIB__RemoveSpacesFromLineEdit(&edit);
        // Blanks are removed inside the text and at both ends, but the trailing tab stays.
        QCOMPARE(edit.value, QString("192.168.1.1\t"));
    }

    void currentDateTimeUsesTheFormat()
    {
        // The clock value can't be predicted, so only the shape is checked: four, two and two
        // digits, then the literal bar and the two-digit hour.
        const QRegularExpression shape("^\\d{4}-\\d{2}-\\d{2}\\|\\d{2}$");
        QVERIFY(shape.match(GENLIB__GetCurrentDateTimeString("yyyy-MM-dd|HH")).hasMatch());
    }
};

CORDANE_TEST_GUILESS_MAIN(TestGenlibText)
#include "tst_genlib_text.moc"
