/*
 * Checks the SIP, cloud SIP, DTMF and codec EEPROM sections against an EepromTestImage. Each
 * section object is built over the image's buffer at a base offset. The test calls its setters,
 * then compares the bytes that land in the image and the values the getters read back. The three
 * field tables feed addFieldRows in each _data slot and checkFetchedFieldRow in the matching slot,
 * so each table row becomes one test row. The other slots cover flags that share one byte, the
 * four-slot video codec list, codec fields gated by model and firmware, and the gateway and DNS
 * checks, which also read the base section's network settings from the same image.
 */
#include <QtTest>
#include "eeprom__section_quelt_cloud_sip_settings.h"
#include "eeprom__section_sip_settings.h"
#include "eeprom__section_sip_settings_codec.h"
#include "eeprom__section_sip_settings_dtmf.h"
#include "eeprom_test_image.h"
#include "TestRegistry.h"

class TestEepromSipSections : public QObject
{
    Q_OBJECT

    static constexpr uint32_t BASE = 0x3700;
    // The codec section has its own base, and the codec tests address the image as CODEC_BASE plus
    // a field offset.
    static constexpr uint32_t CODEC_BASE = 0x2820;
    using Codec = eeprom__section_sip_settings_codec;

    using Sip = eeprom__section_sip_settings;
    static const std::vector<FieldCase<Sip>> &sipCases()
    {
        // Function-local static, built once on first use; the _data slot and the test slot both
        // read this same table.
        static const std::vector<FieldCase<Sip>> cases = {
            {"user id", [](Sip &s) { s.Set_SipSettings__UserId("1001"); }, 0x000, storedText("1001"),
             [](Sip &s) { return s.Get_SipSettings__UserId(); }, "1001"},
            {"password", [](Sip &s) { s.Set_SipSettings__UserPassword("secret"); }, 0x088, storedText("secret"),
             [](Sip &s) { return s.Get_SipSettings__UserPassword(); }, "secret"},
            {"domain", [](Sip &s) { s.Set_SipSettings__Domain("sip.example.org"); }, 0x110, storedText("sip.example.org"),
             [](Sip &s) { return s.Get_SipSettings__Domain(); }, "sip.example.org"},
            {"server address", [](Sip &s) { s.Set_SipSettings__ServerIpAddress_Str("10.1.2.3"); }, 0x198,
             QByteArray::fromHex("0a010203"), [](Sip &s) { return s.Get_SipSettings__ServerIpAddress_Str(); }, "10.1.2.3"},
            {"server address low 8 bits", [](Sip &s) { s.Set_SipSettings__ServerIpAddress_Str("10.0.0.300"); }, 0x198,
             QByteArray::fromHex("0a00002c"), [](Sip &s) { return s.Get_SipSettings__ServerIpAddress_Str(); }, "10.0.0.44"},
            {"server address non-number part", [](Sip &s) { s.Set_SipSettings__ServerIpAddress_Str("10.x.0.1"); }, 0x198,
             QByteArray::fromHex("0a000001"), [](Sip &s) { return s.Get_SipSettings__ServerIpAddress_Str(); }, "10.0.0.1"},
            {"server address three parts", [](Sip &s) { s.Set_SipSettings__ServerIpAddress_Str("10.0.0"); }, 0x198,
             QByteArray(), [](Sip &s) { return s.Get_SipSettings__ServerIpAddress_Str(); }, "165.165.165.165"},
            {"server address bytes", [](Sip &s) { const unsigned char ip[4] = {192, 168, 0, 9}; s.Set_SipSettings__ServerIpAddress(ip); },
             0x198, QByteArray::fromHex("c0a80009"), [](Sip &s) { return s.Get_SipSettings__ServerIpAddress_Str(); }, "192.168.0.9"},
            {"server listen port", [](Sip &s) { s.Set_SipSettings__ServerListenPort(5060); }, 0x1A0, QByteArray::fromHex("13c4"),
             [](Sip &s) { return s.Get_SipSettings__ServerListenPort(); }, "5060"},
            {"local sip port", [](Sip &s) { s.Set_SipSettings__LocalSipPort(5062); }, 0x1A4, QByteArray::fromHex("13c6"),
             [](Sip &s) { return s.Get_SipSettings__LocalSipPort(); }, "5062"},
            {"register expire time", [](Sip &s) { s.Set_SipSettings__RegisterExpireTimeInMinutes(200); }, 0x1A8,
             QByteArray::fromHex("c8"), [](Sip &s) { return s.Get_SipSettings__RegisterExpireTimeInMinutes(); }, "200"},
            {"rtp audio port", [](Sip &s) { s.Set_SipSettings__LocalRtpAudioPort(65535); }, 0x1AC, QByteArray::fromHex("ffff"),
             [](Sip &s) { return s.Get_SipSettings__LocalRtpAudioPort(); }, "65535"},
            {"rtp video port", [](Sip &s) { s.Set_SipSettings__LocalRtpVideoPort(9000); }, 0x1B0, QByteArray::fromHex("2328"),
             [](Sip &s) { return s.Get_SipSettings__LocalRtpVideoPort(); }, "9000"},
            {"authorization name", [](Sip &s) { s.Set_SipSettings__AuthorizationName("auth"); }, 0x1B4, storedText("auth"),
             [](Sip &s) { return s.Get_SipSettings__AuthorizationName(); }, "auth"},
            {"client enabled", [](Sip &s) { s.Set_SipSettings__ClientIsEnabled(true); }, 0x23C, QByteArray::fromHex("01"),
             [](Sip &s) { return QString::number(s.Get_SipSettings__ClientIsEnabled()); }, "1"},
            {"client disabled", [](Sip &s) { s.Set_SipSettings__ClientIsEnabled(false); }, 0x23C, QByteArray::fromHex("00"),
             [](Sip &s) { return QString::number(s.Get_SipSettings__ClientIsEnabled()); }, "0"},
            {"server url", [](Sip &s) { s.Set_SipSettings__ServerUrl("pbx.example.org"); }, 0x240, storedText("pbx.example.org"),
             [](Sip &s) { return s.Get_SipSettings__ServerUrl(); }, "pbx.example.org"},
            {"proxy url", [](Sip &s) { s.Set_SipSettings__ProxyUrl("proxy"); }, 0x2C8, storedText("proxy"),
             [](Sip &s) { return s.Get_SipSettings__ProxyUrl(); }, "proxy"},
            {"empty text", [](Sip &s) { s.Set_SipSettings__UserId(QString()); }, 0x000, storedText(""),
             [](Sip &s) { return s.Get_SipSettings__UserId(); }, ""},
        };
        return cases;
    }

