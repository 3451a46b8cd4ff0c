/*
 * Checks the byte frames that Command builds and parses against bytes written out in the test. A
 * frame is an 18-byte record: two fixed bytes, source id, destination id and command code as
 * 16-bit values, then parameters A and B as 32-bit values, all low byte first, followed by a CRC
 * over those 16 header bytes. Two broadcast codes add a data block with its own CRC. The builder
 * tests fill the record through Build_ methods or setters; the parse tests feed datagrams in and
 * read back the stored header, data length and data.
 */
#include <QtTest>
#include "Command.h"

#include <functional>
#include "TestRegistry.h"

using CommandBuilder = std::function<void(Command &)>;
// Registered so that a builder lambda can sit in a data column; each row's lambda fills a fresh
// Command.
Q_DECLARE_METATYPE(CommandBuilder)

// Frames are checked against bytes written out here, with a CRC-16/XMODEM computed by the test itself.
class TestCommand : public QObject
{
    Q_OBJECT

    static quint16 xmodem(const QByteArray &bytes)
    {
        // Starts at 0, uses polynomial 0x1021 and takes bits most significant first, with no
        // reflection and no final xor. Starting at 0 means a run of zero bytes gives 0, so an
        // all-zero record still has a matching CRC.
        quint16 crc = 0;
        for (char byte : bytes) {
            crc ^= quint16(quint8(byte) << 8);
            for (int bit = 0; bit < 8; ++bit)
                crc = (crc & 0x8000) ? quint16((crc << 1) ^ 0x1021) : quint16(crc << 1);
        }
        return crc;
    }
    static QByteArray withCrcLowFirst(const QByteArray &bytes)
    {
        const quint16 crc = xmodem(bytes);
        // Appends the CRC low byte first, the order the frames use.
        return bytes + QByteArray(1, char(crc & 0xFF)) + QByteArray(1, char(crc >> 8));
    }
    static QByteArray frame(const char *headerHex, const QByteArray &data = QByteArray())
    {
        // fromHex skips characters that are not hex digits, so the blanks some rows put between
        // fields don't count; the assert catches a header string of the wrong length.
        const QByteArray header = QByteArray::fromHex(headerHex);
        Q_ASSERT(header.size() == 16);
        return withCrcLowFirst(header) + data;
    }
    static QByteArray padded(const QByteArray &bytes, int size)
    {
        // Zero-fills to the fixed width of a text field.
        return bytes + QByteArray(size - bytes.size(), '\0');
    }
    static QByteArray bytesOf(const Command &command)
    {
        // The header and its two CRC bytes as the record stores them, read one byte at a time.
        QByteArray bytes;
        for (int i = 0; i < 18; ++i)
            bytes.append(char(command.GetCommandArraySingleByte(uint8_t(i))));
        return bytes;
    }

private slots:
    void keepAliveFrameIsTheDocumentedBytes()
    {
        Command command;
        command.SetSourceID(0);
        command.SetDestinationID(0xFFFF);
        command.SetCommandCode(584);
        command.SetParamA(0);
        command.SetParamB(0);
        // Command code 584 is 0x248, written 48 02; destination 0xFFFF gives FF FF; the last two
        // bytes are the CRC.
        QCOMPARE(command.ToByteArray(), QByteArray::fromHex("434F0000FFFF4802000000000000000071 6B"));
    }

