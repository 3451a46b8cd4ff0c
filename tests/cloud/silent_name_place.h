#ifndef SILENT_NAME_PLACE_H
#define SILENT_NAME_PLACE_H

#include <QFile>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QTemporaryDir>
#include <QUdpSocket>
#include "TestInChild.h"

#include <sys/stat.h>
#include <unistd.h>

// A place where every name lookup hangs: a child process of the test, in network and mount
// namespaces of its own whose only interface is their loopback, with a resolv.conf that points
// at a name server on that loopback which reads the queries and never answers. Nothing done there
// reaches the machine's network. Making the namespaces needs root.
class SilentNamePlace
{
public:
    using Entry = TestInChild::Entry;

    // The test's name in its folder's test program (its source file's name).
    explicit SilentNamePlace(const QString &testName) : child(testName, "CORDANE_SILENT_NAME_PARENT_NETNS") {}

    // What a lookup in the place waits for at least: the resolver asks once, with this time-out.
    static constexpr int LookupSeconds = 30;

    // In the test process: runs the current test function again in the place and reports the
    // child's result (RanInChild, or Failed with its output). In the child: checks that it is in
    // the place and starts the name server (Inside, or Failed).
    Entry enter(QString *reason)
    {
        if (!child.markerValue().isEmpty())
            return enterInside(reason);
        if (::geteuid() != 0) {
            *reason = "making network namespaces needs root";
            return Entry::Unavailable;
        }
        return runChild(reason) ? Entry::RanInChild : Entry::Failed;
    }

    // Queries the name server has read so far.
    int queries()
    {
        while (nameServer.hasPendingDatagrams()) {
            nameServer.receiveDatagram();
            ++received;
        }
        return received;
    }

private:
    static QByteArray networkNamespace()
    {
        struct stat status = {};
        return ::stat("/proc/self/ns/net", &status) == 0 ? QByteArray::number(qulonglong(status.st_ino)) : "?";
    }

    static QByteArray resolverConfiguration()
    {
        return "nameserver 127.0.0.1\noptions timeout:" + QByteArray::number(LookupSeconds) + " attempts:1\n";
    }

    bool writeFile(const QString &name, const QByteArray &content)
    {
        QFile file(files.filePath(name));
        return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
    }

    bool runChild(QString *reason)
    {
        // Names are looked up in /etc/hosts and then by DNS only, never through another service.
        if (!files.isValid() || !writeFile("resolv.conf", resolverConfiguration())
            || !writeFile("nsswitch.conf", "hosts: files dns\n")) {
            *reason = "could not write the resolver's files";
            return false;
        }
        const QString script = "ip link set lo up && mount --bind \"$1\" /etc/resolv.conf"
                               " && mount --bind \"$2\" /etc/nsswitch.conf && shift 2 && exec \"$@\"";
        return child.run({"unshare", "--net", "--mount", "--", "sh", "-c", script, "sh", files.filePath("resolv.conf"),
                          files.filePath("nsswitch.conf")},
                         networkNamespace(), 2 * LookupSeconds * 1000, reason);
    }

    Entry enterInside(QString *reason)
    {
        QStringList interfaces;
        for (const QNetworkInterface &interface : QNetworkInterface::allInterfaces())
            interfaces << interface.name();
        QFile resolver("/etc/resolv.conf");
        if (networkNamespace() == child.markerValue() || interfaces != QStringList{"lo"}
            || !resolver.open(QIODevice::ReadOnly) || resolver.readAll() != resolverConfiguration()) {
            *reason = "not in a place of its own: interfaces " + interfaces.join(' ');
            return Entry::Failed;
        }
        if (!nameServer.bind(QHostAddress::LocalHost, 53)) {
            *reason = "the name server could not listen: " + nameServer.errorString();
            return Entry::Failed;
        }
        return Entry::Inside;
    }

    const TestInChild child;
    QTemporaryDir files;
    QUdpSocket nameServer;
    int received = 0;
};

#endif
