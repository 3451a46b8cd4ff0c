// Section elements of the site report: SIP, network, camera, servers, Wiegand, ringtone repeater,
// inputs and outputs.
#include "site_report_support.h"
#include "TestRegistry.h"

namespace {
// Offsets where each test writes a section's bytes into the image and which it then passes as the
// base to the matching Write_ call. Tests that check only whether a section appears pass other
// bases instead.
const uint32_t SIP_BASE = 0x3700;
const uint32_t DTMF_BASE = 0x2650;
const uint32_t CODEC_BASE = 0x2820;
const uint32_t CLOUD_SIP_BASE = 0x17B0;
const uint32_t CLOUD_LINK_BASE = 0x2700;
const uint32_t NETWORK_BASE = 0x2900;
const uint32_t CAMERA_BASE = 0x1780;
const uint32_t RTSP_BASE = 0x3D00;
const uint32_t HTTP_BASE = 0x3E80;
const uint32_t RELAYS_BASE = 0x1600;
const uint32_t INPUT_BASE = 0x4100;
// The comment line expected when the codec section is left out. sipGates asserts that it appears
// exactly when the codec column is false.
const QString CODEC_COMMENT = QStringLiteral("#EEPROM SECTION SIP CODEC SETTINGS NON PRESENTE IN QUESTO MODELLO O VERSIONE FW");
// A '#' followed by 99 asterisks. The door-panel Outputs form uses it as a separator line, placed
// before and after the remote block of each output.
const QString STARS = QStringLiteral("#") + QString(99, QLatin1Char('*'));
}

// Each test builds a ReportImage, writes bytes at fixed offsets and runs one or more Write_ calls
// inside FragmentOutline. It then compares the outline, where "/path" is an element, "/path=value"
// is a value and "/path#text" is a comment.
class TestReportSections : public QObject
{
    Q_OBJECT

private slots:
    // Which SIP elements each model and firmware gets.
    void sipGates_data()
    {
        // One row per model code and firmware. The four bools say whether each SIP element, and
        // the H264 payload line inside the codec section, is expected.
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<bool>("client");
        QTest::addColumn<bool>("dtmf");
        QTest::addColumn<bool>("codec");
        QTest::addColumn<bool>("h264");

        // The Pado rows 2.1.1 and 2.1.2 bracket the version where SipClientSettings starts to
        // appear. DTMF and codec are already present at 2.1.1.
        QTest::newRow("Pado 2.1.1") << 16 << "2.1.1" << false << true << true << false;
        QTest::newRow("Pado 2.1.2") << 16 << "2.1.2" << true << true << true << false;
        // The Pemo rows 2.0.0 and 2.0.1 bracket the version where the DTMF and codec sections
        // start. The client section is absent in both.
        QTest::newRow("Pemo 2.0.0") << 18 << "2.0.0" << false << false << false << false;
        QTest::newRow("Pemo 2.0.1") << 18 << "2.0.1" << false << true << true << false;
        QTest::newRow("Mesk 2.0.9") << 17 << "2.0.9" << true << true << true << false;
        // Mesk 1.9.9 has only the codec section, while Mesk 2.0.9 has all three. Together they
        // show that the Mesk gate differs from the Pado and Pemo gates.
        QTest::newRow("Mesk 1.9.9") << 17 << "1.9.9" << false << false << true << false;
        QTest::newRow("Mavo 2.0.0") << 19 << "2.0.0" << true << true << true << false;
        QTest::newRow("Bilo") << 20 << "9.9.9" << false << false << false << false;
        QTest::newRow("Moru") << 21 << "1.0.0" << true << true << true << false;
        QTest::newRow("Corv") << 22 << "1.0.0" << true << true << false << false;
        QTest::newRow("Tarm") << 23 << "9.9.9" << false << false << false << false;
        // Only the Kenu, Pafe and Pilk rows expect the H264 payload line. Kenu has codecs without
        // a client or DTMF, which shows the gates are independent.
        QTest::newRow("Kenu") << 24 << "1.0.0" << false << false << true << true;
        QTest::newRow("Pafe") << 25 << "1.0.0" << true << true << true << true;
        QTest::newRow("Pilk") << 26 << "1.0.0" << true << true << true << true;
        QTest::newRow("Kebo") << 27 << "1.0.0" << false << false << true << false;
        QTest::newRow("Pava") << 28 << "1.0.0" << true << true << true << false;
    }

    void sipGates()
    {
        QFETCH(int, model);
        QFETCH(QString, firmware);
        QFETCH(bool, client);
        QFETCH(bool, dtmf);
        QFETCH(bool, codec);
        QFETCH(bool, h264);
        // The image is built from a model code and a firmware string. Every byte the tests don't
        // set is left as the image's default, which this test doesn't examine.
        ReportImage image(uint16_t(model), firmware);
        const QStringList outline = FragmentOutline([&](QueltReport &report) {
            // The bases here are arbitrary, because this test checks only which elements and
            // comments appear, not their values.
            report.Write_SipClientSettings(image.data(), image.size(), 0x500);
            report.Write_SipDtmfSettings(image.data(), image.size(), 0x1800);
            report.Write_SipCodecSettings(image.data(), image.size(), CODEC_BASE);
        });
        QCOMPARE(outline.contains("/SipClientSettings"), client);
        QCOMPARE(outline.contains("/SipDtmfSettings"), dtmf);
        QCOMPARE(outline.contains("/SipCodecSettings"), codec);
        // The absence comment and the codec section are mutually exclusive. One of the two is
        // always present, never both.
        QCOMPARE(outline.contains(CODEC_COMMENT), !codec);
        // An exact match on "=0" works because nothing is written at CODEC_BASE + 0x30. Where the
        // H264 element is emitted, it reads the untouched byte.
        QCOMPARE(outline.contains("/SipCodecSettings/H264PayloadType=0"), h264);
    }

