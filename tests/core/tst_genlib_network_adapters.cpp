/*
 * Tests the network adapter listing in three ways: through a fake NetworkAdapterSource, through
 * the route-table parsing of SystemNetworkAdapterSource, and, with root and iproute2, through the
 * real system source inside a network namespace made for the test. FakeAdapterSource hands back
 * preset adapters and interfaces. describe flattens each NetworkCardInfo into one line joined by
 * '|', so whole lists compare as string lists. For the namespace test the binary reruns itself
 * under ip netns exec with --list-adapters; in that mode runNetworkAdaptersTest prints the list
 * instead of running the tests.
 */
#include <QtTest>
#include <QProcess>
#include <QRandomGenerator>
#include <unistd.h>
#include "MissingFacility.h"
#include "SystemNetworkAdapterSource.h"
#include "genlib_network_adapters.h"
#include "TestRegistry.h"

class FakeAdapterSource : public NetworkAdapterSource
{
public:
    // Fills the list even when failing, so a test can prove that callers discard what they got
    // after a false return.
    bool ReadAdapters(QVector<Adapter> *list) const override
    {
        *list = adapters;
        return !failing;
    }
    QVector<Interface> ReadInterfaces() const override { return interfaces; }

    void addCard(const QString &description, const QByteArray &mac, const QString &ip, const QString &mask,
                 const QString &gateway, bool wireless, const QString &qtMac, const QString &friendlyName)
    {
        // In every card added here the fourth Adapter field is false and the Interface flag is
        // true; the Interface carries Qt's spelling of the MAC. The two vectors stay
        // index-aligned.
        adapters.append({description, mac, wireless, false, ip, mask, gateway});
        interfaces.append({qtMac, true, friendlyName});
    }

    QVector<Adapter> adapters;
    QVector<Interface> interfaces;
    bool failing = false;
};

// A network namespace of the test's own, with veth pairs in it; removed when the test ends.
class TestNetworkNamespace
{
public:
    // The process ID plus a random number keeps concurrent runs from colliding on the namespace
    // name.
    TestNetworkNamespace()
        : name(QStringLiteral("cordreg%1x%2").arg(QCoreApplication::applicationPid())
                                             .arg(QRandomGenerator::global()->bounded(100000)))
    {
        created = run({"netns", "add", name});
    }
    ~TestNetworkNamespace()
    {
        // Deletes the namespace only if this object added it, so a failed add never removes
        // another namespace of the same name.
        if (created)
            run({"netns", "del", name});
    }
    bool inside(const QStringList &arguments) const
    {
        return run(QStringList{"-n", name} + arguments);
    }
    static bool run(const QStringList &arguments)
    {
        // QProcess::execute returns the exit code, or a negative value when ip cannot start or
        // crashes; only 0 counts as success.
        return QProcess::execute(QStringLiteral("ip"), arguments) == 0;
    }

    const QString name;
    bool created = false;
};

class TestGenlibNetworkAdapters : public QObject
{
    Q_OBJECT

public:
    static QString describe(const NetworkCardInfo &card)
    {
        auto dotted = [](const unsigned char *bytes) {
            // Prints the four raw bytes of a numeric address field, so the numeric and string
            // forms of each address sit side by side in the line.
            return QString::asprintf("%u.%u.%u.%u", bytes[0], bytes[1], bytes[2], bytes[3]);
        };
        return QStringList{card.Description, card.InterfaceName, card.IpAddress_Str, dotted(card.IpAddress),
                           card.SubnetMask_Str, dotted(card.SubnetMask), card.MacAddress_Str,
                           card.DhcpEnabled ? "dhcp" : "static", dotted(card.GatewayIp), card.GatewayIp_Str,
                           card.IsWireless ? "wireless" : "wired", card.ConnectionType_Str}
            .join(QLatin1Char('|'));
    }

