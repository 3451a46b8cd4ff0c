/*
 * Checks reading and writing whole device images and single memory areas through the engine
 * against five simulated devices whose images run from 1024 to 131072 bytes. The same device table
 * feeds both sides: it builds the site description the bench starts with, and initTestCase
 * registers each device with the simulator, so ids, addresses and sizes agree. Each test notes the
 * bench's log line count first and then counts only the requests and events logged after it, so
 * earlier tests do not affect it. The read and write helpers run the engine calls through
 * bench.inEngine and return the engine's result.
 */
#include <QtTest>
#include "queltnetwork_bench.h"
#include "TestRegistry.h"

// Whole device images and memory areas read and written through the engine, against the
// simulated devices' own images.
class TestQueltNetworkMemory : public QObject
{
    Q_OBJECT

    EngineBench bench;

    // One simulated device; size is its whole image in bytes, always a multiple of the 1024-byte
    // block the tests below expect.
    struct Simulated
    {
        const char *mac;
        quint16 id;
        quint16 model;
        quint8 type;
        const char *ip;
        int size;
    };
    // Built once on first use and shared by every data function, the site description and
    // initTestCase.
    static const QVector<Simulated> &devices()
    {
        static const QVector<Simulated> list = {
            {"02:00:00:00:00:23", 23, 23, QueltDevices::TYPE_IP_INTERFACE, "172.20.1.23", 1024},
            {"02:00:00:00:00:20", 20, 20, QueltDevices::TYPE_IO_MODULE, "172.20.1.20", 8192},
            {"02:00:00:00:00:16", 16, 16, QueltDevices::TYPE_DOOR_PANEL, "172.20.1.16", 32768},
            {"02:00:00:00:00:27", 27, 27, QueltDevices::TYPE_VIDEO_INTERCOM, "172.20.1.27", 131072},
            {"02:00:00:00:00:28", 28, 28, QueltDevices::TYPE_DOOR_PANEL, "172.20.1.28", 131072},
        };
        return list;
    }
    static Simulated device(quint16 id)
    {
        // Linear search by id; an unknown id gives a value-initialized record with null strings
        // and size 0.
        for (const Simulated &simulated : devices()) {
            if (simulated.id == id)
                return simulated;
        }
        return {};
    }

    // Every device's image carries a pattern between its base settings and its MAC.
    static QByteArray siteJson()
    {
        QStringList entries;
        for (const Simulated &simulated : devices()) {
            // The 1024-byte image starts its area at 0x200 and the larger ones at 0x400, and each
            // area ends 256 bytes before the image does: 1024 gives 256 bytes at 512, and 8192
            // gives 8192 - 256 - 1024 = 6912 bytes at 1024.
            const int from = simulated.size == 1024 ? 0x200 : 0x400;
            entries << QStringLiteral(R"({"model": %1, "mac": "%2", "id": %3, "ip": "%4", "description": "Dev %3",
                                          "memory": [{"at": %5, "size": %6}]})")
                           .arg(simulated.model)
                           .arg(simulated.mac)
                           .arg(simulated.id)
                           .arg(simulated.ip)
                           .arg(from)
                           .arg(simulated.size - 256 - from);
        }
        // The entries are joined by commas into one devices array and handed over as UTF-8.
        return QStringLiteral(R"({"devices": [%1]})").arg(entries.join(',')).toUtf8();
    }

    bool readImage(quint16 id, QByteArray *image, bool showProgress = false, uchar window = 0)
    {
        const Simulated simulated = device(id);
        // Zero-filled to the device's image size before the call, and at least one byte long so
        // data() has storage even for an unknown id.
        image->fill('\0', qMax(simulated.size, 1));
        bool ok = false;
        // ok is captured by reference and read only after inEngine returns.
        bench.inEngine([&] {
            ok = bench.engine->ReadDeviceEEPROM(id, simulated.ip, reinterpret_cast<unsigned char *>(image->data()),
                                                showProgress, window);
        });
        return ok;
    }
    bool writeImage(quint16 id, const QByteArray &image, bool showProgress = false, uchar window = 0)
    {
        bool ok = false;
        bench.inEngine([&] {
            // The length passed is the array's own, so a test can hand in a size that is not whole
            // blocks.
            ok = bench.engine->WriteDeviceEEPROM(id, reinterpret_cast<const unsigned char *>(image.constData()),
                                                 uint32_t(image.size()), showProgress, window);
        });
        return ok;
    }

    // Requests of a code the devices received since log line `lines`, less the resends the engine
    // logged since debug line `debugFrom`: on a loaded machine an answer may come after the
    // engine's wait, and the engine asks again.
    int firstRequests(int lines, int debugFrom, int code)
    {
        // Each debug line with this prefix counts as one resend.
        const QStringList resends =
            EngineBench::debugLinesFrom(debugFrom).filter(QRegularExpression("^RITRASMISSIONE COMANDO "));
        // For example, 33 logged requests and one resend give 32 first requests.
        return bench.received(lines, code).size() - resends.size();
    }