    void buildersProduceExactFrames_data()
    {
        QTest::addColumn<CommandBuilder>("build");
        QTest::addColumn<QByteArray>("expected");

        const unsigned char mac[6] = {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E};
        const unsigned char ip[4] = {172, 20, 1, 100};

        // Discover fills both parameters with fixed bytes; only the destination changes between
        // the two rows.
        QTest::newRow("discover broadcast")
            << CommandBuilder([](Command &c) { c.Build_Discover(0xFFFF); })
            << frame("434F0000FFFFF401444953434F564552");
        QTest::newRow("discover one id")
            << CommandBuilder([](Command &c) { c.Build_Discover(100); })
            << frame("434F00006400F401444953434F564552");
        QTest::newRow("release")
            << CommandBuilder([](Command &c) { c.Build_ReleaseDevices(); })
            << frame("434F0000FFFF0B020000000000000000");
        QTest::newRow("mac announce")
            << CommandBuilder([](Command &c) { c.Build_MacAnnounce(0xFFFF, "00:1A:2B:3C:4D:5E"); })
            << frame("434F0000FFFF0C00001A2B3C4D5E0000");
        // 300 is 0x012C, so parameter A starts 2C 01.
        QTest::newRow("global param 1 value 300 low byte first")
            << CommandBuilder([](Command &c) { c.Build_SetGlobalParam1(300); })
            << frame("434F0000FFFFFB012C01000000000000");
        QTest::newRow("global param 2")
            << CommandBuilder([](Command &c) { c.Build_SetGlobalParam2(0xABCD); })
            << frame("434F0000FFFFFE01CDAB000000000000");
        QTest::newRow("get global param 1")
            << CommandBuilder([](Command &c) { c.Build_GetGlobalParam1(7); })
            << frame("434F00000700FC010000000000000000");
        // Build_GetRingingMaxTime gives code 0x1FF, one above the 0x1FE used to set global
        // parameter 2.
        QTest::newRow("get global param 2 engine name")
            << CommandBuilder([](Command &c) { c.Build_GetRingingMaxTime(7); })
            << frame("434F00000700FF010000000000000000");
        // Date and time go byte by byte into the parameters: day, month, year less 2000, hour,
        // minute, second, a zero, then the flag as 1 or 0.
        QTest::newRow("date and time with flag")
            << CommandBuilder([](Command &c) { c.Build_SetDateTime(QDateTime(QDate(2026, 12, 4), QTime(9, 5, 7)), true); })
            << frame("434F0000FFFF0102040C1A0905070001");
        QTest::newRow("date and time without flag")
            << CommandBuilder([](Command &c) { c.Build_SetDateTime(QDateTime(QDate(2000, 1, 31), QTime(23, 59, 0)), false); })
            << frame("434F0000FFFF01021F0100173B000000");
        // The six MAC bytes go first, then the id low byte first, so 0x1234 becomes 34 12.
        QTest::newRow("set id by mac bytes")
            << CommandBuilder([mac](Command &c) { c.Build_SetDeviceIdByMac(0x1234, mac); })
            << frame("434F0000FFFFF601001A2B3C4D5E3412");
        // The text form accepts lower-case hex and gives the same bytes; 101 becomes 65 00.
        QTest::newRow("set id by mac text")
            << CommandBuilder([](Command &c) { c.Build_SetDeviceIdByMac(101, QString("00:1a:2b:3c:4d:5e")); })
            << frame("434F0000FFFFF601001A2B3C4D5E6500");
        // The IP's four bytes fill parameter A in address order, and the destination is the given
        // id.
        QTest::newRow("set ip")
            << CommandBuilder([ip](Command &c) { c.Build_SetDeviceIp(ip, 100); })
            << frame("434F00006400F701AC14016400000000");
        // Only the four IP bytes and the last four MAC bytes fit in the parameters; the first two
        // MAC bytes are dropped.
        QTest::newRow("set configuration ip by mac")
            << CommandBuilder([ip, mac](Command &c) { c.Build_SetConfigurationIpByMac(ip, mac); })
            << frame("434F0000FFFF4602AC1401642B3C4D5E");
        // Each part carries 8 characters in the parameters: part 1 takes characters 0 to 7 with
        // code 0x215, part 2 takes 8 to 15 with 0x216, and part 3 takes 16 to 23 with 0x217.
        QTest::newRow("description part 1")
            << CommandBuilder([](Command &c) { c.Build_SetDeviceDescriptionPart(100, 1, "Front door"); })
            << frame("434F00006400150246726F6E7420646F");
        // A 10-character text leaves part 2 with two characters and zero padding, and part 3
        // empty.
        QTest::newRow("description part 2 of 10 characters")
            << CommandBuilder([](Command &c) { c.Build_SetDeviceDescriptionPart(100, 2, "Front door"); })
            << frame("434F000064001602 6F72000000000000");
        QTest::newRow("description part 3 of 10 characters is zero")
            << CommandBuilder([](Command &c) { c.Build_SetDeviceDescriptionPart(100, 3, "Front door"); })
            << frame("434F000064001702 0000000000000000");
        // Of a 40-character text, part 3 takes only characters 16 to 23.
        QTest::newRow("description part 3 of 40 characters")
            << CommandBuilder([](Command &c) {
                   c.Build_SetDeviceDescriptionPart(100, 3, "0123456789abcdefGHIJKLMNopqrstuvWXYZ!!!!");
               })
            << frame("434F0000640017024748494A4B4C4D4E");
        QTest::newRow("description in the devices' code page")
            << CommandBuilder([](Command &c) { c.Build_SetDeviceDescriptionPart(5, 1, QString::fromUtf8("A\u20ACé")); })
            << frame("434F00000500150241 80E90000000000");
        // An unmappable character becomes 0x3F rather than being dropped, so the following
        // character keeps its place.
        QTest::newRow("description character outside the code page is visible")
            << CommandBuilder([](Command &c) { c.Build_SetDeviceDescriptionPart(5, 1, QString::fromUtf8("A\u0100é")); })
            << frame("434F00000500150241 3FE90000000000");
        QTest::newRow("get ip")
            << CommandBuilder([](Command &c) { c.Build_GetDeviceIp(100); })
            << frame("434F00006400F9010000000000000000");
        QTest::newRow("get model")
            << CommandBuilder([](Command &c) { c.Build_GetDeviceModel(100); })
            << frame("434F00006400 0F020000000000000000");
        // Code 530 is 0x212, sent with empty parameters.
        QTest::newRow("plain get description 2")
            << CommandBuilder([](Command &c) { c.Build_PlainCommand(100, 530); })
            << frame("434F000064001202 0000000000000000");
        QTest::newRow("join")
            << CommandBuilder([](Command &c) { c.Build_Join(3); })
            << frame("434F00000300 03020000000000000000");
        // Address 0x2000 goes to parameter A, and the length 1024, which is 0x400, goes to
        // parameter B.
        QTest::newRow("read memory")
            << CommandBuilder([](Command &c) { c.Build_ReadDeviceMemory(100, 0x2000, 1024); })
            << frame("434F000064004002 0020000000040000");
        QTest::newRow("image write block")
            << CommandBuilder([](Command &c) {
                   c.SetSourceID(0);
                   c.SetDestinationID(100);
                   // Setters alone: code 560, offset 31 * 1024 = 0x7C00 in A, and length 1016 =
                   // 0x3F8 in B.
                   c.SetCommandCode(560);
                   c.SetParamA(31 * 1024);
                   c.SetParamB(1016);
               })
            << frame("434F000064003002007C0000F8030000");
        QTest::newRow("image write end")
            << CommandBuilder([](Command &c) {
                   // A source id set by hand is written too: 0xFFFF appears as FF FF after the
                   // fixed bytes.
                   c.SetSourceID(0xFFFF);
                   c.SetDestinationID(100);
                   c.SetCommandCode(561);
               })
            << frame("434FFFFF640031020000000000000000");
        QTest::newRow("builder resets earlier fields")
            << CommandBuilder([](Command &c) {
                   // A builder clears fields set before it, so the earlier source id and parameter
                   // A are gone from the frame.
                   c.SetSourceID(0x4444);
                   c.SetParamA(0xFFFFFFFF);
                   c.Build_GetDeviceIp(1);
               })
            << frame("434F00000100F9010000000000000000");
    }
    void buildersProduceExactFrames()
    {
        QFETCH(CommandBuilder, build);
        QFETCH(QByteArray, expected);
        Command command;
        build(command);
        // Compared as spaced hex so that a failure shows which byte differs.
        QCOMPARE(command.ToByteArray().toHex(' '), expected.toHex(' '));
    }

