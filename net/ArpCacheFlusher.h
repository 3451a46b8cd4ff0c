#ifndef ARPCACHEFLUSHER_H
#define ARPCACHEFLUSHER_H

#include <QString>
#include <QStringList>

// Clears the PC's neighbour (ARP) table with "ip neigh flush", run directly without a shell.
// Needs administrative rights, so a successful flush is also the program's rights check.
class ArpCacheFlusher
{
public:
    // The program and any leading arguments that run it (tests run it inside a network namespace).
    explicit ArpCacheFlusher(const QString &program = QStringLiteral("/usr/sbin/ip"),
                             const QStringList &leadingArguments = QStringList());

    // Flushes the table of one card, or of every card when the name is empty. True only when the
    // command started and exited with 0 within the time limit.
    bool Flush(const QString &interfaceName = QString()) const;
    // Standard error of the last run, for the caller's debug line.
    QString LastErrorOutput() const { return lastErrorOutput; }

private:
    QString program;
    QStringList leadingArguments;
    mutable QString lastErrorOutput;
};

#endif
