#include <QtTest>
#include "DeviceSimFrame.h"
#include "MissingFacility.h"
#include "TestLanBench.h"

#include <QNetworkDatagram>
#include <QUdpSocket>
#include "TestRegistry.h"

// Replies the simulator is told to drop, spoil or hold back, seen from the PC side of the LAN.
class TestDeviceSimFaults : public QObject
{
    Q_OBJECT

    // The wait for an answer the device gives: long enough for a loaded machine.
    static constexpr int AnswerWaitMs = 30000;

    TestLanBench bench;
    QUdpSocket *pc = nullptr;

    // Asks the device for its model; returns the answer's bytes and how long it took (-1: none).
    QByteArray askModel(int timeoutMs, qint64 *elapsed)
    {
        // The clock starts before the request leaves: the device may take it at once.
        QElapsedTimer clock;
        clock.start();
        pc->writeDatagram(DeviceSimFrame::make(0, 5, 527, 0, 0).toBytes(), QHostAddress("172.20.0.5"), 1002);
        *elapsed = -1;
        while (clock.elapsed() < timeoutMs) {
            if (pc->hasPendingDatagrams() || pc->waitForReadyRead(20)) {
                *elapsed = clock.elapsed();
                return pc->receiveDatagram().data();
            }
        }
        return QByteArray();
    }
    void control(const QString &line)
    {
        const int from = bench.lines().size();
        bench.control(line);
        QVERIFY(bench.waitForLine(QRegularExpression("^OK "), 30000, from).hasMatch());
    }

private slots:
    void initTestCase()
    {
        QString reason;
        if (!TestLanBench::available(&reason))
            SKIP_FOR_MISSING_FACILITY(qPrintable(reason));
        QVERIFY2(bench.start(R"({"devices": [{"model": 23, "mac": "02:00:00:00:00:23", "id": 5, "ip": "172.20.0.5"}],
                                 "faults": [{"device": "*", "code": 528, "action": "drop", "count": 1}]})",
                             &reason),
                 qPrintable(reason));
        pc = new QUdpSocket(this);
        QVERIFY(pc->bind(QHostAddress(TestLanBench::pcAddress()), 1002));
    }

    void cleanupTestCase()
    {
        delete pc;
        bench.stop();
    }

    void faultsFromTheSiteDescription()
    {
        qint64 elapsed;
        QVERIFY(askModel(500, &elapsed).isEmpty());
        QVERIFY(bench.waitForLine(QRegularExpression("^TX .* code=528 .* dropped$"), 30000).hasMatch());
        DeviceSimFrame answer;
        QVERIFY(DeviceSimFrame::parse(askModel(AnswerWaitMs, &elapsed), &answer));
        QCOMPARE(answer.paramA(), 23u);
    }

    void corruptedReplyFailsItsChecksum()
    {
        control("fault 02:00:00:00:00:23 528 corrupt 1");
        qint64 elapsed;
        const QByteArray spoiled = askModel(AnswerWaitMs, &elapsed);
        DeviceSimFrame answer;
        QCOMPARE(spoiled.size(), 18);
        QVERIFY(!DeviceSimFrame::parse(spoiled, &answer));
        QVERIFY(DeviceSimFrame::parse(askModel(AnswerWaitMs, &elapsed), &answer));
    }

    // Never early: a coarse timer may fire up to 5 % before its time, snapped to a round instant.
    void delayedReplyComesLate_data()
    {
        QTest::addColumn<int>("delayMs");
        for (int delayMs : {2100, 3000, 3250, 4000, 5000})
            QTest::addRow("%d ms", delayMs) << delayMs;
    }
    void delayedReplyComesLate()
    {
        QFETCH(int, delayMs);
        control(QStringLiteral("fault 5 * delay=%1 1").arg(delayMs));
        const int asked = bench.lines().size();
        qint64 elapsed;
        QVERIFY(!askModel(delayMs + AnswerWaitMs, &elapsed).isEmpty());
        QVERIFY2(elapsed >= delayMs, qPrintable(QString::number(elapsed)));
        QVERIFY(bench.waitForLine(QRegularExpression(QStringLiteral("^TX .* code=528 .* delayed=%1$").arg(delayMs)),
                                  30000, asked)
                    .hasMatch());
        // The fault was for one reply only.
        const int from = bench.lines().size();
        QVERIFY(!askModel(AnswerWaitMs, &elapsed).isEmpty());
        const QRegularExpressionMatch reply = bench.waitForLine(QRegularExpression("^TX .* code=528 .*$"), 30000, from);
        QVERIFY(reply.hasMatch());
        QVERIFY2(!reply.captured(0).contains("delayed"), qPrintable(reply.captured(0)));
    }

    void faultsCanBeCleared()
    {
        control("fault * * drop");
        qint64 elapsed;
        QVERIFY(askModel(300, &elapsed).isEmpty());
        control("clear-faults");
        QVERIFY(!askModel(AnswerWaitMs, &elapsed).isEmpty());
    }
};

CORDANE_TEST_GUILESS_MAIN(TestDeviceSimFaults)
#include "tst_devicesim_faults.moc"
