/*
 * Checks the engine's factory reset of all devices with shortened waits. The call broadcasts one
 * code 585 frame and steps the main window's progress through 0, 50 and 80. It also emits
 * ResetMainWindow once.
 */
#include <QtTest>
#include <QSignalSpy>
#include "queltnetwork_bench.h"
#include "TestRegistry.h"

// The factory reset of every device: one broadcast frame and the main window's progress.
class TestQueltNetworkReset : public QObject
{
    Q_OBJECT
    EngineBench bench;

    static QByteArray siteJson()
    {
        return R"({"devices": [
            {"model": 16, "mac": "02:00:00:00:00:16", "id": 16, "ip": "172.20.1.16", "description": "Gate"},
            {"model": 20, "mac": "02:00:00:00:00:20", "id": 20, "ip": "172.20.1.20", "description": "IO"}]})";
    }

private slots:
    void initTestCase() { START_ENGINE_BENCH(bench, siteJson()); }
    void cleanupTestCase() { bench.stop(); }

    void waitsDefaultToFourAndOneSeconds()
    {
        const QueltNetwork::Timings defaults;
        QCOMPARE(defaults.factoryResetHalfwayMs, 4000u);
        QCOMPARE(defaults.factoryResetHideMs, 1000u);
    }

    void oneBroadcastFrameAndTheProgressSteps()
    {
        QueltNetwork::Timings timings = bench.engine->GetTimings();
        // Shortened to 200 and 100 ms. The blocking call runs through these waits, so the 250 ms
        // lower bound below leaves slack under their 300 ms sum.
        timings.factoryResetHalfwayMs = 200;
        timings.factoryResetHideMs = 100;
        bench.engine->SetTimings(timings);
        // One device only, re-added after clearing, so the registry's state afterwards is known.
        bench.registry.RemoveAllDevices();
        bench.addDevice("02:00:00:00:00:16", 16, 16, QueltDevices::TYPE_DOOR_PANEL, "172.20.1.16");
        bench.clearProgress();
        QSignalSpy resets(bench.engine.get(), &QueltNetwork::ResetMainWindow);
        const int lines = bench.lineCount();

        QElapsedTimer elapsed;
        elapsed.start();
        bench.inEngine([this] { bench.engine->OnResetAllDevicesToFactorySettings(); });
        QVERIFY(elapsed.elapsed() >= 250);

        QTRY_VERIFY_WITH_TIMEOUT(!bench.received(lines, 585).isEmpty(), 30000);
        // Waits past the first frame so that a second 585 frame would still be counted.
        QTest::qWait(200);
        const QStringList frames = bench.received(lines, 585);
        QCOMPARE(frames.size(), 1);
        QVERIFY2(frames.first().contains(" broadcast code=585 dst=65535 A=00000000 B=00000000 len=18"),
                 qPrintable(frames.first()));
        // The leading number drops from 1 to 0 on the last step, while the final number goes 0,
        // 50, 80.
        QCOMPARE(bench.progressCalls(),
                 QStringList({"main 1 Quelt Cordane Resetting All Devices... 0 100 0",
                              "main 1 Quelt Cordane Resetting All Devices... 0 100 50",
                              "main 0 Quelt Cordane Resetting All Devices... 0 100 80"}));
        QCOMPARE(resets.count(), 1);
        // The reset keeps the device's registry entry, still with ID 16.
        QCOMPARE(bench.registry.GetDeviceParameter_DeviceID(QStringLiteral("02:00:00:00:00:16")), quint16(16));
    }
};

CORDANE_TEST_GUILESS_MAIN(TestQueltNetworkReset)
#include "tst_queltnetwork_reset.moc"
