#include <QtTest>
#include "eeprom__base.h"
#include "queltnetwork_bench.h"

// The short exchanges: relay, global parameters, identity changes from the device table, join,
// and the QSPI read in the socket's direct mode.
class TestQueltNetworkCommands : public QObject
{
    Q_OBJECT

    static constexpr const char *PanelMac = "02:00:00:00:00:16";
    static constexpr const char *PanelIp = "172.20.1.16";
    static constexpr const char *ModuleMac = "02:00:00:00:00:20";
    static constexpr const char *ModuleIp = "172.20.1.20";

    EngineBench bench;

    static QByteArray siteJson()
    {
        return R"({"devices": [
            {"model": 16, "mac": "02:00:00:00:00:16", "id": 16, "ip": "172.20.1.16", "description": "Gate"},
            {"model": 20, "mac": "02:00:00:00:00:20", "id": 20, "ip": "172.20.1.20", "description": "IO"}]})";
    }

    void addDevices()
    {
        bench.addDevice(PanelMac, 16, 16, QueltDevices::TYPE_DOOR_PANEL, PanelIp);
        bench.addDevice(ModuleMac, 20, 20, QueltDevices::TYPE_IO_MODULE, ModuleIp);
        bench.registry.SetDeviceParameter_DeviceDescription(16, QStringLiteral("Gate"));
    }

    void changeFromTable(const QString &mac, ushort deviceId, ushort column, const QVariant &value)
    {
        bench.inEngine([&] { bench.engine->OnQueltDeviceParamChangedFromMainWindow(mac, deviceId, column, value); });
    }

    // One frame of a QSPI stream as the device sends it.
    static QByteArray qspiFrame(ushort source, ushort code, const QByteArray &data, uint32_t announced)
    {
        Command frame;
        frame.SetSourceID(source);
        frame.SetCommandCode(code);
        frame.SetParamB(announced);
        return frame.ToByteArray() + data;
    }

