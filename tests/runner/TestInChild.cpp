/*
 * Starts a child copy of the test program through a place command and reports how it went.
 * canMake() runs the command with true as its program, to see whether the place can be made here
 * at all. run() appends this program, the test name and the current case, and adds the marker to
 * the inherited environment. Both go through one helper: it waits, kills on timeout, and collects
 * the merged output for the reason.
 */
#include "TestInChild.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

namespace {

// Runs a command to its end, or ends it past the time. True when it ended with status 0;
// otherwise what holds how it ended and what it printed.
bool TestInChildCommandPassed(QProcess &process, const QStringList &command, int timeoutMs, QString *what)
{
    // Merged channels put stderr in the same read as stdout, so the reason holds everything the
    // command printed.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(command.first(), command.mid(1));
    const bool ended = process.waitForFinished(timeoutMs);
    if (!ended)
        process.kill();
    // After a kill, a short second wait reaps the process before its status and output are read.
    process.waitForFinished(5000);
    if (ended && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        return true;
    // FailedToStart is checked first, because a command that never started also makes
    // waitForFinished return false and would otherwise read as "did not end".
    const QString how = process.error() == QProcess::FailedToStart ? QStringLiteral("did not start")
                        : ended                                     ? QStringLiteral("failed")
                                                                    : QStringLiteral("did not end");
    const QString output = QString::fromLocal8Bit(process.readAll());
    *what = QStringLiteral("%1:\n%2").arg(how, output.isEmpty() ? process.errorString() : output);
    return false;
}

} // namespace

TestInChild::TestInChild(const QString &testName, const char *marker) : m_testName(testName), m_marker(marker) {}

QByteArray TestInChild::markerValue() const
{
    return qgetenv(m_marker);
}

bool TestInChild::canMake(const QStringList &placeCommand, QString *reason) const
{
    QProcess probe;
    QString what;
    if (TestInChildCommandPassed(probe, placeCommand + QStringList{"true"}, 60 * 1000, &what))
        return true;
    *reason = QStringLiteral("%1 cannot make the place here: it %2").arg(placeCommand.first(), what);
    return false;
}

bool TestInChild::run(const QStringList &placeCommand, const QByteArray &markerValue, int timeoutMs,
                      QString *reason) const
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(m_marker), QString::fromLocal8Bit(markerValue));
    child.setProcessEnvironment(environment);
    const QStringList command =
        placeCommand + QStringList{QCoreApplication::applicationFilePath(), m_testName, currentCase()};
    QString what;
    if (TestInChildCommandPassed(child, command, timeoutMs, &what))
        return true;
    *reason = QStringLiteral("the test in its child %1").arg(what);
    return false;
}

QString TestInChild::currentCase()
{
    const QString function = QString::fromLatin1(QTest::currentTestFunction());
    const char *row = QTest::currentDataTag();
    // QtTest takes function:tag to run a single row; a function without data has no tag and is
    // given alone.
    return row ? function + ':' + QString::fromLatin1(row) : function;
}
