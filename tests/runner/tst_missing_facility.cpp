/*
 * Runs other programs with chosen values of CORDANE_TEST_SKIP_EXIT_CODE and checks their exit
 * statuses. The programs are the missing_facility test of a separate runner program, with
 * functions picked by name, and the Python runner script on fixture files. A third function asks
 * CTest for every registered test without running any. It collects the tests whose skip status is
 * not given in both places, so that every such test is named in one failure.
 */
#include "FaultList.h"
#include "TestRegistry.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

// A test program where a function cannot run on the machine ends with the status CTest takes for a
// skip, unless a function failed, whatever the number of failures; the Python tests' runner follows
// the same rule and fails a run in which no test ran, and every CTest test takes that status as a skip.
class TestMissingFacility : public QObject
{
    Q_OBJECT

private slots:
    void exitStatus_data()
    {
        QTest::addColumn<QString>("skipStatus");
        QTest::addColumn<QStringList>("functions");
        QTest::addColumn<int>("status");
        // A facility skip where every other function passes becomes the skip status, 77.
        QTest::newRow("cannot run, the others pass") << "77" << QStringList{"cannotRun", "passes"} << 77;
        QTest::newRow("cannot run, another fails") << "77" << QStringList{"cannotRun", "fails"} << 1;
        // A QSKIP without MissingFacility::note() stays a pass, so the status is 0.
        QTest::newRow("a skip by the function's choice") << "77" << QStringList{"skipsByChoice", "passes"} << 0;
        // A count of failures equal to the skip status would read as a skip, so
        // MissingFacility::exitStatus turns it into 1.
        QTest::newRow("77 failures") << "77" << QStringList{"failsRows"} << 1;
        QTest::newRow("cannot run, 77 failures") << "77" << QStringList{"cannotRun", "failsRows"} << 1;
        // An empty skip status leaves the variable unset, so the skip counts as a pass and the
        // status is 0.
        QTest::newRow("cannot run, outside CTest") << "" << QStringList{"cannotRun", "passes"} << 0;
    }

    void exitStatus()
    {
        QFETCH(QStringList, functions);
        // The runner program's first argument picks the test; the rest are the function names
        // QtTest runs.
        verifyExitStatus(QStringLiteral(RUNNER_MISSING_FACILITY), QStringList{"missing_facility"} + functions);
    }

    // The Python tests' runner follows the same rule, and fails a run in which no test ran.
    void unittestExitStatus_data()
    {
        QTest::addColumn<QString>("skipStatus");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        const QString cases = QStringLiteral("unittest_cases.py");
        const QString noTests = QStringLiteral("unittest_no_tests.py");
        QTest::newRow("a skip, the others pass") << "77" << cases << QStringList{"Cases.test_skips", "Cases.test_passes"} << 77;
        QTest::newRow("a skip, another fails") << "77" << cases << QStringList{"Cases.test_skips", "Cases.test_fails"} << 1;
        QTest::newRow("all pass") << "77" << cases << QStringList{"Cases.test_passes"} << 0;
        QTest::newRow("all skip") << "77" << cases << QStringList{"Cases.test_skips"} << 77;
        QTest::newRow("a skip, outside CTest") << "" << cases << QStringList{"Cases.test_skips", "Cases.test_passes"} << 0;
        // A file without tests fails both under CTest and outside it.
        QTest::newRow("no test in the file") << "77" << noTests << QStringList{"-v"} << 1;
        QTest::newRow("no test in the file, outside CTest") << "" << noTests << QStringList() << 1;
        QTest::newRow("no test matches") << "77" << cases << QStringList{"-k", "nomatch"} << 1;
        const QString skipsAtImport = QStringLiteral("unittest_skips_at_import.py");
        // A skip raised at import still gives the skip status under CTest, and 0 outside it.
        QTest::newRow("skips at import") << "77" << skipsAtImport << QStringList{"-v"} << 77;
        QTest::newRow("skips at import, outside CTest") << "" << skipsAtImport << QStringList() << 0;
    }

    void unittestExitStatus()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, arguments);
        const QString runner = QStringLiteral(CORDANE_SOURCE_DIR "/tests/runner/");
        // The interpreter runs the runner script with the fixture file and the row's arguments
        // after it.
        verifyExitStatus(QStringLiteral(CORDANE_PYTHON),
                         QStringList{runner + "run_unittest.py", runner + "fixture/" + file} + arguments);
    }

    void everyTestTakesTheSkipStatus()
    {
        QProcess ctest;
        ctest.setWorkingDirectory(QStringLiteral(CORDANE_BINARY_DIR));
        // --show-only=json-v1 lists every test with its properties as JSON without running any.
        ctest.start(QStringLiteral(CTEST_COMMAND), {"--show-only=json-v1"});
        QVERIFY(ctest.waitForFinished(60000));
        QVERIFY2(ctest.exitCode() == 0, ctest.readAllStandardError().constData());
        const QJsonArray tests =
            QJsonDocument::fromJson(ctest.readAllStandardOutput()).object().value("tests").toArray();
        QStringList faults;
        for (const QJsonValue &test : tests) {
            if (!takesTheSkipStatus(test.toObject().value("properties").toArray()))
                faults << test.toObject().value("name").toString();
        }
        // An empty list would let the check below pass with nothing checked, so at least one test
        // must be found.
        QVERIFY(!tests.isEmpty());
        CORDANE_VERIFY_NO_FAULTS(faults);
    }

private:
    // The program ends with the row's status when CTest's skip status is the row's.
    static void verifyExitStatus(const QString &command, const QStringList &arguments)
    {
        QFETCH(QString, skipStatus);
        QFETCH(int, status);
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Removing the inherited value first means a row with an empty status really runs outside
        // CTest, even when this test itself runs under CTest.
        environment.remove("CORDANE_TEST_SKIP_EXIT_CODE");
        if (!skipStatus.isEmpty())
            environment.insert("CORDANE_TEST_SKIP_EXIT_CODE", skipStatus);
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(command, arguments);
        QVERIFY(program.waitForFinished(60000));
        const QString output = QString::fromLocal8Bit(program.readAll());
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QVERIFY2(program.exitCode() == status, qPrintable(output));
    }

    // The test's program is told its skip status, and CTest shows that status as a skip.
    static bool takesTheSkipStatus(const QJsonArray &properties)
    {
        QJsonValue skipStatus;
        QJsonArray environment;
        for (const QJsonValue &property : properties) {
            const QString name = property.toObject().value("name").toString();
            if (name == "SKIP_RETURN_CODE")
                skipStatus = property.toObject().value("value");
            else if (name == "ENVIRONMENT")
                environment = property.toObject().value("value").toArray();
        }
        // The return code alone is not enough: the program must be told the same number through
        // its environment. For example, SKIP_RETURN_CODE 77 needs CORDANE_TEST_SKIP_EXIT_CODE=77
        // in ENVIRONMENT. A missing or non-numeric SKIP_RETURN_CODE fails the test.
        return skipStatus.isDouble()
            && environment.contains(QStringLiteral("CORDANE_TEST_SKIP_EXIT_CODE=%1").arg(skipStatus.toInt()));
    }
};

CORDANE_TEST_GUILESS_MAIN(TestMissingFacility)
#include "tst_missing_facility.moc"
