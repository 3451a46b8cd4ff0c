#include <QtTest>
#include <QFontDatabase>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <QFontInfo>
#include <QRawFont>

#include "designedfont.h"
#include "TestRegistry.h"

// The embedded Fira Sans faces: every face is found under its family and holds the Latin and the
// Latin-extended characters in itself, so no text falls back to another font, and every letter
// printed in it reads back from the PDF (pdftotext, pdffonts).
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

        // Letters that ligatures or contextual forms would replace read back as written.
        const QString text = QString::fromUtf8("office fluff 00:1A:2B 1/2 \u20ac \u0141\u00f3d\u017a \u017b\u00f3\u0142\u0107");
        QTemporaryDir folder;
        const QString pdf = folder.filePath("face.pdf");
        {
            QPdfWriter writer(pdf);
            QPainter painter(&writer);
            painter.setFont(font);
            painter.drawText(200, 400, text);
        }
        QCOMPARE(runTool("pdftotext", {pdf, "-"}).trimmed(), text);
        const QStringList fonts = runTool("pdffonts", {pdf}).split('\n', Qt::SkipEmptyParts).mid(2);
        QCOMPARE(fonts.size(), 1);
        QVERIFY2(fonts.first().startsWith("FiraSans-"), qPrintable(fonts.first()));
    }

private:
    static QString runTool(const QString &program, const QStringList &arguments)
    {
        QProcess process;
        process.start(program, arguments);
        if (!process.waitForFinished(30000) || process.exitCode() != 0)
            return QString();
        return QString::fromUtf8(process.readAllStandardOutput());
    }
};

CORDANE_TEST_MAIN(TestDesignedFont)
#include "tst_designed_font.moc"
