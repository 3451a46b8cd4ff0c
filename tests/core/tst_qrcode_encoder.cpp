/*
 * Checks a QR Code encoder from outside. Each test calls EncodeQrCode with a level, a version
 * request, an auto-extend switch, a mask and the text, then reads the public results: version,
 * symbolSize, the segment arrays, dataCodewords, dataBitCount, maskNumber and modules. One encoder
 * instance is reused, so every check reads the state left by the most recent call. The mask tests
 * first force each of the eight masks and score each finished matrix with a penalty computed here.
 * They then check that the automatic choice matches the lowest of those scores.
 */
#include <QtTest>
#include <QTextCodec>
#include <memory>

#include "qrcodeencoder.h"
#include "TestRegistry.h"


// Version choice, segmentation, failures and the automatic mask choice of the QR Code encoder.
class TestQrCodeEncoder : public QObject
{
    Q_OBJECT

    std::unique_ptr<QrCodeEncoder> m_encoder = std::make_unique<QrCodeEncoder>();

    // Passes version 0 and mask -1, which the tests use as automatic choices, and the byte array's
    // own size as the length. Level runs 0 to 3, which the row names and comments read as L, M, Q
    // and H.
    bool encode(const QByteArray &text, int level, int version = 0, bool autoExtend = false, int mask = -1)
    {
        return m_encoder->EncodeQrCode(level, version, autoExtend, mask, text.constData(), text.size());
    }

    // Penalty of a finished symbol, counted directly from the rules on the 0/1 matrix.
    static int symbolPenalty(const QrCodeEncoder &encoder)
    {
        const int size = encoder.symbolSize;
        // Each pass of the outer loop builds one row and one column together, so rules 1 and 3
        // below cover both directions in one loop. Index a picks the line and b walks along it.
        QStringList lines;
        for (int a = 0; a < size; ++a) {
            QString row, column;
            for (int b = 0; b < size; ++b) {
                row += encoder.modules[b][a] ? '1' : '0';
                column += encoder.modules[a][b] ? '1' : '0';
            }
            lines << row << column;
        }
        int penalty = 0;
        // Rule 1: a run of five or more equal modules costs its length minus 2, so a run of five
        // costs 3 and a run of seven costs 5. The pattern is greedy, so globalMatch takes each
        // maximal run once.
        const QRegularExpression runs(QStringLiteral("0{5,}|1{5,}"));
        for (const QString &line : lines) {
            for (auto match = runs.globalMatch(line); match.hasNext();)
                penalty += match.next().capturedLength() - 2;
            // Rule 3: four light modules are added at each end, standing for the light area around
            // the symbol, so a pattern touching the edge still counts. The padded line starts with
            // 0000 and the pattern with 0101, so a match starts at index 3 or later and at - 3
            // never goes negative. The pattern's final 1 keeps at least four padded characters
            // after it.
            const QString padded = QStringLiteral("0000") + line + QStringLiteral("0000");
            for (int at = padded.indexOf(QStringLiteral("01011101")); at >= 0;
                 at = padded.indexOf(QStringLiteral("01011101"), at + 1)) {
                // The match scores 40 only when the module after it is light and four light
                // modules stand on at least one side. On the left, the match's own leading 0 is
                // the last of those four.
                const bool lightAfter = padded.mid(at + 8, 1) != QStringLiteral("1");
                const bool wideBefore = padded.mid(at - 3, 4) == QStringLiteral("0000");
                const bool wideAfter = padded.mid(at + 8, 4).count('1') == 0;
                if (lightAfter && (wideBefore || wideAfter))
                    penalty += 40;
            }
        }
        int dark = 0;
        for (int x = 0; x < size; ++x) {
            for (int y = 0; y < size; ++y) {
                // Rule 2 and the dark count share one pass. Each 2x2 block of one colour costs 3,
                // and overlapping blocks are each counted, so a 3x3 dark square costs 12.
                dark += encoder.modules[x][y];
                if (x + 1 < size && y + 1 < size) {
                    const int square = encoder.modules[x][y] + encoder.modules[x + 1][y]
                        + encoder.modules[x][y + 1] + encoder.modules[x + 1][y + 1];
                    penalty += square == 0 || square == 4 ? 3 : 0;
                }
            }
        }
        // Rule 4 truncates twice. For a 21x21 symbol with 200 dark modules, light is 100 * 241 /
        // 441 = 54 percent and |50 - 54| / 5 = 0, so nothing is added; 56 percent would add 10.
        const int lightPercent = 100 * (size * size - dark) / (size * size);
        return penalty + 10 * (qAbs(50 - lightPercent) / 5);
    }