    void identityChangeBroadcast_data()
    {
        QTest::addColumn<QString>("newId");
        QTest::addColumn<QString>("newIp");
        QTest::addColumn<QString>("newDescription");
        QTest::addColumn<quint32>("flags");
        QTest::addColumn<QByteArray>("newPart");

        // The new-values part when nothing changes: the current id 100, the current IP and the
        // description padded to 31.
        const QByteArray currentNew = QByteArray::fromHex("6400") + QByteArray::fromHex("AC140164")
                                      + padded("Door A", 31);
        QTest::newRow("nothing new") << QString() << QString() << QString() << 0u << currentNew;
        // Each flag bit marks one new value, 1 for id, 2 for IP and 4 for description; a value
        // left empty is replaced by the current one.
        QTest::newRow("new id") << "300" << QString() << QString() << 1u
                                << QByteArray::fromHex("2C01AC140164") + padded("Door A", 31);
        QTest::newRow("new ip") << QString() << "192.168.1.7" << QString() << 2u
                                << QByteArray::fromHex("6400C0A80107") + padded("Door A", 31);
        // 65534 becomes FE FF, and a 40-character description is cut to 31.
        QTest::newRow("all new, long description cut to 31")
            << "65534" << "10.0.0.1" << QString(40, 'x') << 7u
            << QByteArray::fromHex("FEFF0A000001") + QByteArray(31, 'x');
    }
    void identityChangeBroadcast()
    {
        QFETCH(QString, newId);
        QFETCH(QString, newIp);
        QFETCH(QString, newDescription);
        QFETCH(quint32, flags);
        QFETCH(QByteArray, newPart);

        const unsigned char ip[4] = {172, 20, 1, 100};
        Command command;
        command.Build_DeviceInfoChangedBroadcast(100, ip, "Door A", "00:1A:2B:3C:4D:5E", 0xBB, newId, newIp,
                                                 newDescription);

        // The data block holds id 2 bytes, IP 4, current description 32, MAC 6, type byte 1, new
        // id 2, new IP 4, new description 31 and a trailing zero: 83 bytes.
        const QByteArray data = QByteArray::fromHex("6400AC140164") + padded("Door A", 32)
                                + QByteArray::fromHex("001A2B3C4D5E BB") + newPart + QByteArray(1, '\0');
        QCOMPARE(data.size(), 83);
        QByteArray header = QByteArray::fromHex("434F0000FFFF4B02");
        // The flags go into parameter A, whose low byte is header byte 8.
        header += char(flags) + QByteArray(7, '\0');
        // Header and data each carry their own CRC, low byte first.
        const QByteArray expected = withCrcLowFirst(header) + withCrcLowFirst(data);
        QCOMPARE(command.ToByteArray().toHex(' '), expected.toHex(' '));
        // The data length includes the data block's CRC: 83 + 2 = 85.
        QCOMPARE(command.GetDataLength(), 85u);
        QCOMPARE(command.GetParamA(), flags);
    }

