/*
 * Runs one discovery over a simulated site that DiscoveryProbe::largeSite builds for fifty
 * devices, then checks what the registry holds afterwards. initTestCase must succeed first. It
 * skips when the test LAN bench is missing, starts the bench with the site, and attaches a probe
 * with short waits. cleanupTestCase drops the probe before it stops the bench. The single test
 * expects each ID from 1 to 50 to carry the description "Device N".
 */
#include <QtTest>
#include "discovery_probe.h"
#include "MissingFacility.h"
#include "TestRegistry.h"

// Discovery of a site of fifty devices of every model on the configuration network.
class TestQueltNetworkDiscoveryLarge : public QObject
{
    Q_OBJECT

    static constexpr int DeviceCount = 50;
    EngineBench bench;
    std::unique_ptr<DiscoveryProbe> probe;

private slots:
    void initTestCase()
    {
        QString reason;
        if (!TestLanBench::available(&reason))
            SKIP_FOR_MISSING_FACILITY(qPrintable(reason));
        QVERIFY2(bench.start(DiscoveryProbe::largeSite(DeviceCount), &reason), qPrintable(reason));
        probe = std::make_unique<DiscoveryProbe>(&bench);
        probe->attach();
        probe->useShortWaits();
    }

    void cleanupTestCase()
    {
        probe.reset();
        bench.stop();
    }

    void everyDeviceIsFoundAndRead()
    {
        QString errorText;
        QVERIFY2(probe->discover(1, {}, true, &errorText), qPrintable(errorText));
        QCOMPARE(bench.registry.GetDeviceCount(), DeviceCount);
        QSet<QString> addresses;
        for (quint16 id = 1; id <= DeviceCount; ++id) {
            QCOMPARE(bench.registry.GetDeviceParameter_DeviceDescription_Str(id), QStringLiteral("Device %1").arg(id));
            addresses.insert(bench.registry.GetDeviceConfigurationIpAddress_Str(id));
        }
        // Fifty distinct addresses for fifty devices means no two devices were stored with the
        // same configuration address.
        QCOMPARE(addresses.size(), DeviceCount);
        QVERIFY(addresses.contains("172.20.0.12"));
        QVERIFY(addresses.contains("172.20.0.61"));
        QCOMPARE(probe->events().last(), QString("detected 0"));
    }
};

CORDANE_TEST_GUILESS_MAIN(TestQueltNetworkDiscoveryLarge)
#include "tst_queltnetwork_discovery_large.moc"
