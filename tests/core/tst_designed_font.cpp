#include <QtTest>
#include <QFontDatabase>
#include <QFontInfo>
#include <QRawFont>

#include "designedfont.h"

// The embedded Fira Sans faces: every face is found under its family and holds the Latin and the
// Latin-extended characters in itself, so no text falls back to another font.
class TestDesignedFont : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(DesignedFont::Register());
        // A second call (the report library's) finds the faces already there.
        QVERIFY(DesignedFont::Register());
        QCOMPARE(QFontDatabase().styles(DesignedFont::Family()).size(), 4);
    }

    void faceHoldsLatinAndLatinExtended_data()
    {
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::newRow("regular") << false << false;
        QTest::newRow("italic") << false << true;
        QTest::newRow("bold") << true << false;
        QTest::newRow("bold italic") << true << true;
    }
    void faceHoldsLatinAndLatinExtended()
    {
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFont font(DesignedFont::Family(), 11);
        font.setBold(bold);
        font.setItalic(italic);
        const QFontInfo info(font);
        QCOMPARE(info.family(), DesignedFont::Family());
        QCOMPARE(info.bold(), bold);
        QCOMPARE(info.italic(), italic);
        const QRawFont face = QRawFont::fromFont(font);
        QCOMPARE(face.familyName(), DesignedFont::Family());
        // Latin: letters, "€", accented letters; Latin extended: Central European letters.
        for (const QChar character : QString::fromUtf8("Aa0\u20ac\u00e9\u00fc\u00df\u0142\u0150\u017b\u010d"))
            QVERIFY2(face.supportsCharacter(character), qPrintable(QString(character)));
    }
};

QTEST_MAIN(TestDesignedFont)
#include "tst_designed_font.moc"
