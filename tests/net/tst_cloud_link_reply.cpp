// The cloud's reply to a site report as the link reads and checks it before any device is written.
#include "CloudLinkReply.h"

#include <QTest>
#include "TestRegistry.h"

namespace {

// The defaults make one valid device, id 10 with model 16 as in Reported, and each row changes one
// field. The unique code has 16 characters and the binding code 32.
struct ReplyDevice
{
    QString id = "10";
    QString model = "16";
    QString uniqueCode = "UC0123456789ABCD";
    QString bindingCode = "BC0123456789ABCDEF0123456789ABCD";
    QString brokerIp = "10.0.0.1";
    QString brokerPort = "1883";
    QString topic = "site/1";
    QString serverIp = "10.0.0.2";
    QString serverPort = "5060";
    QString userId = "user";
    // SIP, RTP audio and RTP video, in that order; a shorter list leaves the missing elements
    // empty through value().
    QStringList localPorts = {"5070", "5072", "5074"};
};

// Wraps the text, taken as is, in an element of that name.
QByteArray element(const QString &name, const QString &text)
{
    return QStringLiteral("<%1>%2</%1>").arg(name, text).toUtf8();
}

// Builds one site report with the site id and one Device element per entry. Settings are split
// into base, MQTT and SIP sections, each element filled from the matching ReplyDevice field.
QByteArray reply(const QString &siteId, const QList<ReplyDevice> &devices)
{
    QByteArray xml = "<?xml version=\"1.0\"?><SiteReport><GeneralInfo><Site>" + element("Id", siteId)
                     + "</Site></GeneralInfo><Devices>";
    for (const ReplyDevice &device : devices) {
        xml += "<Device><BaseSettings>" + element("ModelId", device.model) + element("Id", device.id)
               + element("UniqueCode", device.uniqueCode) + element("BindingCode", device.bindingCode)
               + "</BaseSettings><SpecificSettings><Mqtt>" + element("BrokerIp", device.brokerIp)
               + element("BrokerListenPort", device.brokerPort) + element("Topic", device.topic) + "</Mqtt><Sip>"
               + element("UserId", device.userId) + element("LocalSipPort", device.localPorts.value(0))
               + element("LocalRtpAudioPort", device.localPorts.value(1))
               + element("LocalRtpVideoPort", device.localPorts.value(2))
               + element("ServerIpAddress", device.serverIp) + element("ServerListenPort", device.serverPort)
               + "</Sip></SpecificSettings></Device>";
    }
    return xml + "</Devices></SiteReport>";
}

// The report the reply answers, as device id to model id. A device must appear here with the same
// model, as the rows with model 18 and id 12 show.
const QHash<quint16, quint16> Reported = {{10, 16}, {11, 17}};

} // namespace

// Lets a list of ReplyDevice be a data column.
Q_DECLARE_METATYPE(ReplyDevice)


class TestCloudLinkReply : public QObject
{
    Q_OBJECT

private slots:
    // All three local ports from 11 to 60000 are kept; otherwise the three defaults.
    void localPorts_data()
    {
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<QList<int>>("stored");
        // One bad port, as in the rows with 10 or a missing value, replaces all three with these
        // defaults, not just the bad one.
        const QList<int> defaults = {5060, 5004, 5006};
        QTest::newRow("in range") << QStringList{"5070", "5072", "5074"} << QList<int>{5070, 5072, 5074};
        QTest::newRow("lowest and highest") << QStringList{"11", "60000", "12"} << QList<int>{11, 60000, 12};
        QTest::newRow("zero") << QStringList{"0", "5072", "5074"} << defaults;
        QTest::newRow("ten") << QStringList{"5070", "10", "5074"} << defaults;
        QTest::newRow("60001") << QStringList{"5070", "5072", "60001"} << defaults;
        QTest::newRow("not a number") << QStringList{"5070", "x", "5074"} << defaults;
        QTest::newRow("missing") << QStringList{"5070", "5072"} << defaults;
    }

    void localPorts()
    {
        QFETCH(QStringList, given);
        QFETCH(QList<int>, stored);
        ReplyDevice device;
        device.localPorts = given;
        CloudLinkReply checked;
        // Read takes the reply and the report; the ports are then taken from the first device
        // read.
        QVERIFY(checked.Read(reply("4242", {device}), Reported));
        const CloudLinkDevice &read = checked.Devices().at(0);
        QCOMPARE((QList<int>{read.localSipPort, read.localRtpAudioPort, read.localRtpVideoPort}), stored);
    }