    static QStringList listAdapters()
    {
        // The count line comes first; the namespace test takes it off before sorting the card
        // lines.
        QStringList lines{QString("count %1").arg(GENLIB__GetNumberOfNetworkAdapters())};
        for (const NetworkCardInfo &card : GENLIB__GetNetworkAdaptersList())
            lines << describe(card);
        return lines;
    }

private slots:
    void fakeCards_data()
    {
        QTest::addColumn<int>("cards");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("no card") << 0 << QStringList{};
        QTest::newRow("one card") << 1 << QStringList{
            "Onboard LAN|Ethernet|192.168.1.20|192.168.1.20|255.255.255.0|255.255.255.0|00:1B:2C:0A:0B:0C|static"
            "|192.168.1.1|192.168.1.1|wired|Cable"};
        QTest::newRow("magic address, wireless, unplugged") << 4 << QStringList{
            "Onboard LAN|Ethernet|192.168.1.20|192.168.1.20|255.255.255.0|255.255.255.0|00:1B:2C:0A:0B:0C|static"
            "|192.168.1.1|192.168.1.1|wired|Cable",
            "USB Ethernet|Config LAN|172.20.0.1|0.0.0.0|255.255.0.0|255.255.0.0|02:00:00:00:00:01|static"
            "|0.0.0.0|0.0.0.0|wired|Cable",
            "Wi-Fi adapter|Wi-Fi|10.0.0.5|10.0.0.5|255.0.0.0|255.0.0.0|A0:B1:C2:D3:E4:F5|static"
            "|0.0.0.0||wireless|Wireless",
            "PCIe Ethernet|Ethernet 2|0.0.0.0|0.0.0.0|0.0.0.0|0.0.0.0|00:E0:4C:68:00:01|static"
            "|0.0.0.0|0.0.0.0|wired|Cable"};
    }
    void fakeCards()
    {
        QFETCH(int, cards);
        QFETCH(QStringList, expected);
        FakeAdapterSource source;
        // Qt spells the first card's MAC without leading zeros (0:1B:2C:A:B:C), yet the expected
        // interface name is still Ethernet, so the MAC match must accept that form.
        const QList<std::function<void()>> add{
            [&] { source.addCard("Onboard LAN", QByteArray::fromHex("001b2c0a0b0c"), "192.168.1.20", "255.255.255.0",
                                 "192.168.1.1", false, "0:1B:2C:A:B:C", "Ethernet"); },
            [&] { source.addCard("USB Ethernet", QByteArray::fromHex("020000000001"), "172.20.0.1", "255.255.0.0",
                                 "0.0.0.0", false, "02:00:00:00:00:01", "Config LAN"); },
            [&] { source.addCard("Wi-Fi adapter", QByteArray::fromHex("a0b1c2d3e4f5aabb"), "10.0.0.5", "255.0.0.0",
                                 "", true, "A0:B1:C2:D3:E4:F5", "Wi-Fi"); },
            [&] { source.addCard("PCIe Ethernet", QByteArray::fromHex("00e04c680001"), "0.0.0.0", "0.0.0.0",
                                 "0.0.0.0", false, "00:E0:4C:68:00:01", "Ethernet 2"); }};
        // Cards are added in the order the expected rows list them, so the first N expected rows
        // match the first N cards.
        for (int i = 0; i < cards; ++i)
            add.at(i)();
        QStringList described;
        for (const NetworkCardInfo &card : GENLIB__GetNetworkAdaptersList(source))
            described << describe(card);
        QCOMPARE(described, expected);
        QCOMPARE(GENLIB__GetNumberOfNetworkAdapters(source), quint32(cards));
    }

    void failingSystemGivesNothing()
    {
        FakeAdapterSource source;
        source.addCard("Onboard LAN", QByteArray::fromHex("001b2c0a0b0c"), "192.168.1.20", "255.255.255.0", "", false,
                       "00:1B:2C:0A:0B:0C", "Ethernet");
        // The adapter list is already filled, so a non-empty result would mean the false return
        // was ignored.
        source.failing = true;
        QCOMPARE(GENLIB__GetNumberOfNetworkAdapters(source), quint32(0));
        QVERIFY(GENLIB__GetNetworkAdaptersList(source).isEmpty());
    }

    void friendlyNameByMac()
    {
        FakeAdapterSource source;
        source.interfaces = {{"00:1B:2C:0A:0B:0C", false, "no address"},
                             {"0:1B:2C:A:B:C", true, "first"},
                             {"00:1b:2c:0a:0b:0c", true, "lower case"},
                             {"00:1B:2C:0A:0B:0C", true, "last"}};
        // The entry flagged false is skipped, and when several entries match, the last one wins:
        // here that is "last".
        QCOMPARE(GENLIB__GetNetworkInterfacesList("00:1B:2C:0A:0B:0C", source), QString("last"));
        source.interfaces.removeLast();
        // Without "last", "first" wins although "lower case" comes after it: the match accepts
        // missing leading zeros but not a change of letter case.
        QCOMPARE(GENLIB__GetNetworkInterfacesList("00:1B:2C:0A:0B:0C", source), QString("first"));
        // A MAC with no match gives an empty QString.
        QCOMPARE(GENLIB__GetNetworkInterfacesList("00:1B:2C:0A:0B:0D", source), QString());
    }

