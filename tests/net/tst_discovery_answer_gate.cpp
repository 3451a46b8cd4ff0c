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
    // registry the engine never fills, as if the program had listed none of the answers.
    void discoverWithUnlistedAnswers()
    {
        START_ENGINE_BENCH(bench, R"({"devices": [
            {"model": 16, "mac": "02:00:00:00:07:01", "id": 701, "ip": "172.20.7.1"},
            {"model": 20, "mac": "02:00:00:00:07:02", "id": 702, "ip": "172.20.7.2"}]})");
        QueltDevices unlisted;
        auto gate = std::make_unique<DiscoveryAnswerGate>(bench.lan, bench.engine.get(), &unlisted);
        QString errorText;
        bench.inEngine([&] { bench.engine->DiscoverDevices(2, {701, 702}, false, true, &errorText); });
        gate.reset();
        bench.stop();
    }

private slots:
    void answersNeverListedFailTheTestOnce()
    {
        if (!child.markerValue().isEmpty()) {
            discoverWithUnlistedAnswers();
            return;
        }
        QString reason;
        if (!TestLanBench::available(&reason))
            SKIP_FOR_MISSING_FACILITY(qPrintable(reason));
        QString output;
        QVERIFY2(!child.run({}, "1", 10 * 60 * 1000, &output), "the discovery passed though no answer was listed");
        const QStringList failures = output.split('\n').filter(QStringLiteral("FAIL!"));
        QCOMPARE(failures.size(), 1);
        QVERIFY2(failures.first().contains(QStringLiteral("after discovery broadcast 0, these answers were not listed: "
                                                          "02:00:00:00:07:01")),
                 qPrintable(output));
    }
};

CORDANE_TEST_MAIN(TestDiscoveryAnswerGate)
#include "tst_discovery_answer_gate.moc"
