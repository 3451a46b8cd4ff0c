/*
 * Checks the HTTP and RTSP server sections at their bases. Field tables pair each setter with the
 * bytes it must write and the value read back. Further tests cover packing eight HTTP page flags
 * into a 32-bit mask, flag bytes that are neither 0 nor 1, and stream and device addresses built
 * from the base IP setting. They also cover the RTSP payload kind chosen by the device model. Each
 * test builds its own image, and sections over the same image share whatever the base settings
 * hold.
 */
#include <QtTest>
#include "eeprom__section_http_server_settings.h"
#include "eeprom__section_rtsp_server_settings.h"
#include "eeprom_test_image.h"
#include "TestRegistry.h"

class TestEepromServerSections : public QObject
{
    Q_OBJECT

    static constexpr uint32_t HTTP_BASE = 0x3E80;
    static constexpr uint32_t RTSP_BASE = 0x3D00;

    using Http = eeprom__section_http_server_settings;
    static const std::vector<FieldCase<Http>> &httpCases()
    {
        // Numbers are stored big-endian: port 8080 becomes 0x1F90, the mask 0x12345678 keeps its
        // byte order, and 30 seconds is the single byte 0x1E. Text fields take one byte more than
        // their characters. The URLs sit 32 bytes apart from 0x94, so a 31-character URL fills
        // 0x134 through 0x153.
        static const std::vector<FieldCase<Http>> cases = {
            {"enabled", [](Http &s) { s.Set_HttpServerSettings__Enabled(true); }, 0x00, QByteArray::fromHex("01"),
             [](Http &s) { return QString::number(s.Get_HttpServerSettings__Enabled()); }, "1"},
            {"listen port", [](Http &s) { s.Set_HttpServerSettings__ListenPort(8080); }, 0x02, QByteArray::fromHex("1f90"),
             [](Http &s) { return s.Get_HttpServerSettings__ListenPort(); }, "8080"},
            {"authentication", [](Http &s) { s.Set_HttpServerSettings__AuthenticationEnabled(true); }, 0x06, QByteArray::fromHex("01"),
             [](Http &s) { return QString::number(s.Get_HttpServerSettings__AuthenticationEnabled()); }, "1"},
            {"authentication off", [](Http &s) { s.Set_HttpServerSettings__AuthenticationEnabled(false); }, 0x06, QByteArray::fromHex("00"),
             [](Http &s) { return QString::number(s.Get_HttpServerSettings__AuthenticationEnabled()); }, "0"},
            {"user name", [](Http &s) { s.Set_HttpServerSettings__Username("admin"); }, 0x08, storedText("admin"),
             [](Http &s) { return s.Get_HttpServerSettings__Username(); }, "admin"},
            {"password", [](Http &s) { s.Set_HttpServerSettings__Password("p4ss"); }, 0x4A, storedText("p4ss"),
             [](Http &s) { return s.Get_HttpServerSettings__Password(); }, "p4ss"},
            {"flag mask", [](Http &s) { s.Set_HttpServerSettings__FlagsMask(0x12345678); }, 0x8C, QByteArray::fromHex("12345678"),
             [](Http &s) { return QString::number(s.Get_HttpServerSettings__FlagsMask(), 16); }, "12345678"},
            {"auto refresh time", [](Http &s) { s.Set_HttpServerSettings__AutoRefreshTimeoutInSeconds(30); }, 0x92, QByteArray::fromHex("1e"),
             [](Http &s) { return QString::number(s.Get_HttpServerSettings__AutoRefreshTimeoutInSeconds()); }, "30"},
            {"relay 1 trigger url", [](Http &s) { s.Set_HttpServerSettings__Relay1TrigUrl("r1"); }, 0x94, storedText("r1"),
             [](Http &s) { return s.Get_HttpServerSettings__Relay1TrigUrl(); }, "r1"},
            {"relay 2 trigger url", [](Http &s) { s.Set_HttpServerSettings__Relay2TrigUrl("r2"); }, 0xB4, storedText("r2"),
             [](Http &s) { return s.Get_HttpServerSettings__Relay2TrigUrl(); }, "r2"},
            {"relay 1 status url", [](Http &s) { s.Set_HttpServerSettings__Relay1GetStatusUrl("s1"); }, 0xD4, storedText("s1"),
             [](Http &s) { return s.Get_HttpServerSettings__Relay1GetStatusUrl(); }, "s1"},
            {"relay 2 status url", [](Http &s) { s.Set_HttpServerSettings__Relay2GetStatusUrl("s2"); }, 0xF4, storedText("s2"),
             [](Http &s) { return s.Get_HttpServerSettings__Relay2GetStatusUrl(); }, "s2"},
            {"input 1 status url", [](Http &s) { s.Set_HttpServerSettings__Input1GetStatusUrl("i1"); }, 0x114, storedText("i1"),
             [](Http &s) { return s.Get_HttpServerSettings__Input1GetStatusUrl(); }, "i1"},
            {"input 2 status url, 31 characters", [](Http &s) { s.Set_HttpServerSettings__Input2GetStatusUrl(QString(31, 'u')); },
             0x134, QByteArray(31, 'u') + '\0', [](Http &s) { return s.Get_HttpServerSettings__Input2GetStatusUrl(); }, QString(31, 'u')},
        };
        return cases;
    }

