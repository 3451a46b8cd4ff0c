/*
 * Exercises three fixed-size sections that each take a raw pointer into one shared 0x400-byte
 * image and read or write their fields at fixed offsets from it: a 160-byte block at 0x1B0 and two
 * 16-byte blocks at 0x260 and 0x270. Each test builds a section over its address and calls
 * setters. It then checks both the raw bytes in the image and the getters, so layout and byte
 * order are pinned down directly. In the cases tested, setters raise the public content_changed
 * flag when the stored value differs and leave it down when the same value is written again. Some
 * setters must also emit debug messages, which the tests demand through ignoreMessage.
 */
#include <QtTest>
#include "eeprom_section__concierge_server_settings.h"
#include "eeprom_section__video_quality_settings.h"
#include "eeprom_section__zqhalv_settings.h"

#include <vector>
#include "TestRegistry.h"

class TestEepromBlockSections : public QObject
{
    Q_OBJECT

    // The IP interface's image with both blocks at their addresses.
    std::vector<unsigned char> image = std::vector<unsigned char>(0x400, 0);
    // The 160-byte block runs from 0x1B0 to 0x250, so the three blocks do not overlap.
    unsigned char *concierge() { return image.data() + 0x1B0; }
    unsigned char *zqhalv() { return image.data() + 0x260; }
    unsigned char *videoQuality() { return image.data() + 0x270; }
    // Copies count bytes from an absolute image address into a QByteArray, so a whole region can
    // be compared against expected hex in one QCOMPARE; callers keep address plus count within the
    // 0x400 bytes.
    QByteArray bytesAt(int address, int count) const
    {
        return QByteArray(reinterpret_cast<const char *>(image.data()) + address, count);
    }

private slots:
    // QtTest calls init before every test function and before each of its data rows, so every case
    // starts from an all-zero image whatever the previous one wrote.
    void init() { std::fill(image.begin(), image.end(), 0); }

    void blockSizes()
    {
        eeprom_section__concierge_server_settings c(concierge());
        eeprom_section__zqhalv_settings z(zqhalv());
        eeprom_section__video_quality_settings v(videoQuality());
        QCOMPARE(c.Get_EepromImageSize(), 160u);
        QCOMPARE(z.Get_EepromImageSize(), 16u);
        QCOMPARE(v.Get_EepromImageSize(), 16u);
        // The section keeps the pointer it was given: the getter returns the very address 0x270
        // inside image.
        QCOMPARE(v.Get_EepromImagePointer(), image.data() + 0x270);
        // A freshly built section starts with content_changed false; only setters raise it.
        QVERIFY(!c.content_changed);
        QVERIFY(!z.content_changed);
        QVERIFY(!v.content_changed);
    }

