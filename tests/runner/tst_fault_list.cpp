/*
 * Runs the fault_list test of a separate runner program and checks its output. One function there
 * must fail with both faults named, each on a line of its own, and another must pass.
 */
#include "TestRegistry.h"

#include <QProcess>

// A check of a list of faults fails with every fault named, and passes on an empty list.
class TestFaultList : public QObject
{
    Q_OBJECT

private slots:
    void failureNamesEveryFault()
    {
        QProcess program;
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(QStringLiteral(RUNNER_FAULT_LIST), {"fault_list"});
        QVERIFY(program.waitForFinished(60000));
        const QString output = QString::fromLocal8Bit(program.readAll());
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        // The status is QtTest's count of failures, so 1 means only the function with faults
        // failed.
        QVERIFY2(program.exitCode() == 1, qPrintable(output));
        QVERIFY2(output.contains("FAIL!  : FaultListChecks::twoFaults() 'faultList_.isEmpty()' returned FALSE. "
                                 "(faults holds 2:\n   image differs\n   0 removals at the peer)"),
                 qPrintable(output));
        QVERIFY2(output.contains("PASS   : FaultListChecks::noFault()"), qPrintable(output));
    }
};

CORDANE_TEST_GUILESS_MAIN(TestFaultList)
#include "tst_fault_list.moc"