    // Forces masks 0 to 7 in turn and scores each resulting symbol. If any forced encoding fails,
    // an empty vector comes back, and the size check in automaticMaskHasLowestPenalty turns that
    // into a failure. Afterwards the encoder holds the mask 7 symbol.
    QVector<int> penaltiesOfAllMasks(const QByteArray &text, int level)
    {
        QVector<int> penalties;
        for (int mask = 0; mask < 8; ++mask) {
            if (!encode(text, level, 0, false, mask))
                return {};
            penalties << symbolPenalty(*m_encoder);
        }
        return penalties;
    }

private slots:
    void refusesInput_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("mask");

        // The length column is passed as is, not the array size. With 0 or -1 the encoder reads up
        // to the first zero byte, so a text starting with a zero byte counts as empty.
        QTest::newRow("empty text") << QByteArray() << 0 << 1 << 0 << -1;
        QTest::newRow("empty up to the terminating zero") << QByteArray("\0abc", 4) << -1 << 1 << 0 << -1;
        // Version 40 holds 7089 digits or 2953 bytes at L and 1273 bytes at H, so each of these
        // rows is one past its limit.
        QTest::newRow("numeric past version 40 L") << QByteArray(7090, '7') << 7090 << 0 << 0 << -1;
        QTest::newRow("bytes past version 40 L") << QByteArray(2954, 'x') << 2954 << 0 << 0 << -1;
        QTest::newRow("bytes past version 40 H") << QByteArray(1274, 'x') << 1274 << 3 << 0 << -1;
        // Version 1 is requested at level 3 with autoExtend off, so the encoder may not grow the
        // symbol, unlike the autoExtend row of choosesVersion.
        QTest::newRow("version too small") << QByteArray("HELLO WORLD 12345678") << 0 << 3 << 1 << -1;
        QTest::newRow("level out of range") << QByteArray("A") << 0 << 4 << 0 << -1;
        QTest::newRow("version out of range") << QByteArray("A") << 0 << 1 << 41 << -1;
        QTest::newRow("mask out of range") << QByteArray("A") << 0 << 1 << 0 << 8;
        QTest::newRow("more segments than the arrays hold") << QByteArray("1A").repeated(1500) << 0 << 0 << 0 << -1;
    }
    void refusesInput()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, length);
        QFETCH(int, level);
        QFETCH(int, version);
        QFETCH(int, mask);
        QVERIFY(!m_encoder->EncodeQrCode(level, version, false, mask, text.constData(), length));
    }

    void takesTextUpToTerminatingZero()
    {
        // A length of 0 and any negative length both make the encoder read up to the literal's
        // terminating zero, giving one segment of 8 digits.
        QVERIFY(m_encoder->EncodeQrCode(1, 0, false, -1, "12345678", 0));
        QCOMPARE(m_encoder->segmentLengths[0], 8);
        QVERIFY(m_encoder->EncodeQrCode(1, 0, false, -1, "12345678", -5));
        QCOMPARE(m_encoder->segmentLengths[0], 8);
    }

    void choosesVersion_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("requested");
        QTest::addColumn<bool>("autoExtend");
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("dataBits");

        // 20 characters fill version 1-H (alphanumeric 10) twice over: version 2.
        const QByteArray twenty("HELLO WORLD ABCDEFGH");
        // Data bits are mode indicator plus character count plus payload. 8 digits make two groups
        // of three (10 bits each) and one pair (7 bits), so 4 + 10 + 27.
        QTest::newRow("eight digits") << QByteArray("01234567") << 1 << 0 << false << 1 << 4 + 10 + 27;
        // Twenty alphanumeric characters pack as ten pairs of 11 bits, 110 bits in all, with a
        // 9-bit count in versions 1 to 9.
        QTest::newRow("extended to what the text needs") << twenty << 3 << 1 << true << 2 << 4 + 9 + 110;
        QTest::newRow("larger request kept") << twenty << 3 << 5 << false << 5 << 4 + 9 + 110;
        // Version 12 lies in versions 10 to 26, where the alphanumeric count takes 11 bits; one
        // character costs 6 bits.
        QTest::newRow("request in the middle group") << QByteArray("A") << 0 << 12 << false << 12 << 4 + 11 + 6;
        // 300 bytes overflow the 8-bit count of versions 1-9: counted again with 16 bits.
        QTest::newRow("next group") << QByteArray(300, 'x') << 0 << 0 << false << 11 << 4 + 16 + 2400;
        // The expected version 27 opens the last group, where the byte count is still 16 bits, so
        // only the version differs from the 300-byte row.
        QTest::newRow("last group") << QByteArray(1400, 'x') << 0 << 0 << false << 27 << 4 + 16 + 11200;
        QTest::newRow("version 40 full") << QByteArray(2953, 'x') << 0 << 0 << false << 40 << 4 + 16 + 23624;
    }
    void choosesVersion()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, level);
        QFETCH(int, requested);
        QFETCH(bool, autoExtend);
        QFETCH(int, expected);
        QFETCH(int, dataBits);
        QVERIFY(encode(text, level, requested, autoExtend));
        QCOMPARE(m_encoder->version, expected);
        // The side grows by 4 modules per version from 21 at version 1, so version 2 gives 25.
        QCOMPARE(m_encoder->symbolSize, 4 * expected + 17);
        QCOMPARE(m_encoder->dataBitCount, dataBits);
    }

    void segmentsText_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QVector<int>>("modes");
        QTest::addColumn<QVector<int>>("lengths");

        const int numeric = QrCodeEncoder::ModeNumeric;
        const int alpha = QrCodeEncoder::ModeAlphanumeric;
        const int byte = QrCodeEncoder::ModeByte;
        QTest::newRow("digits") << QByteArray("01234567") << QVector<int>{numeric} << QVector<int>{8};
        // Short digit runs are absorbed into the neighbouring segment, as in AB-12, AB12CD and
        // a1b. Runs of six and thirteen digits keep their own numeric segment.
        QTest::newRow("short digits joined into letters") << QByteArray("AB-12") << QVector<int>{alpha}
                                                          << QVector<int>{5};
        QTest::newRow("digits between letters") << QByteArray("AB12CD") << QVector<int>{alpha}
                                                << QVector<int>{6};
        // An uppercase letter next to byte data joins the byte segment rather than opening an
        // alphanumeric one, whichever side it stands on.
        QTest::newRow("letter joined to bytes in front") << QByteArray("abC123456") << QVector<int>{byte, numeric}
                                                         << QVector<int>{3, 6};
        QTest::newRow("letter joined to bytes behind") << QByteArray("123456Abc") << QVector<int>{numeric, byte}
                                                       << QVector<int>{6, 3};
        QTest::newRow("long digits kept between bytes") << QByteArray("abc1234567890123def")
                                                        << QVector<int>{byte, numeric, byte}
                                                        << QVector<int>{3, 13, 3};
        QTest::newRow("short digit joined into bytes") << QByteArray("a1b") << QVector<int>{byte}
                                                       << QVector<int>{3};
        QTest::newRow("letters between bytes") << QByteArray("abCd") << QVector<int>{byte} << QVector<int>{4};
        // Segment lengths are counted in bytes: four hiragana take 12 UTF-8 bytes.
        QTest::newRow("utf-8 stays bytes") << QByteArray("ああああ") << QVector<int>{byte}
                                           << QVector<int>{12};
        // Five kanji take ten Shift-JIS bytes, and the Kanji segment length is expected as 10, not
        // 5.
        QTest::newRow("shift jis kanji") << QTextCodec::codecForName("Shift-JIS")->fromUnicode(QStringLiteral("日本語点検"))
                                         << QVector<int>{QrCodeEncoder::ModeKanji} << QVector<int>{10};
    }
    void segmentsText()
    {
        QFETCH(QByteArray, text);
        QFETCH(QVector<int>, modes);
        QFETCH(QVector<int>, lengths);
        QVERIFY(encode(text, 1));
        QVector<int> actualModes, actualLengths;
        for (int i = 0; i < m_encoder->segmentCount; ++i) {
            actualModes << m_encoder->segmentModes[i];
            actualLengths << m_encoder->segmentLengths[i];
        }
        QCOMPARE(actualModes, modes);
        QCOMPARE(actualLengths, lengths);
    }

    void writesTerminatorAndPadding()
    {
        // Version 1-M: 16 data codewords; "1" is 4 + 10 + 4 = 18 bits, then 4 zero bits.
        QVERIFY(encode("1", 1));
        // The 22 bits are padded with zeros to three bytes, 00010000 00000100 01000000, that is 10
        // 04 40. The other 13 codewords alternate EC and 11, the QR pad bytes, to reach 16.
        const QByteArray expected = QByteArray::fromHex("100440" "ec11ec11ec11ec11ec11ec11ec");
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(m_encoder->dataCodewords), 16), expected);
    }

    void declaresUtf8()
    {
        QVERIFY(encode("é", 1));
        // ECI 26, then one 8-bit segment of two bytes.
        QCOMPARE(m_encoder->dataBitCount, 12 + 4 + 8 + 16);
        // The ECI indicator 0111 and the designator 26 as 00011010 take 12 bits. With the byte
        // mode 0100 they form the first two codewords, 0111 0001 and 1010 0100, that is 0x71 and
        // 0xA4.
        QCOMPARE(int(m_encoder->dataCodewords[0]), 0x71);
        QCOMPARE(int(m_encoder->dataCodewords[1]), 0xA4);
    }

    void automaticMaskHasLowestPenalty_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("level");
        QTest::newRow("version 1") << QByteArray("01234567") << 1;
        QTest::newRow("version 3") << QByteArray("https://cloud.example.org/bind?code=A7F3X9Q2") << 0;
        QTest::newRow("version 7") << QByteArray("QUELT CORDANE ").repeated(8) << 2;
        // Larger symbols span two and three 64-bit words per row and column.
        QTest::newRow("two words a line") << QByteArray("door panel 17, relay 2; ").repeated(14) << 1;
        QTest::newRow("three words a line, level H") << QByteArray("0123456789").repeated(180) << 3;
        QTest::newRow("largest symbol, bytes") << QByteArray("Site report of every device: ").repeated(79) << 1;
        QTest::newRow("largest symbol, digits") << QByteArray("31415926535897932384").repeated(350) << 0;
    }
    void automaticMaskHasLowestPenalty()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, level);
        const QVector<int> penalties = penaltiesOfAllMasks(text, level);
        QCOMPARE(penalties.size(), 8);
        // Encodes again with the automatic mask after the eight forced runs, so maskNumber
        // reflects the encoder's own choice.
        QVERIFY(encode(text, level));
        // indexOf returns the first index holding the lowest penalty, so on a tie the expected
        // mask is the lower-numbered one.
        const int lowest = *std::min_element(penalties.begin(), penalties.end());
        QCOMPARE(m_encoder->maskNumber, int(penalties.indexOf(lowest)));
    }

    void automaticMaskTieTakesLowerNumber()
    {
        // Masks 2 and 6 share the lowest penalty for this text.
        const QByteArray text("TIE 9");
        const QVector<int> penalties = penaltiesOfAllMasks(text, 0);
        const int lowest = *std::min_element(penalties.begin(), penalties.end());
        // Fails the test if the fixture stops producing a tie, so the mask 2 check below still
        // means the lower number won.
        QVERIFY2(penalties.count(lowest) >= 2, "the fixture needs two masks with the lowest penalty");
        QVERIFY(encode(text, 0));
        QCOMPARE(m_encoder->maskNumber, 2);
        QCOMPARE(penalties.at(2), lowest);
    }
};

CORDANE_TEST_GUILESS_MAIN(TestQrCodeEncoder)
#include "tst_qrcode_encoder.moc"