private slots:
    void initTestCase()
    {
        START_ENGINE_BENCH(bench, siteJson());
        addDevices();
    }

    void cleanupTestCase() { bench.stop(); }

    void relayTrigger_data()
    {
        QTest::addColumn<uint32_t>("value");
        QTest::newRow("relay 0") << 0u;
        QTest::newRow("relay 3") << 3u;
    }
    void relayTrigger()
    {
        QFETCH(uint32_t, value);
        const int lines = bench.lineCount();
        const int logged = EngineBench::debugLineCount();
        bench.inEngine([&] { bench.engine->OnTrigRemoteRelay(16, PanelIp, value); });
        QTRY_COMPARE_WITH_TIMEOUT(bench.events(lines, QStringLiteral("relay %1").arg(value)).size(), 1, 2000);
        QVERIFY(bench.received(lines, 6).first().contains(
            QStringLiteral("code=6 dst=16 A=%1 B=00000000").arg(value, 8, 16, QChar('0'))));
        QCOMPARE(EngineBench::debugLinesFrom(logged).filter("OnTrigRemoteRelay: ").first(),
                 QStringLiteral("OnTrigRemoteRelay: %1").arg(value));
    }

    void globalParametersAreBroadcast_data()
    {
        QTest::addColumn<bool>("dateAndTimeOnly");
        QTest::addColumn<QStringList>("codes");
        QTest::newRow("all") << false << QStringList({"507", "510", "513"});
        QTest::newRow("date and time only") << true << QStringList({"513"});
    }
    void globalParametersAreBroadcast()
    {
        QFETCH(bool, dateAndTimeOnly);
        QFETCH(QStringList, codes);
        QSignalSpy updated(bench.engine.get(), &QueltNetwork::GlobalParamsUpdated);
        const int lines = bench.lineCount();
        const int logged = EngineBench::debugLineCount();
        const QDateTime when(QDate(2026, 12, 14), QTime(9, 5, 7));
        bench.inEngine([&] { bench.engine->OnUpdateDevicesGlobalParams(300, 45, when, dateAndTimeOnly); });
        QCOMPARE(updated.size(), 1);
        QCOMPARE(updated.at(0).at(0).toBool(), dateAndTimeOnly);

        const QString flag = dateAndTimeOnly ? "01" : "00";
        QTRY_COMPARE_WITH_TIMEOUT(bench.events(lines, "datetime 0e0c1a09050700" + flag).size(), 2, 2000);
        QStringList sent;
        for (const QString &line : bench.lan.lines().mid(lines).filter(QRegularExpression("^RX .* broadcast code=")))
            sent << line.section("code=", 1).section(' ', 0, 0);
        QCOMPARE(sent, codes);
        if (!dateAndTimeOnly) {
            QCOMPARE(bench.events(lines, "global-param 1 300").size(), 2);
            QCOMPARE(bench.events(lines, "global-param 2 45").size(), 2);
        }
        const QStringList log = EngineBench::debugLinesFrom(logged);
        QVERIFY(log.contains("--DATE= 14/12/26"));
        QVERIFY(log.contains("--TIME= 09:05:07"));
    }

    void globalParametersAreReadBeforeTheDialogOpens()
    {
        QSignalSpy shown(bench.engine.get(), &QueltNetwork::Show_GlobalParamsForm);
        bench.inEngine([&] { bench.engine->OnUpdateDevicesGlobalParams(300, 45, QDateTime::currentDateTime(), false); });
        bench.inEngine([&] { bench.engine->OnGetGlobalParamsAndShowForm(); });
        QCOMPARE(shown.size(), 1);
        QCOMPARE(bench.registry.GetDevicesGlobalParams().Get_CallingMaxTime(), uint16_t(300));
        QCOMPARE(bench.registry.GetDevicesGlobalParams().Get_RingingMaxTime(), uint16_t(45));
    }

    void globalParameterReadFailures_data()
    {
        QTest::addColumn<int>("droppedReply");
        QTest::addColumn<QString>("message");
        QTest::newRow("calling time") << 509 << "Error while retrieve value of global parameters (step 1)";
        QTest::newRow("ringing time") << 512 << "Error while retrieve value of global parameters (step 2)";
    }
    void globalParameterReadFailures()
    {
        QFETCH(int, droppedReply);
        QFETCH(QString, message);
        QVERIFY(bench.control(QStringLiteral("fault * %1 drop").arg(droppedReply)));
        QSignalSpy messages(bench.engine.get(), &QueltNetwork::ViewMessageBox);
        QSignalSpy shown(bench.engine.get(), &QueltNetwork::Show_GlobalParamsForm);
        const int lines = bench.lineCount();
        bench.inEngine([&] { bench.engine->OnGetGlobalParamsAndShowForm(); });
        QVERIFY(bench.control("clear-faults"));
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.at(0).at(0).toString(), message);
        QCOMPARE(messages.at(0).at(1).value<uchar>(), uchar(3));
        QCOMPARE(shown.size(), 0);
        // One try only.
        QCOMPARE(bench.received(lines, droppedReply - 1).size(), 1);
    }

    void noInitialisedDeviceSendsNothing()
    {
        bench.registry.RemoveAllDevices();
        QSignalSpy messages(bench.engine.get(), &QueltNetwork::ViewMessageBox);
        const int lines = bench.lineCount();
        bench.inEngine([&] { bench.engine->OnGetGlobalParamsAndShowForm(); });
        addDevices();
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.at(0).at(0).toString(), QString("No already initialized Quelt Devices detected!"));
        QCOMPARE(messages.at(0).at(1).value<uchar>(), uchar(3));
        QTest::qWait(200);
        QCOMPARE(bench.received(lines, 508).size(), 0);
    }

    void descriptionChangeFromTheTable()
    {
        QSignalSpy status(bench.engine.get(), &QueltNetwork::ChangeStatusLabelText);
        QSignalSpy enabled(bench.engine.get(), &QueltNetwork::EnableDisableMainWindow);
        const QString description = QStringLiteral("Main entrance, north side");
        const int lines = bench.lineCount();
        changeFromTable(PanelMac, 16, 3, description);

        QTRY_COMPARE_WITH_TIMEOUT(bench.events(lines, "description-part").size(), 4, 2000);
        QCOMPARE(bench.received(lines, 587).size(), 1);
        // Only the description is marked as changed.
        QVERIFY(bench.received(lines, 587).first().contains(" A=00000004 "));
        QCOMPARE(bench.registry.GetDeviceParameter_DeviceDescription_Str(16), description);
        QByteArray image = bench.simulatorImage(PanelMac, 0, 32768);
        const eeprom__base view(reinterpret_cast<unsigned char *>(image.data()), uint32_t(image.size()));
        QCOMPARE(view.Get_BaseSettings__Description(), description);
        QCOMPARE(status.size(), 2);
        QCOMPARE(status.at(0).at(0).toString(), QString("UPDATING..."));
        QCOMPARE(status.at(1).at(0).toString(), QString());
        QCOMPARE(enabled.size(), 2);
        QCOMPARE(enabled.at(0).at(0).toBool(), false);
        QCOMPARE(enabled.at(1).at(0).toBool(), true);
    }

    void descriptionPartWithoutEchoStopsTheChange()
    {
        QVERIFY(bench.control(QStringLiteral("fault %1 535 drop 1").arg(PanelMac)));
        QSignalSpy messages(bench.engine.get(), &QueltNetwork::ViewMessageBox);
        QSignalSpy precedent(bench.engine.get(), &QueltNetwork::SetPrecedentValueOnDevicesTable);
        const QString before = bench.registry.GetDeviceParameter_DeviceDescription_Str(16);
        const QString description = QStringLiteral("Never stored description");
        const int lines = bench.lineCount();
        changeFromTable(PanelMac, 16, 3, description);

        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.at(0).at(0).toString(),
                 QString("An error was occurred while setting parameter DEVICE_DESCRIPTION 3"));
        QCOMPARE(messages.at(0).at(1).value<uchar>(), uchar(2));
        QCOMPARE(precedent.size(), 1);
        QCOMPARE(precedent.at(0).at(0).value<ushort>(), ushort(3));
        QCOMPARE(precedent.at(0).at(1).toString(), QString(PanelMac));
        QTRY_COMPARE_WITH_TIMEOUT(bench.received(lines, 535).size(), 1, 1000);
        QCOMPARE(bench.received(lines, 533).size(), 1);
        QCOMPARE(bench.received(lines, 534).size(), 1);
        QCOMPARE(bench.received(lines, 536).size(), 0);
        QCOMPARE(bench.received(lines, 587).size(), 0);
        QCOMPARE(bench.registry.GetDeviceParameter_DeviceDescription_Str(16), before);
    }

    void idChangeFromTheTable()
    {
        const int lines = bench.lineCount();
        changeFromTable(PanelMac, 16, 0, ushort(42));
        QTRY_COMPARE_WITH_TIMEOUT(bench.events(lines, "id 42").size(), 1, 2000);
        QCOMPARE(bench.registry.GetDeviceParameter_DeviceID(PanelMac), quint16(42));
        QVERIFY(bench.received(lines, 587).first().contains(" A=00000001 "));

        changeFromTable(PanelMac, 42, 0, ushort(16));
        QCOMPARE(bench.registry.GetDeviceParameter_DeviceID(PanelMac), quint16(16));
    }

    void addressChangeFromTheTable()
    {
        const QByteArray address("\xAC\x14\x01\x15", 4);
        const int lines = bench.lineCount();
        changeFromTable(ModuleMac, 20, 1, address);
        QTRY_COMPARE_WITH_TIMEOUT(bench.events(lines, "ip 172.20.1.21").size(), 1, 2000);
        QCOMPARE(bench.registry.GetDeviceIpAddress_Str(20), QString("172.20.1.21"));
        QVERIFY(bench.received(lines, 587).first().contains(" A=00000002 "));
    }

    void addressChangeWithoutEchoIsUndone()
    {
        // The module now answers at its new address only; the registry still sends to the old one.
        QSignalSpy messages(bench.engine.get(), &QueltNetwork::ViewMessageBox);
        QSignalSpy precedent(bench.engine.get(), &QueltNetwork::SetPrecedentValueOnDevicesTable);
        const QByteArray address("\xAC\x14\x01\x16", 4);
        const int lines = bench.lineCount();
        changeFromTable(ModuleMac, 20, 1, address);
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.at(0).at(0).toString(), QString("An error was occurred while setting parameter Device IP"));
        QCOMPARE(messages.at(0).at(1).value<uchar>(), uchar(2));
        QCOMPARE(precedent.size(), 1);
        QCOMPARE(precedent.at(0).at(0).value<ushort>(), ushort(1));
        QCOMPARE(bench.registry.GetDeviceIpAddress_Str(20), QString("172.20.1.21"));
        QTRY_COMPARE_WITH_TIMEOUT(bench.received(lines, 503).size(), 1, 1000);
        QCOMPARE(bench.received(lines, 587).size(), 0);
    }

    void joinAndFastRestore()
    {
        const int lines = bench.lineCount();
        bench.inEngine([&] {
            bench.engine->OnStartJoinProcedure(16, nullptr, PanelIp);
            bench.engine->OnRestoreBackupFast(true);
        });
        QTRY_COMPARE_WITH_TIMEOUT(bench.received(lines, 515).size(), 1, 1000);
        QVERIFY(bench.received(lines, 515).first().contains("code=515 dst=16 A=00000000 B=00000000"));
        QVERIFY(bench.engine->IsFastRestore());
    }

    void qspiReadInDirectMode_data()
    {
        QTest::addColumn<uint32_t>("length");
        QTest::addColumn<bool>("complete");
        QTest::newRow("whole stream") << 3000u << true;
        QTest::newRow("device goes quiet") << 5000u << false;
    }
    void qspiReadInDirectMode()
    {
        QFETCH(uint32_t, length);
        QFETCH(bool, complete);
        // Stand-in for the socket's direct mode: the pending datagrams of the stream.
        const QByteArray data = QByteArray(1024, 'a') + QByteArray(1024, 'b') + QByteArray(952, 'c');
        QList<QByteArray> pending{qspiFrame(16, 617, data.mid(0, 1024), 1024),
                                  qspiFrame(99, 617, QByteArray(1024, 'x'), 1024),
                                  qspiFrame(16, 618, QByteArray(1024, 'y'), 1024),
                                  qspiFrame(16, 617, QByteArray(1000, 'z'), 1024),
                                  qspiFrame(16, 617, data.mid(1024, 1024), 1024),
                                  qspiFrame(16, 617, data.mid(2048), 952)};
        QStringList modes;
        QList<QMetaObject::Connection> connections;
        auto *engine = bench.engine.get();
        connections << connect(engine, &QueltNetwork::DisableSocketDataReceivedSlot, engine,
                               [&modes] { modes << "direct"; }, Qt::DirectConnection);
        connections << connect(engine, &QueltNetwork::EnableSocketDataReceivedSlot, engine,
                               [&modes] { modes << "normal"; }, Qt::DirectConnection);
        connections << connect(engine, &QueltNetwork::SocketDataAvailable, engine,
                               [&pending] { return !pending.isEmpty(); }, Qt::DirectConnection);
        connections << connect(engine, &QueltNetwork::GetSocketAvailableData, engine,
                               [&pending](unsigned char *buffer, int *size) {
                                   const QByteArray datagram = pending.takeFirst();
                                   std::memcpy(buffer, datagram.constData(), size_t(datagram.size()));
                                   *size = datagram.size();
                               },
                               Qt::DirectConnection);
        const int lines = bench.lineCount();
        bool read = !complete;
        bench.inEngine([&] { read = engine->ReadAllQspiFromDevice(16, nullptr, 0x100000, length, false, 0); });
        for (const auto &connection : connections)
            disconnect(connection);

        QCOMPARE(read, complete);
        QCOMPARE(modes, QStringList({"direct", "normal"}));
        QCOMPARE(engine->TransferBuffer().left(3000), data);
        QTRY_COMPARE_WITH_TIMEOUT(bench.received(lines, 616).size(), 1, 1000);
        QVERIFY(bench.received(lines, 616).first().contains(
            QStringLiteral("dst=16 A=00100000 B=%1").arg(length, 8, 16, QChar('0'))));
    }
};

QTEST_GUILESS_MAIN(TestQueltNetworkCommands)
#include "tst_queltnetwork_commands.moc"
