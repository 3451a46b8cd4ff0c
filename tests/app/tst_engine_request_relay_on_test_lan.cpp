// The relay between the main window's close and the engine, with the engine on the private test
// LAN in a thread of its own: a close taken while a write job waits behind the engine's current
// work keeps that job from starting, so nothing is written to the devices after the close.
#include "../net/queltnetwork_bench.h"

#include "DeviceWriteGate.h"
#include "EngineRequestRelay.h"
#include "genlib_models.h"

#include <QSemaphore>
#include <QThread>
#include <QtTest>
#include "TestRegistry.h"

class TestEngineRequestRelayOnTestLan : public QObject
{
    Q_OBJECT

    static constexpr const char *PanelMac = "02:00:00:00:00:16";
    static constexpr const char *PanelIp = "172.20.1.16";
    static constexpr quint16 PanelId = 16;
    static constexpr quint16 PanelModel = 16;

    EngineBench bench;

    static QByteArray siteJson()
    {
        return R"({"devices": [
            {"model": 16, "mac": "02:00:00:00:00:16", "id": 16, "ip": "172.20.1.16", "description": "Gate"}]})";
    }

private slots:
    void initTestCase() { START_ENGINE_BENCH(bench, siteJson()); }

    // A fresh engine each time: the shut-down releases the devices and leaves it disconnected.
    void init()
    {
        bench.rebuildEngine();
        bench.addDevice(PanelMac, PanelId, PanelModel, QueltDevices::TYPE_DOOR_PANEL, PanelIp);
        QVERIFY(bench.control("reset *"));
    }

    void cleanupTestCase() { bench.stop(); }

    // The engine is busy when the installer renames the panel in the device table, and the close
    // comes before the rename's turn: through the main window's check, which takes the close, or
    // as the shut-down request alone. The rename neither starts nor writes; only the release follows.
    void closeTakenBeforeAQueuedWriteStartsKeepsTheWriteFromTheDevices_data()
    {
        QTest::addColumn<bool>("throughTheCheck");
        QTest::newRow("close of the main window") << true;
        QTest::newRow("shut-down request") << false;
    }
    void closeTakenBeforeAQueuedWriteStartsKeepsTheWriteFromTheDevices()
    {
        QFETCH(bool, throughTheCheck);
        const int imageSize = int(GENLIB__GetEepromSizeFromModelID(PanelModel));
        const QByteArray imageBefore = bench.simulatorImage(PanelMac, 0, imageSize);
        QueltNetwork *engine = bench.engine.get();
        EngineRequestRelay relay(engine);
        QThread engineThread;
        engineThread.start();
        engine->moveToThread(&engineThread);

        QSemaphore busy;
        QSemaphore goOn;
        QMetaObject::invokeMethod(
            engine,
            [&] {
                busy.release();
                goOn.acquire();
            },
            Qt::QueuedConnection);
        busy.acquire();
        QMetaObject::invokeMethod(
            engine,
            [engine] {
                engine->OnQueltDeviceParamChangedFromMainWindow(PanelMac, PanelId, 3, QStringLiteral("Renamed"));
            },
            Qt::QueuedConnection);

        QStringList sentAfterTheClose;
        const QObject hook;
        QObject::connect(
            engine, &QueltNetwork::SendCommand, &hook,
            [&sentAfterTheClose](const QByteArray &frame) {
                Command sent;
                if (sent.ParseByteArray(frame) && sent.GetCommandCode() != Command::RELEASE)
                    sentAfterTheClose << QString::number(sent.GetCommandCode());
            },
            Qt::DirectConnection);
        const int closeLine = bench.lineCount();
        QVERIFY(!relay.OnCheckIfProgramIsClosing());
        if (throughTheCheck)
            QVERIFY(!relay.OnDevicesBeingWritten());
        else
            relay.OnShutdownQueltNetwork();
        goOn.release();
        bench.inEngine([engine] { engine->moveToThread(QCoreApplication::instance()->thread()); });
        engineThread.quit();
        engineThread.wait();

        QVERIFY(relay.OnCheckIfProgramIsClosing());
        QVERIFY2(sentAfterTheClose.isEmpty(), qPrintable(sentAfterTheClose.join(' ')));
        QCOMPARE(bench.events(closeLine, "description-part"), QStringList());
        QCOMPARE(bench.simulatorImage(PanelMac, 0, imageSize), imageBefore);
        QVERIFY(!engine->IsWritingDevices());
    }

    // A close refused while a run writes leaves the program open: the options dialogs still ask
    // to save at their close, and a later close is taken.
    void refusedCloseIsNoClosing()
    {
        EngineRequestRelay relay(bench.engine.get());
        DeviceWriteGate &writes = bench.engine->DeviceWrites();
        QVERIFY(writes.Enter());
        QVERIFY(relay.OnDevicesBeingWritten());
        QVERIFY(!relay.OnCheckIfProgramIsClosing());
        writes.Leave();
        QVERIFY(!relay.OnDevicesBeingWritten());
        QVERIFY(relay.OnCheckIfProgramIsClosing());
    }
};

CORDANE_TEST_MAIN(TestEngineRequestRelayOnTestLan)
#include "tst_engine_request_relay_on_test_lan.moc"
