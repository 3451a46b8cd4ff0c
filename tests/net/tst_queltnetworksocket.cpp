/*
 * Exercises QueltNetworkSocket on a private test LAN where TestLanBench simulates the three
 * devices of siteJson, covering discovery, reply matching, datagram accept and drop rules,
 * user-interface signals and bind failures. A single worker created in initTestCase shares with
 * the test a registry, a reply record, a last-command record, a mutex and a wait condition, and
 * the test reads the reply and waits on the condition the way the engine does. Commands reach the
 * worker through blocking queued slot calls, and device traffic is injected through bench control
 * lines whose RX and TX log lines are then matched. The slots run in declaration order, and later
 * ones rely on state left by earlier ones, such as the panel's configuration address.
 */
#include <QtTest>
#include "Command.h"
#include "MissingFacility.h"
#include "QueltDevices.h"
#include "QueltNetworkSocket.h"
#include "SignalRecorder.h"
#include "TestLanBench.h"
#include "socket_bench_support.h"

#include <QMutex>
#include <QWaitCondition>
#include <memory>
#include "TestRegistry.h"

// The socket worker on the private test LAN, against the simulated devices.
class TestQueltNetworkSocket : public QObject
{
    Q_OBJECT

    static constexpr const char *PanelMac = "02:00:00:00:00:10";
    // Configuration address the panel gets in rediscoverWithPanelConfigured; later requests to the
    // panel are sent here, and injected panel frames come from it.
    static constexpr const char *PanelConfigurationIp = "172.20.0.12";
    // Address of the device with ID 200 in siteJson; it never gets a configuration address, so its
    // frames serve as the wrong sender in several tests.
    static constexpr const char *ModuleIp = "172.20.1.200";
    // The wait for a reply a device gives: long enough for a loaded machine.
    static constexpr int ReplyWaitMs = 30000;

    // Starts and stops the device simulator and keeps its log lines, which tests search from a
    // saved line count so that older lines cannot match.
    TestLanBench bench;
    QueltDevices registry;
    // Reply record the worker fills and the test reads under mutex; several checks expect it to be
    // eighteen zero bytes after a send until an accepted matching datagram arrives.
    Command reply;
    // The release and keep-alive tests compare this with the bytes they sent; a keep-alive sent
    // with expected code 0 leaves it unchanged.
    Command lastCommand;
    // Guards reply; the worker gets the same mutex and condition, and the tests expect it to wake
    // the condition only when the awaited code arrives.
    QMutex mutex;
    QWaitCondition condition;
    std::unique_ptr<QueltNetworkSocket> worker;

    // Debug output from any logging thread lands in debugLines through collectDebug, with logMutex
    // serialising the appends and reads.
    static QMutex logMutex;
    static QStringList debugLines;
    // Keeps every message regardless of type and context and forwards nothing, so while installed
    // qDebug output does not reach the console.
    static void collectDebug(QtMsgType, const QMessageLogContext &, const QString &message)
    {
        QMutexLocker lock(&logMutex);
        debugLines.append(message);
    }
    // Counts collected lines containing text anywhere; the total only grows, so tests compare it
    // with a count taken before the event.
    static int debugLinesContaining(const QString &text)
    {
        QMutexLocker lock(&logMutex);
        return debugLines.filter(text).size();
    }