    void sipClientAndDtmfValues()
    {
        // This is a Pafe image (model 25), which sipGates shows gets both the client and DTMF
        // sections.
        ReportImage image(25, 1, 0, 0);
        // The chained setters write strings, IPv4 bytes, single bytes and big-endian words at
        // offsets relative to each section's base. The port words read 5060 at +0x1A0, 5062 at
        // +0x1A4, 7078 at +0x1AC and 9078 at +0x1B0.
        image.text(SIP_BASE, "1001").text(SIP_BASE + 0x88, "p&w").text(SIP_BASE + 0x110, "sip.example")
            .text(SIP_BASE + 0x1B4, "auth").ip(SIP_BASE + 0x198, 10, 0, 0, 5).setWordBE(SIP_BASE + 0x1A0, 5060)
            .setWordBE(SIP_BASE + 0x1A4, 5062).set(SIP_BASE + 0x1A8, 30).setWordBE(SIP_BASE + 0x1AC, 7078)
            .setWordBE(SIP_BASE + 0x1B0, 9078).set(SIP_BASE + 0x23C, 2).text(SIP_BASE + 0x2C8, "proxy")
            .text(DTMF_BASE, "1:").text(DTMF_BASE + 0x10, "2;").text(DTMF_BASE + 0x20, "3").set(DTMF_BASE + 0x30, 2);
        const QStringList outline = FragmentOutline([&](QueltReport &report) {
            report.Write_SipClientSettings(image.data(), image.size(), SIP_BASE);
            report.Write_SipDtmfSettings(image.data(), image.size(), DTMF_BASE);
        });
        // The values come out in a fixed element order that is not the byte order: for example,
        // the word at +0x1A4 becomes LocalSipPort and the one at +0x1A0 becomes ServerListenPort.
        // The outline lists "p&w" as written. The DTMF strings "1:" and "2;" are expected as "1*"
        // and "2#", while "3" passes through unchanged. A DTMF mode byte of 2 gives RFC2833 NO and
        // SIPINFO YES.
        QCOMPARE(outline, QStringList({
            "/SipClientSettings", "/SipClientSettings#SETTAGGI DEL CLIENT SIP DI TERZE PARTI",
            "/SipClientSettings/ClientIsEnabled=YES", "/SipClientSettings/UserId=1001",
            "/SipClientSettings/UserPassword=p&w", "/SipClientSettings/AuthorizationName=auth",
            "/SipClientSettings/Domain=sip.example", "/SipClientSettings/LocalSipPort=5062",
            "/SipClientSettings/LocalRtpAudioPort=7078", "/SipClientSettings/LocalRtpVideoPort=9078",
            "/SipClientSettings/RegisterExpireTimeInMinutes=30", "/SipClientSettings/ServerIpAddress=10.0.0.5",
            "/SipClientSettings/ServerUrl=",
            "/SipClientSettings#IL SERVER SIP SI IMPOSTA PER IP O PER URL, QUINDI SOLO UNO DEI 2 CAMPI ServerIpAddress "
            "O ServerUrl E' POPOLATO",
            "/SipClientSettings/ServerListenPort=5060", "/SipClientSettings/ProxyUrl=proxy",
            "/SipDtmfSettings", "/SipDtmfSettings/RFC2833_Enabled=NO", "/SipDtmfSettings/SIPINFO_Enabled=YES",
            "/SipDtmfSettings/Dtmf_Relay_1=1*", "/SipDtmfSettings/Dtmf_Relay_2=2#",
            "/SipDtmfSettings/Dtmf_SwitchCamera=3"}));
    }

    void codecValues_data()
    {
        // The codes column is written raw at CODEC_BASE. The two size columns go to the H263 and
        // H264 frame-size bytes, and each expected list is written relative to /SipCodecSettings.
        QTest::addColumn<int>("model");
        QTest::addColumn<QByteArray>("codes");
        QTest::addColumn<int>("h263Size");
        QTest::addColumn<int>("h264Size");
        QTest::addColumn<QStringList>("expected");

        // Pafe with two video codec bytes. Size 1 is expected as QCIF and size 5 as 720p, and the
        // audio codecs PCMU and PCMA are listed at indices 0 and 1.
        QTest::newRow("two codecs") << 25 << QByteArray::fromHex("02030000") << 1 << 5 << QStringList{
            "/EnabledVideoCodecs", "/EnabledVideoCodecs/VideoCodec", "/EnabledVideoCodecs/VideoCodec/Index=0",
            "/EnabledVideoCodecs/VideoCodec/Name=H263+", "/EnabledVideoCodecs/VideoCodec",
            "/EnabledVideoCodecs/VideoCodec/Index=1", "/EnabledVideoCodecs/VideoCodec/Name=H264",
            "/EnabledAudioCodecs", "/EnabledAudioCodecs/AudioCodec", "/EnabledAudioCodecs/AudioCodec/Index=0",
            "/EnabledAudioCodecs/AudioCodec/Name=PCMU", "/EnabledAudioCodecs/AudioCodec",
            "/EnabledAudioCodecs/AudioCodec/Index=1", "/EnabledAudioCodecs/AudioCodec/Name=PCMA",
            "/H263PPayloadType=96", "/H263VideoFrameSize=176x144 (QCIF)", "/H264PayloadType=99",
            "/H264VideoFrameSize=1280x720 (720p)"};
        // With no video code set, EnabledVideoCodecs becomes an empty value ("=") instead of an
        // element. The Pado gets no H264 lines at all, and an H263 size of 0 is shown as "-".
        QTest::newRow("no codec on a Pado") << 16 << QByteArray::fromHex("00000000") << 0 << 4 << QStringList{
            "/EnabledVideoCodecs=", "/EnabledAudioCodecs", "/EnabledAudioCodecs/AudioCodec",
            "/EnabledAudioCodecs/AudioCodec/Index=0", "/EnabledAudioCodecs/AudioCodec/Name=PCMU",
            "/EnabledAudioCodecs/AudioCodec", "/EnabledAudioCodecs/AudioCodec/Index=1",
            "/EnabledAudioCodecs/AudioCodec/Name=PCMA", "/H263PPayloadType=96", "/H263VideoFrameSize=-"};
        // On a Kenu, H.263 size 2 is expected as CIF. H.264 size 6 has no name and is shown as
        // "-", the same placeholder used for size 0.
        QTest::newRow("unknown H.264 size") << 24 << QByteArray::fromHex("01000000") << 2 << 6 << QStringList{
            "/EnabledVideoCodecs", "/EnabledVideoCodecs/VideoCodec", "/EnabledVideoCodecs/VideoCodec/Index=0",
            "/EnabledVideoCodecs/VideoCodec/Name=H263", "/EnabledAudioCodecs", "/EnabledAudioCodecs/AudioCodec",
            "/EnabledAudioCodecs/AudioCodec/Index=0", "/EnabledAudioCodecs/AudioCodec/Name=PCMU",
            "/EnabledAudioCodecs/AudioCodec", "/EnabledAudioCodecs/AudioCodec/Index=1",
            "/EnabledAudioCodecs/AudioCodec/Name=PCMA", "/H263PPayloadType=96", "/H263VideoFrameSize=352x288 (CIF)",
            "/H264PayloadType=99", "/H264VideoFrameSize=-"};
    }

