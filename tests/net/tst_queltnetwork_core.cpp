/*
 * Runs one EngineBench engine against a simulated door panel with ID 16. Each test sets faults
 * through bench.control and runs engine calls inside bench.inEngine. It then checks frame counts,
 * debug lines and flushes counted from a baseline taken just before, so traffic from earlier tests
 * is ignored. The later tests build extra QueltNetwork instances over the bench's shared registry,
 * reply record, mutex and condition. These probe the flush hook, the settings read at construction
 * and thread shutdown.
 */
#include <QtTest>
#include "ArpCacheFlusher.h"
#include "queltnetwork_bench.h"
#include "TestRegistry.h"

// Request and reply with retries, the ARP-cache layer, settings read at construction and the
// engine's thread, on the private test LAN.
class TestQueltNetworkCore : public QObject
{
    Q_OBJECT

    static constexpr const char *PanelMac = "02:00:00:00:00:16";
    static constexpr const char *PanelIp = "172.20.1.16";
    static constexpr quint16 PanelId = 16;

    EngineBench bench;

    static QByteArray siteJson()
    {
        return R"({"devices": [
            {"model": 16, "mac": "02:00:00:00:00:16", "id": 16, "ip": "172.20.1.16", "description": "Gate"}]})";
    }

    bool readArea(uint32_t offset, uint32_t length, QByteArray *bytes)
    {
        bool ok = false;
        // At least one byte is allocated, so data() is writable even for length 0; for length 2
        // the buffer is two zero bytes until the read fills it.
        bytes->fill('\0', int(qMax<uint32_t>(length, 1)));
        bench.inEngine([&] {
            // ok is captured by reference and read only after inEngine returns.
            ok = bench.engine->ReadDeviceMemoryArea(PanelId, PanelIp, offset, length,
                                                    reinterpret_cast<unsigned char *>(bytes->data()));
        });
        return ok;
    }

