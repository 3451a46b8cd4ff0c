/*
 * Tests SystemBackupFile's layout helpers and SystemBackupReader over bytes held in a QBuffer. A
 * file is a 0x40016-byte header, holding the magic, version, record count and offset table,
 * followed by records. Each record is a 32-byte header with the MAC, payload length, QSPI and
 * FLASH offsets and an EEPROM displacement, then the payload, then a 2-byte check value. The
 * damage table starts from two good records and changes one field at a time. A changed field is
 * resealed when only the layout checks should refuse it.
 */
#include <QtTest>
#include <QBuffer>

#include "SystemBackupFile.h"
#include "SystemBackupReader.h"
#include "backup_test_support.h"
#include "TestRegistry.h"

// Lets HeaderStatus serve as a QTest data column in damageIsRefused_data.
Q_DECLARE_METATYPE(SystemBackupReader::HeaderStatus)

// The layout of a backup file on its own: records written and read back, and the reader's
// refusal of every kind of damage, over files held in memory.
class TestSystemBackupFile : public QObject
{
    Q_OBJECT

    static QByteArray pattern(int length, int seed)
    {
        // Byte i is (i * 31 + seed) & 0xFF; seed 1 gives 1, 32, 63, so blocks with different seeds
        // differ.
        QByteArray bytes(length, '\0');
        for (int i = 0; i < length; ++i)
            bytes[i] = char((i * 31 + seed) & 0xFF);
        return bytes;
    }

    // Members are built in declaration order, so the buffer wraps the bytes and the reader wraps
    // the buffer; the header is read once the buffer is opened.
    struct Opened
    {
        QByteArray bytes;
        QBuffer buffer;
        SystemBackupReader reader;
        SystemBackupReader::HeaderStatus status;
        explicit Opened(const QByteArray &file) : bytes(file), buffer(&bytes), reader(&buffer)
        {
            buffer.open(QIODevice::ReadOnly);
            status = reader.ReadHeader();
        }
    };

    // Two good records of every block shape: the fixture of the damage table.
    static QByteArray twoRecords()
    {
        // Payloads of 40 + 20 + 30 = 90 and 50 + 0 + 10 = 60 bytes; the second record has no QSPI
        // block.
        return TestBackupFile::ofRecords({TestBackupFile::record("00:1A:FF:01:02:03", pattern(40, 1), pattern(20, 2),
                                                                 pattern(30, 3)),
                                          TestBackupFile::record("00:1A:FF:01:02:04", pattern(50, 4), QByteArray(),
                                                                 pattern(10, 5))});
    }
    // The first record takes 32 + 90 + 2 = 124 bytes after the header, so this is where the second
    // one starts.
    static int secondRecord() { return int(SystemBackupFile::HeaderSize) + 32 + 90 + 2; }
    // A changed record header gets a matching check value again, so that only the layout tests
    // can refuse it.
    static void reseal(QByteArray &file, int recordOffset)
    {
        // The payload length at record offset 6 gives where the check value sits: straight after
        // the payload, at 32 + payload.
        const quint32 payload = SystemBackupFile::ReadU32(file.constData() + recordOffset + 6);
        const quint16 check = SystemBackupFile::CheckValue(file.constData() + recordOffset, payload);
        TestBackupFile::setU16(file, recordOffset + 32 + int(payload), check);
    }

private slots:
    void newHeaderHoldsMagicCountAndEmptyTable()
    {
        const QByteArray header = SystemBackupFile::NewHeader(0x1234);
        // For 0x1234 the header starts with the magic and version "ZQBP10", then the count stored
        // low byte first as 0x34 0x12; every later byte is zero.
        QCOMPARE(header.size(), 0x40016);
        QCOMPARE(header.left(8), QByteArray("ZQBP10\x34\x12", 8));
        QCOMPARE(header.mid(8), QByteArray(0x40016 - 8, '\0'));
    }