    void codecValues()
    {
        QFETCH(int, model);
        QFETCH(QByteArray, codes);
        QFETCH(int, h263Size);
        QFETCH(int, h264Size);
        QFETCH(QStringList, expected);
        // Only the model changes between rows. The firmware parts are the same for all three
        // cases.
        ReportImage image(uint16_t(model), 3, 0, 0);
        // Payload types 96 and 99 go at +0x10 and +0x30. They pass straight through as
        // H263PPayloadType and H264PayloadType in the expected lists.
        image.put(CODEC_BASE, codes).set(CODEC_BASE + 0x10, 96).set(CODEC_BASE + 0x20, uchar(h263Size))
            .set(CODEC_BASE + 0x30, 99).set(CODEC_BASE + 0x40, uchar(h264Size));
        const QStringList outline = FragmentOutline(
            [&](QueltReport &report) { report.Write_SipCodecSettings(image.data(), image.size(), CODEC_BASE); });
        // OutlineBelow is used so the expectations can leave out the /SipCodecSettings prefix and
        // the section's own element line.
        QCOMPARE(OutlineBelow(outline, QStringLiteral("/SipCodecSettings")), expected);
    }

    // The cloud SIP client: placeholders, and local ports from the panel or from the document's counter.
    void cloudSipLocalPorts_data()
    {
        // Each entry packs a model code and a link flag into one int: 251 is a linked Pafe, and
        // 160 is an unlinked Pado.
        QTest::addColumn<QList<int>>("panels");     // model * 10 + (1 when linked)
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QStringList>("sipPorts");

        // Unlinked panels draw their SIP port from the report's counter, which starts at 5000 and
        // moves up by 3 for each panel: 5000, 5003, 5006.
        QTest::newRow("three unlinked Pafe") << QList<int>{250, 250, 250} << "1.0.0"
                                             << QStringList{"5000", "5003", "5006"};
        // A linked panel reports its own ports from the image (6100) and does not advance the
        // counter. That is why the third panel gets 5003, not 5006.
        QTest::newRow("linked Pafe between") << QList<int>{250, 251, 250} << "1.0.0"
                                             << QStringList{"5000", "6100", "5003"};
        QTest::newRow("Pava and Pado") << QList<int>{280, 160} << "1.2.0" << QStringList{"5000", "5003"};
        // A panel without the section gets no local ports and leaves the counter alone, so the
        // following Pafe still gets 5000.
        QTest::newRow("Pado 1.1.9 without the section") << QList<int>{160, 250} << "1.1.9" << QStringList{"5000"};
        QTest::newRow("Kenu without the section") << QList<int>{240, 180} << "1.2.0" << QStringList{"5000"};
    }

    void cloudSipLocalPorts()
    {
        QFETCH(QList<int>, panels);
        QFETCH(QString, firmware);
        QFETCH(QStringList, sipPorts);
        std::vector<ReportImage> images;
        for (int panel : panels) {
            ReportImage image(uint16_t(panel / 10), firmware);
            // A non-zero link flag sets a non-zero dword at CLOUD_LINK_BASE and writes the panel's
            // own SIP, audio and video ports as 6100, 6102 and 6104.
            if (panel % 10) {
                image.setDwordBE(CLOUD_LINK_BASE, 42).setWordBE(CLOUD_SIP_BASE + 0x102, 6100)
                    .setWordBE(CLOUD_SIP_BASE + 0x106, 6102).setWordBE(CLOUD_SIP_BASE + 0x108, 6104);
            }
            images.push_back(image);
        }
        // Every image is written into the same report, so the port counter carries over from one
        // Write_Sip call to the next in row order.
        const QStringList outline = FragmentOutline([&](QueltReport &report) {
            for (const ReportImage &image : images)
                report.Write_Sip(image.data(), image.size(), CLOUD_SIP_BASE);
        });
        QStringList found;
        // Only the values of the LocalSipPort lines are collected, in outline order, to compare
        // against the expected sequence.
        for (const QString &line : outline.filter("/Sip/LocalSipPort="))
            found << line.section('=', 1);
        QCOMPARE(found, sipPorts);
        // Each LocalSipPort must be followed directly by its audio and video ports. For counter
        // ports these are port+1 and port+2, such as 5000, 5001, 5002. For the linked 6100 they
        // are the stored 6102 and 6104.
        for (int i = 0; i < outline.size(); ++i) {
            if (outline[i].startsWith("/Sip/LocalSipPort=")) {
                const int port = outline[i].section('=', 1).toInt();
                QCOMPARE(outline[i + 1], "/Sip/LocalRtpAudioPort=" + QString::number(port + (port == 6100 ? 2 : 1)));
                QCOMPARE(outline[i + 2], "/Sip/LocalRtpVideoPort=" + QString::number(port + (port == 6100 ? 4 : 2)));
            }
        }
        // Every panel, including those without local ports, contributes exactly one UserId
        // placeholder and one ServerListenPort placeholder.
        QCOMPARE(outline.filter("/Sip/UserId=**GIVE_ME_PARAMETER_VALUE**").size(), panels.size());
        QCOMPARE(outline.filter(QRegularExpression("^/Sip/ServerListenPort=\\*\\*GIVE_ME")).size(), panels.size());
    }