    void identityChangeDescriptionInLocalEncoding()
    {
        const unsigned char ip[4] = {1, 2, 3, 4};
        Command command;
        command.Build_DeviceInfoChangedBroadcast(1, ip, QString::fromUtf8("Caf\u00E9 \u20AC\u4E2D"), "00:00:00:00:00:01",
                                                 0xAA, QString(), QString(), QString());
        // Offset 18 + 6 skips the header with its CRC, then the id and the IP.
        const QByteArray bytes = command.ToByteArray();
        // Windows-1252: e-acute E9, euro 80, a character outside the code page becomes '?'.
        QCOMPARE(bytes.mid(18 + 6, 8).toHex(' '), QByteArray::fromHex("436166E920803F00").toHex(' '));
    }

    void deviceRecordBroadcast()
    {
        Command command;
        // The id text 258 is 0x0102, written 02 01. 0x1234 lands in parameter B, and the count 3
        // goes into the data.
        command.Build_DeviceRecordBroadcast("258", "172.20.0.99", "Module", "AA:BB:CC:DD:EE:FF", 0xCC, 0x1234, 3,
                                            "Gate", "Light");
        // The data block holds id 2 bytes, IP 4, module name 32, MAC 6, type byte, count byte and
        // two 32-byte names: 110 bytes, or 112 with its CRC.
        const QByteArray data = QByteArray::fromHex("0201AC140063") + padded("Module", 32)
                                + QByteArray::fromHex("AABBCCDDEEFF CC 03") + padded("Gate", 32)
                                + padded("Light", 32);
        QCOMPARE(data.size(), 110);
        const QByteArray expected = frame("434F0000FFFF4C020000000034120000") + withCrcLowFirst(data);
        QCOMPARE(command.ToByteArray().toHex(' '), expected.toHex(' '));
        QCOMPARE(command.GetDataLength(), 112u);

        Command onlySecond;
        // With 2 instead of 3 the first name is zeroed and only the second is written; 18 + 46 is
        // where the first name starts and 18 + 78 the second.
        onlySecond.Build_DeviceRecordBroadcast("1", "1.1.1.1", "M", "AA:BB:CC:DD:EE:FF", 0xCC, 0, 2, "Gate", "Light");
        QCOMPARE(onlySecond.ToByteArray().mid(18 + 46, 32), QByteArray(32, '\0'));
        QCOMPARE(onlySecond.ToByteArray().mid(18 + 78, 5), QByteArray("Light"));
    }

