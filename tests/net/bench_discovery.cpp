#include <QtTest>
#include "discovery_probe.h"

// Benchmark, run by hand (as root): the time of one discovery of fifty devices on the
// configuration network with the protocol's own waits, against its floor, the fixed pauses.
class BenchDiscovery : public QObject
{
    Q_OBJECT

    static constexpr int DeviceCount = 50;
    EngineBench bench;

private slots:
    void fiftyDevices()
    {
        QString reason;
        if (!TestLanBench::available(&reason))
            QSKIP(qPrintable(reason));
        QVERIFY2(bench.start(DiscoveryProbe::largeSite(DeviceCount), &reason), qPrintable(reason));
        DiscoveryProbe probe(&bench);
        probe.attach();
        const QueltNetwork::Timings timings;
        // Broadcast windows, then per device 2 ms before the firmware read and 1 ms after three
        // description parts; three ARP flushes with their pauses.
        const qint64 floorMs = timings.macAnnouncePauseMs + timings.discoverListenMs + DeviceCount * 5
                               + 3 * (timings.arpResetPauseMs + timings.arpResetSettleMs);
        bench.engine->SetTimings(timings);
        for (int run = 1; run <= 3; ++run) {
            QElapsedTimer clock;
            clock.start();
            QString errorText;
            QVERIFY2(probe.discover(1, {}, false, &errorText), qPrintable(errorText));
            const qint64 elapsed = clock.elapsed();
            QCOMPARE(bench.registry.GetDeviceCount(), DeviceCount);
            std::printf("discovery of %d devices, run %d: %lld ms (floor of the fixed waits %lld ms)\n", DeviceCount,
                        run, static_cast<long long>(elapsed), static_cast<long long>(floorMs));
            std::fflush(stdout);
        }
        bench.stop();
    }
};

QTEST_GUILESS_MAIN(BenchDiscovery)
#include "bench_discovery.moc"
