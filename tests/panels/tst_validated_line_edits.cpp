/*
 * Drives the port, door, phone and IP address line edits through simulated keystrokes and
 * programmatic setText, checking the text each keeps, whether it reports itself valid, which of
 * the two style sheets it wears and when it emits value_changed. Each test slot builds a fresh
 * field through makeField on a placeholder widget that init creates and cleanup deletes, so
 * nothing carries between rows. Data-driven slots pair the typed keys with the text expected to
 * survive, so a refused keystroke shows up as a missing character.
 */
#include <QtTest>
#include <QSignalSpy>
#include "QLineEditIP.h"
#include "QLineEditPort.h"
#include "QLineEditZQHalvDoorId.h"
#include "QLineEditZQHalvPhoneId.h"
#include "TestRegistry.h"

// Both style sheets are handed to every field and compared verbatim, so the field must apply
// exactly one of these strings.
static const QString validStyle = QStringLiteral("background: green;");
static const QString invalidStyle = QStringLiteral("background: red;");

class TestValidatedLineEdits : public QObject
{
    Q_OBJECT
    QWidget *placeholder = nullptr;

    // The placeholder is the parent, so deleting it in cleanup frees the field; tests never delete
    // fields themselves.
    template <typename Field> Field *makeField()
    {
        return new Field(validStyle, invalidStyle, placeholder);
    }
    // Types every character of the text as keystrokes, as the installer would.
    static QString typed(QLineEdit *field, const QString &keys)
    {
        QTest::keyClicks(field, keys);
        // Returns the whole text, not just what was added, so successive calls in one test see the
        // accumulated content.
        return field->text();
    }

private slots:
    void init()
    {
        // The 120 by 24 size is what the construction test expects the field to copy.
        placeholder = new QWidget;
        placeholder->resize(120, 24);
    }
    void cleanup() { delete placeholder; }

    void constructionCoversPlaceholderAndStartsInvalid()
    {
        auto *field = makeField<QLineEditPort>();
        QCOMPARE(field->parentWidget(), placeholder);
        QCOMPARE(field->size(), QSize(120, 24));
        // Equal minimum and maximum sizes show the field is fixed to the placeholder's size.
        QCOMPARE(field->minimumSize(), field->maximumSize());
        QVERIFY(!field->IsValid());
        QCOMPARE(field->styleSheet(), invalidStyle);
    }