    void toByteArrayAddsDataOnlyForChangeBroadcasts()
    {
        Command command;
        command.Build_ReadDeviceMemory(1, 0, 1024);
        // Parsing a 1026-byte data block shows that stored data alone doesn't reach ToByteArray.
        QVERIFY(command.ParseByteArray(command.ToByteArray() + QByteArray(1026, 'x')));
        QCOMPARE(command.ToByteArray().size(), 18);
        command.SetCommandCode(560);
        QCOMPARE(command.ToByteArray().size(), 18);
        // For the two broadcast codes the size is fixed by the code, 18 + 85 = 103 and 18 + 112 =
        // 130, whatever data length was parsed before.
        command.SetCommandCode(587);
        QCOMPARE(command.ToByteArray().size(), 103);
        command.SetCommandCode(588);
        QCOMPARE(command.ToByteArray().size(), 130);
    }

    void singleByteAccess()
    {
        Command command;
        command.Build_Discover(0xFFFF);
        // Bytes 0 and 1 keep their fixed values whatever is written.
        command.SetCommandArraySingleByte(0, 'X');
        command.SetCommandArraySingleByte(1, 'Y');
        QCOMPARE(command.GetCommandArraySingleByte(0), uint8_t('C'));
        QCOMPARE(command.GetCommandArraySingleByte(1), uint8_t('O'));
        // Writes to the CRC bytes and past the record leave the output unchanged; its CRC matches
        // a fresh computation.
        command.SetCommandArraySingleByte(16, 0x55);
        command.SetCommandArraySingleByte(17, 0x55);
        command.SetCommandArraySingleByte(18, 0x55);
        command.SetCommandArraySingleByte(200, 0x55);
        QCOMPARE(command.ToByteArray(), frame("434F0000FFFFF401444953434F564552"));
        // SetHeaderByte changes byte 15, and ToByteArray carries a CRC computed over the changed
        // header.
        command.SetHeaderByte(15, 0x21);
        QCOMPARE(command.ToByteArray(), frame("434F0000FFFFF401444953434F564521"));
        QCOMPARE(command.GetCommandArraySingleByte(18), uint8_t(0));
        QCOMPARE(command.GetCommandArraySingleByte(255), uint8_t(0));
        // The getters read the same bytes: code 500 is F4 01, and A and B are their four parameter
        // bytes read low byte first.
        QCOMPARE(command.GetCommandCode(), uint16_t(500));
        QCOMPARE(command.GetParamA(), 0x43534944u);
        QCOMPARE(command.GetParamB(), 0x2145564Fu);
    }