    void defaultGatewayFromRouteTable()
    {
        // Laid out like /proc/net/route, with hex addresses in little-endian byte order, so
        // FE0014AC reads as 172.20.0.254.
        const QByteArray table =
            "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n"
            "eth1\t00000000\t0101A8C0\t0001\t0\t0\t0\t00000000\t0\t0\t0\n"
            "eth0\t000014AC\t00000000\t0001\t0\t0\t0\t0000FFFF\t0\t0\t0\n"
            "eth0\t00000000\tFE0014AC\t0003\t0\t0\t100\t00000000\t0\t0\t0\n"
            "eth0\t00000000\t010014AC\t0003\t0\t0\t200\t00000000\t0\t0\t0\n";
        // eth0 has two default routes (destination 00000000, flags 0003); the one with metric 100
        // wins over the one with metric 200.
        QCOMPARE(SystemNetworkAdapterSource::DefaultGateway(table, "eth0"), QString("172.20.0.254"));
        // eth1's default row lacks flag 0002, so its gateway field is not used and the result is
        // 0.0.0.0.
        QCOMPARE(SystemNetworkAdapterSource::DefaultGateway(table, "eth1"), QString("0.0.0.0"));
        // Interface names must match whole: eth matches neither eth0 nor eth1. An empty table also
        // gives 0.0.0.0.
        QCOMPARE(SystemNetworkAdapterSource::DefaultGateway(table, "eth"), QString("0.0.0.0"));
        QCOMPARE(SystemNetworkAdapterSource::DefaultGateway(QByteArray(), "eth0"), QString("0.0.0.0"));
    }

    // Lists the cards of a namespace made for the test: up with IPv4, down, and up without IPv4.
    void cardsOfThisMachineInANamespace()
    {
        // Without root or the ip tool no namespace can be made, so the test is skipped through the
        // project's macro instead of failing.
        if (geteuid() != 0 || QStandardPaths::findExecutable("ip").isEmpty())
            SKIP_FOR_MISSING_FACILITY("needs root and iproute2 to make a network namespace");
        TestNetworkNamespace ns;
        QVERIFY(ns.created);
        QVERIFY(ns.inside({"link", "add", "cfgA", "type", "veth", "peer", "name", "cfgB"}));
        QVERIFY(ns.inside({"link", "add", "lanC", "type", "veth", "peer", "name", "lanD"}));
        QVERIFY(ns.inside({"link", "add", "offE", "type", "veth", "peer", "name", "offF"}));
        // Fixed MACs make the expected MacAddress_Str lines predictable.
        QVERIFY(ns.inside({"link", "set", "cfgA", "address", "02:00:00:00:0a:01"}));
        QVERIFY(ns.inside({"link", "set", "lanC", "address", "02:00:00:00:0c:03"}));
        QVERIFY(ns.inside({"addr", "add", "172.20.0.1/16", "dev", "cfgA"}));
        QVERIFY(ns.inside({"addr", "add", "10.9.8.7/24", "dev", "lanC"}));
        // offE gets an address but stays down, and cfgB and lanD come up with no IPv4; none of the
        // three may be listed.
        QVERIFY(ns.inside({"addr", "add", "10.1.1.1/8", "dev", "offE"}));
        for (const char *up : {"cfgA", "cfgB", "lanC", "lanD"})
            QVERIFY(ns.inside({"link", "set", up, "up"}));
        QVERIFY(ns.inside({"route", "add", "default", "via", "172.20.0.254", "dev", "cfgA"}));

        QProcess lister;
        // The child runs inside the namespace, so the adapter code sees only these links;
        // --list-adapters selects the listing branch of runNetworkAdaptersTest.
        lister.start("ip", {"netns", "exec", ns.name, QCoreApplication::applicationFilePath(),
                             "tst_genlib_network_adapters", "--list-adapters"});
        QVERIFY(lister.waitForFinished(10000));
        QCOMPARE(lister.exitCode(), 0);
        QStringList lines = QString::fromUtf8(lister.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        QVERIFY(!lines.isEmpty());
        // Only cfgA and lanC are both up and carry IPv4, so the count is 2.
        QCOMPARE(lines.takeFirst(), QString("count 2"));
        // Sorting makes the comparison independent of the order in which the system reports its
        // links.
        lines.sort();
        QCOMPARE(lines, (QStringList{
            "cfgA|cfgA|172.20.0.1|0.0.0.0|255.255.0.0|255.255.0.0|02:00:00:00:0A:01|static"
            "|172.20.0.254|172.20.0.254|wired|Cable",
            "lanC|lanC|10.9.8.7|10.9.8.7|255.255.255.0|255.255.255.0|02:00:00:00:0C:03|static"
            "|0.0.0.0|0.0.0.0|wired|Cable"}));
    }
};

static int runNetworkAdaptersTest(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // The listing branch returns before QTest starts, so the child's stdout carries only the
    // listing.
    if (app.arguments().contains(QStringLiteral("--list-adapters"))) {
        QTextStream(stdout) << TestGenlibNetworkAdapters::listAdapters().join('\n') << '\n';
        return 0;
    }
    TestGenlibNetworkAdapters test;
    return QTest::qExec(&test, argc, argv);
}

CORDANE_TEST_RUNNER(runNetworkAdaptersTest)

#include "tst_genlib_network_adapters.moc"
