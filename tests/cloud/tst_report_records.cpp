// Action entries, address-book rows, access tables and SIP address books in the site report.
#include "site_report_support.h"
#include "TestRegistry.h"

namespace {
// Outline lines show this fixed comment text as a node of the SIP-call settings, just before
// ClientToUseId, so it is matched exactly.
const QString SIP_CLIENT_COMMENT =
    QStringLiteral("#(SipClientToUseId SPECIFICA L'ID DEL CLIENT CHE DEVO UTILIZZARE PER FARE LA CHIAMATA SIP)");

// Entry builds a 512-byte action entry with its kind in the word at offset 0. Each row sets the
// remaining fields at its own byte offsets through the chained ReportRow calls.
ReportRow Entry(uint16_t kind)
{
    ReportRow entry(512);
    entry.word(0, kind);
    return entry;
}
}

class TestReportRecords : public QObject
{
    Q_OBJECT

private slots:
    // Expected lines are given relative to /Action. Every action starts with RelatedEvent, taken
    // from the event argument passed to Write_Action.
    void actionKinds_data()
    {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<QStringList>("expected");

        // Kinds 0 and 16 write only RelatedEvent, even when data follows the kind.
        QTest::newRow("0 empty") << Entry(0).put(4, "x").bytes << QStringList{"/RelatedEvent=event"};
        QTest::newRow("16 unknown") << Entry(16).bytes << QStringList{"/RelatedEvent=event"};
        QTest::newRow("1") << Entry(1).bytes << QStringList{"/RelatedEvent=event", "/TypeId=Disabled"};
        // Kinds with a payload add SpecificSettings. 70000 checks that OutputId is read as 32 bits
        // at offset 4, beyond the 16-bit range.
        QTest::newRow("2") << Entry(2).dword(4, 70000).bytes
                           << QStringList{"/RelatedEvent=event", "/TypeId=TrigLocalOutput", "/SpecificSettings",
                                          "/SpecificSettings/OutputId=70000"};
        // The writer emits these fields in a fixed order that is not the byte order of the entry,
        // and the outline comparison is order-sensitive. Byte 0xE8 in the output name comes back
        // as U+00E8, so this field is read as Latin-1, whereas kind 7's UTF-8 bytes come back as
        // ü.
        QTest::newRow("3") << Entry(3).word(2, 12).dword(4, 2).ip(8, 10, 0, 0, 12).put(12, "Cancello")
                                  .put(140, "Rel\xe8").word(268, 1002).bytes
                           << QStringList{"/RelatedEvent=event", "/TypeId=TrigRemoteOutput", "/SpecificSettings",
                                          "/SpecificSettings/RemoteDeviceId=12", "/SpecificSettings/RemoteDeviceIp=10.0.0.12",
                                          "/SpecificSettings/RemoteDeviceDescription=Cancello",
                                          "/SpecificSettings/RemoteDeviceListenPort=1002", "/SpecificSettings/OutputId=2",
                                          QStringLiteral("/SpecificSettings/OutputName=Rel\u00e8")};
        QTest::newRow("4") << Entry(4).dword(4, 1).bytes
                           << QStringList{"/RelatedEvent=event", "/TypeId=TrigCurrentDoorPanelOutput",
                                          "/SpecificSettings", "/SpecificSettings/OutputId=1"};
        QTest::newRow("5") << Entry(5).word(2, 40).ip(4, 10, 0, 0, 40).put(8, "Ingresso").word(136, 1002).bytes
                           << QStringList{"/RelatedEvent=event", "/TypeId=StartCameraRecall", "/SpecificSettings",
                                          "/SpecificSettings/DoorPanelId=40", "/SpecificSettings/DoorPanelIp=10.0.0.40",
                                          "/SpecificSettings/DoorPanelDescription=Ingresso",
                                          "/SpecificSettings/DoorPanelListenPort=1002"};
        QTest::newRow("6") << Entry(6).word(2, 41).ip(4, 10, 0, 0, 41).put(8, "Cucina").word(136, 1003).bytes
                           << QStringList{"/RelatedEvent=event", "/TypeId=StartIntercomCall", "/SpecificSettings",
                                          "/SpecificSettings/IntercomId=41", "/SpecificSettings/IntercomIp=10.0.0.41",
                                          "/SpecificSettings/IntercomDescription=Cucina",
                                          "/SpecificSettings/IntercomListenPort=1003"};
        // Byte 258 gives ClientToUseId. A video byte of 2 is neither the 1 that maps to YES nor
        // the 0 that maps to NO, and is written as ERR.
        QTest::newRow("7 video byte 2") << Entry(7).put(2, "sip:\xc3\xbc@x").put(130, "Desc").set(258, 1).set(259, 2).bytes
                                        << QStringList{"/RelatedEvent=event", "/TypeId=StartSipCall", "/SpecificSettings",
                                                       "/SpecificSettings" + SIP_CLIENT_COMMENT,
                                                       "/SpecificSettings/ClientToUseId=1",
                                                       QStringLiteral("/SpecificSettings/IdToCall=sip:\u00fc@x"),
                                                       "/SpecificSettings/Description=Desc",
                                                       "/SpecificSettings/EnableVideo=ERR"};
        QTest::newRow("8") << Entry(8).bytes << QStringList{"/RelatedEvent=event", "/TypeId=EnableOrDisablePrivacy"};
        // Kind 9 writes only the DTMF text at offset 2; the text at 130 is left out.
        QTest::newRow("9") << Entry(9).put(2, "12#").put(130, "not written").bytes
                           << QStringList{"/RelatedEvent=event", "/TypeId=SendDtmf", "/SpecificSettings",
                                          "/SpecificSettings/DtmfString=12#"};
        QTest::newRow("10") << Entry(10).bytes
                            << QStringList{"/RelatedEvent=event", "/TypeId=AcceptIncomingCallOrCloseConversation"};
        QTest::newRow("11") << Entry(11).bytes
                            << QStringList{"/RelatedEvent=event", "/TypeId=RejectIncomingCallOrCloseConversation"};
        // After the message, each logger contributes enabled, address and port, for loggers 1 to
        // 4.
        QStringList loggers{"/RelatedEvent=event", "/TypeId=SendMessageToTessalyLoggers", "/SpecificSettings",
                            "/SpecificSettings/MessageToSend=Ciao"};
        for (int logger = 1; logger <= 4; ++logger) {
            loggers << QStringLiteral("/SpecificSettings/TessalyLoggerSw%1Enabled=%2").arg(logger).arg(logger == 2 ? "YES" : "NO")
                    << QStringLiteral("/SpecificSettings/TessalyLoggerSw%1IpAddress=10.0.1.%1").arg(logger)
                    << QStringLiteral("/SpecificSettings/TessalyLoggerSw%1ListenPort=%2").arg(logger).arg(9000 + logger);
        }
        // Only byte 133 is set, and only logger 2 expects YES, so logger n's flag is byte 131+n.
        // Logger k+1's port is the word at 136+2k, holding 9001+k, and its address starts at
        // 144+4k.
        ReportRow message = Entry(12).put(4, "Ciao").set(133, 1);
        for (int logger = 0; logger < 4; ++logger)
            message.word(136 + 2 * logger, uint16_t(9001 + logger)).ip(144 + 4 * logger, 10, 0, 1, uchar(logger + 1));
        QTest::newRow("12 loggers") << message.bytes << loggers;
        QTest::newRow("13") << Entry(13).put(4, "12A").bytes
                            << QStringList{"/RelatedEvent=event", "/TypeId=CallAptId", "/SpecificSettings",
                                           "/SpecificSettings/AptId=12A"};
        // 200 'A's with no terminator in the field read back as 128, so AptId is capped at 128
        // characters.
        QTest::newRow("13 without end") << Entry(13).put(4, QByteArray(200, 'A')).bytes
                                        << QStringList{"/RelatedEvent=event", "/TypeId=CallAptId", "/SpecificSettings",
                                                       "/SpecificSettings/AptId=" + QString(128, 'A')};
        QTest::newRow("14") << Entry(14).word(2, 7).bytes
                            << QStringList{"/RelatedEvent=event", "/TypeId=CallAptIdx", "/SpecificSettings",
                                           "/SpecificSettings/AptIdx=7"};
        // The address at 2 and the port word at 6 are joined as "ip:port". Byte 136 gives
        // ClientToUseId, and byte 137 set to 1 gives EnableVideo YES.
        QTest::newRow("15") << Entry(15).ip(2, 192, 168, 1, 20).word(6, 5060).put(8, "Portiere").set(136, 2).set(137, 1).bytes
                            << QStringList{"/RelatedEvent=event", "/TypeId=StartSipDirectCall", "/SpecificSettings",
                                           "/SpecificSettings" + SIP_CLIENT_COMMENT, "/SpecificSettings/ClientToUseId=2",
                                           "/SpecificSettings/DirectIpAndPortToCall=192.168.1.20:5060",
                                           "/SpecificSettings/Description=Portiere", "/SpecificSettings/EnableVideo=YES"};
    }

