/*
 * Builds the "neigh flush" arguments after any leading ones and runs the program directly. It
 * waits up to 30 s for the start and 30 s for the finish, and reports success only for a normal
 * exit with code 0.
 */
#include "ArpCacheFlusher.h"

#include <QProcess>

ArpCacheFlusher::ArpCacheFlusher(const QString &program, const QStringList &leadingArguments)
    : program(program), leadingArguments(leadingArguments)
{
}

bool ArpCacheFlusher::Flush(const QString &interfaceName) const
{
    QStringList arguments = leadingArguments;
    arguments << QStringLiteral("neigh") << QStringLiteral("flush");
    // For example, Flush("eth0") with the default program runs /usr/sbin/ip neigh flush dev eth0.
    if (interfaceName.isEmpty())
        arguments << QStringLiteral("all");
    else
        arguments << QStringLiteral("dev") << interfaceName;

    QProcess process;
    process.start(program, arguments);
    const bool finished = process.waitForStarted(30000) && process.waitForFinished(30000);
    lastErrorOutput = QString::fromUtf8(process.readAllStandardError());
    // Standard error is kept even on failure. A process that overran is killed and waited for, so
    // it does not outlive the QProcess object.
    if (!finished) {
        process.kill();
        process.waitForFinished();
        return false;
    }
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}
