/*
 * Drives the running engine bench against a simulated site of two devices to check how the engine
 * lets go of them. A shutdown broadcasts one release frame (code 523), but only once a discovery
 * has connected. A single-device release goes to that device's address and keeps the connection.
 * The configuration address check follows the chosen card index. Each check first marks the
 * simulator log with lineCount(), so received() and events() count only lines written after that
 * mark.
 */
#include <QtTest>
#include "queltnetwork_bench.h"
#include "TestRegistry.h"

// The end of the work with the devices: shutdown, release of all devices or of one, and the
// configuration network's address.
class TestQueltNetworkRelease : public QObject
{
    Q_OBJECT

    static constexpr const char *PanelMac = "02:00:00:00:00:16";
    static constexpr const char *PanelIp = "172.20.1.16";

    EngineBench bench;

    static QByteArray siteJson()
    {
        return R"({"devices": [
            {"model": 16, "mac": "02:00:00:00:00:16", "id": 16, "ip": "172.20.1.16"},
            {"model": 20, "mac": "02:00:00:00:00:20", "id": 20, "ip": "172.20.1.20"}]})";
    }

    // Reattaches to card 0 and re-adds both devices, so each test starts connected with two
    // registry entries even after an earlier shutdown emptied the registry.
    void connectWithDevices()
    {
        bench.inEngine([this] { bench.engine->ConnectOnCardOf(0); });
        bench.addDevice(PanelMac, 16, 16, QueltDevices::TYPE_DOOR_PANEL, PanelIp);
        bench.addDevice("02:00:00:00:00:20", 20, 20, QueltDevices::TYPE_IO_MODULE, "172.20.1.20");
    }

private slots:
    void initTestCase()
    {
        START_ENGINE_BENCH(bench, siteJson());
    }

    void cleanupTestCase() { bench.stop(); }

    void shutdownWithoutAConnectedDiscoverySendsNothing()
    {
        // A fresh engine that shares the bench's registry and sync objects but never connected, so
        // its shutdown has no discovery to end.
        BenchEngine probe(&bench.registry, &bench.reply, &bench.lastSent, &bench.mutex, &bench.condition);
        connect(&probe, &QueltNetwork::SendCommand, bench.socket.get(), &QueltNetworkSocket::OnSendCommand,
                Qt::BlockingQueuedConnection);
        QSignalSpy sent(&probe, &QueltNetwork::SendCommand);
        QSignalSpy stopped(&probe, &QueltNetwork::StopClient);
        const int lines = bench.lineCount();
        QVERIFY(QMetaObject::invokeMethod(&probe, "OnShutdownQueltNetwork", Qt::BlockingQueuedConnection));
        // The 300 ms wait gives a late frame or signal time to show up before all three counts are
        // required to stay at zero.
        QTest::qWait(300);
        QCOMPARE(sent.size(), 0);
        QCOMPARE(stopped.size(), 0);
        QCOMPARE(bench.received(lines, 523).size(), 0);
    }

    void shutdownAfterAConnectedDiscoveryReleasesOnce()
    {
        connectWithDevices();
        QSignalSpy connected(bench.engine.get(), &QueltNetwork::QueltNetworkConnected);
        const int lines = bench.lineCount();
        bench.inEngine([this] { bench.engine->OnShutdownQueltNetwork(); });

        // Both devices log their release after the single broadcast; the registry is then emptied
        // and QueltNetworkConnected reports false exactly once.
        QTRY_COMPARE_WITH_TIMEOUT(bench.events(lines, " released").size(), 2, 30000);
        QCOMPARE(bench.received(lines, 523).size(), 1);
        QVERIFY(bench.received(lines, 523).first().contains(" 172.20.0.1 broadcast code=523 dst=65535 "));
        QCOMPARE(bench.registry.GetDeviceCount(), 0);
        QVERIFY(!bench.engine->IsConnected());
        QCOMPARE(connected.size(), 1);
        QCOMPARE(connected.at(0).at(0).toBool(), false);

        // Released already: a second shutdown sends nothing.
        bench.inEngine([this] { bench.engine->OnShutdownQueltNetwork(); });
        QTest::qWait(300);
        // The count still starts from the same mark, so staying at one shows the second call added
        // no 523 frame.
        QCOMPARE(bench.received(lines, 523).size(), 1);
    }

    void releaseOfOneDeviceGoesToItsAddress()
    {
        connectWithDevices();
        const int lines = bench.lineCount();
        bench.inEngine([this] { bench.engine->ReleaseDevicesAndRestartClient(16); });
        // The simulator logs the release after the frame.
        QTRY_COMPARE_WITH_TIMEOUT(bench.events(lines, " released").size(), 1, 30000);
        QCOMPARE(bench.received(lines, 523).size(), 1);
        QVERIFY(bench.received(lines, 523).first().contains(" 172.20.0.1 172.20.1.16 code=523 dst=65535 "));
        QVERIFY(bench.engine->IsConnected());
        QCOMPARE(bench.registry.GetDeviceCount(), 2);
    }

    void magicAddressOfTheCardInUse()
    {
        bool magic = false;
        bench.inEngine([&] { magic = bench.engine->OnCheckIfCurrentNetworkCardHasTheZqMagicIP(); });
        QVERIFY(magic);
        QVERIFY(AnyNetworkCardHasTheZqMagicIP());

        // A card index outside the card list is never used.
        bench.inEngine([&] {
            bench.engine->ConnectOnCardOf(7);
            magic = bench.engine->OnCheckIfCurrentNetworkCardHasTheZqMagicIP();
        });
        QVERIFY(!magic);
        // Puts the engine back on card 0, the card the bench started with.
        bench.inEngine([this] { bench.engine->ConnectOnCardOf(0); });
    }
};

CORDANE_TEST_GUILESS_MAIN(TestQueltNetworkRelease)
#include "tst_queltnetwork_release.moc"
