// The document frame, GeneralInfo and BaseSettings of the site report.
#include "site_report_support.h"

#include <QDir>
#include <QTemporaryDir>
#include "SmallFileSystem.h"
#include "TestRegistry.h"

class TestReportFrame : public QObject
{
    Q_OBJECT

private:
    // File system of limited capacity held for the whole test object; only
    // reportEndToFullFileSystem uses it, entering it with ENTER_CHILD_PLACE and writing into its
    // folder().
    SmallFileSystem smallFileSystem{"tst_report_frame", 256};

    // The nine texts are read by Write_GeneralInfo in this order: site id, name, description,
    // country, city, CAP, street, installer user id and password, as the expected document in
    // exactDocument shows. The id "0" is what makes the writer put the placeholder in Site/Id.
    static QStringList nineTexts()
    {
        return {QStringLiteral("0"), QStringLiteral("Condominio Aurora"), QStringLiteral("Two towers"),
                QStringLiteral("Italy"), QStringLiteral("Milano"), QStringLiteral("20100"),
                QStringLiteral("Via Roma 1"), QStringLiteral("mario"), QStringLiteral("pw-1")};
    }

    // Device memory image whose values the one-device row of exactDocument expects back. The
    // constructor's first argument reappears as ModelId 16 and the next three as FirmwareVersion
    // 2.4.1. The word at 0x120 gives Id 301 and the text at 0x130 gives Description. The four
    // addresses give IpAddress, SubnetMask, GatewayIp, Dns1 and Dns2, and the byte at 0x168 gives
    // GatewayIpEnabled.
    static ReportImage baseImage()
    {
        ReportImage image(16, 2, 4, 1);
        image.set(0x10, 0xBB)
            .setWordLE(0x120, 301)
            .text(0x130, "Ingresso A")
            .ip(0x110, 192, 168, 1, 30)
            .ip(0x160, 255, 255, 255, 0)
            .ip(0x164, 192, 168, 1, 1)
            .set(0x168, 1)
            .ip(0x16A, 8, 8, 8, 8)
            .ip(0x170, 8, 8, 4, 4)
            .put(image.size() - 128, QByteArray::fromHex("001acafe0b07"))
            .set(image.size() - 122, 7);
        return image;
    }

private slots:
    // Both rows share the same GeneralInfo text; without any BaseSettings the writer closes
    // Devices as the empty tag "<Devices/>" rather than an open and close pair.
    void exactDocument_data()
    {
        QTest::addColumn<bool>("withDevice");
        QTest::addColumn<QString>("devices");

        QTest::newRow("no device") << false << QStringLiteral("    <Devices/>\n");
        QTest::newRow("one device") << true << QStringLiteral(
            "    <Devices>\n"
            "        <BaseSettings>\n"
            "            <ModelId>16</ModelId>\n"
            "            <ModelName>Pado</ModelName>\n"
            "            <TypeName>VIDEO DOOR PANEL</TypeName>\n"
            "            <MacAddress>00:1A:CA:FE:0B:07</MacAddress>\n"
            "            <Id>301</Id>\n"
            "            <Description>Ingresso A</Description>\n"
            "            <FirmwareVersion>2.4.1</FirmwareVersion>\n"
            "            <HardwareVersion>007</HardwareVersion>\n"
            "            <IpAddress>192.168.1.30</IpAddress>\n"
            "            <SubnetMask>255.255.255.0</SubnetMask>\n"
            "            <GatewayIp>192.168.1.1</GatewayIp>\n"
            "            <GatewayIpEnabled>YES</GatewayIpEnabled>\n"
            "            <!--NOTA: il parametro GatewayIpEnabled viene ignorato a partire dalla versione fw 1.1.0 "
            "del Pado e Pemo-->\n"
            "            <Dns1>8.8.8.8</Dns1>\n"
            "            <Dns2>8.8.4.4</Dns2>\n"
            "            <!--NOTA: IL PARAMETRO DNS1 E 2 SONO STATI INTRODOTTI NEL FIRMWARE 2.1.1 DEL PADO/PEMO E "
            "1.2.1 DEL MESK, IN TUTTI GLI ALTRI DISPOSITIVO E' GIA' PRESENTE DALLA PRIMA VERSIONE FW-->\n"
            "            <UniqueCode>**GIVE_ME_PARAMETER_VALUE**</UniqueCode>\n"
            "            <BindingCode>**GIVE_ME_PARAMETER_VALUE**</BindingCode>\n"
            "        </BaseSettings>\n"
            "    </Devices>\n");
    }