    using Cloud = eeprom__section_quelt_cloud_sip_settings;
    // Same row layout for the cloud SIP section, which is packed tighter. Text fields are 0x50
    // apart, and the ports take consecutive two-byte fields from 0x100, each high byte first (258
    // is stored as 01 02). An all-zero address is a real value and is written as four zero bytes,
    // while a three-part address again writes nothing.
    static const std::vector<FieldCase<Cloud>> &cloudCases()
    {
        static const std::vector<FieldCase<Cloud>> cases = {
            {"user id", [](Cloud &s) { s.Set_QueltCloudSipSettings__UserId("u1"); }, 0x000, storedText("u1"),
             [](Cloud &s) { return s.Get_QueltCloudSipSettings__UserId(); }, "u1"},
            {"password", [](Cloud &s) { s.Set_QueltCloudSipSettings__UserPassword("pw"); }, 0x050, storedText("pw"),
             [](Cloud &s) { return s.Get_QueltCloudSipSettings__UserPassword(); }, "pw"},
            {"domain", [](Cloud &s) { s.Set_QueltCloudSipSettings__Domain("cloud"); }, 0x0A0, storedText("cloud"),
             [](Cloud &s) { return s.Get_QueltCloudSipSettings__Domain(); }, "cloud"},
            {"server address", [](Cloud &s) { s.Set_QueltCloudSipSettings__ServerIpAddress_Str("0.0.0.0"); }, 0x0F0,
             QByteArray::fromHex("00000000"), [](Cloud &s) { return s.Get_QueltCloudSipSettings__ServerIpAddress_Str(); }, "0.0.0.0"},
            {"server address three parts", [](Cloud &s) { s.Set_QueltCloudSipSettings__ServerIpAddress_Str("1.2.3"); }, 0x0F0,
             QByteArray(), [](Cloud &s) { return s.Get_QueltCloudSipSettings__ServerIpAddress_Str(); }, "165.165.165.165"},
            {"server address bytes", [](Cloud &s) { const unsigned char ip[4] = {1, 2, 3, 4}; s.Set_QueltCloudSipSettings__ServerIpAddress(ip); },
             0x0F0, QByteArray::fromHex("01020304"), [](Cloud &s) { return s.Get_QueltCloudSipSettings__ServerIpAddress_Str(); }, "1.2.3.4"},
            {"server listen port", [](Cloud &s) { s.Set_QueltCloudSipSettings__ServerListenPort(5061); }, 0x100,
             QByteArray::fromHex("13c5"), [](Cloud &s) { return s.Get_QueltCloudSipSettings__ServerListenPort(); }, "5061"},
            {"local sip port", [](Cloud &s) { s.Set_QueltCloudSipSettings__LocalSipPort(258); }, 0x102,
             QByteArray::fromHex("0102"), [](Cloud &s) { return s.Get_QueltCloudSipSettings__LocalSipPort(); }, "258"},
            {"register expire time", [](Cloud &s) { s.Set_QueltCloudSipSettings__RegisterExpireTimeInMinutes(60); }, 0x104,
             QByteArray::fromHex("3c"), [](Cloud &s) { return s.Get_QueltCloudSipSettings__RegisterExpireTimeInMinutes(); }, "60"},
            {"rtp audio port", [](Cloud &s) { s.Set_QueltCloudSipSettings__LocalRtpAudioPort(4000); }, 0x106,
             QByteArray::fromHex("0fa0"), [](Cloud &s) { return s.Get_QueltCloudSipSettings__LocalRtpAudioPort(); }, "4000"},
            {"rtp video port", [](Cloud &s) { s.Set_QueltCloudSipSettings__LocalRtpVideoPort(4002); }, 0x108,
             QByteArray::fromHex("0fa2"), [](Cloud &s) { return s.Get_QueltCloudSipSettings__LocalRtpVideoPort(); }, "4002"},
            {"authorization name", [](Cloud &s) { s.Set_QueltCloudSipSettings__AuthorizationName("a"); }, 0x110, storedText("a"),
             [](Cloud &s) { return s.Get_QueltCloudSipSettings__AuthorizationName(); }, "a"},
            {"client enabled", [](Cloud &s) { s.Set_QueltCloudSipSettings__ClientIsEnabled(true); }, 0x160,
             QByteArray::fromHex("01"), [](Cloud &s) { return QString::number(s.Get_QueltCloudSipSettings__ClientIsEnabled()); }, "1"},
        };
        return cases;
    }

