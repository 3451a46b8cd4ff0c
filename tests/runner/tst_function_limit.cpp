/*
 * Runs the function_limit test of another program once per row, with a 3000 ms limit and stack
 * dumps turned off. It checks whether the program crashed and what it printed.
 */
#include "TestRegistry.h"

#include <QProcess>

// The time limit of a test function, in a program run with a short one.
class TestFunctionLimit : public QObject
{
    Q_OBJECT

private slots:
    void limitIsEachFunctionsOwn_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<bool>("ended");
        QTest::addColumn<QStringList>("said");
        // Six rows of a second each under a limit of three.
        QTest::newRow("rows within the limit") << "takesASecond" << false << QStringList{"Totals: 8 passed, 0 failed"};
        QTest::newRow("a function past the limit")
            << "waitsForEver" << true
            << QStringList{"FunctionLimit::waitsForEver() passed its time limit of 3000 ms",
                           "while waiting for a reply that never comes"};
    }

    void limitIsEachFunctionsOwn()
    {
        QFETCH(QString, function);
        QFETCH(bool, ended);
        QFETCH(QStringList, said);
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QTEST_FUNCTION_TIMEOUT", "3000");
        // With no gdb run, the program ends quickly and prints only the watchdog's messages.
        environment.insert("QTEST_DISABLE_STACK_DUMP", "1");
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(QStringLiteral(RUNNER_FUNCTION_LIMIT), {"function_limit", function});
        QVERIFY(program.waitForFinished(120000));
        const QString output = QString::fromLocal8Bit(program.readAll());
        // Only the watchdog's abort gives a crash exit; a program that ends by itself exits
        // normally.
        QVERIFY2((program.exitStatus() == QProcess::CrashExit) == ended, qPrintable(output));
        for (const QString &text : said)
            QVERIFY2(output.contains(text), qPrintable(output));
    }
};

CORDANE_TEST_GUILESS_MAIN(TestFunctionLimit)
#include "tst_function_limit.moc"
