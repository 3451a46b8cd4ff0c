#include <QtTest>
#include "DeviceWriteRun.h"
#include "TestRegistry.h"

#include <memory>
#include <vector>

// The gate between the runs that write to the devices and the program's close: a close is refused
// while a run goes, or else shuts the gate; a run that comes after it starts only nested in one that
// goes.
class TestDeviceWriteGate : public QObject
{
    Q_OBJECT

private slots:
    // Each step of a row: "run" begins a run (kept until the row ends, so later runs nest in it),
    // "check" is the close's check, "close" the shut-down's close. The row's outcomes, in order:
    // for a run whether it started, for a check whether it took the close, for a close nothing.
    void gateDecidesRunsAndCloses_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QList<bool>>("outcomes");
        QTest::addColumn<bool>("writingAtTheEnd");
        QTest::newRow("runs while open") << QStringList{"run", "run"} << QList<bool>{true, true} << true;
        QTest::newRow("check while idle takes the close") << QStringList{"check"} << QList<bool>{true} << false;
        QTest::newRow("check refused while a run goes")
            << QStringList{"run", "check", "run"} << QList<bool>{true, false, true} << true;
        QTest::newRow("fresh run after the check's close refused")
            << QStringList{"check", "run", "run"} << QList<bool>{true, false, false} << false;
        QTest::newRow("fresh run after the shut-down's close refused")
            << QStringList{"close", "run"} << QList<bool>{false} << false;
        QTest::newRow("nested run after the shut-down's close goes on")
            << QStringList{"run", "close", "run", "check"} << QList<bool>{true, true, false} << true;
    }
    void gateDecidesRunsAndCloses()
    {
        QFETCH(QStringList, steps);
        QFETCH(QList<bool>, outcomes);
        QFETCH(bool, writingAtTheEnd);
        DeviceWriteGate gate;
        std::vector<std::unique_ptr<DeviceWriteRun>> runs;
        QList<bool> seen;
        for (const QString &step : steps) {
            if (step == "run") {
                runs.push_back(std::make_unique<DeviceWriteRun>(gate));
                seen << runs.back()->Started();
            } else if (step == "check") {
                seen << gate.CloseUnlessWriting();
            } else {
                gate.Close();
            }
        }
        QCOMPARE(seen, outcomes);
        QCOMPARE(gate.IsWriting(), writingAtTheEnd);
        // Runs end innermost first; a refused run counted nothing.
        while (!runs.empty())
            runs.pop_back();
        QVERIFY(!gate.IsWriting());
    }

    // Once the started runs have ended after a close, the gate stays shut: the check finds no run
    // and a new run does not start.
    void gateStaysShutAfterTheStartedRunsEnd()
    {
        DeviceWriteGate gate;
        {
            const DeviceWriteRun started(gate);
            QVERIFY(started.Started());
            gate.Close();
            const DeviceWriteRun nested(gate);
            QVERIFY(nested.Started());
        }
        QVERIFY(!gate.IsWriting());
        QVERIFY(gate.CloseUnlessWriting());
        const DeviceWriteRun late(gate);
        QVERIFY(!late.Started());
        QVERIFY(!gate.IsWriting());
    }
};

CORDANE_TEST_MAIN(TestDeviceWriteGate)
#include "tst_device_write_gate.moc"