    void conciergePort_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("port");
        QTest::addColumn<bool>("changed");
        // The port is stored big-endian at offsets 6 and 7 of the block: 5060 is 0x13C4, giving
        // 0x13 at 0x1B6 and 0xC4 at 0x1B7.
        QTest::newRow("same value") << 5060 << 5060 << false;
        QTest::newRow("new value") << 0 << 5060 << true;
        // The stored 0x00C4 already matches the low byte, so only the high byte differs; the
        // setter still flags a change, so it compares the whole 16-bit value.
        QTest::newRow("high byte only") << 0x00C4 << 5060 << true;
    }
    void conciergePort()
    {
        QFETCH(int, stored);
        QFETCH(int, port);
        QFETCH(bool, changed);
        // Seeds the row's old port big-endian before the section is created, so the setter
        // compares against it.
        image[0x1B6] = static_cast<unsigned char>(stored >> 8);
        image[0x1B7] = static_cast<unsigned char>(stored);
        eeprom_section__concierge_server_settings section(concierge());
        section.Set_ConciergeServer_Port(static_cast<uint16_t>(port));
        QCOMPARE(section.content_changed, changed);
        QCOMPARE(int(image[0x1B6]), 0x13);
        QCOMPARE(int(image[0x1B7]), 0xC4);
        QCOMPARE(int(section.Get_ConciergeServer_Port()), 5060);
    }

    void conciergeSdkPort()
    {
        eeprom_section__concierge_server_settings section(concierge());
        section.Set_SDKTeskProtocolPort(0xABCD);
        QVERIFY(section.content_changed);
        // The SDK port sits at offset 0x90 of the block, again high byte first: 0xABCD becomes
        // 0xAB then 0xCD.
        QCOMPARE(int(image[0x1B0 + 0x90]), 0xAB);
        QCOMPARE(int(image[0x1B0 + 0x91]), 0xCD);
        QCOMPARE(int(section.Get_SDKTeskProtocolPort()), 0xABCD);
    }

    void conciergeAddress()
    {
        eeprom_section__concierge_server_settings section(concierge());
        section.Set_ConciergeServer_IpAddress(QHostAddress("192.168.1.20"));
        QVERIFY(section.content_changed);
        QCOMPARE(QByteArray(reinterpret_cast<char *>(concierge()), 5), QByteArray::fromHex("c0a8011400"));
        QCOMPARE(section.Get_ConciergeServer_IpAddress(), QHostAddress("192.168.1.20"));

        // The flag is a public field that the section does not reset, so the test lowers it by
        // hand before the second write.
        section.content_changed = false;
        // Writing the IPv4-mapped IPv6 form of the address already stored must not raise the flag.
        section.Set_ConciergeServer_IpAddress(QHostAddress("::ffff:192.168.1.20"));
        QVERIFY(!section.content_changed);
    }

    void setByteLogsEveryCall()
    {
        eeprom_section__zqhalv_settings section(zqhalv());
        // ignoreMessage both hides and requires the message, so the test fails if Set_VideoMode
        // does not log it; writing false over a zero byte logs the SetByte message but not the
        // change message.
        QTest::ignoreMessage(QtDebugMsg, "eeprom_section::SetByte");
        section.Set_VideoMode(false);
        QVERIFY(!section.content_changed);
        QTest::ignoreMessage(QtDebugMsg, "eeprom_section::SetByte");
        QTest::ignoreMessage(QtDebugMsg, "content_changed = true;");
        section.Set_VideoMode(true);
        QVERIFY(section.content_changed);
        // Video mode lives at byte 1 of the 0x260 block, stored as 1 for true.
        QCOMPARE(int(image[0x261]), 1);
    }

    void busMode()
    {
        eeprom_section__zqhalv_settings section(zqhalv());
        // A stored 2 reads as true, so this getter does not require exactly 1.
        image[0x260] = 2;
        QVERIFY(section.Get_BusMode());
        // Set_BusMode(true) must log all three of these messages.
        QTest::ignoreMessage(QtDebugMsg, "PUNTO ");
        QTest::ignoreMessage(QtDebugMsg, "eeprom_section::SetByte");
        QTest::ignoreMessage(QtDebugMsg, "content_changed = true;");
        // Writing true stores 1 over the old 2, which counts as a change.
        section.Set_BusMode(true);
        QCOMPARE(int(image[0x260]), 1);
        QVERIFY(section.content_changed);
        section.Set_BusMode(false);
        QCOMPARE(int(image[0x260]), 0);
        QVERIFY(!section.Get_BusMode());
        // Clearing bus mode leaves byte 1 alone, so video mode still reads false from the zeroed
        // image.
        QVERIFY(!section.Get_VideoMode());
    }

    // Each level setter writes its own byte of the block at 0x270 and nothing around it.
    void videoQualityLevels_data()
    {
        // Each row gives the two stored level bytes (WAN at offset 0, LAN at offset 1), the level
        // to write, the pair expected afterwards and whether the flag rises.
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<bool>("wan");
        QTest::addColumn<int>("level");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<bool>("changed");
        const QByteArray fresh = QByteArray::fromHex("0000");
        QTest::newRow("WAN on a fresh block") << fresh << true << 3 << QByteArray::fromHex("0300") << true;
        QTest::newRow("LAN on a fresh block") << fresh << false << 5 << QByteArray::fromHex("0005") << true;
        QTest::newRow("WAN same level") << QByteArray::fromHex("0204") << true << 2 << QByteArray::fromHex("0204")
                                        << false;
        QTest::newRow("LAN same level") << QByteArray::fromHex("0204") << false << 4 << QByteArray::fromHex("0204")
                                        << false;
        // The setter does no range check: LAN 9 written over a stored 9 is simply the same value,
        // so nothing changes and no flag rises.
        QTest::newRow("LAN out of range kept as given") << QByteArray::fromHex("0309") << false << 9
                                                        << QByteArray::fromHex("0309") << false;
        // A stored 0xFF is overwritten like any other value.
        QTest::newRow("WAN replaces an unknown level") << QByteArray::fromHex("ff05") << true << 1
                                                       << QByteArray::fromHex("0105") << true;
    }
    void videoQualityLevels()
    {
        QFETCH(QByteArray, stored);
        QFETCH(bool, wan);
        QFETCH(int, level);
        QFETCH(QByteArray, after);
        QFETCH(bool, changed);
        // Filling the whole image with 0xA5 after init makes any stray write visible; the row's
        // two bytes are then copied to 0x270.
        std::fill(image.begin(), image.end(), 0xA5);
        std::copy(stored.begin(), stored.end(), videoQuality());
        eeprom_section__video_quality_settings section(videoQuality());
        if (wan)
            section.Set_WanVideoQuality(uint8_t(level));
        else
            section.Set_LanVideoQuality(uint8_t(level));
        QCOMPARE(section.content_changed, changed);
        QCOMPARE(bytesAt(0x270, 2), after);
        // The byte just before the block and everything from 0x272 to the end (0x272 + 0x18E =
        // 0x400) must still hold the filler, including bytes 2 to 15 of the block itself.
        QCOMPARE(bytesAt(0x26F, 1), QByteArray::fromHex("a5"));
        QCOMPARE(bytesAt(0x272, 0x18E), QByteArray(0x18E, char(0xA5)));
        // Converting through uchar makes a stored 0xFF compare as 255 instead of a negative char.
        QCOMPARE(int(section.Get_WanVideoQuality()), int(uchar(after.at(0))));
        QCOMPARE(int(section.Get_LanVideoQuality()), int(uchar(after.at(1))));
    }

    void videoQualityNames_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("name");
        // Only levels 1 to 5 have names; 0 and every value above 5, up to 255, give the same
        // unknown text.
        QTest::newRow("0") << 0 << "** Unknown Video Quality";
        QTest::newRow("1") << 1 << "VERY LOW";
        QTest::newRow("2") << 2 << "LOW";
        QTest::newRow("3") << 3 << "MEDIUM";
        QTest::newRow("4") << 4 << "HIGH";
        QTest::newRow("5") << 5 << "VERY HIGH";
        QTest::newRow("6") << 6 << "** Unknown Video Quality";
        QTest::newRow("255") << 255 << "** Unknown Video Quality";
    }
    void videoQualityNames()
    {
        QFETCH(int, level);
        QFETCH(QString, name);
        // VideoQualityToString is static, so it needs no section or image.
        QCOMPARE(eeprom_section__video_quality_settings::VideoQualityToString(uint8_t(level)), name);
    }
};

CORDANE_TEST_GUILESS_MAIN(TestEepromBlockSections)
#include "tst_eeprom_block_sections.moc"
