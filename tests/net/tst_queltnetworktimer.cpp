/*
 * Checks that QueltNetworkTimer's keep-alives, sent through QueltNetworkSocket to the simulated
 * device, arrive only while the network is reported connected and about every 3000 ms. The timer's
 * SendCommand is connected to the socket's OnSendCommand with a blocking queued connection, and
 * the test switches the connected state through OnQueltNetworkConnected. Arrival times come from
 * the device's RX log lines, so timing is measured on the device side.
 */
#include <QtTest>
#include "Command.h"
#include "MissingFacility.h"
#include "QueltDevices.h"
#include "QueltNetworkSocket.h"
#include "QueltNetworkTimer.h"
#include "TestLanBench.h"

#include <QMutex>
#include <QWaitCondition>
#include <memory>
#include "TestRegistry.h"

// Keep-alive cadence as the simulated device hears it on the test LAN.
class TestQueltNetworkTimer : public QObject
{
    Q_OBJECT

    TestLanBench bench;
    QueltDevices registry;
    Command reply;
    Command lastCommand;
    QMutex mutex;
    QWaitCondition condition;
    std::unique_ptr<QueltNetworkSocket> socket;
    std::unique_ptr<QueltNetworkTimer> broadcaster;

    // Arrival times (device clock, ms) of keep-alive frames heard by the device side.
    QList<qint64> keepAlives(int fromLine)
    {
        QList<qint64> times;
        static const QRegularExpression line("^RX (\\d+) 172\\.20\\.0\\.1 broadcast code=584 dst=65535 "
                                             "A=00000000 B=00000000 len=18$");
        const QStringList all = bench.lines().mid(fromLine);
        for (const QString &text : all) {
            const QRegularExpressionMatch match = line.match(text);
            if (match.hasMatch())
                times.append(match.captured(1).toLongLong());
        }
        return times;
    }
    void setConnected(bool connected)
    {
        // Blocks until the timer's slot has run, so the waits that follow start after the state
        // change.
        QVERIFY(QMetaObject::invokeMethod(broadcaster.get(), "OnQueltNetworkConnected", Qt::BlockingQueuedConnection,
                                          Q_ARG(bool, connected)));
    }

private slots:
    void initTestCase()
    {
        QString reason;
        if (!TestLanBench::available(&reason))
            SKIP_FOR_MISSING_FACILITY(qPrintable(reason));
        QVERIFY2(bench.start(R"({"devices": [{"model": 23, "mac": "02:00:00:00:00:23", "id": 5, "ip": "172.20.0.5"}]})",
                             &reason),
                 qPrintable(reason));
        socket = std::make_unique<QueltNetworkSocket>(&registry, &reply, &lastCommand, &condition, &mutex);
        bool bound = false;
        QMetaObject::invokeMethod(socket.get(), "OnStartClient", Qt::BlockingQueuedConnection, Q_RETURN_ARG(bool, bound),
                                  Q_ARG(QString, TestLanBench::pcAddress()), Q_ARG(quint16, quint16(1002)));
        QVERIFY(bound);
        broadcaster = std::make_unique<QueltNetworkTimer>();
        // Blocking queued, so each keep-alive is sent before the timer's emit returns.
        connect(broadcaster.get(), &QueltNetworkTimer::SendCommand, socket.get(), &QueltNetworkSocket::OnSendCommand,
                Qt::BlockingQueuedConnection);
    }

    void cleanupTestCase()
    {
        broadcaster.reset();
        socket.reset();
        bench.stop();
    }

    void keepAliveEvery3000MsOnlyWhileConnected()
    {
        int from = bench.lines().size();
        // 3300 ms exceeds one 3000 ms period, so a keep-alive sent before connection would show
        // up.
        QTest::qWait(3300);
        QCOMPARE(keepAlives(from).size(), 0);

        {
            QMutexLocker lock(&mutex);
            // A known GET_DEVICE_MODEL command in the reply record, checked unchanged after the
            // keep-alives.
            reply.Build_GetDeviceModel(5);
        }
        setConnected(true);
        from = bench.lines().size();
        QTRY_COMPARE_WITH_TIMEOUT(keepAlives(from).size(), 3, 30000);
        const QList<qint64> times = keepAlives(from);
        // One late tick under load shortens the next interval, so the mean carries the period and
        // each interval only has to stay well away from any other period.
        for (int i = 1; i < times.size(); ++i) {
            const qint64 interval = times.at(i) - times.at(i - 1);
            QVERIFY2(interval >= 2000 && interval <= 4500, qPrintable(QString::number(interval)));
        }
        // Times 0, 3100 and 5900 give intervals 3100 and 2800 and a mean of 5900 / 2 = 2950,
        // within 250 of 3000.
        const qint64 mean = (times.last() - times.first()) / (times.size() - 1);
        QVERIFY2(qAbs(mean - 3000) <= 250, qPrintable(QString::number(mean)));
        {
            // Keep-alives never touch the reply record.
            QMutexLocker lock(&mutex);
            QCOMPARE(reply.GetCommandCode(), uint16_t(Command::GET_DEVICE_MODEL));
        }

        setConnected(false);
        // 300 ms lets a tick already in flight land before the count starts.
        QTest::qWait(300);
        from = bench.lines().size();
        QTest::qWait(3300);
        QCOMPARE(keepAlives(from).size(), 0);
    }
};

CORDANE_TEST_GUILESS_MAIN(TestQueltNetworkTimer)
#include "tst_queltnetworktimer.moc"
