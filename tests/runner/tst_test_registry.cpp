/*
 * Starts the separately built doubled-registration test program twice, once with a test name and
 * once with no arguments. Each time it expects a normal end with a non-zero exit code, output that
 * names both classes registered under the one name, and no sign that either class started.
 */
#include "TestRegistry.h"

#include <QProcess>

// A test program whose file registers two test classes under one name.
class TestTestRegistry : public QObject
{
    Q_OBJECT

private slots:
    void doubledRegistrationFailsNamingBoth_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("running the file's test") << QStringList{"doubled_registration"};
        QTest::newRow("listing the tests") << QStringList{};
    }

    void doubledRegistrationFailsNamingBoth()
    {
        QFETCH(QStringList, arguments);
        QProcess program;
        // Merging the channels lets one readAll catch both class names, whichever stream the
        // runner writes them to.
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(QStringLiteral(RUNNER_DOUBLED_REGISTRATION), arguments);
        QVERIFY(program.waitForFinished(60000));
        const QString output = QString::fromLocal8Bit(program.readAll());
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QVERIFY2(program.exitCode() != 0, qPrintable(output));
        QVERIFY2(output.contains("FailingFirstOfTwo") && output.contains("PassingSecondOfTwo"), qPrintable(output));
        // Neither class ran.
        QVERIFY2(!output.contains("Start testing"), qPrintable(output));
    }
};

CORDANE_TEST_GUILESS_MAIN(TestTestRegistry)
#include "tst_test_registry.moc"