    using Dtmf = eeprom__section_sip_settings_dtmf;
    // DTMF codes are stored with '*' written as ':' and '#' as ';', so *12# lands as :12; and the
    // getter maps them back. The last row proves the read-side mapping by storing :; directly and
    // expecting *#. Code fields start 0x10 apart.
    static const std::vector<FieldCase<Dtmf>> &dtmfCases()
    {
        static const std::vector<FieldCase<Dtmf>> cases = {
            {"relay 1 star and hash", [](Dtmf &s) { s.Set_SipSettingsDtmf__Relay1Code("*12#"); }, 0x00, storedText(":12;"),
             [](Dtmf &s) { return s.Get_SipSettingsDtmf__Relay1Code(); }, "*12#"},
            {"relay 2", [](Dtmf &s) { s.Set_SipSettingsDtmf__Relay2Code("##9"); }, 0x10, storedText(";;9"),
             [](Dtmf &s) { return s.Get_SipSettingsDtmf__Relay2Code(); }, "##9"},
            {"switch camera", [](Dtmf &s) { s.Set_SipSettingsDtmf__SwitchCameraCode("12345678"); }, 0x20, storedText("12345678"),
             [](Dtmf &s) { return s.Get_SipSettingsDtmf__SwitchCameraCode(); }, "12345678"},
            {"stored colon reads as star", [](Dtmf &s) { s.Set_SipSettingsDtmf__Relay1Code(":;"); }, 0x00, storedText(":;"),
             [](Dtmf &s) { return s.Get_SipSettingsDtmf__Relay1Code(); }, "*#"},
        };
        return cases;
    }

private slots:
    // Each _data slot turns its table into rows, and the paired slot checks the current row
    // against the same table and BASE.
    void sipFields_data() { addFieldRows(sipCases()); }
    void sipFields() { checkFetchedFieldRow(sipCases(), BASE, 16); }