private slots:
    void initTestCase()
    {
        // The engine's site and the simulator's devices come from the same table.
        START_ENGINE_BENCH(bench, siteJson());
        for (const Simulated &simulated : devices())
            bench.addDevice(simulated.mac, simulated.id, simulated.model, simulated.type, simulated.ip);
    }

    void cleanupTestCase() { bench.stop(); }

    // Cleared before each test so progressOfAReadAndAWrite sees only the calls of its own read and
    // write.
    void init() { bench.clearProgress(); }

    void sizeClasses_data()
    {
        QTest::addColumn<quint16>("id");
        // One row per simulated device; editedImageIsWrittenBackByteExact_data reuses these rows.
        for (const Simulated &simulated : devices())
            QTest::addRow("model %d, %d bytes", simulated.model, simulated.size) << simulated.id;
    }

    // The last row answers the first block late, after the engine's wait: the engine asks again.
    void wholeImageIsReadInBlocks_data()
    {
        QTest::addColumn<quint16>("id");
        QTest::addColumn<int>("lateAnswerMs");
        for (const Simulated &simulated : devices())
            QTest::addRow("model %d, %d bytes", simulated.model, simulated.size) << simulated.id << 0;
        // Device 16 holds 32768 bytes, so 32 blocks, with the first answer held back 1000 ms.
        QTest::newRow("first answer late") << quint16(16) << 1000;
    }
    void wholeImageIsReadInBlocks()
    {
        QFETCH(quint16, id);
        QFETCH(int, lateAnswerMs);
        const Simulated simulated = device(id);
        if (lateAnswerMs)
            QVERIFY(bench.control(QStringLiteral("fault %1 576 delay=%2 1").arg(simulated.mac).arg(lateAnswerMs)));
        const int lines = bench.lineCount();
        const int debugFrom = EngineBench::debugLineCount();
        QByteArray image;
        QVERIFY(readImage(id, &image));
        QCOMPARE(image, bench.simulatorImage(simulated.mac, 0, simulated.size));
        // Waits up to 30 s for the log to catch up: one first request per 1024-byte block once
        // resends are taken off, for example 32 for the 32768-byte image.
        QTRY_COMPARE_WITH_TIMEOUT(firstRequests(lines, debugFrom, 576), simulated.size / 1024, 30000);
        QStringList blocks;
        const QRegularExpression block("A=\\w+ B=\\w+");
        for (const QString &request : bench.received(lines, 576))
            blocks << block.match(request).captured();
        // A resend repeats the A= and B= fields of its block, so removing duplicates leaves one
        // entry per block, in the order first asked.
        blocks.removeDuplicates();
        QStringList expected;
        // Consecutive 1024-byte (0x400) blocks with offsets as eight hex digits: 8192 bytes give
        // A=00000000 up to A=00001c00.
        for (int offset = 0; offset < simulated.size; offset += 1024)
            expected << QStringLiteral("A=%1 B=00000400").arg(offset, 8, 16, QChar('0'));
        QCOMPARE(blocks, expected);
    }

    void editedImageIsWrittenBackByteExact_data() { sizeClasses_data(); }
    void editedImageIsWrittenBackByteExact()
    {
        QFETCH(quint16, id);
        const Simulated simulated = device(id);
        QByteArray image;
        QVERIFY(readImage(id, &image));
        // Flips every 997th byte from 0x300 up to 300 bytes short of the end; for the 1024-byte
        // image the loop starts at 768, which is not below 724, so that image goes back as it was
        // read.
        for (int at = 0x300; at < simulated.size - 300; at += 997)
            image[at] = char(~image.at(at));
        const int lines = bench.lineCount();
        QVERIFY(writeImage(id, image));

        QCOMPARE(bench.simulatorImage(simulated.mac, 0, simulated.size), image);
        const QStringList blocks = bench.received(lines, 560);
        // One code 560 request per 1024-byte block.
        QCOMPARE(blocks.size(), simulated.size / 1024);
        // With a single block the first block is also the last, so it announces 0x3f8 bytes
        // instead of 0x400.
        QVERIFY(blocks.first().contains(blocks.size() == 1 ? "A=00000000 B=000003f8" : "A=00000000 B=00000400"));
        // The last block announces 1016 bytes and still carries 1024.
        QVERIFY(blocks.last().contains("B=000003f8 len=1042"));
        // After the blocks, exactly one memory-write-end event from source 65535 and exactly one
        // code 561 request.
        QTRY_COMPARE_WITH_TIMEOUT(bench.events(lines, "memory-write-end source 65535").size(), 1, 30000);
        QCOMPARE(bench.received(lines, 561).size(), 1);
    }

    void imagesThatAreNotWholeBlocksAreRefused_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("1000 bytes") << 1000;
        // 33000 is 32 whole blocks plus 232 bytes.
        QTest::newRow("33000 bytes") << 33000;
        QTest::newRow("empty") << 0;
    }
    void imagesThatAreNotWholeBlocksAreRefused()
    {
        QFETCH(int, size);
        const int lines = bench.lineCount();
        // Device 16 holds 32768 bytes; the engine refuses each of these sizes, and the short wait
        // lets any request that did go out reach the log.
        QVERIFY(!writeImage(16, QByteArray(size, 'x')));
        QTest::qWait(200);
        QCOMPARE(bench.received(lines, 560).size() + bench.received(lines, 561).size(), 0);
    }

    void blockWithoutAllItsDataBytesEndsTheReadAtOnce()
    {
        // Code 576 answers from device 16 arrive with part of their data cut off.
        QVERIFY(bench.control("fault 02:00:00:00:00:16 576 trim-data 1"));
        const int lines = bench.lineCount();
        QByteArray image;
        QVERIFY(!readImage(16, &image));
        QTest::qWait(200);
        // Only the first of the 32 block requests goes out: the read stops at the short block.
        QCOMPARE(bench.received(lines, 576).size(), 1);
    }

    void deviceWithoutAKnownModelIsNotRead()
    {
        const int lines = bench.lineCount();
        QByteArray image(32768, '\0');
        bool ok = true;
        bench.inEngine([&] {
            // Id 999 is not in the table, although the address is device 16's.
            ok = bench.engine->ReadDeviceEEPROM(999, "172.20.1.16", reinterpret_cast<unsigned char *>(image.data()),
                                                false, 0);
        });
        QVERIFY(!ok);
        QTest::qWait(200);
        QCOMPARE(bench.received(lines, 576).size(), 0);
        // The caller's buffer is left untouched.
        QCOMPARE(image, QByteArray(32768, '\0'));
    }

    void areaRead_data()
    {
        QTest::addColumn<uint32_t>("offset");
        QTest::addColumn<uint32_t>("length");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("requests");
        // A 2-byte field at 0x120, a whole 1024-byte block, a zero length that still sends one
        // request, and 1025 bytes, one more than a block, refused without any request.
        QTest::newRow("device ID") << 0x120u << 2u << true << 1;
        QTest::newRow("one whole block") << 0x1000u << 1024u << true << 1;
        QTest::newRow("nothing") << 0x400u << 0u << true << 1;
        QTest::newRow("more than a block") << 0x400u << 1025u << false << 0;
    }
    void areaRead()
    {
        QFETCH(uint32_t, offset);
        QFETCH(uint32_t, length);
        QFETCH(bool, ok);
        QFETCH(int, requests);
        const int lines = bench.lineCount();
        const int debugFrom = EngineBench::debugLineCount();
        // At least one byte so the pointer is valid in the zero-length row.
        QByteArray area(int(qMax(length, 1u)), '\0');
        // Starts as the opposite of the expected result, so the comparison fails if the engine
        // call never stores a value.
        bool read = !ok;
        bench.inEngine([&] {
            read = bench.engine->ReadDeviceMemoryArea(16, "172.20.1.16", offset, length,
                                                      reinterpret_cast<unsigned char *>(area.data()));
        });
        QCOMPARE(read, ok);
        QTRY_COMPARE_WITH_TIMEOUT(firstRequests(lines, debugFrom, 576), requests, 30000);
        // Contents are compared only where bytes were asked for.
        if (ok && length > 0)
            QCOMPARE(area, bench.simulatorImage("02:00:00:00:00:16", int(offset), int(length)));
    }

    void progressOfAReadAndAWrite()
    {
        QByteArray image;
        // Device 23 holds one 1024-byte block; window 1 appears as "main" in the recorded calls.
        QVERIFY(readImage(23, &image, true, 1));
        QCOMPARE(bench.progressCalls(), QStringList({"main 0   0 0 0", "main 1 Quelt Cordane Reading Settings.. 0 1 0",
                                                     "main 1 Quelt Cordane Reading Settings.. 0 1 0",
                                                     "main 0   0 0 0"}));
        bench.clearProgress();
        // Device 20 gets its own 8192-byte image back, so its contents stay the same; window 2
        // appears as "options".
        QVERIFY(writeImage(20, readBack(20), true, 2));
        const QStringList calls = bench.progressCalls();
        QCOMPARE(calls.first(), QString("options 0   0 0 0"));
        // The 8 here and the 1 for the read above match the block counts of the 8192- and
        // 1024-byte images.
        QCOMPARE(calls.at(1), QString("options 1 Quelt Cordane Saving Settings.. 0 8 0"));
        QCOMPARE(calls.at(calls.size() - 2), QString("options 1 Quelt Cordane Saving Settings.. 0 8 7"));
        QCOMPARE(calls.last(), QString("options 0   0 0 0"));
    }

    void changeBroadcastWithNothingChangedStillGoesOut()
    {
        const int lines = bench.lineCount();
        // All three change arguments are empty.
        bench.inEngine([&] { bench.engine->BroadcastDeviceInfoChanged("02:00:00:00:00:16", {}, {}, {}); });
        QTRY_COMPARE_WITH_TIMEOUT(bench.received(lines, 587).size(), 1, 30000);
        QVERIFY(bench.received(lines, 587).first().contains(" broadcast code=587 dst=65535 A=00000000 "));
        // Five events, one per simulated device in the table.
        QTRY_COMPARE_WITH_TIMEOUT(bench.events(lines, "changed-info 587 crc-ok").size(), 5, 30000);
    }

private:
    // Ignores readImage's result and returns whatever the buffer holds afterwards, zero-filled to
    // the device's size.
    QByteArray readBack(quint16 id)
    {
        QByteArray image;
        readImage(id, &image);
        return image;
    }
};

CORDANE_TEST_GUILESS_MAIN(TestQueltNetworkMemory)
#include "tst_queltnetwork_memory.moc"
