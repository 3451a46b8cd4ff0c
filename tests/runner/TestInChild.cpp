#include "TestInChild.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

TestInChild::TestInChild(const QString &testName, const char *marker) : m_testName(testName), m_marker(marker) {}

QByteArray TestInChild::markerValue() const
{
    return qgetenv(m_marker);
}

bool TestInChild::run(const QStringList &placeCommand, const QByteArray &markerValue, int timeoutMs,
                      QString *reason) const
{
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(m_marker), QString::fromLocal8Bit(markerValue));
    child.setProcessEnvironment(environment);
    child.start(placeCommand.first(),
                placeCommand.mid(1) + QStringList{QCoreApplication::applicationFilePath(), m_testName, currentCase()});
    const bool ended = child.waitForFinished(timeoutMs);
    if (!ended)
        child.kill();
    child.waitForFinished(5000);
    const QString output = QString::fromLocal8Bit(child.readAll());
    if (ended && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0)
        return true;
    *reason = QStringLiteral("the test in its child %1:\n%2")
                  .arg(ended ? QStringLiteral("failed") : QStringLiteral("did not end"), output);
    return false;
}

QString TestInChild::currentCase()
{
    const QString function = QString::fromLatin1(QTest::currentTestFunction());
    const char *row = QTest::currentDataTag();
    return row ? function + ':' + QString::fromLatin1(row) : function;
}