    static QByteArray siteJson()
    {
        return R"({"devices": [
            {"model": 16, "mac": "02:00:00:00:00:10", "id": 100, "ip": "172.20.1.100",
             "description": "Front door panel 12", "firmware": "2.4.0"},
            {"model": 27, "mac": "02:00:00:00:00:27", "id": 65535, "ip": "192.168.1.50", "firmware": "1.4.0"},
            {"model": 20, "mac": "02:00:00:00:00:20", "id": 200, "ip": "172.20.1.200", "description": "IO"}]})";
    }

    void send(const Command &command, const QString &address, ushort expected)
    {
        send(command.ToByteArray(), address, expected);
    }
    // The blocking queued call returns only after OnSendCommand has run, so the frame is out and
    // the awaited code is set before the test starts waiting.
    void send(const QByteArray &frame, const QString &address, ushort expected)
    {
        QVERIFY(QMetaObject::invokeMethod(worker.get(), "OnSendCommand", Qt::BlockingQueuedConnection,
                                          Q_ARG(QByteArray, frame), Q_ARG(QString, address),
                                          Q_ARG(unsigned short, expected)));
    }
    // Binds the socket to address and port 1002 through OnStartClient and returns its result;
    // bound starts false, so a failed invoke also reads as unbound.
    bool startClient(QueltNetworkSocket *socket, const QString &address)
    {
        bool bound = false;
        QMetaObject::invokeMethod(socket, "OnStartClient", Qt::BlockingQueuedConnection, Q_RETURN_ARG(bool, bound),
                                  Q_ARG(QString, address), Q_ARG(quint16, quint16(1002)));
        return bound;
    }
    // Waits the way the engine does: test under the mutex, then wait on the condition.
    bool waitForReply(ushort expected, int timeoutMs)
    {
        QMutexLocker lock(&mutex);
        // Checking first catches a reply stored before the wait began, whose wake-up would
        // otherwise be missed; condition.wait releases the mutex while waiting and returns false
        // on timeout.
        if (reply.GetCommandCode() == expected)
            return true;
        return condition.wait(&mutex, ulong(timeoutMs));
    }
    QByteArray replyBytes()
    {
        QMutexLocker lock(&mutex);
        return reply.ToByteArray();
    }
    int registryRecords()
    {
        // Holding the registry's recursive mutex keeps the hash stable while its size is read.
        std::lock_guard<std::recursive_mutex> lock(registry.GetMutex());
        return registry.GetDevicesHash()->size();
    }
    // Has the simulator send bytes to the PC and gives the worker time to handle them; a test of
    // what must come of them still waits for it (a loaded machine may take longer).
    void rawFromDevice(const QString &address, int port, const QByteArray &bytes)
    {
        // Lines before from are ignored, so an OK raw left by an earlier injection cannot satisfy
        // this wait; the bytes travel hex-encoded in the control line.
        const int from = bench.lines().size();
        bench.control(QStringLiteral("raw %1 %2 %3").arg(address).arg(port).arg(QString::fromLatin1(bytes.toHex())));
        QVERIFY(bench.waitForLine(QRegularExpression("^OK raw"), 30000, from).hasMatch());
        QTest::qWait(300);
    }
    // Builds a frame with only source, code and parameter A set; tests use its 18 bytes both as
    // injected device datagrams and as expected reply records.
    static QByteArray frameBytes(ushort source, ushort code, quint32 paramA)
    {
        Command command;
        command.SetSourceID(source);
        command.SetCommandCode(code);
        command.SetParamA(paramA);
        return command.ToByteArray();
    }
    void giveConfigurationAddress(const char *mac, const char *address)
    {
        // The helper's exchange must end with the reply record holding exactly the bytes of the
        // command it built.
        const Command command = SocketBench::GiveConfigurationAddress(registry, worker.get(), mac, address);
        QVERIFY(waitForReply(Command::SET_DEVICE_CONF_IP, ReplyWaitMs));
        QCOMPARE(replyBytes(), command.ToByteArray());
    }

    // A fresh discovery of the whole site, then the panel gets its configuration address.
    void rediscoverWithPanelConfigured()
    {
        registry.RemoveAllDevices();
        Command discover;
        discover.Build_Discover(0xFFFF);
        send(discover, "255.255.255.255", 0);
        // Destination 0xFFFF reaches every simulated device, so all three records must reappear
        // before the panel is configured.
        QTRY_COMPARE_WITH_TIMEOUT(registryRecords(), 3, 30000);
        giveConfigurationAddress(PanelMac, PanelConfigurationIp);
    }