    void cloudSipPortCounterStartsAgainAbove20000()
    {
        // The report is driven directly instead of through FragmentOutline, so that
        // Get_NextLocalPort can be read between Write_Sip calls. Write_ReportStart opens it first.
        ReportImage pafe(25, 1, 0, 0);
        QueltReport report;
        report.Write_ReportStart(QueltReport::REPORT_TYPE_XML_SITE_REPORT);
        // The loop makes 4999 calls. Each one takes the next port and adds 3, so the counter ends
        // at 5000 + 3 × 4999 = 19997.
        for (int panel = 1; panel < 5000; ++panel)
            report.Write_Sip(pafe.data(), pafe.size(), CLOUD_SIP_BASE);
        QCOMPARE(report.Get_NextLocalPort(), uint16_t(19997));
        // The panel given 19997 (video 19999) moves the counter to exactly 20000, which is still
        // handed out.
        report.Write_Sip(pafe.data(), pafe.size(), CLOUD_SIP_BASE);
        QCOMPARE(report.Get_NextLocalPort(), uint16_t(20000));
        // The panel given 20000 (video 20002) sends the counter back to 5000, instead of on to
        // 20003.
        report.Write_Sip(pafe.data(), pafe.size(), CLOUD_SIP_BASE);
        QCOMPARE(report.Get_NextLocalPort(), uint16_t(5000));
        // Write_ReportEnd closes the report, and its outline carries the /SiteReport prefix. The
        // last two video ports confirm the 19997 and 20000 assignments.
        const QStringList ports = ReportOutline(report.Write_ReportEnd()).filter("LocalRtpVideoPort=");
        QCOMPARE(ports.mid(ports.size() - 2), QStringList({"/SiteReport/Sip/LocalRtpVideoPort=19999",
                                                           "/SiteReport/Sip/LocalRtpVideoPort=20002"}));
    }

    void advancedNetwork_data()
    {
        // The mode and check-byte inputs, with the KeepAliveMode text and CheckDevicesConnection
        // value that each is expected to produce.
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("esd");
        QTest::addColumn<QString>("modeText");
        QTest::addColumn<QString>("check");
        QTest::newRow("ping") << 2 << 1 << "2" << "YES";
        // A mode byte of 3 is outside the listed values 0 to 2 and is expected to show as 0.
        QTest::newRow("mode out of range") << 3 << 0 << "0" << "NO";
        // The check byte gives YES only when it is 1. A value of 2 gives NO, just like 0.
        QTest::newRow("check byte 2") << 1 << 2 << "1" << "NO";
    }

    void advancedNetwork()
    {
        QFETCH(int, mode);
        QFETCH(int, esd);
        QFETCH(QString, modeText);
        QFETCH(QString, check);
        ReportImage image(16, 2, 4, 0);
        // The ping target IP goes at +2 and the check byte at +0x10. Three big-endian timeout
        // words go at +8, +0xA and +0xC, with 65535 testing the largest word value.
        image.set(NETWORK_BASE, uchar(mode)).ip(NETWORK_BASE + 2, 192, 168, 1, 254).set(NETWORK_BASE + 0x10, uchar(esd))
            .setWordBE(NETWORK_BASE + 8, 10).setWordBE(NETWORK_BASE + 0xA, 300).setWordBE(NETWORK_BASE + 0xC, 65535);
        const QStringList outline = FragmentOutline([&](QueltReport &report) {
            report.Write_AdvancedNetworkSettings(image.data(), image.size(), NETWORK_BASE);
        });
        QCOMPARE(outline, QStringList({
            "/AdvancedNetworkSettings", "/AdvancedNetworkSettings/KeepAliveMode=" + modeText,
            "/AdvancedNetworkSettings#POSSIBILI VALORI DI KeepAliveMode: ",
            "/AdvancedNetworkSettings#0   = NETWORK_KEEP_ALIVE_MODE__DISABLED",
            "/AdvancedNetworkSettings#1   = NETWORK_KEEP_ALIVE_MODE__USING_BROADCAST_TO_ZQ_DEVICE",
            "/AdvancedNetworkSettings#2   = NETWORK_KEEP_ALIVE_MODE__USING_SEND_PING_TO_DEVICE",
            "/AdvancedNetworkSettings/KeepAliveDeviceToPingIp=192.168.1.254",
            "/AdvancedNetworkSettings/CheckDevicesConnection=" + check,
            "/AdvancedNetworkSettings/TimeOut1Value=10", "/AdvancedNetworkSettings/TimeOut2Value=300",
            "/AdvancedNetworkSettings/TimeOut3Value=65535"}));
    }

    void cameraLevels()
    {
        ReportImage image(25, 1, 0, 0);
        // The four level bytes are 0, 5, 10 and 11. The expected values -5, 0 and 5 are 5 below
        // the first three, and 11 is expected as -5.
        image.set(CAMERA_BASE, 0).set(CAMERA_BASE + 1, 5).set(CAMERA_BASE + 2, 10).set(CAMERA_BASE + 3, 11);
        const QStringList outline = FragmentOutline([&](QueltReport &report) {
            report.Write_AdvancedCameraSettings(image.data(), image.size(), CAMERA_BASE);
        });
        QCOMPARE(outline, QStringList({"/AdvancedCameraSettings", "/AdvancedCameraSettings/Brigtness=-5",
                                       "/AdvancedCameraSettings/Contrast=0", "/AdvancedCameraSettings/SatV=5",
                                       "/AdvancedCameraSettings/SatU=-5"}));
    }

    void serverGates_data()
    {
        // The rtsp and http columns say whether each server section is expected, or instead the
        // one-line comment saying it is absent.
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<bool>("rtsp");
        QTest::addColumn<bool>("http");
        // Bilo 1.0.9 and 1.1.0 bracket the start of the HTTP section. Bilo never gets RTSP in
        // these rows.
        QTest::newRow("Bilo 1.0.9") << 20 << "1.0.9" << false << false;
        QTest::newRow("Bilo 1.1.0") << 20 << "1.1.0" << false << true;
        // Pemo 2.1.9 and 2.2.0 bracket the version where both servers appear together.
        QTest::newRow("Pemo 2.1.9") << 18 << "2.1.9" << false << false;
        QTest::newRow("Pemo 2.2.0") << 18 << "2.2.0" << true << true;
        QTest::newRow("Pado 2.2.0") << 16 << "2.2.0" << true << true;
        QTest::newRow("Pafe") << 25 << "0.0.1" << true << true;
        QTest::newRow("Pava") << 28 << "0.0.1" << true << true;
        // Pilk and Kenu get neither server even at firmware 9.0.0, so their gate is the model, not
        // the version.
        QTest::newRow("Pilk") << 26 << "9.0.0" << false << false;
        QTest::newRow("Kenu") << 24 << "9.0.0" << false << false;
    }

