/*
 * Times a whole-image read of one simulated device two ways in each run. One way goes through the
 * engine; the other uses a bare socket client that sends one read request per block and waits for
 * its reply before sending the next. Both fill an image of 128 blocks, and the engine's copy must
 * equal the client's. Each run's times are printed in microseconds, then the median and 90th
 * percentile of each side and their ratio.
 */
#include <QtTest>
#include "queltnetwork_bench.h"

#include <algorithm>
#include <arpa/inet.h>
#include <net/if.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

// Benchmark, run by hand (as root): one whole-image read of the largest model (128 blocks of 1024
// bytes) through the engine, against a bare client that asks the same simulated device for the
// same blocks with one blocking UDP socket, in the same run on the same test LAN.
class BenchImageRead : public QObject
{
    Q_OBJECT

    static constexpr quint16 DeviceId = 28;
    static constexpr const char *DeviceIp = "172.20.1.28";
    static constexpr uint32_t Blocks = 128;
    static constexpr int Runs = 30;
    EngineBench bench;

    // The bare client: one request, then wait for its reply, block after block. -1 on a lost reply.
    qint64 bareRead(QByteArray *image)
    {
        // Bound to the test LAN's PC interface and to the device port on all addresses; the
        // device's address uses the same port. Any setup failure counts as a lost reply.
        const int descriptor = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        const QByteArray card = bench.lan.pcInterface().toLatin1();
        sockaddr_in local = {};
        local.sin_family = AF_INET;
        local.sin_port = htons(QueltNetwork::DevicePort);
        sockaddr_in device = local;
        inet_pton(AF_INET, DeviceIp, &device.sin_addr);
        if (descriptor < 0
            || ::setsockopt(descriptor, SOL_SOCKET, SO_BINDTODEVICE, card.constData(), socklen_t(card.size())) != 0
            || ::bind(descriptor, reinterpret_cast<const sockaddr *>(&local), sizeof(local)) != 0) {
            if (descriptor >= 0)
                ::close(descriptor);
            return -1;
        }
        QElapsedTimer clock;
        clock.start();
        char datagram[Command::FrameHeaderSize + Command::MaxDataSize];
        bool complete = true;
        // Block n reads 1024 bytes at offset n * 1024, so the last block starts at 127 * 1024 =
        // 130048 and the image's 131072 bytes are filled in order.
        for (uint32_t block = 0; block < Blocks && complete; ++block) {
            Command request;
            request.Build_ReadMemory(DeviceId, block * 1024, 1024);
            const QByteArray frame = request.ToByteArray();
            ::sendto(descriptor, frame.constData(), size_t(frame.size()), 0,
                     reinterpret_cast<const sockaddr *>(&device), sizeof(device));
            complete = false;
            pollfd waiting{descriptor, POLLIN, 0};
            // Replies that fail to parse, or do not match the command code, this block's offset
            // and the data length, are dropped and the wait goes on. One second without any
            // datagram ends the read with complete false, which also stops the outer loop.
            while (!complete && ::poll(&waiting, 1, 1000) > 0) {
                const ssize_t size = ::recv(descriptor, datagram, sizeof(datagram), 0);
                Command reply;
                if (size > 0 && reply.ParseFromBytes(datagram, int(size)) && reply.GetCommandCode() == 576
                    && reply.GetParamA() == block * 1024 && reply.GetDataLength() == 1026) {
                    image->replace(int(block * 1024), 1024, reinterpret_cast<const char *>(reply.GetData()), 1024);
                    complete = true;
                }
            }
        }
        // Microseconds, like engineRead's, so the two sides compare directly.
        const qint64 elapsed = clock.nsecsElapsed() / 1000;
        ::close(descriptor);
        return complete ? elapsed : -1;
    }

    qint64 engineRead(QByteArray *image)
    {
        bool read = false;
        qint64 elapsed = 0;
        // The test's thread waits blocked, as it does while the bare client reads, and leaves the
        // device side's log unread meanwhile.
        QMetaObject::invokeMethod(
            bench.engine.get(),
            [&] {
                QElapsedTimer clock;
                clock.start();
                // Timed inside the engine's own thread, so the wait to get there is not counted.
                read = bench.engine->ReadDeviceEEPROM(DeviceId, DeviceIp,
                                                      reinterpret_cast<unsigned char *>(image->data()), false, 0);
                elapsed = clock.nsecsElapsed() / 1000;
            },
            Qt::BlockingQueuedConnection);
        return read ? elapsed : -1;
    }

    // The value below which the share of the runs lies (0.5: the median).
    static qint64 percentile(QVector<qint64> values, double share)
    {
        // values is a copy, so sorting leaves the caller's list in run order. The index is
        // int(share * size) capped at the last entry, so 30 runs give index 15 for 0.5 and 27 for
        // 0.9.
        std::sort(values.begin(), values.end());
        return values.at(qMin(values.size() - 1, int(share * values.size())));
    }
    static void printSummary(const char *name, const QVector<qint64> &bare, const QVector<qint64> &engine,
                             double share)
    {
        // The ratio divides by the bare time, which each run's check has already required to be
        // positive.
        std::printf("%s of %d runs: bare client %lld us, engine %lld us, ratio %.2f\n", name, Runs,
                    static_cast<long long>(percentile(bare, share)), static_cast<long long>(percentile(engine, share)),
                    double(percentile(engine, share)) / double(percentile(bare, share)));
    }

private slots:
    void wholeImageOfTheLargestModel()
    {
        QString reason;
        if (!TestLanBench::available(&reason))
            QSKIP(qPrintable(reason));
        QVERIFY2(bench.start(R"({"devices": [{"model": 28, "mac": "02:00:00:00:00:28", "id": 28,
                                                "ip": "172.20.1.28"}]})",
                             &reason),
                 qPrintable(reason));
        bench.addDevice("02:00:00:00:00:28", DeviceId, 28, QueltDevices::TYPE_DOOR_PANEL, DeviceIp);
        QVector<qint64> bare;
        QVector<qint64> engine;
        for (int run = 0; run < Runs; ++run) {
            QByteArray bareImage(int(Blocks * 1024), '\0');
            // The engine's client is stopped before the bare client binds the same local port, and
            // connected again before the engine reads.
            bench.inEngine([&] { emit bench.engine->StopClient(); });
            bare << bareRead(&bareImage);
            bench.inEngine([&] { bench.engine->ConnectOnCardOf(0); });
            QByteArray engineImage(int(Blocks * 1024), '\0');
            engine << engineRead(&engineImage);
            // A lost reply on either side fails the test, showing both times, before the images
            // are compared.
            QVERIFY2(bare.last() > 0 && engine.last() > 0,
                     qPrintable(QStringLiteral("bare client %1 us, engine %2 us").arg(bare.last()).arg(engine.last())));
            QCOMPARE(engineImage, bareImage);
            std::printf("run %d: bare client %lld us, engine %lld us\n", run + 1,
                        static_cast<long long>(bare.last()), static_cast<long long>(engine.last()));
        }
        printSummary("median", bare, engine, 0.5);
        printSummary("90th percentile", bare, engine, 0.9);
        std::fflush(stdout);
        bench.stop();
    }
};

QTEST_GUILESS_MAIN(BenchImageRead)
#include "bench_image_read.moc"
