/*
 * Checks the QR encoder by reading its symbols back with the external zbarimg tool. renderSymbol
 * draws the module grid into an image and sideBySide joins several of these images. decodeSymbols
 * saves each image as a PNG in the temporary folder and collects zbarimg's output in input order.
 * Payload rows, a sweep over all 40 versions at four levels, and a Shift-JIS kanji case each
 * compare the read-back with the encoded text.
 */
#include <QtTest>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextCodec>
#include <memory>

#include "qrcodeencoder.h"
#include "TestRegistry.h"

// Encodes payloads, renders them with a four-module quiet zone and reads them back with zbarimg.
class TestQrCodeDecode : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<QrCodeEncoder> m_encoder = std::make_unique<QrCodeEncoder>();

    static QImage renderSymbol(const QrCodeEncoder &encoder)
    {
        // Scale is 4 up to 60 modules and 2 above. Version 1 (21 modules) gives (21 + 8) × 4 = 116
        // pixels a side, and version 40 (177 modules) gives (177 + 8) × 2 = 370.
        const int quiet = 4;
        const int scale = encoder.symbolSize > 60 ? 2 : 4;
        const int side = (encoder.symbolSize + 2 * quiet) * scale;
        QImage image(side, side, QImage::Format_Grayscale8);
        image.fill(255);
        for (int x = 0; x < encoder.symbolSize; ++x) {
            for (int y = 0; y < encoder.symbolSize; ++y) {
                // modules is indexed by column, then row; light modules keep the white fill.
                if (!encoder.modules[x][y])
                    continue;
                for (int px = 0; px < scale; ++px) {
                    for (int py = 0; py < scale; ++py)
                        image.setPixel((x + quiet) * scale + px, (y + quiet) * scale + py, qRgb(0, 0, 0));
                }
            }
        }
        return image;
    }

    static QImage sideBySide(const QVector<QImage> &symbols)
    {
        int width = 0;
        for (const QImage &symbol : symbols)
            width += symbol.width();
        // The height comes from the first symbol, so symbols must not be empty. A version's four
        // symbols share one size.
        QImage image(width, symbols.first().height(), QImage::Format_Grayscale8);
        image.fill(255);
        QPainter painter(&image);
        int left = 0;
        for (const QImage &symbol : symbols) {
            painter.drawImage(left, 0, symbol);
            left += symbol.width();
        }
        return image;
    }

    // Writes every symbol to its own file and reads each with its own zbarimg run, three at a
    // time. A symbol that does not decode gives an empty text.
    QStringList decodeSymbols(const QVector<QImage> &images)
    {
        const int parallel = 3;
        std::vector<std::unique_ptr<QProcess>> readers;
        QStringList texts;
        // The loop runs three steps past the last image. From step 3 on, each step first waits for
        // the reader started three steps earlier, so at most three readers run at once and texts
        // keep the images' order. With two images, readers start at steps 0 and 1 and are read at
        // steps 3 and 4.
        for (int i = 0; i < images.size() + parallel; ++i) {
            if (i >= parallel)
                texts << finishReading(*readers[size_t(i - parallel)]);
            if (i >= images.size())
                continue;
            const QString file = m_dir.filePath(QStringLiteral("symbol%1.png").arg(i));
            images[i].save(file);
            readers.push_back(std::make_unique<QProcess>());
            // --raw prints only the decoded data and -q drops the summary, so several symbols in
            // one image come out one per line.
            readers.back()->start(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), file});
        }
        return texts.mid(0, images.size());
    }

    static QString finishReading(QProcess &reader)
    {
        // A reader that fails or is still running after 60 seconds gives an empty text.
        if (!reader.waitForFinished(60000))
            return QString();
        QString text = QString::fromUtf8(reader.readAllStandardOutput());
        if (text.endsWith('\n'))
            text.chop(1);
        return text;
    }

    QString decodeSymbol(const QrCodeEncoder &encoder)
    {
        return decodeSymbols({renderSymbol(encoder)}).value(0);
    }

    // Digit i is (7i + i/10) mod 10, so the first ten digits are 0741852963 and the eleventh is 1.
    static QByteArray digits(int count)
    {
        QByteArray text;
        for (int i = 0; i < count; ++i)
            text.append(char('0' + (i * 7 + i / 10) % 10));
        return text;
    }

    // Appends whole pieces, then cuts to length: "ab" with 5 gives "ababa".
    static QByteArray repeated(const QByteArray &piece, int length)
    {
        QByteArray text;
        while (text.size() < length)
            text.append(piece);
        return text.left(length);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        if (QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty())
            QFAIL("zbarimg (package zbar-tools) is needed");
    }

    void decodesPayload_data()
    {
        QTest::addColumn<QByteArray>("text");
        // Levels 0 to 3 match L, M, Q and H in the row names. Version 0 and mask -1 are not
        // checked against the encoder's choice.
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("mask");

        const QByteArray mixed("Order 4711: ship 250 PCS to HALL-B/3, ref. https://example.org/x?id=0042");
        QTest::newRow("numeric L") << QByteArray("01234567") << 0 << 0 << -1;
        QTest::newRow("numeric M") << digits(61) << 1 << 0 << -1;
        QTest::newRow("alphanumeric Q") << QByteArray("HELLO WORLD $%*+-./:") << 2 << 0 << -1;
        QTest::newRow("alphanumeric H") << QByteArray("AB-12") << 3 << 0 << -1;
        QTest::newRow("byte L") << QByteArray("binding code: a7f3-x9q2-hello world") << 0 << 0 << -1;
        QTest::newRow("mixed M") << mixed << 1 << 0 << -1;
        QTest::newRow("mixed H") << mixed << 3 << 0 << -1;
        QTest::newRow("digits inside text Q") << QByteArray("abc1234567890123def ABCDEFGH12345678 x")
                                              << 2 << 0 << -1;
        QTest::newRow("utf-8 latin") << QByteArray("Grüße aus Köln – 20 € pro Tür") << 1 << 0 << -1;
        QTest::newRow("utf-8 japanese") << QByteArray("こんにちは世界") << 1 << 0 << -1;
        QTest::newRow("utf-8 reading as shift jis pairs") << QByteArray("ああああ") << 0 << 0 << -1;
        QTest::newRow("utf-8 chinese with digits") << QByteArray("门禁设备 1002 号，密码 ABC") << 2 << 0 << -1;
        QTest::newRow("fixed large version") << QByteArray("V25") << 1 << 25 << -1;
        // 7089 digits, 3391 alphanumerics, and 2953 or 1273 bytes are version 40's capacities at
        // these levels.
        QTest::newRow("numeric version 40 L full") << digits(7089) << 0 << 0 << -1;
        QTest::newRow("alphanumeric version 40 M full") << repeated("QUELT CORDANE ", 3391) << 1 << 0 << -1;
        QTest::newRow("byte version 40 L full") << repeated("door panel; ", 2953) << 0 << 0 << -1;
        QTest::newRow("byte version 40 H full") << repeated("intercom/", 1273) << 3 << 0 << -1;
        QTest::newRow("mixed long Q") << repeated(mixed, 1400) << 2 << 0 << -1;
        // Forces each mask at version 1 and at version 9; the version-9 rows cycle through the
        // four levels.
        for (int mask = 0; mask < 8; ++mask) {
            QTest::addRow("mask %d version 1", mask) << QByteArray("MASK TEST 01") << 0 << 1 << mask;
            QTest::addRow("mask %d version 9", mask) << repeated("mask pattern ", 90) << mask % 4 << 9 << mask;
        }
    }
    void decodesPayload()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, level);
        QFETCH(int, version);
        QFETCH(int, mask);
        QVERIFY(m_encoder->EncodeQrCode(level, version, false, mask, text.constData(), text.size()));
        if (version != 0)
            QCOMPARE(m_encoder->version, version);
        if (mask >= 0)
            QCOMPARE(m_encoder->maskNumber, mask);
        // The read-back must equal the payload read as UTF-8, whatever segment modes the encoder
        // picks.
        QCOMPARE(decodeSymbol(*m_encoder), QString::fromUtf8(text));
    }

    // Every version at every level, short payload padded out: a wrong block layout, alignment
    // position or version information fails the read-back. The four levels of a version share
    // one image; zbarimg reports them in any order.
    void decodesEveryVersionAndLevel()
    {
        QVector<QImage> images;
        QVector<QStringList> expected;
        for (int version = 1; version <= 40; ++version) {
            QVector<QImage> symbols;
            QStringList texts;
            for (int level = 0; level < 4; ++level) {
                // Version 1 carries only "V1 L0 " and the like, and each version adds three
                // digits.
                const QByteArray text = "V" + QByteArray::number(version) + " L" + QByteArray::number(level)
                    + " " + digits(3 * (version - 1));
                QVERIFY(m_encoder->EncodeQrCode(level, version, false, -1, text.constData(), text.size()));
                // A version-v symbol is 4v + 17 modules a side: 21 for version 1 and 177 for
                // version 40.
                QCOMPARE(m_encoder->symbolSize, 4 * version + 17);
                symbols << renderSymbol(*m_encoder);
                texts << QString::fromLatin1(text);
            }
            images << sideBySide(symbols);
            expected << texts;
        }
        const QStringList decoded = decodeSymbols(images);
        for (int i = 0; i < expected.size(); ++i) {
            // Sorting handles zbarimg's arbitrary order; "Vn L0" to "Vn L3" sort back into level
            // order.
            QStringList lines = decoded.at(i).split('\n');
            lines.sort();
            QCOMPARE(lines.join(QStringLiteral(" | ")), expected.at(i).join(QStringLiteral(" | ")));
        }
    }

    void decodesShiftJisKanji()
    {
        QTextCodec *codec = QTextCodec::codecForName("Shift-JIS");
        QVERIFY(codec);
        const QString text = QStringLiteral("日本語の点検 2026 凜龕冐");
        const QByteArray sjis = codec->fromUnicode(text);
        // The bytes go in as Shift-JIS with the third argument true, so the first segment must be
        // in Kanji mode, while the read-back is compared with the Unicode text.
        QVERIFY(m_encoder->EncodeQrCode(1, 0, true, -1, sjis.constData(), sjis.size()));
        QCOMPARE(int(m_encoder->segmentModes[0]), int(QrCodeEncoder::ModeKanji));
        QCOMPARE(decodeSymbol(*m_encoder), text);
    }
};

CORDANE_TEST_GUILESS_MAIN(TestQrCodeDecode)
#include "tst_qrcode_decode.moc"