    void serverGates()
    {
        QFETCH(int, model);
        QFETCH(QString, firmware);
        QFETCH(bool, rtsp);
        QFETCH(bool, http);
        ReportImage image(uint16_t(model), firmware);
        const QStringList outline = FragmentOutline([&](QueltReport &report) {
            report.Write_RtspServerSettings(image.data(), image.size(), 0x1000);
            report.Write_HttpServerSettings(image.data(), image.size(), 0x1400);
        });
        // A present section shows Enabled=NO because its enable byte is left at the image's
        // default.
        QCOMPARE(outline.contains("/RtspServerSettings/Enabled=NO"), rtsp);
        QCOMPARE(outline.contains("#SERVER RTSP NON PRESENTE IN QUESTA VERSIONE FIRMWARE"), !rtsp);
        QCOMPARE(outline.contains("/HttpServerSettings/Enabled=NO"), http);
        QCOMPARE(outline.contains("#SERVER HTTP NON PRESENTE IN QUESTA VERSIONE FIRMWARE"), !http);
        // A present section contributes two lines (its element and Enabled=NO), and an absent one
        // contributes one comment. For example, Pemo 2.2.0 gives 4 lines and Bilo 1.0.9 gives 2.
        QCOMPARE(outline.size(), 2 + int(rtsp) + int(http));
    }