    using Rtsp = eeprom__section_rtsp_server_settings;
    static const std::vector<FieldCase<Rtsp>> &rtspCases()
    {
        // Ports take two big-endian bytes: 554 becomes 0x022A, 6000 becomes 0x1770, 6002 becomes
        // 0x1772 and the time-out 300 becomes 0x012C. The payload type 96 is one byte, 0x60.
        static const std::vector<FieldCase<Rtsp>> cases = {
            {"enabled", [](Rtsp &s) { s.Set_RtspServerSettings__Enabled(true); }, 0x00, QByteArray::fromHex("01"),
             [](Rtsp &s) { return QString::number(s.Get_RtspServerSettings__Enabled()); }, "1"},
            {"listen port", [](Rtsp &s) { s.Set_RtspServerSettings__ListenPort(554); }, 0x02, QByteArray::fromHex("022a"),
             [](Rtsp &s) { return s.Get_RtspServerSettings__ListenPort(); }, "554"},
            {"rtp port 1", [](Rtsp &s) { s.Set_RtspServerSettings__LocalRtpPort1(6000); }, 0x06, QByteArray::fromHex("1770"),
             [](Rtsp &s) { return s.Get_RtspServerSettings__LocalRtpPort1(); }, "6000"},
            {"rtp port 2", [](Rtsp &s) { s.Set_RtspServerSettings__LocalRtpPort2(6002); }, 0x0A, QByteArray::fromHex("1772"),
             [](Rtsp &s) { return s.Get_RtspServerSettings__LocalRtpPort2(); }, "6002"},
            {"payload type", [](Rtsp &s) { s.Set_RtspServerSettings__PayloadType(96); }, 0x0E, QByteArray::fromHex("60"),
             [](Rtsp &s) { return s.Get_RtspServerSettings__PayloadType(); }, "96"},
            {"keep-alive", [](Rtsp &s) { s.Set_RtspServerSettings__KeepAliveIsEnabled(true); }, 0x10, QByteArray::fromHex("01"),
             [](Rtsp &s) { return QString::number(s.Get_RtspServerSettings__KeepAliveIsEnabled()); }, "1"},
            {"keep-alive off", [](Rtsp &s) { s.Set_RtspServerSettings__KeepAliveIsEnabled(false); }, 0x10, QByteArray::fromHex("00"),
             [](Rtsp &s) { return QString::number(s.Get_RtspServerSettings__KeepAliveIsEnabled()); }, "0"},
            {"keep-alive time-out", [](Rtsp &s) { s.Set_RtspServerSettings__KeepAliveTimeout(300); }, 0x14, QByteArray::fromHex("012c"),
             [](Rtsp &s) { return s.Get_RtspServerSettings__KeepAliveTimeout(); }, "300"},
        };
        return cases;
    }

private slots:
    void httpFields_data() { addFieldRows(httpCases()); }
    void httpFields() { checkFetchedFieldRow(httpCases(), HTTP_BASE, 16); }

    void httpFlags_data()
    {
        QTest::addColumn<QVector<bool>>("flags");
        QTest::addColumn<QByteArray>("mask");
        // Flag i sets bit i of the mask, which is stored big-endian at 0x8C, so the low byte comes
        // last. The first and last flags give bits 0 and 7, which is 0x81. Every second flag
        // starting from the second gives bits 1, 3, 5 and 7, which is 0xAA.
        QTest::newRow("first and last") << QVector<bool>{true, false, false, false, false, false, false, true}
                                        << QByteArray::fromHex("00000081");
        QTest::newRow("none") << QVector<bool>(8, false) << QByteArray::fromHex("00000000");
        QTest::newRow("all") << QVector<bool>(8, true) << QByteArray::fromHex("000000ff");
        QTest::newRow("each other") << QVector<bool>{false, true, false, true, false, true, false, true}
                                    << QByteArray::fromHex("000000aa");
    }
    void httpFlags()
    {
        QFETCH(QVector<bool>, flags);
        QFETCH(QByteArray, mask);
        EepromTestImage image;
        Http section(image.data(), image.size(), HTTP_BASE);
        // writeChanges runs the setter against the image. The empty text it must return here
        // stands for the mask bytes at 0x8C matching the row.
        QCOMPARE(image.writeChanges([&] {
                     section.Set_HttpServerSettings__Flags(flags[0], flags[1], flags[2], flags[3], flags[4], flags[5],
                                                           flags[6], flags[7]);
                 }, HTTP_BASE + 0x8C, mask),
                 QString());
        // The getters are listed in the order of the setter's arguments, so read[i] must equal
        // flags[i] in every row.
        const QVector<bool> read = {section.Get_HttpServerSettings__RelaysControlPageEnabled(),
                                    section.Get_HttpServerSettings__AutoRefreshEnabled(),
                                    section.Get_HttpServerSettings__Relay1TrigUrlEnabled(),
                                    section.Get_HttpServerSettings__Relay2TrigUrlEnabled(),
                                    section.Get_HttpServerSettings__Relay1GetStatusUrlEnabled(),
                                    section.Get_HttpServerSettings__Relay2GetStatusUrlEnabled(),
                                    section.Get_HttpServerSettings__Input1GetStatusUrlEnabled(),
                                    section.Get_HttpServerSettings__Input2GetStatusUrlEnabled()};
        QCOMPARE(read, flags);
    }