    // Addresses are kept as they mean, without leading zeros.
    void addressesReadAsTheyMean()
    {
        ReplyDevice device;
        // Read as octal, 010 would be 8; the expected 10 rules that out.
        device.brokerIp = "010.000.000.001";
        device.serverIp = "010.000.000.002";
        CloudLinkReply checked;
        QVERIFY(checked.Read(reply("4242", {device}), Reported));
        QCOMPARE(checked.Devices().at(0).brokerIp, QStringLiteral("10.0.0.1"));
        QCOMPARE(checked.Devices().at(0).sipServerIp, QStringLiteral("10.0.0.2"));
    }

    // A reply is taken whole or not at all.
    void acceptedReplies_data()
    {
        QTest::addColumn<QString>("siteId");
        QTest::addColumn<QList<ReplyDevice>>("devices");
        QTest::addColumn<bool>("accepted");
        ReplyDevice door;
        ReplyDevice intercom;
        intercom.id = "11";
        intercom.model = "17";
        // The broker address is not checked for model 17, so this text does not refuse the reply.
        intercom.brokerIp = "not read for an intercom";
        QTest::newRow("door panel and intercom") << "4242" << QList<ReplyDevice>{door, intercom} << true;
        // With no devices, even a site id that is not a number is accepted; the site id checks
        // show only in rows with a device.
        QTest::newRow("no device, any site") << "**GIVE_ME_PARAMETER_VALUE**" << QList<ReplyDevice>{} << true;
        QTest::newRow("site ID zero") << "0" << QList<ReplyDevice>{door} << false;
        // 4294967296 is one past the largest 32-bit value.
        QTest::newRow("site ID beyond 32 bits") << "4294967296" << QList<ReplyDevice>{door} << false;
        // The same id twice refuses the whole reply.
        QTest::newRow("device twice") << "1" << QList<ReplyDevice>{door, door} << false;
        ReplyDevice bad = door;
        bad.uniqueCode = "";
        QTest::newRow("empty unique code") << "1" << QList<ReplyDevice>{bad} << false;
        bad = door;
        // The right length of 32, but with a blank.
        bad.bindingCode = "BC0123456789ABCDEF0123456789AB D";
        QTest::newRow("blank in the binding code") << "1" << QList<ReplyDevice>{bad} << false;
        bad = door;
        bad.bindingCode += "E";
        QTest::newRow("33-character binding code") << "1" << QList<ReplyDevice>{bad} << false;
        bad = door;
        bad.brokerIp = "10.0.0.256";
        QTest::newRow("broker byte 256") << "1" << QList<ReplyDevice>{bad} << false;
        bad = door;
        bad.brokerIp = "0.0.0.0";
        QTest::newRow("broker no address") << "1" << QList<ReplyDevice>{bad} << false;
        bad = door;
        bad.brokerIp = "224.001.2.3";
        QTest::newRow("broker multicast") << "1" << QList<ReplyDevice>{bad} << false;
        bad = door;
        bad.serverPort = "0";
        QTest::newRow("server port 0") << "1" << QList<ReplyDevice>{bad} << false;
        bad = door;
        bad.brokerPort = "65536";
        QTest::newRow("broker port 65536") << "1" << QList<ReplyDevice>{bad} << false;
        bad = door;
        // 32 characters is already too long for the topic field.
        bad.topic = QString(32, 't');
        QTest::newRow("topic longer than its field") << "1" << QList<ReplyDevice>{bad} << false;
        bad = door;
        bad.userId = QString(80, 'u');
        QTest::newRow("SIP user longer than its field") << "1" << QList<ReplyDevice>{bad} << false;
        bad = door;
        bad.model = "18";
        QTest::newRow("model other than the registry's") << "1" << QList<ReplyDevice>{bad} << false;
        bad = door;
        bad.id = "12";
        QTest::newRow("device not in the report") << "1" << QList<ReplyDevice>{bad} << false;
    }

    void acceptedReplies()
    {
        QFETCH(QString, siteId);
        QFETCH(QList<ReplyDevice>, devices);
        QFETCH(bool, accepted);
        CloudLinkReply checked;
        // Devices is compared only when the reply is accepted, and then holds every given device.
        QCOMPARE(checked.Read(reply(siteId, devices), Reported), accepted);
        if (accepted)
            QCOMPARE(checked.Devices().size(), devices.size());
    }
};


CORDANE_TEST_MAIN(TestCloudLinkReply)
#include "tst_cloud_link_reply.moc"
