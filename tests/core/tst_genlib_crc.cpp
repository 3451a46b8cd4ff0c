/*
 * Checks GENLIB__CalculateCrc16 against fixed rows of input bytes, start value and expected 16-bit
 * result. checkValues narrows the length and start value to uint16_t and passes a pointer to the
 * raw bytes.
 */
#include <QtTest>
#include "genlib_crc.h"
#include "TestRegistry.h"

class TestGenlibCrc : public QObject
{
    Q_OBJECT
private slots:
    void checkValues_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("initial");
        QTest::addColumn<int>("expected");
        QTest::newRow("xmodem check value") << QByteArray("123456789") << 0 << 0x31C3;
        QTest::newRow("abc") << QByteArray("abc") << 0 << 0x9DD6;
        // The start value is nonzero so that an empty input returning it unchanged can be told
        // apart from an input that yields zero.
        QTest::newRow("empty keeps initial") << QByteArray() << 0x1234 << 0x1234;
        QTest::newRow("one zero byte") << QByteArray(1, '\0') << 0 << 0;
    }
    void checkValues()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, initial);
        QFETCH(int, expected);
        const auto *data = reinterpret_cast<const unsigned char *>(bytes.constData());
        QCOMPARE(int(GENLIB__CalculateCrc16(uint16_t(bytes.size()), uint16_t(initial), data)), expected);
    }
};

CORDANE_TEST_GUILESS_MAIN(TestGenlibCrc)
#include "tst_genlib_crc.moc"
