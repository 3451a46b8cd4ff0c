// Reading the site report that the cloud service returns.
#include "site_report_support.h"

#include <QElapsedTimer>
#include "TestRegistry.h"

namespace {
// A SiteReport with the given content of Devices.
QByteArray Site(const QByteArray &devices, const QByteArray &generalInfo = "<GeneralInfo><Site><Id>77</Id></Site></GeneralInfo>")
{
    // Site puts the given devices inside a Devices element that follows generalInfo under a
    // SiteReport root. The default generalInfo holds site Id 77, so rows that pass only devices
    // still have GeneralInfo as the root's first child. The generalSecond rows below show that
    // device lookups need GeneralInfo in that position.
    return "<?xml version=\"1.0\"?><SiteReport>" + generalInfo + "<Devices>" + devices + "</Devices></SiteReport>";
}

// Device puts base before specific in one Device element. When specific is omitted it still writes
// an empty SpecificSettings element, so every device built here has both sections.
QByteArray Device(const QByteArray &base, const QByteArray &specific = QByteArray())
{
    return "<Device><BaseSettings>" + base + "</BaseSettings><SpecificSettings>" + specific
           + "</SpecificSettings></Device>";
}
}

class TestReportReader : public QObject
{
    Q_OBJECT

private slots:
    // Each row names an operation that reads() dispatches on; section, parameter and device are
    // used only by the operations that take them. Results are compared as text, so counts are
    // given as decimal strings and an absent value as the empty string.
    void reads_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("parameter");
        QTest::addColumn<int>("device");
        QTest::addColumn<QString>("expected");

        // Only the first device carries ModelId, so the ModelId rows below read device index 0.
        const QByteArray three = Site(Device("<Id>1</Id><ModelId>16</ModelId>") + Device("<Id>2</Id>")
                                      + Device("<Id>3</Id>"));
        QTest::newRow("three devices") << three << "count" << "" << "" << 0 << "3";
        QTest::newRow("index 1 reads the second") << three << "device" << "BASE" << "Id" << 1 << "2";
        // Device indices are zero-based. Index 3 of three devices and index -1 both give an empty
        // string rather than a failure.
        QTest::newRow("index past the end") << three << "device" << "BASE" << "Id" << 3 << "";
        QTest::newRow("negative index") << three << "device" << "BASE" << "Id" << -1 << "";
        QTest::newRow("model id") << three << "device" << "BASE" << "ModelId" << 0 << "16";
        // Section names are matched case-sensitively: "base" finds nothing where "BASE" finds 16.
        // An unrecognised section such as "SIP" also yields empty.
        QTest::newRow("lower-case section") << three << "device" << "base" << "ModelId" << 0 << "";
        QTest::newRow("other section") << three << "device" << "SIP" << "Id" << 0 << "";

        // Devices are counted only up to the first child of Devices that is not a Device. A
        // leading Note gives 0, and a Note after the first device gives 1, which also leaves the
        // second device unreachable at index 1.
        const QByteArray otherFirst = Site("<Note/>" + Device("<Id>1</Id>") + Device("<Id>2</Id>"));
        QTest::newRow("Devices starting with another element") << otherFirst << "count" << "" << "" << 0 << "0";
        const QByteArray stranger = Site(Device("<Id>1</Id>") + "<Note/>" + Device("<Id>2</Id>"));
        QTest::newRow("device after a stranger") << stranger << "count" << "" << "" << 0 << "1";
        QTest::newRow("device after a stranger not addressed") << stranger << "device" << "BASE" << "Id" << 1 << "";

