/*
 * Checks the engine's short exchanges against the simulated site: a relay trigger, the broadcast
 * and read-back of global parameters, edits of description, ID and address from the device table,
 * a join with fast restore, and the QSPI stream read in the socket's direct mode. Every case
 * drives the engine through `bench.inEngine` or a queued call, then checks three sources: lines
 * the simulator logged after a saved `bench.lineCount()`, the engine's debug lines after
 * `EngineBench::debugLineCount()`, and spied signals. The simulator starts from `siteJson()` and
 * the registry from `addDevices()`. Test functions run in declaration order and share this state,
 * so several cases put the registry back before they assert.
 */
#include <QtTest>
#include "eeprom__base.h"
#include "queltnetwork_bench.h"
#include "TestRegistry.h"

// The short exchanges: relay, global parameters, identity changes from the device table, join,
// and the QSPI read through the socket's direct mode.
class TestQueltNetworkCommands : public QObject
{
    Q_OBJECT

    static constexpr const char *PanelMac = "02:00:00:00:00:16";
    static constexpr const char *PanelIp = "172.20.1.16";
    static constexpr const char *ModuleMac = "02:00:00:00:00:20";
    static constexpr const char *ModuleIp = "172.20.1.20";
    // A second panel with the panel's ID, as an installer finds it before editing one of them.
    static constexpr const char *TwinMac = "02:00:00:00:00:17";
    static constexpr const char *TwinIp = "172.20.1.17";
    // Number of devices in `siteJson()`: the twin panel is in the simulator even while the
    // registry does not hold it, so each broadcast is answered three times.
    static constexpr int SimulatedDevices = 3;

    EngineBench bench;

    // The simulated site: two panels share ID 16 and differ only in MAC, address and description.
    static QByteArray siteJson()
    {
        return R"({"devices": [
            {"model": 16, "mac": "02:00:00:00:00:16", "id": 16, "ip": "172.20.1.16", "description": "Gate"},
            {"model": 20, "mac": "02:00:00:00:00:20", "id": 20, "ip": "172.20.1.20", "description": "IO"},
            {"model": 16, "mac": "02:00:00:00:00:17", "id": 16, "ip": "172.20.1.17", "description": "Twin"}]})";
    }

    // Fills the registry with the panel and the module but not the twin, and gives ID 16 the
    // description "Gate". Cases that empty the registry call this again to restore it.
    void addDevices()
    {
        bench.addDevice(PanelMac, 16, 16, QueltDevices::TYPE_DOOR_PANEL, PanelIp);
        bench.addDevice(ModuleMac, 20, 20, QueltDevices::TYPE_IO_MODULE, ModuleIp);
        bench.registry.SetDeviceParameter_DeviceDescription(16, QStringLiteral("Gate"));
    }

    void changeFromTable(const QString &mac, ushort deviceId, ushort column, const QVariant &value)
    {
        // The lambda captures by reference, so the arguments have to stay alive until `inEngine`
        // returns; the table-edit handler then sees them exactly as an edit in the main window
        // would pass them.
        bench.inEngine([&] { bench.engine->OnQueltDeviceParamChangedFromMainWindow(mac, deviceId, column, value); });
    }

    // The simulator's QSPI memory: a pattern of the byte addresses.
    static QByteArray qspiPattern(uint32_t start, uint32_t length)
    {
        QByteArray bytes(int(length), '\0');
        for (uint32_t i = 0; i < length; ++i)
            bytes[int(i)] = char(((start + i) * 31 + ((start + i) >> 10)) & 0xFF);
        return bytes;
    }

    // One frame of a QSPI stream as the device sends it.
    static QByteArray qspiFrame(ushort source, ushort code, const QByteArray &data, uint32_t announced)
    {
        Command frame;
        frame.SetSourceID(source);
        frame.SetCommandCode(code);
        // The announced length goes in parameter B and may differ from the payload actually
        // appended, as in the short-frame row of `qspiReadInDirectMode_data`.
        frame.SetParamB(announced);
        return frame.ToByteArray() + data;
    }