    void httpFlagsClearHighBits()
    {
        EepromTestImage image;
        Http section(image.data(), image.size(), HTTP_BASE);
        // Filling the upper three bytes first shows that the setter writes the whole 32-bit mask.
        // With all flags false, the mask must read back as 0, not 0xFFFFFF00.
        image.put(HTTP_BASE + 0x8C, QByteArray::fromHex("ffffff00"));
        section.Set_HttpServerSettings__Flags(false, false, false, false, false, false, false, false);
        QCOMPARE(section.Get_HttpServerSettings__FlagsMask(), 0u);
    }

    void rtspFields_data() { addFieldRows(rtspCases()); }
    void rtspFields() { checkFetchedFieldRow(rtspCases(), RTSP_BASE, 16); }

    void enabledFlagsReadAsEqualToOne()
    {
        // A stored 2 reads as false for all four flags, while the tables show 1 reading as true.
        // So these getters do not treat every nonzero byte as set.
        QVERIFY(!flagReadFromByte(HTTP_BASE, 0x00, 2, &Http::Get_HttpServerSettings__Enabled));
        QVERIFY(!flagReadFromByte(HTTP_BASE, 0x06, 2, &Http::Get_HttpServerSettings__AuthenticationEnabled));
        QVERIFY(!flagReadFromByte(RTSP_BASE, 0x00, 2, &Rtsp::Get_RtspServerSettings__Enabled));
        QVERIFY(!flagReadFromByte(RTSP_BASE, 0x10, 2, &Rtsp::Get_RtspServerSettings__KeepAliveIsEnabled));
    }

    void addressesFollowTheBaseSettings()
    {
        EepromTestImage image;
        // The base settings view takes no offset. All three views share one image, so the IP
        // written through the base is what both server sections read.
        eeprom__base base(image.data(), image.size());
        Http http(image.data(), image.size(), HTTP_BASE);
        Rtsp rtsp(image.data(), image.size(), RTSP_BASE);
        // The port is set before the IP here and after it below, and the URL reflects both orders.
        // So the URL is built from the stored values when it is read, not when either value is
        // set.
        rtsp.Set_RtspServerSettings__ListenPort(554);
        base.Set_BaseSettings__IpAddress_Str("192.168.1.50");
        QCOMPARE(rtsp.Get_RtspServerSettings__StreamUrl(), QString("rtsp://192.168.1.50:554"));
        QCOMPARE(http.Get_HttpServerSettings__DeviceIpAddress_Str(), QString("192.168.1.50"));
        base.Set_BaseSettings__IpAddress_Str("10.0.0.7");
        rtsp.Set_RtspServerSettings__ListenPort(8554);
        QCOMPARE(rtsp.Get_RtspServerSettings__StreamUrl(), QString("rtsp://10.0.0.7:8554"));
        QCOMPARE(http.Get_HttpServerSettings__DeviceIpAddress_Str(), QString("10.0.0.7"));
    }

    void rtspPayloadKindByModel_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("h264");
        // Only model numbers 25 and 26 read as true; their neighbours 24 and 28 read as false.
        QTest::newRow("Pado") << 16 << false;
        QTest::newRow("PemoV") << 18 << false;
        QTest::newRow("Kenu") << 24 << false;
        QTest::newRow("Pafe") << 25 << true;
        QTest::newRow("Pilk") << 26 << true;
        QTest::newRow("Pava") << 28 << false;
    }
    void rtspPayloadKindByModel()
    {
        QFETCH(int, model);
        // The section is given only the image, so the model it checks must come from the image
        // that ofModel prepares.
        EepromTestImage image = EepromTestImage::ofModel(uint16_t(model));
        Rtsp rtsp(image.data(), image.size(), RTSP_BASE);
        // QTEST compares the result with this row's "h264" column.
        QTEST(rtsp.Is_RtspServerSettings__DeviceType25Or26(), "h264");
    }
};

CORDANE_TEST_GUILESS_MAIN(TestEepromServerSections)
#include "tst_eeprom_server_sections.moc"