    // FragmentOutline runs the lambda on a report and returns its outline. The expected lines gain
    // the /Action prefix, after the bare /Action line.
    void actionKinds()
    {
        QFETCH(QByteArray, entry);
        QFETCH(QStringList, expected);
        const QStringList outline = FragmentOutline([&](QueltReport &report) {
            report.Write_Action(reinterpret_cast<const unsigned char *>(entry.constData()), QStringLiteral("event"));
        });
        QCOMPARE(outline, QStringList("/Action") + Prefixed("/Action", expected));
    }

    // Each int is the type word of one 1024-byte row, and extraBytes appends a partial row of 0x02
    // bytes. Counting stops at the first row of type 0 or 255: {2,2,0,5} gives 2, and the 5 is
    // never reached. A trailing partial row is ignored, so 500 bytes alone give 0 and three rows
    // plus 500 bytes give 3.
    void itemsCount_data()
    {
        QTest::addColumn<QList<int>>("types");
        QTest::addColumn<int>("extraBytes");
        QTest::addColumn<int>("count");

        QTest::newRow("2 2 0 5") << QList<int>{2, 2, 0, 5} << 0 << 2;
        QTest::newRow("first empty 255") << QList<int>{255, 2} << 0 << 0;
        QTest::newRow("first empty 0") << QList<int>{0, 1} << 0 << 0;
        QTest::newRow("shorter than a row") << QList<int>{} << 500 << 0;
        QTest::newRow("three rows and a part") << QList<int>{1, 6, 17} << 500 << 3;
        QTest::newRow("all used") << QList<int>{16, 16, 16, 16} << 0 << 4;
    }