private slots:
    void initTestCase()
    {
        QString reason;
        // Without the bench facility the whole case is skipped rather than failed.
        if (!TestLanBench::available(&reason))
            SKIP_FOR_MISSING_FACILITY(qPrintable(reason));
        QVERIFY2(bench.start(siteJson(), &reason), qPrintable(reason));
        // uint32_t has to be a registered metatype for the RFID signals' arguments to be queued
        // and read back through QVariant.
        qRegisterMetaType<uint32_t>("uint32_t");
        // Installed before the worker exists, so its log lines are collected from construction on.
        qInstallMessageHandler(collectDebug);
        // The worker gets pointers to the test's registry, reply, last-command record, condition
        // and mutex; all must outlive it, which cleanupTestCase ensures by resetting it first.
        worker = std::make_unique<QueltNetworkSocket>(&registry, &reply, &lastCommand, &condition, &mutex);
        QVERIFY(startClient(worker.get(), TestLanBench::pcAddress()));
    }

    void cleanupTestCase()
    {
        worker.reset();
        qInstallMessageHandler(nullptr);
        bench.stop();
    }

    void discoveryFillsTheRegistryWithEveryAnswer()
    {
        Command discover;
        discover.Build_Discover(0xFFFF);
        send(discover, "255.255.255.255", 0);
        // Three records and three TX lines with code 501, one per simulated device, show that
        // every device answered.
        QTRY_COMPARE_WITH_TIMEOUT(registryRecords(), 3, 30000);
        QTRY_COMPARE_WITH_TIMEOUT(bench.lines().filter(QRegularExpression("^TX .* code=501 ")).size(), 3, 30000);

        const QueltDevice panel = registry.GetDeviceInfo(PanelMac);
        QCOMPARE(panel.DeviceID, quint16(100));
        QCOMPARE(panel.TypeOfDevice, quint8(0xBB));
        QCOMPARE(panel.IpAddress_Str, QString("172.20.1.100"));
        // A new device outside the card's subnet still answers the discovery.
        const QueltDevice kebo = registry.GetDeviceInfo("02:00:00:00:00:27");
        QCOMPARE(kebo.DeviceID, quint16(65535));
        QCOMPARE(kebo.TypeOfDevice, quint8(0xAA));
        QCOMPARE(kebo.IpAddress_Str, QString("192.168.1.50"));
    }

    void ownBroadcastIsNotTakenForAReply()
    {
        // The release comes back to the PC's own socket; awaited as a reply it would be accepted.
        Command release;
        release.Build_ReleaseDevices();
        send(release, "255.255.255.255", Command::RELEASE);
        // Nothing wakes the 500 ms wait, and the reply record stays eighteen zero bytes because no
        // answer to the release was stored, while lastCommand holds the release itself.
        QVERIFY(!waitForReply(Command::RELEASE, 500));
        QCOMPARE(replyBytes(), QByteArray(18, '\0'));
        QCOMPARE(lastCommand.ToByteArray(), release.ToByteArray());
    }

    void discoveryAnswersCountOnlyWhileADiscoveryListens()
    {
        // The test relies on this RELEASE broadcast leaving no discovery listening, so the
        // unsolicited answer below is refused.
        send(frameBytes(0, Command::RELEASE, 0), "255.255.255.255", 0);
        registry.RemoveAllDevices();
        // Device 200 sends code 501 unprompted; it must add no record and be logged as SENDER NOT
        // ACCEPTED.
        bench.control(QStringLiteral("send 200 501 0"));
        QTest::qWait(400);
        QCOMPARE(registryRecords(), 0);
        QVERIFY(debugLinesContaining("SENDER NOT ACCEPTED") > 0);

        Command discover;
        // Addressed to ID 200 only, so exactly one record, the module's, appears.
        discover.Build_Discover(200);
        send(discover, "255.255.255.255", 0);
        QTRY_COMPARE_WITH_TIMEOUT(registryRecords(), 1, 30000);
        QCOMPARE(registry.GetDeviceInfo("02:00:00:00:00:20").IpAddress_Str, QString(ModuleIp));
    }

    void addressAndDescriptionRepliesUpdateTheRegistry()
    {
        rediscoverWithPanelConfigured();
        const unsigned char none[4] = {0, 0, 0, 0};
        // The panel's registry address is cleared, so only the IP reply can restore 172.20.1.100.
        registry.SetDeviceIpAddress(100, none);

        Command command;
        command.Build_GetDeviceIp(100);
        send(command, PanelConfigurationIp, Command::GET_DEVICE_IP_REPLY);
        QVERIFY(waitForReply(Command::GET_DEVICE_IP_REPLY, ReplyWaitMs));
        QCOMPARE(registry.GetDeviceInfo(PanelMac).IpAddress_Str, QString("172.20.1.100"));

        // The four description requests and their replies use consecutive codes from the first
        // one; each reply is awaited before the next request, and the assembled text must match
        // siteJson.
        for (ushort part = 0; part < 4; ++part) {
            command.Build_PlainCommand(100, ushort(Command::GET_DEVICE_DESCRIPTION_1 + part));
            send(command, PanelConfigurationIp, ushort(Command::GET_DEVICE_DESCRIPTION_1_REPLY + part));
            QVERIFY(waitForReply(ushort(Command::GET_DEVICE_DESCRIPTION_1_REPLY + part), ReplyWaitMs));
        }
        QCOMPARE(registry.GetDeviceParameter_DeviceDescription_Str(PanelMac), QString("Front door panel 12"));
    }

    void discoveryRecordsAreKeyedByMac()
    {
        registry.RemoveAllDevices();
        Command discover;
        discover.Build_Discover(4242); // nobody has this ID: only the frames below answer
        send(discover, "255.255.255.255", 0);
        // Keeps the first eight bytes of a built discovery-reply frame, appends the six-byte MAC
        // and BB00, and pads with two bytes to 18; the datagram sent is what Command serialises
        // after parsing that.
        auto answer = [](ushort id, const char *macHex) {
            QByteArray frame = frameBytes(id, Command::DISCOVER_REPLY, 0).left(8) + QByteArray::fromHex(macHex)
                               + QByteArray::fromHex("BB00");
            Command command;
            command.ParseByteArray(frame + "xx");
            return command.ToByteArray();
        };
        // ID 7 and then ID 8 answer with MAC 0A:00:00:00:00:01 from two addresses, then ID 8 with
        // another MAC; the later answer replaces the shared MAC's record, giving ID 8 at ModuleIp
        // and two records in all.
        rawFromDevice("172.20.1.100", 1002, answer(7, "0A0000000001"));
        rawFromDevice(ModuleIp, 1002, answer(8, "0A0000000001"));
        rawFromDevice(ModuleIp, 1002, answer(8, "0A0000000002"));
        // Taken in order: the second record comes with the last answer.
        QTRY_COMPARE_WITH_TIMEOUT(registryRecords(), 2, 30000);
        const QueltDevice first = registry.GetDeviceInfo("0A:00:00:00:00:01");
        QCOMPARE(first.DeviceID, quint16(8));
        QCOMPARE(first.IpAddress_Str, QString(ModuleIp));
        QCOMPARE(registry.GetDeviceInfo("0A:00:00:00:00:02").DeviceID, quint16(8));
    }

    void descriptionIsAssembledFromFourReplies()
    {
        rediscoverWithPanelConfigured();
        send(frameBytes(0, Command::GET_DEVICE_DESCRIPTION_4, 0), PanelConfigurationIp, 0);
        // Text goes into bytes 8 to 15, padded with NUL to eight characters, so four parts carry
        // at most 32 characters.
        auto part = [](ushort code, const QByteArray &text) {
            Command command;
            command.SetSourceID(100);
            command.SetCommandCode(code);
            for (int i = 0; i < 8; ++i)
                command.SetCommandArraySingleByte(uint8_t(8 + i), uint8_t(text.leftJustified(8, '\0').at(i)));
            return command.ToByteArray();
        };
        // Parts 537 to 540 carry ABCDEFGH, IJKL and two empty parts; the registry description
        // becomes their concatenation ABCDEFGHIJKL.
        rawFromDevice(PanelConfigurationIp, 1002, part(537, "ABCDEFGH"));
        rawFromDevice(PanelConfigurationIp, 1002, part(538, "IJKL"));
        rawFromDevice(PanelConfigurationIp, 1002, part(539, ""));
        rawFromDevice(PanelConfigurationIp, 1002, part(540, ""));
        QTRY_COMPARE_WITH_TIMEOUT(registry.GetDeviceParameter_DeviceDescription_Str(PanelMac), QString("ABCDEFGHIJKL"),
                                  30000);
        // A 540 on its own publishes what the buffer holds.
        registry.SetDeviceParameter_DeviceDescription(100, QString("other"));
        // The description was overwritten just before, so the restored text can only come from the
        // buffer kept since the earlier parts.
        rawFromDevice(PanelConfigurationIp, 1002, part(540, ""));
        QTRY_COMPARE_WITH_TIMEOUT(registry.GetDeviceParameter_DeviceDescription_Str(PanelMac), QString("ABCDEFGHIJKL"),
                                  30000);
    }

    void waiterWakesOnlyForTheExpectedCode()
    {
        Command command;
        command.Build_GetDeviceModel(100);
        // The panel answers this model request, and the wake must come well under the 30 s limit.
        send(command, PanelConfigurationIp, Command::GET_DEVICE_MODEL_REPLY);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(waitForReply(Command::GET_DEVICE_MODEL_REPLY, ReplyWaitMs));
        QVERIFY(clock.elapsed() < 15000);

        // Now 999 is awaited while the panel again answers with the model reply; the wait must run
        // out its 1200 ms, at least 1100 measured, instead of waking.
        send(command, PanelConfigurationIp, 999);
        clock.restart();
        QVERIFY(!waitForReply(999, 1200));
        QVERIFY(clock.elapsed() >= 1100);
        // The unexpected reply is still recorded for the engine's own comparison.
        QCOMPARE(replyBytes().mid(6, 2), QByteArray::fromHex("1002"));
        QCOMPARE(replyBytes().mid(8, 4), QByteArray::fromHex("10000000"));
    }

    // From the first take of a wait to its end, the worker's thread leaves the datagrams to the
    // waiting thread (the engine's); then it takes them again.
    void theWaitingThreadTakesItsReply()
    {
        Command request;
        request.Build_GetDeviceModel(100);
        const int from = bench.lines().size();
        // Called directly on this thread, which here plays the engine; with timeout 0 a true
        // return starts the wait although nothing has arrived.
        QVERIFY(worker->OnWaitForDatagrams(0)); // the wait begins: nothing has come yet
        // Also called directly, so the request goes out and its awaited code is set without the
        // worker's event loop.
        worker->OnSendCommand(request.ToByteArray(), PanelConfigurationIp, Command::GET_DEVICE_MODEL_REPLY);
        const QString answered = QStringLiteral("^TX .* code=%1 ").arg(Command::GET_DEVICE_MODEL_REPLY);
        QVERIFY(bench.waitForLine(QRegularExpression(answered), 30000, from).hasMatch());
        QTest::qWait(500); // time in which the worker's thread would take it
        // Bytes 6 and 7 of the record are still zero: the worker's thread left the answer unread.
        QCOMPARE(replyBytes().mid(6, 2), QByteArray(2, '\0'));
        QElapsedTimer clock;
        clock.start();
        // Polls in one-second takes until bytes 6 and 7 show the answer or 30 s pass; every take
        // must return true.
        while (replyBytes().mid(6, 2) == QByteArray(2, '\0') && clock.elapsed() < 30000)
            QVERIFY(worker->OnWaitForDatagrams(1000));
        QCOMPARE(replyBytes().mid(6, 2), QByteArray::fromHex("1002"));
        // Ends the wait and returns datagrams to the worker's thread, which then stores the
        // injected frame with parameter A 9.
        worker->OnReplyWaitEnded();
        rawFromDevice(PanelConfigurationIp, 1002, frameBytes(100, Command::GET_DEVICE_MODEL_REPLY, 9));
        QTRY_COMPARE_WITH_TIMEOUT(replyBytes(), frameBytes(100, Command::GET_DEVICE_MODEL_REPLY, 9), 30000);
    }

    void keepAliveLeavesTheReplyAndTheExpectationAlone()
    {
        Command request;
        request.Build_GetDeviceModel(100);
        send(request, PanelConfigurationIp, Command::GET_DEVICE_MODEL_REPLY);
        QVERIFY(waitForReply(Command::GET_DEVICE_MODEL_REPLY, ReplyWaitMs));
        const QByteArray answered = replyBytes();

        Command keepAlive;
        keepAlive.SetDestinationID(0xFFFF);
        keepAlive.SetCommandCode(Command::KEEP_ALIVE);
        // A keep-alive to 0xFFFF with expected code 0; it must change neither the stored reply nor
        // lastCommand.
        send(keepAlive, "255.255.255.255", 0);
        QCOMPARE(replyBytes(), answered);
        QCOMPARE(lastCommand.ToByteArray(), request.ToByteArray());

        // Still waiting for 528 after the keep-alive: a second 528 wakes again.
        rawFromDevice(PanelConfigurationIp, 1002, frameBytes(100, Command::GET_DEVICE_MODEL_REPLY, 7));
        // Parameter A 7 tells the new frame apart from the earlier answer.
        QTRY_COMPARE_WITH_TIMEOUT(replyBytes(), frameBytes(100, Command::GET_DEVICE_MODEL_REPLY, 7), 30000);
    }

    void acceptAndDropRules_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("port");
        QTest::addColumn<QByteArray>("datagram");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("logLine");

        // An 18-byte frame with code 777, the code each row's send awaits.
        const QByteArray valid = frameBytes(100, 777, 0x1234);
        QByteArray flipped = valid;
        // Toggling the lowest bit of byte 9 makes the checksum check fail, logged as CHECKSUM NOT
        // VALID.
        flipped[9] = char(flipped[9] ^ 0x01);
        QByteArray notCo = valid;
        // With byte 1 replaced the frame is dropped without any expected log line.
        notCo[1] = 'X';
        QTest::newRow("valid reply") << PanelConfigurationIp << 1002 << valid << true << QString();
        // 18 + 2048 = 2066 bytes is still accepted, with a data length of 2048; one byte more
        // (2067) is dropped.
        QTest::newRow("largest datagram") << PanelConfigurationIp << 1002 << valid + QByteArray(2048, 'd') << true
                                          << QString();
        QTest::newRow("17 bytes") << PanelConfigurationIp << 1002 << valid.left(17) << false << QString();
        QTest::newRow("wrong port") << PanelConfigurationIp << 1003 << valid << false << QString();
        QTest::newRow("no CO") << PanelConfigurationIp << 1002 << notCo << false << QString();
        QTest::newRow("bad checksum") << PanelConfigurationIp << 1002 << flipped << false
                                      << "QueltNetworkSocket:OnDataReceived: CHECKSUM NOT VALID";
        QTest::newRow("oversize") << PanelConfigurationIp << 1002 << valid + QByteArray(2049, 'd') << false
                                  << QString();
        // The right frame from the module's address is refused and logged as SENDER NOT ACCEPTED.
        QTest::newRow("another device's address") << ModuleIp << 1002 << valid << false
                                                   << "QueltNetworkSocket:OnDataReceived: SENDER NOT ACCEPTED";
    }
    void acceptAndDropRules()
    {
        QFETCH(QString, from);
        QFETCH(int, port);
        QFETCH(QByteArray, datagram);
        QFETCH(bool, accepted);
        QFETCH(QString, logLine);

        // Each row first sends TRIG_REMOTE_RELAY to the panel awaiting 777; rejected rows then
        // expect eighteen zero bytes, so this send must clear whatever an earlier row stored.
        send(frameBytes(0, Command::TRIG_REMOTE_RELAY, 1), PanelConfigurationIp, 777);
        // The count is taken before injection, so exactly one new matching line is required.
        const int logged = logLine.isEmpty() ? 0 : debugLinesContaining(logLine);
        rawFromDevice(from, port, datagram);
        if (!logLine.isEmpty())
            QTRY_COMPARE_WITH_TIMEOUT(debugLinesContaining(logLine), logged + 1, 30000);
        if (accepted)
            QTRY_COMPARE_WITH_TIMEOUT(replyBytes(), datagram.left(18), 30000);
        else
            QCOMPARE(replyBytes(), QByteArray(18, '\0'));
        if (accepted) {
            QMutexLocker lock(&mutex);
            QCOMPARE(int(reply.GetDataLength()), datagram.size() - 18);
        }
    }

    void repliesToBroadcastsComeFromTheCardsSubnet()
    {
        // A SET_DATETIME broadcast awaiting 513, after which answers are accepted only from the
        // card's 172.20 subnet.
        send(frameBytes(0, Command::SET_DATETIME, 0), "255.255.255.255", 513);
        rawFromDevice("192.168.1.50", 1002, frameBytes(0, 513, 1));
        QCOMPARE(replyBytes(), QByteArray(18, '\0'));
        rawFromDevice(ModuleIp, 1002, frameBytes(0, 513, 2));
        QTRY_COMPARE_WITH_TIMEOUT(replyBytes(), frameBytes(0, 513, 2), 30000);
    }

    void deviceRequestsReachTheUserInterface()
    {
        SignalRecorder properties(worker.get(), &QueltNetworkSocket::ViewDevicePropertiesWindow);
        SignalRecorder tags(worker.get(), &QueltNetworkSocket::NewRfidTagDetected);
        SignalRecorder tagsFrom(worker.get(), &QueltNetworkSocket::NewRfidTagDetectedFromDevice);
        // 0x00050007 travels as its decimal form 327687; the signal's first argument is the sender
        // ID 100 and the second is 7, its low 16 bits.
        bench.control(QStringLiteral("send 100 580 %1").arg(0x00050007));
        QTRY_COMPARE_WITH_TIMEOUT(properties.count(), 1, 30000);
        QCOMPARE(properties.calls().at(0).at(0).value<ushort>(), ushort(100));
        QCOMPARE(properties.calls().at(0).at(1).value<ushort>(), ushort(7));
        // One tag frame raises both tag signals, the second one also carrying the device ID.
        bench.control(QStringLiteral("send 100 591 123456789"));
        QTRY_COMPARE_WITH_TIMEOUT(tags.count(), 1, 30000);
        QCOMPARE(tags.calls().at(0).at(0).value<uint32_t>(), 123456789u);
        QTRY_COMPARE_WITH_TIMEOUT(tagsFrom.count(), 1, 30000);
        QCOMPARE(tagsFrom.calls().at(0).at(0).value<uint32_t>(), 123456789u);
        QCOMPARE(tagsFrom.calls().at(0).at(1).value<ushort>(), ushort(100));

        // The module has no configuration address in the registry: its requests are refused.
        bench.control(QStringLiteral("send 200 580 1"));
        bench.control(QStringLiteral("send 200 591 1"));
        // 400 ms for refused requests to show up; every count must stay at one.
        QTest::qWait(400);
        QCOMPARE(properties.count(), 1);
        QCOMPARE(tags.count(), 1);
        QCOMPARE(tagsFrom.count(), 1);
    }

    void failedBindIsReported()
    {
        // A second socket sharing the same state; the worker already holds the PC address and port
        // 1002, and binding this one there must fail.
        QueltNetworkSocket second(&registry, &reply, &lastCommand, &condition, &mutex);
        SignalRecorder messages(&second, &QueltNetworkSocket::ViewMessageBox);
        QVERIFY(!startClient(&second, TestLanBench::pcAddress()));
        QVERIFY(!startClient(&second, "172.20.99.99"));
        const QList<QList<QVariant>> shown = messages.calls();
        QCOMPARE(shown.size(), 2);
        // Each failure shows a message box; the first carries 3 as its second argument.
        QVERIFY(shown.at(0).at(0).toString().startsWith("I cannot bind socket with IP: 172.20.0.1 and port: 1002"));
        QCOMPARE(shown.at(0).at(1).value<uchar>(), uchar(3));
        QVERIFY(shown.at(1).at(0).toString().startsWith("I cannot bind socket with IP: 172.20.99.99 and port: 1002"));
        // Stopping an unbound socket, twice, must still complete as slot calls.
        QVERIFY(QMetaObject::invokeMethod(&second, "OnStopClient", Qt::BlockingQueuedConnection));
        QVERIFY(QMetaObject::invokeMethod(&second, "OnStopClient", Qt::BlockingQueuedConnection));
    }

    void stoppedClientSendsAndReceivesNothing()
    {
        // Stopping twice in a row must be accepted.
        QVERIFY(QMetaObject::invokeMethod(worker.get(), "OnStopClient", Qt::BlockingQueuedConnection));
        QVERIFY(QMetaObject::invokeMethod(worker.get(), "OnStopClient", Qt::BlockingQueuedConnection));
        const int from = bench.lines().size();
        send(frameBytes(0, Command::GET_DEVICE_MODEL, 0), PanelConfigurationIp, Command::GET_DEVICE_MODEL_REPLY);
        QTest::qWait(400);
        // No RX line in the bench log means no datagram reached a device after the stop.
        QCOMPARE(bench.lines().mid(from).filter(QRegularExpression("^RX ")).size(), 0);
        // Rebinding leaves the worker started again for cleanupTestCase.
        QVERIFY(startClient(worker.get(), TestLanBench::pcAddress()));
    }
};

QMutex TestQueltNetworkSocket::logMutex;
QStringList TestQueltNetworkSocket::debugLines;

CORDANE_TEST_GUILESS_MAIN(TestQueltNetworkSocket)
#include "tst_queltnetworksocket.moc"