private slots:
    void initTestCase()
    {
        // The simulator gets the site before the registry is filled, so the simulator always holds
        // all three devices and the registry only two.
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
        // Waits for exactly one relay event with the requested number; the simulator logs it
        // asynchronously, so a plain compare could run too early.
        QTRY_COMPARE_WITH_TIMEOUT(bench.events(lines, QStringLiteral("relay %1").arg(value)).size(), 1, 30000);
        // A is printed as eight hex digits, e.g. 3 gives "A=00000003"; B stays zero.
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
        // The spy must exist before the call because the signal is emitted during `inEngine`; the
        // compare below expects it exactly once, carrying the date-only flag.
        QSignalSpy updated(bench.engine.get(), &QueltNetwork::GlobalParamsUpdated);
        const int lines = bench.lineCount();
        const int logged = EngineBench::debugLineCount();
        const QDateTime when(QDate(2026, 12, 14), QTime(9, 5, 7));
        bench.inEngine([&] { bench.engine->OnUpdateDevicesGlobalParams(300, 45, when, dateAndTimeOnly); });
        QCOMPARE(updated.size(), 1);
        QCOMPARE(updated.at(0).at(0).toBool(), dateAndTimeOnly);

        // The last byte of each simulator datetime event is this flag, so the two rows are told
        // apart by the event text alone.
        const QString flag = dateAndTimeOnly ? "01" : "00";
        QTRY_COMPARE_WITH_TIMEOUT(bench.events(lines, "datetime 0e0c1a09050700" + flag).size(), SimulatedDevices,
                                  30000);
        QStringList sent;
        // Collects, in order, the code of each broadcast the LAN saw; the "all" row needs exactly
        // 507, 510, 513 and the date-only row only 513.
        for (const QString &line : bench.lan.lines().mid(lines).filter(QRegularExpression("^RX .* broadcast code=")))
            sent << line.section("code=", 1).section(' ', 0, 0);
        QCOMPARE(sent, codes);
        if (!dateAndTimeOnly) {
            // Both values must reach all SimulatedDevices devices, the twin included.
            QCOMPARE(bench.events(lines, "global-param 1 300").size(), SimulatedDevices);
            QCOMPARE(bench.events(lines, "global-param 2 45").size(), SimulatedDevices);
        }
        const QStringList log = EngineBench::debugLinesFrom(logged);
        // The engine's debug lines show the date as dd/MM/yy and the time as hh:mm:ss.
        QVERIFY(log.contains("--DATE= 14/12/26"));
        QVERIFY(log.contains("--TIME= 09:05:07"));
    }

    void globalParametersAreReadBeforeTheDialogOpens()
    {
        QSignalSpy shown(bench.engine.get(), &QueltNetwork::Show_GlobalParamsForm);
        // Stores 300 and 45 first, so the values read back before the form opens can be compared
        // with known numbers.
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
        // `*` puts the fault on every device, and without a count the reply is dropped every time.
        QVERIFY(bench.control(QStringLiteral("fault * %1 drop").arg(droppedReply)));
        QSignalSpy messages(bench.engine.get(), &QueltNetwork::ViewMessageBox);
        QSignalSpy shown(bench.engine.get(), &QueltNetwork::Show_GlobalParamsForm);
        const int lines = bench.lineCount();
        bench.inEngine([&] { bench.engine->OnGetGlobalParamsAndShowForm(); });
        // Faults are cleared before any compare, because a failing compare returns at once and
        // would leave later cases with a device that never answers.
        QVERIFY(bench.control("clear-faults"));
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.at(0).at(0).toString(), message);
        // The second argument of ViewMessageBox is 3 in every read failure here, and also when no
        // device is initialised.
        QCOMPARE(messages.at(0).at(1).value<uchar>(), uchar(3));
        QCOMPARE(shown.size(), 0);
        // One try only.
        QCOMPARE(bench.received(lines, droppedReply - 1).size(), 1);
    }

    // Empties the registry so the engine has no initialised device to ask.
    void noInitialisedDeviceSendsNothing()
    {
        bench.registry.RemoveAllDevices();
        QSignalSpy messages(bench.engine.get(), &QueltNetwork::ViewMessageBox);
        const int lines = bench.lineCount();
        bench.inEngine([&] { bench.engine->OnGetGlobalParamsAndShowForm(); });
        // The registry is restored before the assertions, so a failing compare cannot leave later
        // cases without devices.
        addDevices();
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.at(0).at(0).toString(), QString("No already initialized Quelt Devices detected!"));
        QCOMPARE(messages.at(0).at(1).value<uchar>(), uchar(3));
        // Gives any stray request time to reach the LAN log, so that the zero count for 508 below
        // means something.
        QTest::qWait(200);
        QCOMPARE(bench.received(lines, 508).size(), 0);
    }

    void descriptionChangeFromTheTable()
    {
        QSignalSpy status(bench.engine.get(), &QueltNetwork::ChangeStatusLabelText);
        QSignalSpy enabled(bench.engine.get(), &QueltNetwork::EnableDisableMainWindow);
        const QString description = QStringLiteral("Main entrance, north side");
        const int lines = bench.lineCount();
        // Column 3 is the description; column 0 the ID and column 1 the address, as in the later
        // cases.
        changeFromTable(PanelMac, 16, 3, description);

        // A description this long arrives at the device in four parts; the single 587 afterwards
        // announces the change.
        QTRY_COMPARE_WITH_TIMEOUT(bench.events(lines, "description-part").size(), 4, 30000);
        QCOMPARE(bench.received(lines, 587).size(), 1);
        // Only the description is marked as changed.
        QVERIFY(bench.received(lines, 587).first().contains(" A=00000004 "));
        QCOMPARE(bench.registry.GetDeviceParameter_DeviceDescription_Str(16), description);
        // Reads the simulator's stored image back and parses it with `eeprom__base`, proving the
        // device kept the text and not only the registry.
        QByteArray image = bench.simulatorImage(PanelMac, 0, 32768);
        const eeprom__base view(reinterpret_cast<unsigned char *>(image.data()), uint32_t(image.size()));
        QCOMPARE(view.Get_BaseSettings__Description(), description);
        // The status label is set to "UPDATING..." and then cleared, and the main window is
        // disabled and then enabled again, each exactly once around the change.
        QCOMPARE(status.size(), 2);
        QCOMPARE(status.at(0).at(0).toString(), QString("UPDATING..."));
        QCOMPARE(status.at(1).at(0).toString(), QString());
        QCOMPARE(enabled.size(), 2);
        QCOMPARE(enabled.at(0).at(0).toBool(), false);
        QCOMPARE(enabled.at(1).at(0).toBool(), true);
    }

    // Two devices share an ID: the change broadcast carries the edited device's own identity.
    void identityBroadcastOfADeviceWithASharedId_data()
    {
        QTest::addColumn<QString>("mac");
        QTest::addColumn<QString>("ip");
        QTest::addColumn<QString>("other");
        QTest::newRow("first of the two") << PanelMac << PanelIp << TwinMac;
        QTest::newRow("second of the two") << TwinMac << TwinIp << PanelMac;
    }
    void identityBroadcastOfADeviceWithASharedId()
    {
        QFETCH(QString, mac);
        QFETCH(QString, ip);
        QFETCH(QString, other);
        // Puts the twin into the registry only for this case, so two registry entries have ID 16
        // and the edit has to be told apart by MAC.
        bench.addDevice(TwinMac, 16, 16, QueltDevices::TYPE_DOOR_PANEL, TwinIp);
        bench.registry.SetDeviceParameter_DeviceDescription(PanelMac, QStringLiteral("Gate"));
        bench.registry.SetDeviceParameter_DeviceDescription(TwinMac, QStringLiteral("Twin"));
        // Appends the last two MAC characters, so the two rows write different descriptions, e.g.
        // "Edited 17" for the twin.
        const QString description = QStringLiteral("Edited ") + mac.right(2);
        const int lines = bench.lineCount();
        changeFromTable(mac, 16, 3, description);

        QTRY_VERIFY_WITH_TIMEOUT(!bench.events(lines, "changed-info 587").isEmpty(), 30000);
        const QString broadcast = bench.events(lines, "changed-info 587").first();
        const QString registryDescription = bench.registry.GetDeviceParameter_DeviceDescription_Str(mac);
        const QString otherDescription = bench.registry.GetDeviceParameter_DeviceDescription_Str(other);
        // Every value is captured first and the registry reset to the usual two devices before
        // asserting, so a failing row cannot leave the twin behind.
        bench.registry.RemoveAllDevices();
        addDevices();
        QVERIFY2(broadcast.contains(QStringLiteral(" ip=%1 mac=%2 ").arg(ip, mac)), qPrintable(broadcast));
        // The broadcast carries the new description as hex of its Latin-1 bytes.
        QVERIFY2(broadcast.contains(" new-description=" + description.toLatin1().toHex()), qPrintable(broadcast));
        QCOMPARE(registryDescription, description);
        // The other device sharing the ID must keep its own description.
        QCOMPARE(otherDescription, mac == PanelMac ? QString("Twin") : QString("Gate"));
    }

    void descriptionPartWithoutEchoStopsTheChange()
    {
        // The trailing 1 drops only the first 535 from the panel, so later cases get normal
        // replies without a clear.
        QVERIFY(bench.control(QStringLiteral("fault %1 535 drop 1").arg(PanelMac)));
        QSignalSpy messages(bench.engine.get(), &QueltNetwork::ViewMessageBox);
        QSignalSpy precedent(bench.engine.get(), &QueltNetwork::SetPrecedentValueOnDevicesTable);
        const QString before = bench.registry.GetDeviceParameter_DeviceDescription_Str(16);
        const QString description = QStringLiteral("Never stored description");
        const int lines = bench.lineCount();
        changeFromTable(PanelMac, 16, 3, description);

        // Message and precedent signal are already checked before the QTRY wait, so they are
        // emitted while the change call runs.
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.at(0).at(0).toString(),
                 QString("An error was occurred while setting parameter DEVICE_DESCRIPTION 3"));
        QCOMPARE(messages.at(0).at(1).value<uchar>(), uchar(2));
        QCOMPARE(precedent.size(), 1);
        // SetPrecedentValueOnDevicesTable names column 3 and the panel's MAC, so the table can put
        // the old description back.
        QCOMPARE(precedent.at(0).at(0).value<ushort>(), ushort(3));
        QCOMPARE(precedent.at(0).at(1).toString(), QString(PanelMac));
        QTRY_COMPARE_WITH_TIMEOUT(bench.received(lines, 535).size(), 1, 30000);
        // Parts 533 and 534 went out once, 535 once without an echo, and nothing after it: neither
        // 536 nor the closing 587.
        QCOMPARE(bench.received(lines, 533).size(), 1);
        QCOMPARE(bench.received(lines, 534).size(), 1);
        QCOMPARE(bench.received(lines, 536).size(), 0);
        QCOMPARE(bench.received(lines, 587).size(), 0);
        QCOMPARE(bench.registry.GetDeviceParameter_DeviceDescription_Str(16), before);
    }

    void idChangeFromTheTable()
    {
        const int lines = bench.lineCount();
        // The new ID is passed as a ushort in the QVariant.
        changeFromTable(PanelMac, 16, 0, ushort(42));
        QTRY_COMPARE_WITH_TIMEOUT(bench.events(lines, "id 42").size(), 1, 30000);
        QCOMPARE(bench.registry.GetDeviceParameter_DeviceID(PanelMac), quint16(42));
        // A is 1 for an ID change, 2 for an address change and 4 for a description change, as the
        // three table cases show.
        QVERIFY(bench.received(lines, 587).first().contains(" A=00000001 "));

        // The edit is made under the new ID 42 and restores ID 16, which the later cases address
        // the panel by.
        changeFromTable(PanelMac, 42, 0, ushort(16));
        QCOMPARE(bench.registry.GetDeviceParameter_DeviceID(PanelMac), quint16(16));
    }

    void addressChangeFromTheTable()
    {
        // The four address bytes that the engine should send as 172.20.1.21.
        const QByteArray address("\xAC\x14\x01\x15", 4);
        const int lines = bench.lineCount();
        changeFromTable(ModuleMac, 20, 1, address);
        QTRY_COMPARE_WITH_TIMEOUT(bench.events(lines, "ip 172.20.1.21").size(), 1, 30000);
        // After this case the module answers at the new address, which
        // `addressChangeWithoutEchoIsUndone` relies on because cases run in declaration order.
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
        // Column 1 in the precedent signal is the address column, so the table reverts the address
        // cell.
        QCOMPARE(precedent.at(0).at(0).value<ushort>(), ushort(1));
        // The registry keeps the address from before the failed edit.
        QCOMPARE(bench.registry.GetDeviceIpAddress_Str(20), QString("172.20.1.21"));
        // One 503 and no 587: the change is not announced when the echo is missing.
        QTRY_COMPARE_WITH_TIMEOUT(bench.received(lines, 503).size(), 1, 30000);
        QCOMPARE(bench.received(lines, 587).size(), 0);
    }

    void joinAndFastRestore()
    {
        const int lines = bench.lineCount();
        bench.inEngine([&] {
            // Both calls share one `inEngine` run, so the fast-restore flag is already set when
            // the join exchange takes place.
            bench.engine->OnStartJoinProcedure(16, nullptr, PanelIp);
            bench.engine->OnRestoreBackupFast(true);
        });
        QTRY_COMPARE_WITH_TIMEOUT(bench.received(lines, 515).size(), 1, 30000);
        // The join request goes to ID 16 with both parameters zero.
        QVERIFY(bench.received(lines, 515).first().contains("code=515 dst=16 A=00000000 B=00000000"));
        QVERIFY(bench.engine->IsFastRestore());
    }

    // The QSPI read through the real socket's direct mode. The stream is held back a little so
    // that datagrams sent by the test arrive in direct mode before it.
    void qspiReadInDirectMode_data()
    {
        QTest::addColumn<uint32_t>("length");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("logged");
        // Datagrams from the panel's own address; the "other sender" row uses an address outside
        // the site.
        const QString device = PanelIp;
        QTest::newRow("whole stream") << 20000u << QStringList() << QString();
        QTest::newRow("partial last frame") << 3000u << QStringList() << QString();
        // A 2100-byte payload in one datagram; the read must still succeed, and the socket must
        // log "DATAGRAM TOO LARGE".
        QTest::newRow("oversize datagram")
            << 3000u << QStringList({device + " " + qspiFrame(16, 617, QByteArray(2100, 'x'), 2100).toHex()})
            << "DATAGRAM TOO LARGE";
        QTest::newRow("other sender")
            << 3000u << QStringList({"172.20.1.99 " + qspiFrame(16, 617, QByteArray(1024, 'x'), 1024).toHex()})
            << "SENDER NOT ACCEPTED";
        // Source 99, code 618 and a frame announcing 1024 bytes but carrying 1000 are all passed
        // over by the read, and the result still equals the pattern.
        QTest::newRow("frames that do not belong")
            << 3000u
            << QStringList({device + " " + qspiFrame(99, 617, QByteArray(1024, 'x'), 1024).toHex(),
                            device + " " + qspiFrame(16, 618, QByteArray(1024, 'y'), 1024).toHex(),
                            device + " " + qspiFrame(16, 617, QByteArray(1000, 'z'), 1024).toHex()})
            << QString();
    }
    void qspiReadInDirectMode()
    {
        QFETCH(uint32_t, length);
        QFETCH(QStringList, before);
        QFETCH(QString, logged);
        // 0x100000 is the first address read, so the expected bytes come from `qspiPattern`
        // starting there.
        const uint32_t start = 0x100000;
        // Delays each 617 by 200 ms, so the datagrams injected below reach the socket in direct
        // mode ahead of the stream.
        QVERIFY(bench.control(QStringLiteral("fault %1 617 delay=200").arg(PanelMac)));
        const int lines = bench.lineCount();
        const int debug = EngineBench::debugLineCount();
        // -1 means the read is still running; the queued lambda sets 1 or 0 when
        // `ReadAllQspiFromDevice` returns.
        std::atomic<int> read{-1};
        // Queued into the engine and not run through `inEngine`, so the test thread stays free to
        // inject datagrams while the read blocks.
        QMetaObject::invokeMethod(bench.engine.get(), [&] {
            read = bench.engine->ReadAllQspiFromDevice(16, nullptr, start, length, false, 0) ? 1 : 0;
        });
        // The simulator's "qspi-read" line proves the request arrived and direct mode is on before
        // anything is injected.
        QVERIFY(bench.lan.waitForLine(QRegularExpression("qspi-read"), 30000, lines).hasMatch());
        for (const QString &datagram : before)
            bench.lan.control("raw " + datagram.section(' ', 0, 0) + " 1002 " + datagram.section(' ', 1));
        QTRY_VERIFY_WITH_TIMEOUT(read >= 0, 30000);
        // Cleared before the compares, so a failing row cannot leave the delay in place.
        QVERIFY(bench.control("clear-faults"));

        QCOMPARE(read.load(), 1);
        // Only the first `length` bytes are compared, so the buffer may hold more after a partial
        // last frame.
        QCOMPARE(bench.engine->TransferBuffer().left(int(length)), qspiPattern(start, length));
        // The 616 request carries the start address in A and the length in B, both as eight hex
        // digits.
        QVERIFY(bench.received(lines, 616).first().contains(
            QStringLiteral("dst=16 A=%1 B=%2").arg(start, 8, 16, QChar('0')).arg(length, 8, 16, QChar('0'))));
        const QStringList log = EngineBench::debugLinesFrom(debug);
        // Direct mode has to be switched off again, or later exchanges would get no normal
        // replies.
        QVERIFY(log.contains("QueltNetworkSocket::OnDisableDataReceivedSlot()"));
        QVERIFY(log.contains("QueltNetworkSocket::OnEnableDataReceivedSlot()"));
        if (!logged.isEmpty())
            QVERIFY2(!log.filter(logged).isEmpty(), qPrintable(log.join('\n')));
    }

    void qspiReadEndsWhenTheDeviceGoesQuiet()
    {
        // Drops every 617 from the panel, so the stream never comes and the read has to give up.
        QVERIFY(bench.control(QStringLiteral("fault %1 617 drop").arg(PanelMac)));
        bool read = true;
        bench.inEngine([&] { read = bench.engine->ReadAllQspiFromDevice(16, nullptr, 0, 4096, false, 0); });
        QVERIFY(bench.control("clear-faults"));
        QVERIFY(!read);
        // Normal handling is back: an ordinary exchange works.
        unsigned char firmware[3] = {};
        bool answered = false;
        // A three-byte read at 0x30 through the normal path proves the socket's usual data
        // handling is on again.
        bench.inEngine([&] { answered = bench.engine->ReadDeviceMemoryArea(16, PanelIp, 0x30, 3, firmware); });
        QVERIFY(answered);
    }
};

// Builds the test runner from the class; the generated moc file below supplies the Q_OBJECT code
// for this class.
CORDANE_TEST_GUILESS_MAIN(TestQueltNetworkCommands)
#include "tst_queltnetwork_commands.moc"