    void itemsCount()
    {
        QFETCH(QList<int>, types);
        QFETCH(int, extraBytes);
        QFETCH(int, count);
        QByteArray rows;
        for (int type : types)
            rows += ReportRow(1024).word(0, uint16_t(type)).bytes;
        rows += QByteArray(extraBytes, '\x02');
        const QStringList outline = FragmentOutline([&](QueltReport &report) {
            report.Write_Items(reinterpret_cast<const unsigned char *>(rows.constData()), uint32_t(rows.size()),
                               QStringLiteral("Intercoms"));
        });
        // The container comes first, and NumberOfItems is always written, even for 0.
        QCOMPARE(outline.first(), QStringLiteral("/Intercoms"));
        QVERIFY(outline.contains("/Intercoms/NumberOfItems=" + QString::number(count)));
        // The Items element appears only when at least one item was counted, and it holds one
        // Index line per item.
        QCOMPARE(outline.contains("/Intercoms/Items"), count > 0);
        QCOMPARE(outline.filter(QRegularExpression("^/Intercoms/Items/Item/Index=")).size(), count);
    }

    void itemTypes()
    {
        // Eight rows, one per type. The type 7 row yields only its Index line, although it holds
        // text. The type 3 row reports its output id dword at offset 4 as Id and its word at
        // offset 2 as RemoteDeviceId. The type 6 row's UTF-8 name bytes come back as è.
        const QList<QByteArray> rows = {
            ReportRow(1024).word(0, 1).word(2, 30).ip(4, 10, 0, 0, 30).put(8, "Ingresso").word(136, 1002).bytes,
            ReportRow(1024).word(0, 3).word(2, 31).dword(4, 2).ip(8, 10, 0, 0, 31).put(12, "Bilo").put(140, "Luce")
                .word(268, 1002).bytes,
            ReportRow(1024).word(0, 4).put(2, "rtsp://cam/1").put(130, "Cam").set(258, 1).set(259, 3)
                .put(260, "u").put(324, "p").bytes,
            ReportRow(1024).word(0, 5).put(2, "200").put(130, "Ufficio").set(258, 1).set(259, 0).bytes,
            ReportRow(1024).word(0, 6).dword(4, 1).put(8, "Rel\xc3\xa8").bytes,
            ReportRow(1024).word(0, 7).put(2, "hidden").bytes,
            ReportRow(1024).word(0, 16).put(2, "http://x/?a=1&b=2").put(130, "Web").put(258, "w").put(322, "q").bytes,
            ReportRow(1024).word(0, 17).put(2, "Diretta").ip(130, 10, 0, 0, 7).word(134, 5062).set(136, 1).set(137, 1).bytes,
        };
        QByteArray area;
        for (const QByteArray &row : rows)
            area += row;
        const QStringList outline = FragmentOutline([&](QueltReport &report) {
            report.Write_Items(reinterpret_cast<const unsigned char *>(area.constData()), uint32_t(area.size()),
                               QStringLiteral("Integrations"));
        });
        // Item fields are compared relative to the Item path. The query-string & in the type 16
        // URL must survive unchanged, and the type 5 video byte 0 gives NO.
        QCOMPARE(OutlineBelow(outline, QStringLiteral("/Integrations/Items/Item")), QStringList({
            "/Index=0", "/Type=QueltVideoDoorPanel", "/Id=30", "/IpAddress=10.0.0.30", "/Description=Ingresso",
            "/ListenPort=1002",
            "/Index=1", "/Type=QueltDeviceSingleOutput", "/Id=2", "/Description=Luce", "/RemoteDeviceId=31",
            "/RemoteDeviceIp=10.0.0.31", "/RemoteDeviceDescription=Bilo", "/ListenPort=1002",
            "/Index=2", "/Type=RtspCamera", "/Url=rtsp://cam/1", "/Description=Cam", "/GetAudioFromCamera=YES",
            "/DesiredVideoCodec=3", "/Username=u", "/Password=p",
            "/Index=3", "/Type=SipDevice", SIP_CLIENT_COMMENT, "/ClientToUseId=1", "/IdToCall=200",
            "/Description=Ufficio", "/EnableVideo=NO",
            "/Index=4", "/Type=LocalOutput", "/Id=1", QStringLiteral("/Description=Rel\u00e8"),
            "/Index=5",
            "/Index=6", "/Type=ThirdPartyWebIntegration", "/Url=http://x/?a=1&b=2", "/Description=Web",
            "/Username=w", "/Password=q",
            "/Index=7", "/Type=SipDeviceDirect", SIP_CLIENT_COMMENT, "/ClientToUseId=1",
            "/DirectIpAndPortToCall=10.0.0.7:5062", "/Description=Diretta", "/EnableVideo=YES"}));
        // The header comes first; NumberOfItems is 8, which counts the fieldless type 7 row.
        QCOMPARE(outline.mid(0, 3), QStringList({"/Integrations", "/Integrations/NumberOfItems=8", "/Integrations/Items"}));
    }