    void rtspServer_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("keepAlive");
        QTest::addColumn<QStringList>("expected");
        // Pafe labels payload byte 97 as H263PPayloadType. The Pado row labels the same byte as
        // H264PayloadType.
        QTest::newRow("Pafe without keep-alive") << 25 << 0 << QStringList{
            "/Enabled=YES", "/ListenPort=554", "/LocalRtpPort1=6000", "/LocalRtpPort2=6002",
            "#LocalRtpPort2 IN REALTA' NON VIENE USATA", "/H263PPayloadType=97", "/KeepAliveIsEnabled=NO",
            "/StreamUrl=rtsp://192.168.1.100:554"};
        // KeepAliveTimeout appears only in this row, where the keep-alive byte is 1. The timeout
        // word of 60 is written in both rows.
        QTest::newRow("Pado with keep-alive") << 16 << 1 << QStringList{
            "/Enabled=YES", "/ListenPort=554", "/LocalRtpPort1=6000", "/LocalRtpPort2=6002",
            "#LocalRtpPort2 IN REALTA' NON VIENE USATA", "/H264PayloadType=97", "/KeepAliveIsEnabled=YES",
            "/KeepAliveTimeout=60", "/StreamUrl=rtsp://192.168.1.100:554"};
    }

    void rtspServer()
    {
        QFETCH(int, model);
        QFETCH(int, keepAlive);
        QFETCH(QStringList, expected);
        ReportImage image(uint16_t(model), 2, 2, 0);
        image.ip(0x110, 192, 168, 1, 100).set(RTSP_BASE, 1).setWordBE(RTSP_BASE + 2, 554)
            .setWordBE(RTSP_BASE + 6, 6000).setWordBE(RTSP_BASE + 0xA, 6002).set(RTSP_BASE + 0xE, 97)
            .set(RTSP_BASE + 0x10, uchar(keepAlive)).setWordBE(RTSP_BASE + 0x14, 60);
        const QStringList outline = FragmentOutline(
            [&](QueltReport &report) { report.Write_RtspServerSettings(image.data(), image.size(), RTSP_BASE); });
        QCOMPARE(OutlineBelow(outline, QStringLiteral("/RtspServerSettings")), expected);
    }

    void httpServer_data()
    {
        // Enable and authentication bytes, and a big-endian mask dword at +0x8C that switches the
        // relays page and the individual URLs.
        QTest::addColumn<int>("enabled");
        QTest::addColumn<int>("authentication");
        QTest::addColumn<quint32>("mask");
        QTest::addColumn<QStringList>("expected");

        // A disabled server emits only Enabled=NO, even when authentication and every mask bit are
        // set.
        QTest::newRow("disabled") << 0 << 1 << quint32(0xFF) << QStringList{"/Enabled=NO"};
        // With mask 0, the relays page has no AutoRefresh block, and each of the six URLs shows
        // only its Name and Enabled=NO, with no Value.
        QStringList plain{"/Enabled=YES", "/ListenPort=8080", "/Authentication", "/Authentication/Enabled=NO",
                          "/RelaysControlPage", "/RelaysControlPage/Enabled=NO", "/Urls"};
        for (const char *name : {"Relay1Trig", "Relay2Trig", "Relay1GetStatus", "Relay2GetStatus", "Input1GetStatus",
                                 "Input2GetStatus"})
            plain << "/Urls/Url" << QStringLiteral("/Urls/Url/Name=%1").arg(name) << "/Urls/Url/Enabled=NO";
        QTest::newRow("nothing enabled inside") << 1 << 0 << quint32(0) << plain;
        // Username and Password appear only when authentication is 1. "s<e>cret" is expected as
        // written. The AutoRefresh block carries the timeout byte 15 from +0x92.
        QTest::newRow("all enabled") << 1 << 1 << quint32(0xFF) << QStringList{
            "/Enabled=YES", "/ListenPort=8080", "/Authentication", "/Authentication/Enabled=YES",
            "/Authentication/Username=admin", "/Authentication/Password=s<e>cret", "/RelaysControlPage",
            "/RelaysControlPage/Enabled=YES", "/RelaysControlPage/AutoRefresh",
            "/RelaysControlPage/AutoRefresh/Enabled=YES", "/RelaysControlPage/AutoRefresh/AutoRefreshTimeoutInSeconds=15",
            "/Urls", "/Urls/Url", "/Urls/Url/Name=Relay1Trig", "/Urls/Url/Enabled=YES", "/Urls/Url/Value=/r1",
            "/Urls/Url", "/Urls/Url/Name=Relay2Trig", "/Urls/Url/Enabled=YES", "/Urls/Url/Value=/r2",
            "/Urls/Url", "/Urls/Url/Name=Relay1GetStatus", "/Urls/Url/Enabled=YES", "/Urls/Url/Value=/s1",
            "/Urls/Url", "/Urls/Url/Name=Relay2GetStatus", "/Urls/Url/Enabled=YES", "/Urls/Url/Value=/s2",
            "/Urls/Url", "/Urls/Url/Name=Input1GetStatus", "/Urls/Url/Enabled=YES", "/Urls/Url/Value=/i1",
            "/Urls/Url", "/Urls/Url/Name=Input2GetStatus", "/Urls/Url/Enabled=YES", "/Urls/Url/Value=/i2"};
        // Mask 0x21 sets bits 0 and 5. The expected outline enables only the relays page, with
        // AutoRefresh off, and the fourth URL, Relay2GetStatus, which alone gets its Value.
        QTest::newRow("relays page without refresh, one URL") << 1 << 0 << quint32(0x21) << QStringList{
            "/Enabled=YES", "/ListenPort=8080", "/Authentication", "/Authentication/Enabled=NO", "/RelaysControlPage",
            "/RelaysControlPage/Enabled=YES", "/RelaysControlPage/AutoRefresh",
            "/RelaysControlPage/AutoRefresh/Enabled=NO", "/Urls",
            "/Urls/Url", "/Urls/Url/Name=Relay1Trig", "/Urls/Url/Enabled=NO",
            "/Urls/Url", "/Urls/Url/Name=Relay2Trig", "/Urls/Url/Enabled=NO",
            "/Urls/Url", "/Urls/Url/Name=Relay1GetStatus", "/Urls/Url/Enabled=NO",
            "/Urls/Url", "/Urls/Url/Name=Relay2GetStatus", "/Urls/Url/Enabled=YES", "/Urls/Url/Value=/s2",
            "/Urls/Url", "/Urls/Url/Name=Input1GetStatus", "/Urls/Url/Enabled=NO",
            "/Urls/Url", "/Urls/Url/Name=Input2GetStatus", "/Urls/Url/Enabled=NO"};
    }

    void httpServer()
    {
        QFETCH(int, enabled);
        QFETCH(int, authentication);
        QFETCH(quint32, mask);
        QFETCH(QStringList, expected);
        ReportImage image(25, 1, 0, 0);
        // The six URL strings lie 0x20 bytes apart, from +0x94 to +0x134, in the order the Urls
        // list reports them.
        image.set(HTTP_BASE, uchar(enabled)).setWordBE(HTTP_BASE + 2, 8080).set(HTTP_BASE + 6, uchar(authentication))
            .text(HTTP_BASE + 8, "admin").text(HTTP_BASE + 0x4A, "s<e>cret").setDwordBE(HTTP_BASE + 0x8C, mask)
            .set(HTTP_BASE + 0x92, 15).text(HTTP_BASE + 0x94, "/r1").text(HTTP_BASE + 0xB4, "/r2")
            .text(HTTP_BASE + 0xD4, "/s1").text(HTTP_BASE + 0xF4, "/s2").text(HTTP_BASE + 0x114, "/i1")
            .text(HTTP_BASE + 0x134, "/i2");
        const QStringList outline = FragmentOutline(
            [&](QueltReport &report) { report.Write_HttpServerSettings(image.data(), image.size(), HTTP_BASE); });
        QCOMPARE(OutlineBelow(outline, QStringLiteral("/HttpServerSettings")), expected);
    }

    void wiegand_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<int>("enabled");
        QTest::addColumn<int>("bits");
        QTest::addColumn<QStringList>("expected");

        // A model or firmware without Wiegand support produces only this comment, whatever the
        // section's bytes hold.
        const QStringList comment{"#SUPPORTO WIEGAND NON PRESENTE IN QUESTA VERSIONE FIRMWARE"};
        // Pemo 2.3.9 is below the version where the section starts. The Pafe row is left out even
        // at firmware 3.0.0.
        QTest::newRow("Pemo 2.3.9") << 18 << "2.3.9" << 1 << 1 << comment;
        QTest::newRow("Pafe") << 25 << "3.0.0" << 1 << 1 << comment;
        // When disabled, only Enabled=NO is written after the element line.
        QTest::newRow("Pemo disabled") << 18 << "2.4.0" << 0 << 1
                                       << QStringList{"/WiegandSettings", "/WiegandSettings/Enabled=NO"};
        // A bits byte of 2 is expected as BitsToSend=34, and the relay byte 2 at +0x10 becomes
        // LocalRelayToTrigID.
        QTest::newRow("Pemo enabled") << 18 << "2.4.0" << 1 << 2 << QStringList{
            "/WiegandSettings", "/WiegandSettings/Enabled=YES", "/WiegandSettings/BitsToSend=34",
            "/WiegandSettings/KeyLength=4 BYTES", "/WiegandSettings/PulseLength=100",
            "/WiegandSettings/DistanceBetweenPulses=2000",
            "/WiegandSettings#PulseLength E DistanceBetweenPulses ESPRESSI IN MICROSECONDI",
            "/WiegandSettings/LocalRelayToTrigID=2"};
        // A bits byte of 0 drops the BitsToSend line. The rest of the enabled section is
        // unchanged.
        QTest::newRow("Pemo without bits") << 18 << "2.5.0" << 1 << 0 << QStringList{
            "/WiegandSettings", "/WiegandSettings/Enabled=YES", "/WiegandSettings/KeyLength=4 BYTES",
            "/WiegandSettings/PulseLength=100", "/WiegandSettings/DistanceBetweenPulses=2000",
            "/WiegandSettings#PulseLength E DistanceBetweenPulses ESPRESSI IN MICROSECONDI",
            "/WiegandSettings/LocalRelayToTrigID=2"};
    }

    void wiegand()
    {
        QFETCH(int, model);
        QFETCH(QString, firmware);
        QFETCH(int, enabled);
        QFETCH(int, bits);
        QFETCH(QStringList, expected);
        ReportImage image(uint16_t(model), firmware);
        const uint32_t base = 0x3400;
        // Pulse length (100) and the gap between pulses (2000) are big-endian dwords at +4 and +8.
        // The comment that follows them in the outline gives their unit.
        image.set(base, uchar(enabled)).setDwordBE(base + 4, 100).setDwordBE(base + 8, 2000).set(base + 0xC, uchar(bits))
            .set(base + 0xE, 3).set(base + 0x10, 2);
        QStringList outline = FragmentOutline(
            [&](QueltReport &report) { report.Write_WiegandSettings(image.data(), image.size(), base); });
        QCOMPARE(outline, expected);
    }

    void input_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("closing");
        // Only mode 2 gives the actions comment. Modes 1, 0 and the unlisted 3 all end with the
        // local-bell comment.
        QTest::newRow("action") << 2 << "#VEDI SETTAGGI AZIONI RELATIVE AGLI EVENTI INGRESSO";
        QTest::newRow("local bell") << 1 << "#MODO INGRESSO IMPOSTATO SU LOCAL BELL";
        QTest::newRow("mode 0") << 0 << "#MODO INGRESSO IMPOSTATO SU LOCAL BELL";
        QTest::newRow("mode 3") << 3 << "#MODO INGRESSO IMPOSTATO SU LOCAL BELL";
    }

    void input()
    {
        QFETCH(int, mode);
        QFETCH(QString, closing);
        ReportImage image(25, 1, 0, 0);
        image.set(INPUT_BASE, uchar(mode)).text(INPUT_BASE + 2, "Porta");
        // Write_Input writes straight into the fragment, with no wrapping element, so the expected
        // lines start at "/Mode".
        const QStringList outline =
            FragmentOutline([&](QueltReport &report) { report.Write_Input(image.data(), image.size(), INPUT_BASE); });
        QCOMPARE(outline, QStringList({"/Mode=" + QString::number(mode), "#POSSIBILI VALORI DI IN Mode: ",
                                       "#1   = IN_MODE__LOCAL_BELL", "#2   = IN_MODE__DO_ACTION", "/Name=Porta",
                                       closing}));
    }

    void ringtoneRepeater()
    {
        // The Mesk (model 17) image holds the repeater section at 0x3000.
        ReportImage image(17, 2, 0, 0);
        // OutputId is read as a big-endian dword. The value 70000, which does not fit in 16 bits,
        // shows that all four bytes are used.
        image.set(0x3000, 2).setDwordBE(0x3008, 70000).setWordBE(0x3010, 12).ip(0x3018, 10, 0, 0, 12);
        const QStringList outline = FragmentOutline(
            [&](QueltReport &report) { report.Write_RingtoneRepeaterSettings(image.data(), image.size(), 0x3000); });
        QCOMPARE(outline, QStringList({"/RingtoneRepeaterSettings", "/RingtoneRepeaterSettings/Mode=2",
                                       "/RingtoneRepeaterSettings#POSSIBILI VALORI DI Mode: ",
                                       "/RingtoneRepeaterSettings#1   = RINGTONE_REPEATER__MODE1__TRIG_LOCAL_RELAY",
                                       "/RingtoneRepeaterSettings#2   = RINGTONE_REPEATER__MODE2__TRIG_REMOTE_RELAY",
                                       "/RingtoneRepeaterSettings#3   = RINGTONE_REPEATER__MODE3__DISABLED",
                                       "/RingtoneRepeaterSettings/OutputId=70000",
                                       "/RingtoneRepeaterSettings/DeviceId=12",
                                       "/RingtoneRepeaterSettings/DeviceIpAddress=10.0.0.12"}));
    }

    // The form of Outputs by model and firmware: door-panel relays with or without the remote
    // block, the output sections of intercoms and the I/O module, or nothing.
    void outputsForms_data()
    {
        // The form column names which Outputs layout is expected, and each assertion below checks
        // one sign of it.
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QString>("form");   // "relays", "remote", "sections" or "none"

        // The Pado rows 2.0.9 and 2.1.0 bracket the version where the remote block is added to the
        // relay outputs.
        QTest::newRow("Pado 2.0.9") << 16 << "2.0.9" << "relays";
        QTest::newRow("Pado 2.1.0") << 16 << "2.1.0" << "remote";
        QTest::newRow("Pemo 2.1.0") << 18 << "2.1.0" << "remote";
        QTest::newRow("Pafe") << 25 << "0.1.0" << "remote";
        QTest::newRow("Pava") << 28 << "0.1.0" << "remote";
        QTest::newRow("Corv") << 22 << "3.0.0" << "relays";
        // Mesk 1.1.9 gets no Outputs at all. From 1.2.0 it switches to the sections form.
        QTest::newRow("Mesk 1.1.9") << 17 << "1.1.9" << "none";
        QTest::newRow("Mesk 1.2.0") << 17 << "1.2.0" << "sections";
        QTest::newRow("Mavo") << 19 << "0.0.1" << "sections";
        QTest::newRow("Moru") << 21 << "0.0.1" << "sections";
        QTest::newRow("Bilo") << 20 << "0.0.1" << "sections";
        QTest::newRow("Kenu") << 24 << "0.0.1" << "sections";
        QTest::newRow("Kebo") << 27 << "0.0.1" << "sections";
    }

    void outputsForms()
    {
        QFETCH(int, model);
        QFETCH(QString, firmware);
        QFETCH(QString, form);
        ReportImage image(uint16_t(model), firmware);
        const QStringList outline = FragmentOutline(
            [&](QueltReport &report) { report.Write_Outputs(image.data(), image.size(), RELAYS_BASE); });
        // The "none" form must produce an empty outline. The remaining checks assume the section
        // is present.
        if (form == QLatin1String("none")) {
            QVERIFY(outline.isEmpty());
            return;
        }
        const bool sections = form == QLatin1String("sections");
        // Every form that is present lists exactly two Output elements.
        QCOMPARE(outline.filter(QRegularExpression("^/Outputs/Output$")).size(), 2);
        // The pulse-count element and the OUTPUT_MODE_TIMED comment appear only in the sections
        // form, and the RELAY_MODE_TIMED comment appears only in the others.
        QCOMPARE(outline.contains("/Outputs/Output/RingToneRepeaterModeNumberOfPulses=0"), sections);
        QCOMPARE(outline.contains("/Outputs#0   = OUTPUT_MODE_TIMED"), sections);
        QCOMPARE(outline.contains("/Outputs#0   = RELAY_MODE_TIMED"), !sections);
        // IsRemotized=NO appears once per output, except in the plain relays form, which has no
        // remote fields.
        QCOMPARE(outline.filter("/Outputs/Output/IsRemotized=NO").size(), form == QLatin1String("relays") ? 0 : 2);
        // STARS already begins with '#', so it is rebuilt here with mid(1). The remote form has
        // two separator lines per output, four in total.
        QCOMPARE(outline.filter("/Outputs/Output#" + STARS.mid(1)).size(), form == QLatin1String("remote") ? 4 : 0);
        // The sections form ends at the second output's IsRemotized. The relay forms end with the
        // comment that follows CloseCallingAfterRelayActivationTime.
        QCOMPARE(outline.last(), sections ? QStringLiteral("/Outputs/Output/IsRemotized=NO")
                                          : QStringLiteral("#CloseCallingAfterRelayActivationTime E' ESPRESSO IN SECONDI"));
    }

    void doorPanelRelays()
    {
        ReportImage image(25, 1, 0, 0);
        const uint32_t base = 0x4400;
        image.set(base + 1, 1).setWordBE(base + 0xA, 33).ip(base + 0xC, 10, 0, 0, 33).set(base + 0x10, 2)
            .setWordBE(base + 0x51, 3).setWordBE(base + 0x60, 9).set(base + 0x62, 1).set(base + 0x63, 2)
            .setWordBE(base + 0xC0, 20).text(base + 0xD0, "Serratura").text(base + 0x100, "Cancello");
        const QStringList outline =
            FragmentOutline([&](QueltReport &report) { report.Write_Outputs(image.data(), image.size(), base); });
        const QString remoteComment1 = QStringLiteral("/Outputs/Output#ELEMENTI DI TIPO IsRemotized, "
                                                      "RemoteDeviceToTrigId, RemoteDeviceToTrigIp, RemoteDeviceToTrigRelayId");
        const QString remoteComment2 =
            QStringLiteral("/Outputs/Output#PRESENTI A PARTIRE DA VERSIONE FW 2.1.0 DEL PADO/PEMO E 1.0.0 DEL BILO");
        // Each output's remote block is wrapped in STARS lines and begins with the two comments.
        // The remote device lines appear only for the output with IsRemotized=YES. The
        // close-calling time and its comment follow both outputs.
        QCOMPARE(outline, QStringList({
            "/Outputs", "/Outputs#POSSIBILI VALORI DI Output->Mode: ", "/Outputs#0   = RELAY_MODE_TIMED",
            "/Outputs#1   = RELAY_MODE_LATCH", "/Outputs#2   = RELAY_MODE_RINGTONE_REPEATER",
            "/Outputs/Output", "/Outputs/Output/Type=Relay", "/Outputs/Output/Id=1", "/Outputs/Output/Mode=1",
            "/Outputs/Output/ClosingTime=3", "/Outputs/Output/Name=Serratura", "/Outputs/Output" + STARS,
            remoteComment1, remoteComment2, "/Outputs/Output/IsRemotized=NO", "/Outputs/Output" + STARS,
            "/Outputs/Output", "/Outputs/Output/Type=Relay", "/Outputs/Output/Id=2", "/Outputs/Output/Mode=2",
            "/Outputs/Output/ClosingTime=9", "/Outputs/Output/Name=Cancello", "/Outputs/Output" + STARS,
            remoteComment1, remoteComment2, "/Outputs/Output/IsRemotized=YES",
            "/Outputs/Output/RemoteDeviceToTrigId=33", "/Outputs/Output/RemoteDeviceToTrigIp=10.0.0.33",
            "/Outputs/Output/RemoteDeviceToTrigRelayId=2", "/Outputs/Output" + STARS,
            "/CloseCallingAfterRelayActivationTime=20",
            "#CloseCallingAfterRelayActivationTime E' ESPRESSO IN SECONDI"}));
    }

    // The I/O module's outputs come from its own sections, whatever base the caller passes.
    void moduleOutputSections()
    {
        // A Bilo image. The bytes are written at fixed offsets from 0x550, while Write_Outputs is
        // given 0x1234, which is never written to.
        ReportImage image(20, 1, 2, 0);
        image.setWordBE(0x550, 4).setWordBE(0x552, 7).set(0x554, 2).text(0x556, "Luce").set(0x578, 1)
            .setWordBE(0x57A, 44).ip(0x57C, 10, 0, 0, 44).setDwordBE(0x580, 1);
        const QStringList outline =
            FragmentOutline([&](QueltReport &report) { report.Write_Outputs(image.data(), image.size(), 0x1234); });
        // Only the lines from the last Output element onward are checked. Its ClosingTime 7, pulse
        // count 4 and name match the values set at 0x552, 0x550 and 0x556.
        QCOMPARE(outline.mid(outline.lastIndexOf("/Outputs/Output")), QStringList({
            "/Outputs/Output", "/Outputs/Output/Type=Relay", "/Outputs/Output/Id=2", "/Outputs/Output/Mode=2",
            "/Outputs/Output/ClosingTime=7", "/Outputs/Output/RingToneRepeaterModeNumberOfPulses=4",
            "/Outputs/Output/Name=Luce", "/Outputs/Output/IsRemotized=YES", "/Outputs/Output/RemoteDeviceToTrigId=44",
            "/Outputs/Output/RemoteDeviceToTrigIp=10.0.0.44", "/Outputs/Output/RemoteDeviceToTrigRelayId=1"}));
    }
};

// The project's test entry-point macro runs TestReportSections.
CORDANE_TEST_GUILESS_MAIN(TestReportSections)
#include "tst_report_sections.moc"