    void recordsReadBackAsWritten_data()
    {
        QTest::addColumn<QByteArray>("eeprom");
        QTest::addColumn<QByteArray>("qspi");
        QTest::addColumn<QByteArray>("flash");
        QTest::newRow("three blocks") << pattern(100, 1) << pattern(60, 2) << pattern(80, 3);
        QTest::newRow("no QSPI") << pattern(100, 1) << QByteArray() << pattern(80, 3);
        QTest::newRow("empty FLASH") << pattern(100, 1) << pattern(60, 2) << QByteArray();
        QTest::newRow("empty EEPROM") << QByteArray() << QByteArray() << pattern(80, 3);
        QTest::newRow("nothing") << QByteArray() << QByteArray() << QByteArray();
        // 65494 + 10 = 65504 payload bytes, which makes header and payload exactly 65536; the next
        // row totals 32 + 69968 = 70000.
        QTest::newRow("header and payload of 65536") << pattern(65536 - 32 - 10, 4) << QByteArray() << pattern(10, 5);
        QTest::newRow("record of 70000") << pattern(50000, 6) << pattern(9968, 7) << pattern(10000, 8);
    }
    void recordsReadBackAsWritten()
    {
        QFETCH(QByteArray, eeprom);
        QFETCH(QByteArray, qspi);
        QFETCH(QByteArray, flash);
        // The MAC is given in lower case here but is stored as bytes and read back in upper case.
        const QByteArray record = SystemBackupFile::BuildRecord("00:1a:ff:01:02:0c", eeprom, qspi, flash);
        const quint32 payload = quint32(eeprom.size() + qspi.size() + flash.size());
        QCOMPARE(record.size(), int(32 + payload + 2));
        QCOMPARE(record.left(6), QByteArray("\x00\x1A\xFF\x01\x02\x0C", 6));
        QCOMPARE(SystemBackupFile::ReadU32(record.constData() + 6), payload);
        // Offsets count from the record start: with 100 EEPROM and 60 QSPI bytes, QSPI sits at 132
        // and FLASH at 192; an absent QSPI block gets offset 0.
        QCOMPARE(SystemBackupFile::ReadU32(record.constData() + 10), qspi.isEmpty() ? 0u : quint32(32 + eeprom.size()));
        QCOMPARE(SystemBackupFile::ReadU32(record.constData() + 14), quint32(32 + eeprom.size() + qspi.size()));
        // A fresh record leaves bytes 18 to 31 zero, including the EEPROM displacement.
        QCOMPARE(record.mid(18, 14), QByteArray(14, '\0'));

        Opened file(TestBackupFile::ofRecords({record, record}));
        QCOMPARE(file.status, SystemBackupReader::HeaderStatus::Accepted);
        QCOMPARE(int(file.reader.DeviceCount()), 2);
        for (int index = 0; index < 2; ++index) {
            SystemBackupReader::Record read;
            QVERIFY(file.reader.ReadRecord(index, &read));
            QCOMPARE(read.macText, QString("00:1A:FF:01:02:0C"));
            QCOMPARE(read.eepromBlock, eeprom);
            QCOMPARE(read.hasQspi, !qspi.isEmpty());
            QCOMPARE(read.qspiBlock, qspi);
            QCOMPARE(read.flashBlock, flash);
        }
    }

    void checkValueCoversTheFirst65536thPart_data()
    {
        QTest::addColumn<int>("payload");
        QTest::addColumn<int>("changedByte");
        QTest::addColumn<bool>("noticed");
        QTest::newRow("small record, last payload byte") << 100 << 32 + 99 << true;
        QTest::newRow("small record, MAC") << 100 << 0 << true;
        QTest::newRow("65536 covers nothing") << 65536 - 32 << 40 << false;
        // Only the first (32 + payload) mod 65536 bytes are covered: 70000 mod 65536 = 4464, so
        // byte 4463 is inside and byte 4464 is not.
        QTest::newRow("70000 covers 4464, inside") << 70000 - 32 << 4463 << true;
        QTest::newRow("70000 covers 4464, after") << 70000 - 32 << 4464 << false;
    }
    void checkValueCoversTheFirst65536thPart()
    {
        QFETCH(int, payload);
        QFETCH(int, changedByte);
        QFETCH(bool, noticed);
        QByteArray record = SystemBackupFile::BuildRecord("00:1A:FF:01:02:03", pattern(payload, 9), {}, {});
        // When nothing is covered, the check value stored after the 65536 bytes is zero.
        if (payload + 32 == 65536)
            QCOMPARE(SystemBackupFile::ReadU16(record.constData() + 65536), quint16(0));
        record[changedByte] = char(record[changedByte] ^ 0x5A);
        Opened file(TestBackupFile::ofRecords({record}));
        SystemBackupReader::Record read;
        // ReadRecord fails exactly when the changed byte lies in the covered part.
        QCOMPARE(file.reader.ReadRecord(0, &read), !noticed);
    }