        // Here GeneralInfo follows another element. Devices and their parameters are then not
        // found, yet the site id still is, so only the device lookups depend on GeneralInfo coming
        // first.
        const QByteArray generalSecond = "<SiteReport><Other/><GeneralInfo><Site><Id>9</Id></Site></GeneralInfo>"
                                         "<Devices>" + Device("<Id>1</Id>") + "</Devices></SiteReport>";
        QTest::newRow("GeneralInfo not first: no devices") << generalSecond << "count" << "" << "" << 0 << "0";
        QTest::newRow("GeneralInfo not first: no parameters") << generalSecond << "device" << "BASE" << "Id" << 0 << "";
        QTest::newRow("GeneralInfo not first: site id found") << generalSecond << "site" << "" << "" << 0 << "9";
        // The site id text is returned as written, even when it is the placeholder text, and Id
        // need not be Site's first child.
        QTest::newRow("site id placeholder")
            << Site("", "<GeneralInfo><Site><Name>x</Name><Id>**GIVE_ME_PARAMETER_VALUE**</Id></Site></GeneralInfo>")
            << "site" << "" << "" << 0 << "**GIVE_ME_PARAMETER_VALUE**";
        QTest::newRow("site without id") << Site("", "<GeneralInfo><Site><Name>x</Name></Site></GeneralInfo>")
                                         << "site" << "" << "" << 0 << "";
        // The same inner path under a root other than SiteReport gives no site id.
        QTest::newRow("not a SiteReport") << QByteArray("<Report><GeneralInfo><Site><Id>1</Id></Site></GeneralInfo></Report>")
                                          << "site" << "" << "" << 0 << "";

        // Mqtt holds two Topic children, and the expected "b" shows the later one wins. The Sip
        // UserId holds an escaped ampersand that must come back as a plain "&".
        const QByteArray mqtt = Site(Device("", "<Mqtt><Topic>a</Topic><BrokerIp>1.2.3.4</BrokerIp><Topic>b</Topic></Mqtt>"
                                                "<Sip><UserId>u&amp;1</UserId></Sip>"));
        QTest::newRow("second of two Mqtt children") << mqtt << "mqtt" << "" << "Topic" << 0 << "b";
        QTest::newRow("mqtt broker") << mqtt << "mqtt" << "" << "BrokerIp" << 0 << "1.2.3.4";
        QTest::newRow("sip entity resolved") << mqtt << "sip" << "" << "UserId" << 0 << "u&1";
        QTest::newRow("mqtt missing parameter") << mqtt << "mqtt" << "" << "Missing" << 0 << "";
        // Mqtt placed directly under Device, outside SpecificSettings, is not found: Mqtt
        // parameters are looked up only inside SpecificSettings.
        QTest::newRow("Mqtt outside SpecificSettings")
            << Site("<Device><BaseSettings/><Mqtt><Topic>t</Topic></Mqtt><SpecificSettings/></Device>")
            << "mqtt" << "" << "Topic" << 0 << "";

        // Id occurs inside Inputs and Mqtt as well as directly under SpecificSettings. The "5" row
        // shows a section read takes only direct children, and the " 30 " row shows the text keeps
        // its surrounding spaces.
        const QByteArray specific = Site(Device("", "<Inputs><Id>9</Id></Inputs><Mqtt><Id>8</Id></Mqtt>"
                                                    "<RingingMaxTime> 30 </RingingMaxTime><Id>5</Id>"));
        QTest::newRow("section skips containers") << specific << "device" << "SPECIFIC" << "Id" << 0 << "5";
        QTest::newRow("text not trimmed") << specific << "device" << "SPECIFIC" << "RingingMaxTime" << 0 << " 30 ";
        QTest::newRow("empty element") << Site(Device("<UniqueCode></UniqueCode>")) << "device" << "BASE"
                                       << "UniqueCode" << 0 << "";

        // Only Button children of SipAddressBook are counted, so the Other sibling is skipped and
        // the count is 2. Device index 1 does not exist and gives 0.
        const QByteArray book = Site(Device("", "<SipAddressBook><Button><Id>0</Id></Button><Other/>"
                                                "<Button><Id>5</Id></Button></SipAddressBook>"));
        QTest::newRow("sip buttons counted") << book << "buttons" << "" << "" << 0 << "2";
        QTest::newRow("sip buttons of a missing device") << book << "buttons" << "" << "" << 1 << "0";