    void newAndClearedRecords()
    {
        Command fresh;
        // A new record holds the two fixed bytes and zeros, its CRC bytes included.
        QCOMPARE(bytesOf(fresh), QByteArray::fromHex("434F") + QByteArray(16, '\0'));
        QCOMPARE(fresh.GetDataLength(), 0u);

        Command cleared;
        cleared.Build_Discover(0xFFFF);
        // ClearHeader zeros all 18 bytes, the fixed two included, so the result differs from a new
        // record.
        cleared.ClearHeader();
        QCOMPARE(cleared.ToByteArray(), QByteArray(18, '\0'));
        QVERIFY(cleared.ToByteArray() != fresh.ToByteArray());
        QCOMPARE(cleared.GetCommandCode(), uint16_t(0));
    }

    void parse_data()
    {
        QTest::addColumn<QByteArray>("datagram");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("dataLength");
        QTest::addColumn<QByteArray>("storedHeader");

        // A reply from source 100 with code 0x240; the flipped copy changes byte 9 without
        // recomputing the CRC.
        const QByteArray reply = frame("434F640000004002000400000004 0000");
        QByteArray flipped = reply;
        flipped[9] = char(flipped[9] ^ 0x01);
        QTest::newRow("header only") << reply << true << 0 << reply;
        // The data length is the count of bytes after the 18-byte record; 2048 is the largest
        // accepted.
        QTest::newRow("memory reply") << reply + QByteArray(1026, 'm') << true << 1026 << reply;
        QTest::newRow("largest") << reply + QByteArray(2048, 'm') << true << 2048 << reply;
        // A CRC mismatch returns false, yet header and data are still stored and the CRC bytes are
        // recomputed, so the stored record stays consistent.
        QTest::newRow("one header bit flipped keeps a consistent record")
            << flipped + QByteArray(4, 'd') << false << 4 << withCrcLowFirst(flipped.left(16));
    }
    void parse()
    {
        QFETCH(QByteArray, datagram);
        QFETCH(bool, valid);
        QFETCH(int, dataLength);
        QFETCH(QByteArray, storedHeader);

        Command command;
        // A first parse with 1024 data bytes leaves state that each row must fully replace.
        QVERIFY(command.ParseByteArray(frame("434F0500000001020000000000000000") + QByteArray(1024, 'o')));
        QCOMPARE(command.ParseByteArray(datagram), valid);
        QCOMPARE(bytesOf(command).toHex(' '), storedHeader.toHex(' '));
        QCOMPARE(int(command.GetDataLength()), dataLength);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(command.GetData()), dataLength),
                 datagram.mid(18, dataLength));
    }

    void parseRefusesWhatDoesNotFit_data()
    {
        QTest::addColumn<QByteArray>("datagram");
        const QByteArray header = frame("434F0100000041020000000000000000");
        // 2049 data bytes are one past the 2048-byte area.
        QTest::newRow("one byte past the data area") << header + QByteArray(2049, 'z');
        // 17 bytes cannot hold the header and its CRC.
        QTest::newRow("shorter than a header") << header.left(17);
    }
    void parseRefusesWhatDoesNotFit()
    {
        QFETCH(QByteArray, datagram);
        Command command;
        const QByteArray before = frame("434F0500000001020000000000000000") + QByteArray(10, 'o');
        QVERIFY(command.ParseByteArray(before));
        // A refused datagram leaves the earlier header and data length as they were.
        QVERIFY(!command.ParseByteArray(datagram));
        QCOMPARE(bytesOf(command), before.left(18));
        QCOMPARE(command.GetDataLength(), 10u);
    }
};

CORDANE_TEST_GUILESS_MAIN(TestCommand)
#include "tst_command.moc"