private slots:
    void initTestCase()
    {
        START_ENGINE_BENCH(bench, siteJson());
        bench.addDevice(PanelMac, PanelId, 16, QueltDevices::TYPE_DOOR_PANEL, PanelIp);
    }

    void cleanupTestCase() { bench.stop(); }

    void unansweredRequestIsSentFiveTimesWithArpFlushesAfterTriesThreeAndFour()
    {
        // Every 576 frame to the panel is dropped until clear-faults, so no try of the read is
        // answered.
        QVERIFY(bench.control(QStringLiteral("fault %1 576 drop").arg(PanelMac)));
        // Baselines: the checks below count only frames, debug lines and flushes after this point.
        const int lines = bench.lineCount();
        const int logged = EngineBench::debugLineCount();
        const int flushed = bench.flushes().size();
        QByteArray bytes;
        QVERIFY(!readArea(0x120, 2, &bytes));
        QVERIFY(bench.control(QStringLiteral("clear-faults")));

        QTRY_COMPARE_WITH_TIMEOUT(bench.received(lines, 576).size(), 5, 30000);
        const QStringList log = EngineBench::debugLinesFrom(logged).filter(
            QRegularExpression("^(RITRASMISSIONE COMANDO|RESET ARP TABLE)"));
        // Worked order: retransmissions 1 and 2 are tries 2 and 3, then a flush comes before try 4
        // and another before try 5, two flushes in all.
        QCOMPARE(log, QStringList({"RITRASMISSIONE COMANDO (1)", "RITRASMISSIONE COMANDO (2)",
                                   "RESET ARP TABLE ********************** counted", "RITRASMISSIONE COMANDO (3)",
                                   "RESET ARP TABLE ********************** counted", "RITRASMISSIONE COMANDO (4)"}));
        // The card in use is the one whose table is flushed.
        QCOMPARE(bench.flushes().mid(flushed), QStringList({bench.lan.pcInterface(), bench.lan.pcInterface()}));
    }

    void lostRepliesAreMadeUpByTheNextTry()
    {
        // Only the next two 576 frames are dropped, so try 3 is answered and three frames reach
        // the device.
        QVERIFY(bench.control(QStringLiteral("fault %1 576 drop 2").arg(PanelMac)));
        const int lines = bench.lineCount();
        QByteArray bytes;
        QVERIFY(readArea(0x120, 2, &bytes));
        QTRY_COMPARE_WITH_TIMEOUT(bench.received(lines, 576).size(), 3, 30000);
        // Bytes 0x120 and 0x121 hold the panel's ID 16, low byte first.
        QCOMPARE(bytes, QByteArray::fromHex("1000"));
    }

    void replyThatCameBeforeTheWaitIsFoundAtOnce()
    {
        QByteArray bytes;
        QVERIFY(readArea(0, 16, &bytes));
        // The reply record still holds the awaited code: the wait ends without waiting.
        QElapsedTimer clock;
        bench.inEngine([&] {
            clock.start();
            bench.engine->WaitForReply(30000);
        });
        // Half the 30 s limit separates an immediate match from a full wait.
        QVERIFY(clock.elapsed() < 15000);
    }

    void requestAwaitingNoReplyWaitsTheWholeTime()
    {
        QElapsedTimer clock;
        bench.inEngine([&] {
            // This request awaits no reply, so the wait runs out its whole 400 ms; the 390 bound
            // allows for timer granularity.
            bench.engine->OnTrigRemoteRelay(PanelId, PanelIp, 1);
            clock.start();
            bench.engine->WaitForReply(400);
        });
        QVERIFY(clock.elapsed() >= 390);
    }

    void echoMatchesOnceOnly()
    {
        Command command;
        command.Build_PlainCommand(PanelId, Command::SET_DEVICE_IO_DEFAULT_DESCR);
        bench.inEngine([&] {
            // Sent through the SendCommand signal rather than a request method; the loop below
            // waits until the shared reply record holds the answer.
            emit bench.engine->SendCommand(command.ToByteArray(), PanelIp, Command::SET_DEVICE_IO_DEFAULT_DESCR);
        });
        QTRY_VERIFY_WITH_TIMEOUT(
            [this] {
                QMutexLocker lock(&bench.mutex);
                return bench.reply.GetCommandCode() == Command::SET_DEVICE_IO_DEFAULT_DESCR;
            }(),
            2000);
        bool first = false;
        bool second = true;
        bench.inEngine([&] {
            first = bench.engine->CheckReplyMatchesCommand();
            // The second check on the same reply must fail.
            second = bench.engine->CheckReplyMatchesCommand();
        });
        QVERIFY(first);
        QVERIFY(!second);
        QMutexLocker lock(&bench.mutex);
        // After the match the record holds "CO" and 14 zero bytes.
        QCOMPARE(bench.reply.ToByteArray().left(2), QByteArray("CO"));
        QCOMPARE(bench.reply.ToByteArray().mid(2, 14), QByteArray(14, '\0'));
    }

    void rightsCheckFollowsTheFlushCommand_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("ip inside the test namespace") << QStringLiteral("/usr/sbin/ip") << true;
        QTest::newRow("command that cannot start") << QStringLiteral("/nonexistent/ip") << false;
        QTest::newRow("command that exits non-zero") << QStringLiteral("/bin/false") << false;
    }
    void rightsCheckFollowsTheFlushCommand()
    {
        QFETCH(QString, program);
        QFETCH(bool, allowed);
        // A second engine over the bench's shared records, mutex and condition; only its flush
        // hook is replaced.
        QueltNetwork probe(&bench.registry, &bench.reply, &bench.lastSent, &bench.mutex, &bench.condition);
        // The hook's return value and error output come from an ArpCacheFlusher running the row's
        // program, so FlushArpCache follows that program's outcome.
        probe.SetArpCacheFlush([program](const QString &interfaceName, QString *errorOutput) {
            const ArpCacheFlusher flusher(program);
            const bool flushed = flusher.Flush(interfaceName);
            *errorOutput = flusher.LastErrorOutput();
            return flushed;
        });
        QCOMPARE(probe.FlushArpCache(), allowed);
    }

    void offlineModeOnlyForTheExactText_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("offline");
        QTest::newRow("1") << "1" << true;
        QTest::newRow("true") << "true" << false;
        QTest::newRow("blank and 1") << " 1" << false;
        QTest::newRow("empty") << "" << false;
    }
    void offlineModeOnlyForTheExactText()
    {
        QFETCH(QString, value);
        QFETCH(bool, offline);
        AppSettings settings;
        // Written before the engine is constructed, since the engine reads the setting at
        // construction.
        settings.WriteSetting(APP_SETTING__OFFLINE_WORKING_MODE_ENABLED, value);
        QueltNetwork probe(&bench.registry, &bench.reply, &bench.lastSent, &bench.mutex, &bench.condition);
        QCOMPARE(probe.IsOfflineWorkingMode(), offline);
        // Reset so later engines start online.
        settings.WriteSetting(APP_SETTING__OFFLINE_WORKING_MODE_ENABLED, "0");
    }

    void destructionQuitsAndJoinsTheThread()
    {
        auto *probe = new QueltNetwork(&bench.registry, &bench.reply, &bench.lastSent, &bench.mutex,
                                       &bench.condition);
        QThread *thread = probe->thread();
        QVERIFY(thread != QThread::currentThread());
        QVERIFY(thread->isRunning());
        std::atomic<bool> finished{false};
        // There is no context object, so the lambda runs in the finishing thread, hence the atomic
        // flag.
        QObject::connect(thread, &QThread::finished, [&finished] { finished = true; });
        bool ran = false;
        // A blocking queued call proves the thread's event loop serves the engine before deletion.
        QMetaObject::invokeMethod(probe, [&ran] { ran = true; }, Qt::BlockingQueuedConnection);
        QVERIFY(ran);
        const int logged = EngineBench::debugLineCount();
        delete probe;
        // Checked with no wait: the thread has finished by the time delete returns.
        QVERIFY(finished);
        QCOMPARE(EngineBench::debugLinesFrom(logged).filter("QueltNetwork::~QueltNetwork"),
                 QStringList({"QueltNetwork::~QueltNetwork    1", "QueltNetwork::~QueltNetwork    2"}));
    }
};

CORDANE_TEST_GUILESS_MAIN(TestQueltNetworkCore)
#include "tst_queltnetwork_core.moc"