        // This input stops before its elements are closed, so it is not well-formed. The expected
        // count of 2 shows devices read before the error are kept.
        QTest::newRow("not well-formed counts what was read")
            << QByteArray("<SiteReport><GeneralInfo/><Devices><Device><Id>1</Id></Device><Device><Id>2</Devices>")
            << "count" << "" << "" << 0 << "2";
        QTest::newRow("empty document") << QByteArray() << "count" << "" << "" << 0 << "0";
        QTest::newRow("empty document site") << QByteArray() << "site" << "" << "" << 0 << "";
        // An element with a child yields its own text pieces joined, "1" then "3", without the
        // child's "2".
        QTest::newRow("parameter holding elements")
            << Site(Device("<Id>1<b>2</b>3</Id>")) << "device" << "BASE" << "Id" << 0 << "13";
    }

    // Each row gets a fresh report object, loads the bytes with Set_XmlToRead and runs exactly one
    // read. An unknown operation leaves actual empty, which would match only a row expecting
    // empty.
    void reads()
    {
        QFETCH(QByteArray, document);
        QFETCH(QString, operation);
        QFETCH(QString, section);
        QFETCH(QString, parameter);
        QFETCH(int, device);
        QFETCH(QString, expected);

        QueltReport report;
        report.Set_XmlToRead(document);
        QString actual;
        if (operation == QLatin1String("count"))
            actual = QString::number(report.Read_NumberOfDevices());
        else if (operation == QLatin1String("device"))
            actual = report.Read_DeviceParameter(section, parameter, device);
        else if (operation == QLatin1String("mqtt"))
            actual = report.Read_MqttParameter(parameter, device);
        else if (operation == QLatin1String("sip"))
            actual = report.Read_SipParameter(parameter, device);
        else if (operation == QLatin1String("site"))
            actual = report.Read_SiteId();
        else if (operation == QLatin1String("buttons"))
            actual = QString::number(report.Read_NumberOfSipAddressBookButtons(device));
        QCOMPARE(actual, expected);
    }

    // The book sits on the second device, index 1, after an empty one, so the device index really
    // selects. Each expected list holds Id, EnableCallFromThisButton and SipUserIdToCall, in that
    // order.
    void readSipAddressBook_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("device");
        QTest::addColumn<QStringList>("expected");

        const QByteArray book = Site(Device("") + Device("", "<SipAddressBook>"
            "<Button><Id>0</Id><EnableCallFromThisButton>YES</EnableCallFromThisButton><SipCallType>BySipID</SipCallType>"
            "<SipUserIdToCall>101</SipUserIdToCall></Button>"
            "<Button><Id>5</Id><EnableCallFromThisButton>YES</EnableCallFromThisButton>"
            "<SipDirectIpAndPortToCall>10.0.0.9:5060</SipDirectIpAndPortToCall></Button></SipAddressBook>"));
        QTest::newRow("first button") << book << 0 << 1 << QStringList{"0", "YES", "101"};
        // The second button calls a direct IP and port, so the SIP user id entry is empty while
        // the list keeps its three entries.
        QTest::newRow("direct call leaves the id empty") << book << 1 << 1 << QStringList{"5", "YES", ""};
        // A button or device past the end, and input that is not XML, all give three empty strings
        // rather than a shorter list.
        QTest::newRow("button beyond the last") << book << 2 << 1 << QStringList{"", "", ""};
        QTest::newRow("device beyond the last") << book << 0 << 2 << QStringList{"", "", ""};
        QTest::newRow("not XML") << QByteArray("no xml <here") << 0 << 0 << QStringList{"", "", ""};
        // A button with two Id children reports the later one, "2".
        QTest::newRow("later child replaces")
            << Site(Device("", "<SipAddressBook><Button><Id>1</Id><Id>2</Id></Button></SipAddressBook>")) << 0 << 0
            << QStringList{"2", "", ""};
    }

    void readSipAddressBook()
    {
        QFETCH(QByteArray, document);
        QFETCH(int, button);
        QFETCH(int, device);
        QFETCH(QStringList, expected);
        QueltReport report;
        report.Set_XmlToRead(document);
        QCOMPARE(report.Read_SipAddressBook(button, device), expected);
    }

    // Every read ends on hostile input: deeply nested, huge, or broken.
    void hostileInputEnds_data()
    {
        // Each row must simply finish; devices is the count expected once it does.
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<int>("devices");
        // 200000 nested elements inside BaseSettings still leave the single device counted.
        const int depth = 200000;
        QTest::newRow("deeply nested") << Site("<Device><BaseSettings>" + QByteArray("<a>").repeated(depth) + "x"
                                               + QByteArray("</a>").repeated(depth) + "</BaseSettings></Device>") << 1;
        // 20000 devices, each with Id 1, are all counted.
        QTest::newRow("huge") << Site(Device("<Id>1</Id>").repeated(20000)) << 20000;
        // Cutting at 60 bytes lands inside GeneralInfo, before Devices, and 1000 unclosed elements
        // are appended, so no device is found.
        QTest::newRow("unclosed") << Site(Device("<Id>1</Id>")).left(60) + QByteArray("<a>").repeated(1000) << 0;
        // 5000 bytes of 0xff are not XML at all.
        QTest::newRow("binary") << QByteArray(5000, '\xff') << 0;
        // Each entity refers ten times to the previous one: a is 10 characters, e is 100000, and
        // the five references in Id would expand to 500000. There is no Devices element, hence 0.
        QTest::newRow("entity bomb")
            << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY a \"aaaaaaaaaa\">"
                          "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">"
                          "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\"><!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">]>"
                          "<SiteReport><GeneralInfo><Site><Id>&e;&e;&e;&e;&e;</Id></Site></GeneralInfo></SiteReport>")
            << 0;
    }

    // Every read runs on the same loaded object. Read_SiteId is only required to return. Device
    // 0's Id is "1" only in the "huge" row; index 19999 exists only there, and those devices have
    // no Sip.
    void hostileInputEnds()
    {
        QFETCH(QByteArray, document);
        QFETCH(int, devices);
        QueltReport report;
        report.Set_XmlToRead(document);
        QCOMPARE(report.Read_NumberOfDevices(), devices);
        report.Read_SiteId();
        QCOMPARE(report.Read_DeviceParameter(QStringLiteral("BASE"), QStringLiteral("Id"), 0),
                 devices > 1 ? QStringLiteral("1") : QString());
        QCOMPARE(report.Read_MqttParameter(QStringLiteral("Topic"), 0), QString());
        QCOMPARE(report.Read_SipParameter(QStringLiteral("UserId"), 19999), QString());
        QCOMPARE(report.Read_NumberOfSipAddressBookButtons(0), 0);
        QCOMPARE(report.Read_SipAddressBook(0, 0), QStringList({"", "", ""}));
    }

    // A written document, with the placeholders filled in as the service would, reads back the
    // values at the places where an independent reader finds them.
    void roundTripWithFilledPlaceholders()
    {
        // Checks below show the word at 0x120 read back as the BASE Id and the text at 0x130 as
        // Description. The first constructor argument of the second image, 20, comes back as its
        // ModelId. The description holds & and < so that escaping is exercised.
        ReportImage pafe(25, 2, 0, 0);
        pafe.setWordLE(0x120, 410).text(0x130, "Cancello & <Nord>");
        ReportImage bilo(20, 1, 2, 0);
        bilo.setWordLE(0x120, 520);
        QueltReport writer;
        writer.Write_ReportStart(QueltReport::REPORT_TYPE_XML_SITE_REPORT);
        writer.Write_GeneralInfo({"0", "Site", "", "", "", "", "", "user", "pw"});
        writer.Write_Device__Pafe(pafe.data(), nullptr);
        writer.Write_Device__Bilo(bilo.data());
        // The writer is driven in order: report start, general info, each device, then the end,
        // which returns the whole document.
        QByteArray document = writer.Write_ReportEnd();

        // Each placeholder is replaced in turn by "value-N", an escaped ampersand and a CDATA
        // section. The first becomes value-0&amp;<![CDATA[<x>]]> and must read back as
        // "value-0&<x>", which makes every filled value distinct.
        const QByteArray placeholder = QueltReport::PLACEHOLDER;
        QByteArray filled;
        int from = 0;
        // from marks the end of the last placeholder replaced; indexOf resumes there, and the text
        // after the last placeholder is appended once the loop ends.
        for (int n = 0, at; (at = document.indexOf(placeholder, from)) >= 0; ++n) {
            filled += document.mid(from, at - from) + "value-" + QByteArray::number(n) + "&amp;<![CDATA[<x>]]>";
            from = at + placeholder.size();
        }
        filled += document.mid(from);

        // The outline comes from a separate parse of the filled document. expectedAt returns the
        // value of the first line whose path matches exactly, or "<missing>", so an absent element
        // can never equal a value that was read.
        const QStringList outline = ReportOutline(filled);
        auto expectedAt = [&](const QString &path) {
            for (const QString &line : outline) {
                if (line.startsWith(path + QLatin1Char('=')))
                    return line.mid(path.size() + 1);
            }
            return QStringLiteral("<missing>");
        };

        QueltReport reader;
        reader.Set_XmlToRead(filled);
        QCOMPARE(reader.Read_NumberOfDevices(), 2);
        QCOMPARE(reader.Read_SiteId(), expectedAt("/SiteReport/GeneralInfo/Site/Id"));
        // The site id must end in the decoded "&<x>", so both sides cannot agree merely on raw,
        // undecoded text.
        QVERIFY(reader.Read_SiteId().endsWith(QStringLiteral("&<x>")));
        QCOMPARE(reader.Read_DeviceParameter("BASE", "Id", 0), QStringLiteral("410"));
        QCOMPARE(reader.Read_DeviceParameter("BASE", "Id", 1), QStringLiteral("520"));
        QCOMPARE(reader.Read_DeviceParameter("BASE", "ModelId", 1), QStringLiteral("20"));
        QCOMPARE(reader.Read_DeviceParameter("BASE", "Description", 0), QStringLiteral("Cancello & <Nord>"));
        const QString device = QStringLiteral("/SiteReport/Devices/Device");
        QCOMPARE(reader.Read_DeviceParameter("BASE", "UniqueCode", 0), expectedAt(device + "/BaseSettings/UniqueCode"));
        // Every SIP parameter of device 0 must match the outline. LocalSipPort is further pinned
        // to 5000, a literal that never went through placeholder filling.
        for (const char *name : {"ClientIsEnabled", "UserId", "UserPassword", "AuthorizationName", "Domain",
                                 "LocalSipPort", "ServerIpAddress", "ServerListenPort"})
            QCOMPARE(reader.Read_SipParameter(QLatin1String(name), 0),
                     expectedAt(device + "/SpecificSettings/Sip/" + QLatin1String(name)));
        QCOMPARE(reader.Read_SipParameter("LocalSipPort", 0), QStringLiteral("5000"));
        QCOMPARE(reader.Read_MqttParameter("Topic", 0), expectedAt(device + "/SpecificSettings/Mqtt/Topic"));
        // The second device's values are its own.
        QVERIFY(reader.Read_MqttParameter("Topic", 1) != reader.Read_MqttParameter("Topic", 0));
        QVERIFY(reader.Read_MqttParameter("Topic", 1).startsWith(QStringLiteral("value-")));
        // BindingCode of device 1 came from a placeholder, so only its "value-" prefix is fixed.
        QCOMPARE(reader.Read_DeviceParameter("BASE", "BindingCode", 1).left(6), QStringLiteral("value-"));
    }
};

CORDANE_TEST_GUILESS_MAIN(TestReportReader)
#include "tst_report_reader.moc"