    void exactDocument()
    {
        QFETCH(bool, withDevice);
        QFETCH(QString, devices);
        const ReportImage image = baseImage();
        // ReportDocument runs the lambda between the report start and end and returns the finished
        // bytes. reportEndToFile shows that its creation date and time come from
        // FixedReportDateTime, which is what makes a byte-exact comparison possible.
        const QByteArray document = ReportDocument([&](QueltReport &report) {
            report.Write_GeneralInfo(nineTexts());
            if (withDevice)
                report.Write_BaseSettings(image.data(), image.size());
        });
        // Site/Id holds the placeholder because the first text is "0". The other site and
        // installer fields are the nineTexts values in order.
        const QString expected = QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<SiteReport>\n"
            "    <GeneralInfo>\n"
            "        <ZqCordaneVersion>2.5.1</ZqCordaneVersion>\n"
            "        <Report>\n"
            "            <CreationDate>2026-12-14</CreationDate>\n"
            "            <CreationTime>10:20:30</CreationTime>\n"
            "            <XmlVersion>3</XmlVersion>\n"
            "        </Report>\n"
            "        <Site>\n"
            "            <Id>**GIVE_ME_PARAMETER_VALUE**</Id>\n"
            "            <Name>Condominio Aurora</Name>\n"
            "            <Description>Two towers</Description>\n"
            "            <Country>Italy</Country>\n"
            "            <City>Milano</City>\n"
            "            <CAP>20100</CAP>\n"
            "            <Street>Via Roma 1</Street>\n"
            "        </Site>\n"
            "        <Installer>\n"
            "            <UserID>mario</UserID>\n"
            "            <Password>pw-1</Password>\n"
            "        </Installer>\n"
            "    </GeneralInfo>\n") + devices + QStringLiteral("</SiteReport>\n");
        QCOMPARE(QString::fromUtf8(document), expected);
        // The exact text is also parsed, so the document is well-formed XML and not just matching
        // characters.
        QVERIFY(!ReportOutline(document).isEmpty());
    }

    // Only the exact text "0" or a missing first text counts as a new site and yields the
    // placeholder. "00" and an empty string are kept as the id, and texts missing from a short
    // list come out as empty elements.
    void generalInfoTexts_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("expected");

        const QString placeholder = QLatin1String(QueltReport::PLACEHOLDER);
        QTest::newRow("new site") << nineTexts()
                                  << QStringList{"/Site/Id=" + placeholder, "/Site/Name=Condominio Aurora",
                                                 "/Installer/UserID=mario", "/Installer/Password=pw-1"};
        QStringList zeroZero = nineTexts();
        zeroZero[0] = QStringLiteral("00");
        QTest::newRow("00 is a site") << zeroZero << QStringList{"/Site/Id=00", "/Site/Name=Condominio Aurora",
                                                                 "/Installer/UserID=mario", "/Installer/Password=pw-1"};
        QStringList emptyId = nineTexts();
        emptyId[0] = QString();
        QTest::newRow("empty id of nine") << emptyId << QStringList{"/Site/Id=", "/Site/Name=Condominio Aurora",
                                                                    "/Installer/UserID=mario",
                                                                    "/Installer/Password=pw-1"};
        QTest::newRow("empty list") << QStringList()
                                    << QStringList{"/Site/Id=" + placeholder, "/Site/Name=", "/Installer/UserID=",
                                                   "/Installer/Password="};
        QTest::newRow("short list") << QStringList{"12", "Casa"}
                                    << QStringList{"/Site/Id=12", "/Site/Name=Casa", "/Installer/UserID=",
                                                   "/Installer/Password="};
    }

    void generalInfoTexts()
    {
        QFETCH(QStringList, texts);
        QFETCH(QStringList, expected);
        const QStringList outline =
            OutlineBelow(FragmentOutline([&](QueltReport &report) { report.Write_GeneralInfo(texts); }),
                         QStringLiteral("/GeneralInfo"));
        // The count is the same for every row, so the element structure never depends on the list
        // length. ZqCordaneVersion, Report with its three children, Site with its seven and
        // Installer with its two give 1 + 4 + 8 + 3 = 16 lines.
        QCOMPARE(outline.size(), 16);
        for (const QString &line : expected)
            QVERIFY2(outline.contains(line), qPrintable(line));
    }

    // An empty text is written as an explicit start and end tag pair, not as a self-closing
    // element, for every site and installer field.
    void emptyListWritesStartAndEndTags()
    {
        const QString document = QString::fromUtf8(
            ReportDocument([](QueltReport &report) { report.Write_GeneralInfo({}); }));
        for (const char *name : {"Name", "Description", "Country", "City", "CAP", "Street", "UserID", "Password"})
            QVERIFY2(document.contains(QStringLiteral("<%1></%1>").arg(QLatin1String(name))), name);
    }

    // Texts from the installer and from devices: always a well-formed document, read back unchanged
    // but for the characters that XML cannot hold.
    void specialTexts_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("expected");

        // Markup characters and "]]>" must come back verbatim. Control bytes below 0x20 other than
        // tab, newline and carriage return disappear, while 0x7F stays. Device bytes 0xE8 and 0x80
        // are read back as è and the euro sign.
        QTest::newRow("markup") << QByteArray("A&B <x> \"q\" 'a'") << QStringLiteral("A&B <x> \"q\" 'a'");
        QTest::newRow("brackets") << QByteArray("[x] <1+1>") << QStringLiteral("[x] <1+1>");
        QTest::newRow("control bytes") << QByteArray("a\x01" "b\x1f" "c\x0b" "d\x7f") << QStringLiteral("abcd\x7f");
        QTest::newRow("tab and newline") << QByteArray("a\tb\nc") << QStringLiteral("a\tb\nc");
        QTest::newRow("carriage return") << QByteArray("\ra\r\nb\r") << QStringLiteral("\ra\r\nb\r");
        QTest::newRow("code page") << QByteArray("Caff\xe8 \x80") << QStringLiteral("Caff\u00e8 \u20ac");
        QTest::newRow("end of CDATA") << QByteArray("]]>") << QStringLiteral("]]>");
    }

    void specialTexts()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, expected);
        ReportImage image = baseImage();
        // The same bytes go into the device description at 0x130 and, below, into the site id and
        // name, so device and installer texts are checked against one input.
        image.text(0x130, stored);
        QStringList texts = nineTexts();
        // Installer texts enter as Latin-1 QStrings, so 0x80 arrives as U+0080 and not as the euro
        // sign the device path produces. That is why the expected site id is built from fromLatin1
        // here rather than taken from the data column.
        texts[0] = QString::fromLatin1(stored);
        texts[1] = QString::fromLatin1(stored);

        QueltReport writer;
        writer.Write_ReportStart(QueltReport::REPORT_TYPE_XML_SITE_REPORT);
        writer.Write_GeneralInfo(texts);
        writer.Write_Device__Pado(image.data(), nullptr);
        const QByteArray document = writer.Write_ReportEnd();

        // A non-empty outline shows the document still parses whatever bytes were stored.
        const QStringList outline = ReportOutline(document);
        QVERIFY(!outline.isEmpty());
        QueltReport reader;
        reader.Set_XmlToRead(document);
        // The description is read back through the BASE section of the first device, index 0.
        QCOMPARE(reader.Read_DeviceParameter(QStringLiteral("BASE"), QStringLiteral("Description"), 0), expected);
        // The installer's texts are not device texts: only the characters XML cannot hold go.
        QString installerText = QString::fromLatin1(stored);
        // The class removes C0 controls except tab (0x09), newline (0x0A) and carriage return
        // (0x0D). For example, "a\x01b\x1fc\x0bd\x7f" becomes "abcd\x7f".
        installerText.remove(QRegularExpression(QStringLiteral("[\\x00-\\x08\\x0b\\x0c\\x0e-\\x1f]")));
        QCOMPARE(reader.Read_SiteId(), installerText);
    }

    void baseSettingsValues_data()
    {
        QTest::addColumn<int>("gatewayByte");
        QTest::addColumn<int>("hardwareByte");
        QTest::addColumn<QString>("gateway");
        QTest::addColumn<QString>("hardware");

        // Only a gateway byte of 1 gives YES; 0 and 2 both give NO, unlike Get_YesNoErrText below,
        // which gives ERR for 2. HardwareVersion is printed as three zero-padded digits: 12 gives
        // "012" and 100 gives "100". A byte of 255 comes out as "001", as the second row expects.
        QTest::newRow("gateway on") << 1 << 12 << "YES" << "012";
        QTest::newRow("gateway off") << 0 << 255 << "NO" << "001";
        QTest::newRow("gateway byte 2") << 2 << 100 << "NO" << "100";
    }

    void baseSettingsValues()
    {
        QFETCH(int, gatewayByte);
        QFETCH(int, hardwareByte);
        QFETCH(QString, gateway);
        QFETCH(QString, hardware);
        ReportImage image = baseImage();
        // Both bytes are overwritten on the shared baseImage, at the same offsets that baseImage
        // fills with 1 and 7.
        image.set(0x168, uchar(gatewayByte)).set(image.size() - 122, uchar(hardwareByte));
        const QStringList outline = FragmentOutline(
            [&](QueltReport &report) { report.Write_BaseSettings(image.data(), image.size()); });
        QVERIFY(outline.contains("/BaseSettings/GatewayIpEnabled=" + gateway));
        QVERIFY(outline.contains("/BaseSettings/HardwareVersion=" + hardware));
    }

    void yesNoErr_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        // Only 0 and 1 map to NO and YES; every other byte, here 2 and 255, maps to ERR.
        QTest::newRow("0") << 0 << "NO";
        QTest::newRow("1") << 1 << "YES";
        QTest::newRow("2") << 2 << "ERR";
        QTest::newRow("255") << 255 << "ERR";
    }

    void yesNoErr()
    {
        QFETCH(int, value);
        QFETCH(QString, text);
        QCOMPARE(QueltReport::Get_YesNoErrText(uint8_t(value)), text);
    }

    // The local-port counter starts at 5000 in every document, also on a reused object.
    void localPortsRestartWithEveryDocument()
    {
        ReportImage pafe(25, 1, 0, 0);
        QueltReport report;
        for (int document = 0; document < 2; ++document) {
            report.Write_ReportStart(QueltReport::REPORT_TYPE_XML_SITE_REPORT);
            // Write_ReportStart resets the counter, so the second pass through the loop on the
            // same object starts again at 5000.
            QCOMPARE(report.Get_NextLocalPort(), uint16_t(5000));
            // Each Write_Sip call takes the current port for LocalSipPort and advances the counter
            // by 3. Two calls give the ports 5000 and 5003 and leave the counter at 5006.
            report.Write_Sip(pafe.data(), pafe.size(), 0x17B0);
            report.Write_Sip(pafe.data(), pafe.size(), 0x17B0);
            QCOMPARE(report.Get_NextLocalPort(), uint16_t(5006));
            const QStringList outline = ReportOutline(report.Write_ReportEnd());
            QCOMPARE(outline.filter(QStringLiteral("LocalSipPort=")),
                     QStringList({"/SiteReport/Sip/LocalSipPort=5000", "/SiteReport/Sip/LocalSipPort=5003"}));
        }
        // A fresh object also starts at 5000, so the counter is not shared between instances.
        QueltReport other;
        other.Write_ReportStart(QueltReport::REPORT_TYPE_XML_SITE_REPORT);
        QCOMPARE(other.Get_NextLocalPort(), uint16_t(5000));
    }

    void reportEndToFile()
    {
        // A 10000-byte file is written first. Equality afterwards then shows that the report
        // replaces the whole file, and that no tail of the old content survives past the shorter
        // document.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Report.xml"));
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write(QByteArray(10000, 'x'));
        }
        QueltReport report;
        // The fixed clock lets the file content be compared byte for byte with a ReportDocument
        // result.
        report.Set_DateTimeSource(&FixedReportDateTime);
        report.Write_ReportStart(QueltReport::REPORT_TYPE_XML_SITE_REPORT);
        report.Write_GeneralInfo(nineTexts());
        report.Write_ReportEndToFile(path);
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray content = written.readAll();
        QCOMPARE(content, ReportDocument([](QueltReport &r) { r.Write_GeneralInfo(nineTexts()); }));

        // A path that cannot be written is ignored.
        QueltReport unwritable;
        unwritable.Write_ReportStart(QueltReport::REPORT_TYPE_XML_SITE_REPORT);
        unwritable.Write_ReportEndToFile(dir.filePath(QStringLiteral("missing/folder/Report.xml")));
        // Write_ReportEndToFile does not create the missing folders; it leaves nothing behind at
        // that path.
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("missing/folder/Report.xml"))));
    }

    // A document larger than the file system leaves an old file whole and no new one.
    void reportEndToFullFileSystem()
    {
        ENTER_CHILD_PLACE(smallFileSystem);
        const QDir place(smallFileSystem.folder());
        QFile old(place.filePath("Report.xml"));
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
        old.close();
        // Four hundred parameters of 1000 characters each add at least 400,000 characters, so the
        // document cannot fit in the small file system.
        const auto fillReport = [](QueltReport &report) {
            report.Write_GeneralInfo(nineTexts());
            for (int parameter = 0; parameter < 400; ++parameter)
                report.Write_Parameter(QStringLiteral("Note"), QString(1000, QLatin1Char('n')));
        };
        // The first name targets the existing file and the second a new one. Both writes must fail
        // without harming what is already there.
        for (const QString &name : {QStringLiteral("Report.xml"), QStringLiteral("New.xml")}) {
            QueltReport report;
            report.Write_ReportStart(QueltReport::REPORT_TYPE_XML_SITE_REPORT);
            fillReport(report);
            report.Write_ReportEndToFile(place.filePath(name));
        }
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("old"));
        // Hidden and system entries are listed too, so a leftover partial or temporary file from
        // either write would make the listing differ from the single "Report.xml".
        QCOMPARE(place.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList{"Report.xml"});
    }
};

CORDANE_TEST_GUILESS_MAIN(TestReportFrame)
#include "tst_report_frame.moc"