    void cloudSipFields_data() { addFieldRows(cloudCases()); }
    void cloudSipFields() { checkFetchedFieldRow(cloudCases(), BASE, 16); }

    void dtmfCodes_data() { addFieldRows(dtmfCases()); }
    void dtmfCodes() { checkFetchedFieldRow(dtmfCases(), BASE, 16); }

    // With a raw 2 at BASE plus 0x23C the flag must read as enabled, and with 0 as disabled. Any
    // non-zero byte counts here, unlike the Wiegand enabled flag.
    void sipClientEnabledReadsNotZero()
    {
        QVERIFY(flagReadFromByte(BASE, 0x23C, 2, &Sip::Get_SipSettings__ClientIsEnabled));
        QVERIFY(!flagReadFromByte(BASE, 0x23C, 0, &Sip::Get_SipSettings__ClientIsEnabled));
    }

    // Both DTMF flags share the byte at BASE plus 0x30. Rfc2833 is bit 0 and SIP INFO is bit 1:
    // 0x06 with Rfc2833 set becomes 0x07, and 0x07 with SIP INFO cleared becomes 0x05. The setters
    // must keep the other bits, so 0xF3 with both flags cleared becomes 0xF0.
    void dtmfFlags_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<bool>("rfc2833");
        QTest::addColumn<bool>("sipInfo");
        QTest::addColumn<int>("expected");
        QTest::newRow("set rfc2833 keeps others") << 0x06 << true << true << 0x07;
        QTest::newRow("clear sip info keeps others") << 0x07 << true << false << 0x05;
        QTest::newRow("clear both keeps high bits") << 0xF3 << false << false << 0xF0;
        QTest::newRow("set both") << 0x00 << true << true << 0x03;
    }
    void dtmfFlags()
    {
        QFETCH(int, stored);
        QFETCH(bool, rfc2833);
        QFETCH(bool, sipInfo);
        QFETCH(int, expected);
        EepromTestImage image;
        Dtmf section(image.data(), image.size(), BASE);
        // The row's starting byte is planted before the setters run, so their read-modify-write
        // begins from it and writeChanges can compare the result with the expected byte.
        image.put(BASE + 0x30, QByteArray(1, char(stored)));
        const QString faults = image.writeChanges([&] {
            section.Set_SipSettingsDtmf__Rfc2833Enabled(rfc2833);
            section.Set_SipSettingsDtmf__SipInfoEnabled(sipInfo);
        }, BASE + 0x30, QByteArray(1, char(expected)));
        // An empty fault text from writeChanges is the pass condition.
        QCOMPARE(faults, QString());
        QCOMPARE(section.Get_SipSettingsDtmf__Rfc2833Enabled(), rfc2833);
        QCOMPARE(section.Get_SipSettingsDtmf__SipInfoEnabled(), sipInfo);
    }

    // Four one-byte slots at CODEC_BASE hold the enabled video codecs. Reading copies all four
    // slots, replaces an unknown code such as 9 with 0, and counts the non-zero known codes. A
    // zero slot neither ends the list nor shifts later codes, so 00 00 00 02 gives count 1.
    // Repeated codes each count, so 03 03 03 03 gives 4.
    void readVideoCodecs_data()
    {
        QTest::addColumn<QByteArray>("slotBytes");
        QTest::addColumn<QByteArray>("codes");
        QTest::addColumn<int>("count");
        QTest::newRow("unknown and empty slotBytes") << QByteArray::fromHex("03000109") << QByteArray::fromHex("03000100") << 2;
        QTest::newRow("all three") << QByteArray::fromHex("01020300") << QByteArray::fromHex("01020300") << 3;
        QTest::newRow("none") << QByteArray::fromHex("00000000") << QByteArray::fromHex("00000000") << 0;
        QTest::newRow("four known") << QByteArray::fromHex("03030303") << QByteArray::fromHex("03030303") << 4;
        QTest::newRow("zero does not end the list") << QByteArray::fromHex("00000002") << QByteArray::fromHex("00000002") << 1;
    }
    void readVideoCodecs()
    {
        QFETCH(QByteArray, slotBytes);
        QFETCH(QByteArray, codes);
        EepromTestImage image;
        Codec section(image.data(), image.size(), CODEC_BASE);
        image.put(CODEC_BASE, slotBytes);
        // Filled with 0xEE and -1 so the comparisons prove the getter wrote all four bytes and the
        // count.
        unsigned char read[4] = {0xEE, 0xEE, 0xEE, 0xEE};
        int count = -1;
        section.Get_SipSettingsCodec__EnabledVideoCodecs(read, &count);
        QCOMPARE(QByteArray(reinterpret_cast<char *>(read), 4), codes);
        QTEST(count, "count");
    }

    // Writing stores the first count codes in order and zero-fills the rest: 01 03 with count 2
    // becomes 01 03 00 00. Count 0 clears all four slots without using the input, and count 5 is
    // capped at four slots, dropping the fifth code.
    void writeVideoCodecs_data()
    {
        QTest::addColumn<QByteArray>("codes");
        QTest::addColumn<int>("count");
        QTest::addColumn<QByteArray>("slotBytes");
        QTest::newRow("two codes") << QByteArray::fromHex("0103") << 2 << QByteArray::fromHex("01030000");
        QTest::newRow("none") << QByteArray::fromHex("01") << 0 << QByteArray::fromHex("00000000");
        QTest::newRow("count above four") << QByteArray::fromHex("0102030201") << 5 << QByteArray::fromHex("01020302");
    }
    void writeVideoCodecs()
    {
        QFETCH(QByteArray, codes);
        QFETCH(int, count);
        QFETCH(QByteArray, slotBytes);
        EepromTestImage image;
        Codec section(image.data(), image.size(), CODEC_BASE);
        // writeChanges runs the setter and expects the four slot bytes at CODEC_BASE to equal
        // slotBytes.
        const auto *data = reinterpret_cast<const unsigned char *>(codes.constData());
        QCOMPARE(image.writeChanges([&] { section.Set_SipSettingsCodec__EnabledVideoCodecs(data, count); }, CODEC_BASE, slotBytes),
                 QString());
    }

    // Model 25 is among the models that allow H.264 fields, so all four one-byte codec fields, at
    // 0x10, 0x20, 0x30 and 0x40 from CODEC_BASE, can be written and then read back.
    void codecBytes()
    {
        EepromTestImage image = EepromTestImage::ofModel(25);
        Codec section(image.data(), image.size(), CODEC_BASE);
        QCOMPARE(image.writeChanges([&] { section.Set_SipSettingsCodec__H263P_Payload_Type(96); }, CODEC_BASE + 0x10, QByteArray(1, 96)), QString());
        QCOMPARE(image.writeChanges([&] { section.Set_SipSettingsCodec__H263VideoFrameSize(2); }, CODEC_BASE + 0x20, QByteArray(1, 2)), QString());
        QCOMPARE(image.writeChanges([&] { section.Set_SipSettingsCodec__H264_Payload_Type(99); }, CODEC_BASE + 0x30, QByteArray(1, 99)), QString());
        QCOMPARE(image.writeChanges([&] { section.Set_SipSettingsCodec__H264VideoFrameSize(5); }, CODEC_BASE + 0x40, QByteArray(1, 5)), QString());
        QCOMPARE(int(section.Get_SipSettingsCodec__H263P_Payload_Type()), 96);
        QCOMPARE(int(section.Get_SipSettingsCodec__H263VideoFrameSize()), 2);
        QCOMPARE(int(section.Get_SipSettingsCodec__H264_Payload_Type()), 99);
        QCOMPARE(int(section.Get_SipSettingsCodec__H264VideoFrameSize()), 5);
    }

    // Across models 16 to 28, only 24, 25 and 26 report H.264 settings as supported.
    void h264SupportByModel_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("supported");
        for (int model = 16; model <= 28; ++model)
            QTest::newRow(qPrintable(QString::number(model))) << model << (model >= 24 && model <= 26);
    }
    void h264SupportByModel()
    {
        QFETCH(int, model);
        QFETCH(bool, supported);
        EepromTestImage image = EepromTestImage::ofModel(uint16_t(model));
        Codec section(image.data(), image.size(), CODEC_BASE);
        QCOMPARE(section.Is_H264SettingsSupported(), supported);
    }

    // On model 16 the H.264 getters return 0 and the setters write nothing, and each call logs a
    // debug message. Each ignoreMessage must come before the call that logs, and its text must
    // match exactly, including the trailing () that only the frame-size getter prints. A message
    // that is expected but never logged also fails the test.
    void h264FieldsRefusedOnOtherModels()
    {
        EepromTestImage image = EepromTestImage::ofModel(16);
        Codec section(image.data(), image.size(), CODEC_BASE);
        QTest::ignoreMessage(QtDebugMsg, "ERROR eeprom__section_sip_settings_codec::Get_SipSettingsCodec__H264_Payload_Type");
        QCOMPARE(int(section.Get_SipSettingsCodec__H264_Payload_Type()), 0);
        QTest::ignoreMessage(QtDebugMsg, "ERROR eeprom__section_sip_settings_codec::Get_SipSettingsCodec__H264VideoFrameSize()");
        QCOMPARE(int(section.Get_SipSettingsCodec__H264VideoFrameSize()), 0);
        QTest::ignoreMessage(QtDebugMsg, "ERROR eeprom__section_sip_settings_codec::Set_SipSettingsCodec__H264_Payload_Type");
        QTest::ignoreMessage(QtDebugMsg, "ERROR eeprom__section_sip_settings_codec::Set_SipSettingsCodec__H264VideoFrameSize");
        // An empty expected change means the refused setters must leave the image as it was.
        QCOMPARE(image.writeChanges([&] {
                     section.Set_SipSettingsCodec__H264_Payload_Type(99);
                     section.Set_SipSettingsCodec__H264VideoFrameSize(5);
                 }, 0, QByteArray()),
                 QString());
    }

    // Availability depends on model and firmware. Model 16 needs firmware above 2.0.0: 2.0.1 and
    // 3.0.0 pass, while 2.0.0 and 1.9.9 fail. Model 18 fails at 2.0.0 and passes at 2.1.0. Models
    // 20, 22 and 23 fail even at 9.9.9, while models 17 and 25 pass with firmware as low as 1.0.0
    // and 0.0.0.
    void codecSectionAvailable_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QByteArray>("firmware");
        QTest::addColumn<bool>("available");
        QTest::newRow("Pado 2.0.0") << 16 << QByteArray::fromHex("020000") << false;
        QTest::newRow("Pado 2.0.1") << 16 << QByteArray::fromHex("020001") << true;
        QTest::newRow("Pado 1.9.9") << 16 << QByteArray::fromHex("010909") << false;
        QTest::newRow("Pado 3.0.0") << 16 << QByteArray::fromHex("030000") << true;
        QTest::newRow("PemoV 2.0.0") << 18 << QByteArray::fromHex("020000") << false;
        QTest::newRow("PemoV 2.1.0") << 18 << QByteArray::fromHex("020100") << true;
        QTest::newRow("Bilo") << 20 << QByteArray::fromHex("090909") << false;
        QTest::newRow("Corv") << 22 << QByteArray::fromHex("090909") << false;
        QTest::newRow("Tarm") << 23 << QByteArray::fromHex("090909") << false;
        QTest::newRow("Mesk old firmware") << 17 << QByteArray::fromHex("010000") << true;
        QTest::newRow("Pafe") << 25 << QByteArray::fromHex("000000") << true;
    }
    void codecSectionAvailable()
    {
        QFETCH(int, model);
        QFETCH(QByteArray, firmware);
        EepromTestImage image = EepromTestImage::ofModel(uint16_t(model));
        // The three firmware bytes from the row are passed as separate version parts.
        image.setFirmware(firmware.at(0), firmware.at(1), firmware.at(2));
        Codec section(image.data(), image.size(), CODEC_BASE);
        QTEST(section.Is_SipSettingsCodecSection_Available(), "available");
    }

    void gatewayAndDnsNeeded_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("gateway");
        QTest::addColumn<QString>("dns1");
        QTest::addColumn<bool>("gatewayNeeded");
        QTest::addColumn<bool>("dnsNeeded");
        QTest::newRow("server outside subnet, no gateway") << true << "10.1.2.3" << "" << "0.0.0.0" << "0.0.0.0" << true << false;
        QTest::newRow("server outside subnet, gateway set") << true << "10.1.2.3" << "" << "192.168.1.1" << "0.0.0.0" << false << false;
        QTest::newRow("server inside subnet") << true << "192.168.1.99" << "" << "0.0.0.0" << "0.0.0.0" << false << false;
        QTest::newRow("client disabled") << false << "10.1.2.3" << "pbx" << "0.0.0.0" << "0.0.0.0" << false << false;
        QTest::newRow("url, no gateway, no dns") << true << "0.0.0.0" << "pbx.example.org" << "0.0.0.0" << "0.0.0.0" << true << true;
        QTest::newRow("url, gateway and dns") << true << "0.0.0.0" << "pbx.example.org" << "192.168.1.1" << "192.168.1.2" << false << false;
        QTest::newRow("url, dns broadcast") << true << "0.0.0.0" << "pbx" << "192.168.1.1" << "255.255.255.255" << false << true;
        QTest::newRow("neither address nor url") << true << "0.0.0.0" << "" << "0.0.0.0" << "0.0.0.0" << false << false;
        QTest::newRow("address and url, inside subnet") << true << "192.168.1.9" << "pbx" << "0.0.0.0" << "0.0.0.0" << false << false;
    }
    void gatewayAndDnsNeeded()
    {
        QFETCH(bool, enabled);
        QFETCH(QString, server);
        QFETCH(QString, url);
        QFETCH(QString, gateway);
        QFETCH(QString, dns1);
        EepromTestImage image;
        eeprom__base base(image.data(), image.size());
        base.Set_BaseSettings__IpAddress_Str("192.168.1.50");
        base.Set_BaseSettings__SubnetMask_Str("255.255.255.0");
        // Zeroing 0x164, 0x16A and 0x170 first means each row starts from known bytes; the setters
        // then run only for values other than 0.0.0.0.
        image.put(0x164, QByteArray(4, '\0'));
        if (gateway != "0.0.0.0")
            base.Set_BaseSettings__GatewayIp_Str(gateway);
        image.put(0x16A, QByteArray(4, '\0'));
        image.put(0x170, QByteArray(4, '\0'));
        // The all-ones DNS value is planted as raw 0xFF bytes at 0x16A instead of going through
        // Set_BaseSettings__Dns1_Str.
        if (dns1 == "255.255.255.255")
            image.put(0x16A, QByteArray(4, '\xFF'));
        else if (dns1 != "0.0.0.0")
            base.Set_BaseSettings__Dns1_Str(dns1);
        Sip section(image.data(), image.size(), BASE);
        // The client flag, address and URL go into the same image, so both checks combine them
        // with the base section's address, mask, gateway and DNS.
        section.Set_SipSettings__ClientIsEnabled(enabled);
        section.Set_SipSettings__ServerIpAddress_Str(server);
        section.Set_SipSettings__ServerUrl(url);
        QTEST(section.Is_GatewayIpAddressNeeded(), "gatewayNeeded");
        QTEST(section.Is_DnsIpAddressNeeded(), "dnsNeeded");
    }
};

CORDANE_TEST_GUILESS_MAIN(TestEepromSipSections)
#include "tst_eeprom_sip_sections.moc"