    void accessTables_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QList<QByteArray>>("rows");
        QTest::addColumn<QStringList>("expected");

        // User rows are 44 bytes: id word at 2, name at 4, enabled byte at 41. The row with no id
        // set is omitted. Forty B's come back as 37, and enabled 2 gives ERR.
        QTest::newRow("users with gaps") << "users" << QList<QByteArray>{
            ReportRow(44).put(4, "Nobody").set(41, 1).bytes,
            ReportRow(44).word(2, 5).put(4, "Anna & Co").set(41, 1).bytes,
            ReportRow(44).word(2, 6).put(4, QByteArray(40, 'B')).set(41, 2).bytes}
            << QStringList{"/Users", "/Users/User", "/Users/User/Id=5", "/Users/User/Name=Anna & Co",
                           "/Users/User/Enabled=YES", "/Users/User", "/Users/User/Id=6",
                           "/Users/User/Name=" + QString(37, 'B'), "/Users/User/Enabled=ERR"};
        // When no row is in use, the container is written empty, as "/Users=".
        QTest::newRow("no user in use") << "users" << QList<QByteArray>{ReportRow(44).put(4, "x").bytes, ReportRow(44).bytes}
                                        << QStringList{"/Users="};
        // Key rows are 32 bytes: key dword at 0, enabled byte at 4, output byte at 5, user word at
        // 6. The first row's key is not set, and that row is omitted.
        QTest::newRow("keys") << "keys" << QList<QByteArray>{
            ReportRow(32).set(4, 1).set(5, 2).word(6, 9).bytes,
            ReportRow(32).dword(0, 123456).set(4, 1).set(5, 2).word(6, 5).bytes}
            << QStringList{"/RfidKeys", "/RfidKeys/RfidKey", "/RfidKeys/RfidKey/Key=123456",
                           "/RfidKeys/RfidKey/LocalOutputToTrigId=2", "/RfidKeys/RfidKey/Enabled=YES",
                           "/RfidKeys/RfidKey/RelatedUserId=5"};
        // The code text at 0 is read as UTF-8. Byte 12 is the enabled flag, so 0 gives NO; byte 13
        // is the output, and the word at 14 is the user. The row with no code text is omitted.
        QTest::newRow("codes") << "codes" << QList<QByteArray>{
            ReportRow(32).set(12, 1).word(14, 3).bytes,
            ReportRow(32).put(0, "12\xc3\xa9").set(12, 0).set(13, 1).word(14, 6).bytes}
            << QStringList{"/AccessCodes", "/AccessCodes/AccessCode", QStringLiteral("/AccessCodes/AccessCode/Code=12\u00e9"),
                           "/AccessCodes/AccessCode/LocalOutputToTrigId=1", "/AccessCodes/AccessCode/Enabled=NO",
                           "/AccessCodes/AccessCode/RelatedUserId=6"};
        QTest::newRow("no rows") << "codes" << QList<QByteArray>{} << QStringList{"/AccessCodes="};
    }

    void accessTables()
    {
        QFETCH(QString, table);
        QFETCH(QList<QByteArray>, rows);
        QFETCH(QStringList, expected);
        QByteArray area;
        for (const QByteArray &row : rows)
            area += row;
        // With no rows, a null pointer is passed together with a count of 0.
        const auto *first = rows.isEmpty() ? nullptr : reinterpret_cast<const unsigned char *>(area.constData());
        const QStringList outline = FragmentOutline([&](QueltReport &report) {
            if (table == QLatin1String("users"))
                report.Write_Users(first, uint32_t(rows.size()));
            else if (table == QLatin1String("keys"))
                report.Write_RfidKeys(first, uint32_t(rows.size()));
            else
                report.Write_AccessCodes(first, uint32_t(rows.size()));
        });
        QCOMPARE(outline, expected);
    }

    // Per-button SIP call targets of the button panels; a button without a call leaves a gap.
    void buttonPanelSipAddressBook_data()
    {
        // Models 25 and 28 write all three buttons whatever the stored count. For model 16 the
        // stored count limits them: 6 keeps buttons 0 and 5, 5 keeps only 0, and 255 still gives
        // all three.
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("storedButtons");
        QTest::addColumn<QStringList>("ids");

        QTest::newRow("Pafe") << 25 << 0 << QStringList{"0", "5", "43"};
        QTest::newRow("Pava") << 28 << 3 << QStringList{"0", "5", "43"};
        QTest::newRow("Pado with 6 buttons") << 16 << 6 << QStringList{"0", "5"};
        QTest::newRow("Pado with 5 buttons") << 16 << 5 << QStringList{"0"};
        QTest::newRow("Pado claiming 255 buttons") << 16 << 255 << QStringList{"0", "5", "43"};
    }

    void buttonPanelSipAddressBook()
    {
        QFETCH(int, model);
        QFETCH(int, storedButtons);
        QFETCH(QStringList, ids);
        // Entries are 64 bytes apart from 0x1920, and button 0's entry holds "101". Button 5's
        // entry holds an address, a big-endian port at +4 and a flag at +63 that switches it to a
        // direct IP call. Button 43 holds "last", and the buttons in between stay out of the
        // outline.
        ReportImage image(uint16_t(model), 2, 4, 0);
        image.set(0x16B0, uchar(storedButtons)).text(0x1920, "101");
        image.ip(0x1920 + 5 * 64, 10, 0, 0, 9).setWordBE(0x1920 + 5 * 64 + 4, 5062).set(0x1920 + 5 * 64 + 63, 1);
        image.text(0x1920 + 43 * 64, "last");
        const QStringList outline = FragmentOutline([&](QueltReport &report) {
            if (model == 25)
                report.Write_SipAddressBook__Pafe(image.data());
            else if (model == 28)
                report.Write_SipAddressBook__Pava(image.data());
            else
                report.Write_SipAddressBook__Pado(image.data());
        });
        // Expected lines are built per button id, in ascending order, with each button's call-type
        // lines following its Id.
        QStringList expected{"/SipAddressBook", "/SipAddressBook/Button", "/SipAddressBook/Button/Id=0",
                             "/SipAddressBook/Button/EnableCallFromThisButton=YES",
                             "/SipAddressBook/Button/SipCallType=BySipID", "/SipAddressBook/Button/SipUserIdToCall=101"};
        if (ids.contains("5"))
            expected << "/SipAddressBook/Button" << "/SipAddressBook/Button/Id=5"
                     << "/SipAddressBook/Button/EnableCallFromThisButton=YES"
                     << "/SipAddressBook/Button/SipCallType=ByDirectIpAndPort"
                     << "/SipAddressBook/Button/SipDirectIpAndPortToCall=10.0.0.9:5062";
        if (ids.contains("43"))
            expected << "/SipAddressBook/Button" << "/SipAddressBook/Button/Id=43"
                     << "/SipAddressBook/Button/EnableCallFromThisButton=YES"
                     << "/SipAddressBook/Button/SipCallType=BySipID" << "/SipAddressBook/Button/SipUserIdToCall=last";
        QCOMPARE(outline, expected);
    }

    // The keypad panel's buttons are its apartments; each SIP row belongs to the apartment row
    // of the same position, and a SIP table shorter than the apartments table ends the list.
    void keypadSipAddressBook_data()
    {
        // Buttons follow the apartment rows. The empty middle apartment is skipped, and a SIP
        // table with fewer rows than apartments ends the list.
        QTest::addColumn<int>("sipRows");
        QTest::addColumn<QStringList>("ids");
        QTest::newRow("full SIP table") << 3 << QStringList{"0", "2"};
        QTest::newRow("SIP table of one row") << 1 << QStringList{"0"};
        QTest::newRow("no SIP table") << 0 << QStringList{};
    }

    void keypadSipAddressBook()
    {
        QFETCH(int, sipRows);
        QFETCH(QStringList, ids);
        ReportImage image(18, 2, 4, 0);
        // Three 172-byte apartment rows; the middle one is left empty.
        const QByteArray apartments = ReportRow(172).put(0, "1A").bytes + ReportRow(172).bytes
                                      + ReportRow(172).put(0, "3C").bytes;
        // The third SIP row is a direct call: port bytes 0x13 0xC4 read big-endian give 5060, and
        // byte 33 set to 1 selects the direct address. left trims the table to sipRows rows of 48
        // bytes.
        const QByteArray sip = (ReportRow(48).put(0, "101").bytes + ReportRow(48).put(0, "102").bytes
                                + ReportRow(48).ip(0, 10, 0, 0, 3).set(4, 0x13).set(5, 0xC4).set(33, 1).bytes)
                                   .left(48 * sipRows);
        const QStringList outline = FragmentOutline([&](QueltReport &report) {
            report.Write_SipAddressBook__Pemo(image.data(), reinterpret_cast<const unsigned char *>(apartments.constData()),
                                              3, sipRows ? reinterpret_cast<const unsigned char *>(sip.constData()) : nullptr,
                                              uint32_t(sipRows));
        });
        QStringList found;
        for (const QString &line : outline.filter("/SipAddressBook/Button/Id="))
            found << line.section('=', 1);
        QCOMPARE(found, ids);
        if (ids.size() == 2) {
            QVERIFY(outline.contains("/SipAddressBook/Button/SipUserIdToCall=101"));
            QVERIFY(outline.contains("/SipAddressBook/Button/SipDirectIpAndPortToCall=10.0.0.3:5060"));
        }
    }
};

CORDANE_TEST_GUILESS_MAIN(TestReportRecords)
#include "tst_report_records.moc"