    void numericFields_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        // The rows fix the valid port range at 5001 to 65535: 5000 and 65536 are kept as typed but
        // flagged invalid, while a leading 0 or a sixth digit is dropped at the keystroke.
        QTest::newRow("port 5000") << "port" << "5000" << "5000" << false;
        QTest::newRow("port 5001") << "port" << "5001" << "5001" << true;
        QTest::newRow("port 65535") << "port" << "65535" << "65535" << true;
        QTest::newRow("port 65536") << "port" << "65536" << "65536" << false;
        QTest::newRow("port 99999 typed") << "port" << "99999" << "99999" << false;
        QTest::newRow("port leading 0 refused") << "port" << "05001" << "5001" << true;
        QTest::newRow("port sixth digit refused") << "port" << "500011" << "50001" << true;
        QTest::newRow("door 9") << "door" << "9" << "9" << true;
        QTest::newRow("door 16") << "door" << "16" << "16" << true;
        // Door ids 9 and 16 are valid; after 1 the key 7 is refused outright, yet 25 is kept and
        // only marked invalid, so the field refuses some out-of-range text and merely flags other.
        QTest::newRow("door 17 second digit refused") << "door" << "17" << "1" << true;
        QTest::newRow("door 25 typed, invalid") << "door" << "25" << "25" << false;
        // Phone ids 1 to 180 are valid; a leading 0 is refused, leaving the text empty and
        // invalid.
        QTest::newRow("phone 1") << "phone" << "1" << "1" << true;
        QTest::newRow("phone 180") << "phone" << "180" << "180" << true;
        QTest::newRow("phone 181") << "phone" << "181" << "181" << false;
        QTest::newRow("phone 999") << "phone" << "999" << "999" << false;
        QTest::newRow("phone leading 0 refused") << "phone" << "0" << "" << false;
    }
    void numericFields()
    {
        QFETCH(QString, kind);
        QFETCH(QString, keys);
        QFETCH(QString, text);
        QFETCH(bool, valid);
        // The casts give all three branches the common ValidatedLineEdit type; any kind other than
        // port or door falls to the phone field.
        ValidatedLineEdit *field = kind == "port" ? static_cast<ValidatedLineEdit *>(makeField<QLineEditPort>())
                                 : kind == "door" ? static_cast<ValidatedLineEdit *>(makeField<QLineEditZQHalvDoorId>())
                                                  : static_cast<ValidatedLineEdit *>(makeField<QLineEditZQHalvPhoneId>());
        QCOMPARE(typed(field, keys), text);
        QCOMPARE(field->IsValid(), valid);
        QCOMPARE(field->styleSheet(), valid ? validStyle : invalidStyle);
    }

    void numericFieldSignalsOnlyOnFlip()
    {
        auto *field = makeField<QLineEditPort>();
        // For numeric fields value_changed fires only when validity flips, not on each text
        // change.
        QSignalSpy spy(field, &ValidatedLineEdit::value_changed);
        typed(field, "500");
        QCOMPARE(spy.count(), 0); // 5, 50, 500 all invalid
        typed(field, "1");
        QCOMPARE(spy.count(), 1); // 5001 valid
        // setText goes through the same check as typing, so 6000 and then 60000 stay valid and
        // emit nothing.
        field->setText("6000");
        field->setText("60000");
        QCOMPARE(spy.count(), 1); // valid to valid
        field->setText("50");
        QCOMPARE(spy.count(), 2);
        field->setText("500");
        QCOMPARE(spy.count(), 2); // invalid to invalid
    }

    void ipTyping_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        // After the third digit of a part the field appends the dot itself, and a middle part that
        // is just 0 is closed the same way.
        QTest::newRow("dot after 192") << "192" << "192." << false;
        QTest::newRow("dot after middle 0") << "10.0" << "10.0." << false;
        // Traced: 192 gains a dot, 168 gains a dot, 1 is followed by the typed dot, then 1, giving
        // four parts and a valid address.
        QTest::newRow("typed address") << "1921681.1" << "192.168.1.1" << true;
        // The closing 0 is refused, so the text stays at three parts with a trailing dot.
        QTest::newRow("last part cannot begin with 0") << "192.168.1.0" << "192.168.1." << false;
        // 256 passes the keystroke filter and still gets its dot after the third digit; the
        // address is only marked invalid.
        QTest::newRow("256 typed, invalid") << "256111" << "256.111." << false;
        QTest::newRow("256.1.1.1 invalid") << "256.1.1.1" << "256.1.1.1" << false;
        QTest::newRow("three parts") << "10.1.1" << "10.1.1" << false;
    }
    void ipTyping()
    {
        QFETCH(QString, keys);
        QFETCH(QString, text);
        QFETCH(bool, valid);
        auto *field = makeField<QLineEditIP>();
        QCOMPARE(typed(field, keys), text);
        QCOMPARE(field->IsValid(), valid);
    }

    void ipEmitsOnEveryChangeAndTwiceWhenADotIsAdded()
    {
        auto *field = makeField<QLineEditIP>();
        QSignalSpy spy(field, &ValidatedLineEdit::value_changed);
        // Unlike the numeric fields, the IP field emits on every text change: 1 and 9 give two
        // signals, and 2 gives two more because finishing 192 also appends a dot.
        typed(field, "19");
        QCOMPARE(spy.count(), 2);
        typed(field, "2");
        QCOMPARE(spy.count(), 4);
        QVERIFY(!field->IsValid());
        typed(field, "168.1.1");
        QVERIFY(field->IsValid());
        QCOMPARE(field->styleSheet(), validStyle);
    }

    void ipDeletingNeverAddsADot()
    {
        auto *field = makeField<QLineEditIP>();
        typed(field, "192.168.");
        // Backspace removes the trailing dot, and the field does not close the part 168 again.
        QTest::keyClick(field, Qt::Key_Backspace);
        QCOMPARE(field->text(), QString("192.168"));
    }

    void ipTextSetByProgramIsChecked()
    {
        auto *field = makeField<QLineEditIP>();
        // Program-set text is completed the same way, gaining a dot after the lone 0 part, and
        // still reads invalid with three parts.
        field->setText("10.0.0");
        QCOMPARE(field->text(), QString("10.0.0."));
        QVERIFY(!field->IsValid());
        field->setText("172.20.0.1");
        QVERIFY(field->IsValid());
    }
};

CORDANE_TEST_MAIN(TestValidatedLineEdits)
#include "tst_validated_line_edits.moc"
