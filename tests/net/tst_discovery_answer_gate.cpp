#include <QtTest>
#include <memory>

#include "MissingFacility.h"
#include "TestInChild.h"
#include "TestRegistry.h"
#include "queltnetwork_bench.h"

// The discovery gate of the test LAN programs fails the test whose discovery lists fewer devices
// than the simulator answered, once, and holds none of that run's later broadcasts.
class TestDiscoveryAnswerGate : public QObject
{
    Q_OBJECT

    EngineBench bench;
    const TestInChild child{QStringLiteral("tst_discovery_answer_gate"), "CORDANE_ANSWER_GATE_CHILD"};

    // In the child: a discovery of two devices, one broadcast each, under a gate that watches a
    // registry the engine never fills, as if the program had listed none of the answers. The test's
    // thread keeps its event loop going meanwhile, or is held until the discovery has ended, so
    // that the gate never looks at the log again before it ends.
    void discoverWithUnlistedAnswers(bool held)
    {
        START_ENGINE_BENCH(bench, R"({"devices": [
            {"model": 16, "mac": "02:00:00:00:07:01", "id": 701, "ip": "172.20.7.1"},
            {"model": 20, "mac": "02:00:00:00:07:02", "id": 702, "ip": "172.20.7.2"}]})");
        // Held, the bench's own gate would run out as well.
        if (held)
            bench.gate.reset();
        QueltDevices unlisted;
        auto gate = std::make_unique<DiscoveryAnswerGate>(bench.lan, bench.engine.get(), &unlisted);
        QString errorText;
        const auto discover = [&] { bench.engine->DiscoverDevices(2, {701, 702}, false, true, &errorText); };
        if (held)
            QMetaObject::invokeMethod(bench.engine.get(), discover, Qt::BlockingQueuedConnection);
        else
            bench.inEngine(discover);
        gate.reset();
        bench.stop();
    }

private slots:
    void answersNeverListedFailTheTestOnce_data()
    {
        QTest::addColumn<bool>("held");
        QTest::addColumn<QString>("fault");
        QTest::newRow("seen while the test runs")
            << false << "after discovery broadcast 0, these answers were not listed: 02:00:00:00:07:01";
        QTest::newRow("run out after the gate's last look")
            << true << "after discovery broadcast 0, the simulator's answers were not all logged";
    }
    void answersNeverListedFailTheTestOnce()
    {
        QFETCH(bool, held);
        QFETCH(QString, fault);
        if (!child.markerValue().isEmpty()) {
            discoverWithUnlistedAnswers(held);
            return;
        }
        QString reason;
        if (!TestLanBench::available(&reason))
            SKIP_FOR_MISSING_FACILITY(qPrintable(reason));
        QString output;
        QVERIFY2(!child.run({}, "1", 10 * 60 * 1000, &output), "the discovery passed though no answer was listed");
        const QStringList failures = output.split('\n').filter(QStringLiteral("FAIL!"));
        QCOMPARE(failures.size(), 1);
        QVERIFY2(failures.first().contains(fault), qPrintable(output));
    }
};

CORDANE_TEST_MAIN(TestDiscoveryAnswerGate)
#include "tst_discovery_answer_gate.moc"