    void macTextToBytesAndBack_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("upper case") << "00:1A:FF:01:02:0C" << QByteArray("\x00\x1A\xFF\x01\x02\x0C", 6);
        QTest::newRow("lower case") << "00:1a:ff:01:02:0c" << QByteArray("\x00\x1A\xFF\x01\x02\x0C", 6);
        QTest::newRow("other separator") << "AA-BB-CC-DD-EE-FF" << QByteArray("\xAA\xBB\xCC\xDD\xEE\xFF", 6);
        // A pair that is not hexadecimal becomes 00, short text is padded with zero bytes, and the
        // separator character is not checked.
        QTest::newRow("pair not hexadecimal") << "ZZ:1A:FF:01:02:0C" << QByteArray("\x00\x1A\xFF\x01\x02\x0C", 6);
        QTest::newRow("short text") << "12:34" << QByteArray("\x12\x34\x00\x00\x00\x00", 6);
        QTest::newRow("empty") << "" << QByteArray(6, '\0');
    }
    void macTextToBytesAndBack()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(SystemBackupFile::MacBytesFromText(text), bytes);
        // Reading back always gives upper-case, colon-separated pairs of the bytes, so "ZZ:..."
        // comes back as "00:...".
        QCOMPARE(SystemBackupFile::MacTextFromBytes(bytes.constData()), QString(bytes.toHex(':').toUpper()));
    }

    void damageIsRefused_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<SystemBackupReader::HeaderStatus>("status");
        QTest::addColumn<int>("damagedRecord"); // -1: every record reads
        const auto accepted = SystemBackupReader::HeaderStatus::Accepted;
        const auto damaged = SystemBackupReader::HeaderStatus::Damaged;
        const int second = secondRecord();
        const QByteArray good = twoRecords();
        QTest::newRow("good") << good << accepted << -1;
        QByteArray version = good;
        // The version bytes 4 and 5 are not checked, so the file is still accepted.
        version.replace(4, 2, "99");
        QTest::newRow("other version") << version << accepted << -1;
        QTest::newRow("wrong magic") << QByteArray("ZQBX").append(good.mid(4))
                                     << SystemBackupReader::HeaderStatus::WrongMagic << -1;
        // An empty file counts as a wrong magic, not as damage.
        QTest::newRow("empty file") << QByteArray() << SystemBackupReader::HeaderStatus::WrongMagic << -1;
        QTest::newRow("header cut short") << good.left(0x40015) << damaged << -1;
        QByteArray count = good;
        // The count at offset 6 is raised to 3 while only two records follow, so the header is
        // refused.
        TestBackupFile::setU16(count, 6, 3);
        QTest::newRow("count above the entries") << count << damaged << -1;
        // Cutting the last byte loses part of the second record's check value, so only record 1
        // fails.
        QTest::newRow("truncated by one byte") << good.left(good.size() - 1) << accepted << 1;
        QTest::newRow("truncated inside a record header") << good.left(second + 10) << accepted << 1;
        QByteArray low = good;
        // Offset 0x14 holds the second record's offset; 0x40015 lies inside the 0x40016-byte
        // header.
        TestBackupFile::setU32(low, 0x14, 0x40015);
        QTest::newRow("offset inside the header") << low << accepted << 1;
        QByteArray far = good;
        TestBackupFile::setU32(far, 0x14, 0xFFFFFFF0u);
        QTest::newRow("offset beyond the file") << far << accepted << 1;
        QByteArray payload = good;
        TestBackupFile::setU32(payload, second + 6, 0x7FFFFFFF);
        QTest::newRow("payload beyond the file") << payload << accepted << 1;
        QByteArray smallQspi = good;
        // The first record starts at 0x40016; a QSPI offset of 31 falls inside its 32-byte header.
        TestBackupFile::setU32(smallQspi, 0x40016 + 10, 31);
        reseal(smallQspi, 0x40016);
        QTest::newRow("QSPI offset inside the record header") << smallQspi << accepted << 0;
        QByteArray qspiAfterFlash = good;
        // The first record's FLASH block starts at 32 + 40 + 20 = 92, so a QSPI offset of 0x70 =
        // 112 lies after it.
        TestBackupFile::setU32(qspiAfterFlash, 0x40016 + 10, 0x70);
        reseal(qspiAfterFlash, 0x40016);
        QTest::newRow("QSPI offset after FLASH") << qspiAfterFlash << accepted << 0;
        QByteArray flashBeyond = good;
        // The second record's payload ends at 32 + 60 = 92, so a FLASH offset of 93 starts past
        // it.
        TestBackupFile::setU32(flashBeyond, second + 14, 32 + 60 + 1);
        reseal(flashBeyond, second);
        QTest::newRow("FLASH offset beyond the payload") << flashBeyond << accepted << 1;
        QByteArray flashLow = good;
        TestBackupFile::setU32(flashLow, second + 14, 8);
        reseal(flashLow, second);
        QTest::newRow("FLASH offset inside the record header") << flashLow << accepted << 1;
        QByteArray displaced = good;
        // Displacement 11 puts the 50-byte EEPROM block at 43 to 93, past the payload end at 92.
        TestBackupFile::setU16(displaced, second + 18, 11);
        reseal(displaced, second);
        QTest::newRow("EEPROM displaced beyond the payload") << displaced << accepted << 1;
        QByteArray flipped = good;
        // Left unsealed: the second record covers its first 92 bytes, so flipping byte 40 breaks
        // its check.
        flipped[second + 40] = char(flipped[second + 40] ^ 1);
        QTest::newRow("check value does not match") << flipped << accepted << 1;
    }
    void damageIsRefused()
    {
        QFETCH(QByteArray, file);
        QFETCH(SystemBackupReader::HeaderStatus, status);
        QFETCH(int, damagedRecord);
        Opened opened(file);
        QCOMPARE(opened.status, status);
        // The records are read only when the header was accepted.
        if (status != SystemBackupReader::HeaderStatus::Accepted)
            return;
        for (int index = 0; index < opened.reader.DeviceCount(); ++index) {
            SystemBackupReader::Record record;
            // Every record other than damagedRecord must still read.
            QCOMPARE(opened.reader.ReadRecord(index, &record), index != damagedRecord);
        }
        QString mac;
        // An index equal to the count is always refused.
        QVERIFY(!opened.reader.ReadMacText(opened.reader.DeviceCount(), &mac));
    }

    void displacedEepromBlockIsReadFromItsPlace()
    {
        QByteArray record = SystemBackupFile::BuildRecord("00:1A:FF:01:02:03", pattern(40, 1), {}, pattern(30, 3));
        // Displacement 10 moves the 40-byte EEPROM block to bytes 42 to 81, over the start of the
        // FLASH block at 72. The FLASH block is still read from its own offset.
        TestBackupFile::setU16(record, 18, 10);
        QByteArray file = TestBackupFile::ofRecords({record});
        // The only record follows the header directly, so it is resealed at 0x40016.
        reseal(file, 0x40016);
        Opened opened(file);
        SystemBackupReader::Record read;
        QVERIFY(opened.reader.ReadRecord(0, &read));
        QCOMPARE(read.eepromBlock, record.mid(42, 40));
        QCOMPARE(read.flashBlock, pattern(30, 3));
    }

    void blocksExpandOrAreDamage_data()
    {
        QTest::addColumn<QByteArray>("block");
        QTest::addColumn<bool>("expands");
        QTest::addColumn<QByteArray>("area");
        const QByteArray text = pattern(5000, 3);
        QByteArray corrupt = qCompress(text);
        corrupt[10] = char(corrupt[10] ^ 0xFF);
        QByteArray huge = qCompress(text);
        // qCompress output begins with the expanded length as a 4-byte big-endian prefix; this
        // replaces it with 0xFFFFFF00.
        qToBigEndian(quint32(0xFFFFFF00u), huge.data());
        QTest::newRow("absent area") << QByteArray() << true << QByteArray();
        QTest::newRow("compressed area") << qCompress(text) << true << text;
        QTest::newRow("compressed empty area") << qCompress(QByteArray()) << true << QByteArray();
        // Three bytes cannot even hold the 4-byte length prefix.
        QTest::newRow("shorter than its length prefix") << QByteArray("\x00\x00\x01", 3) << false << QByteArray();
        QTest::newRow("corrupt stream") << corrupt << false << QByteArray();
        QTest::newRow("length beyond any expansion") << huge << false << QByteArray();
        // A zero length prefix followed by a real stream is damage, not an empty area.
        QTest::newRow("zero length with a stream") << QByteArray(4, '\0') + qCompress(text).mid(4) << false
                                                   << QByteArray();
    }
    void blocksExpandOrAreDamage()
    {
        QFETCH(QByteArray, block);
        QFETCH(bool, expands);
        QFETCH(QByteArray, area);
        // Starts non-empty so that a successful expansion of an absent area must clear it.
        QByteArray result("left over");
        QCOMPARE(SystemBackupFile::ExpandBlock(block, &result), expands);
        if (expands)
            QCOMPARE(result, area);
    }
};

CORDANE_TEST_GUILESS_MAIN(TestSystemBackupFile)
#include "tst_system_backup_file.moc"
