#ifndef SILENT_NAME_PLACE_H
#define SILENT_NAME_PLACE_H

#include <QCoreApplication>
#include <QFile>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUdpSocket>

#include <sys/stat.h>
#include <unistd.h>

// A place where every name lookup hangs: a child process of the test, in network and mount
// namespaces of its own whose only interface is their loopback, with a resolv.conf that points
// at a name server on that loopback which reads the queries and never answers. Nothing done there
// reaches the machine's network. Making the namespaces needs root.
class SilentNamePlace
{
public:
    enum class Entry { Unavailable, Failed, RanInChild, Inside };

    // The test's name in its folder's test program (its source file's name).
    explicit SilentNamePlace(const QString &testName) : testName(testName) {}

    // What a lookup in the place waits for at least: the resolver asks once, with this time-out.
    static constexpr int LookupSeconds = 30;

    // In the test process: runs the current test function again in the place and reports the
    // child's result (RanInChild, or Failed with its output). In the child: checks that it is in
    // the place and starts the name server (Inside, or Failed).
    Entry enter(QString *reason)
    {
        if (qEnvironmentVariableIsSet(ParentNamespaceVariable))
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
    static constexpr const char *ParentNamespaceVariable = "CORDANE_SILENT_NAME_PARENT_NETNS";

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

    // The test function and its data row, as QtTest takes them on its command line.
    static QString currentCase()
    {
        const QString function = QString::fromLatin1(QTest::currentTestFunction());
        const char *row = QTest::currentDataTag();
        return row ? function + ':' + QString::fromLatin1(row) : function;
    }

    bool runChild(QString *reason)
    {
        // Names are looked up in /etc/hosts and then by DNS only, never through another service.
        if (!files.isValid() || !writeFile("resolv.conf", resolverConfiguration())
            || !writeFile("nsswitch.conf", "hosts: files dns\n")) {
            *reason = "could not write the resolver's files";
            return false;
        }
        QProcess child;
        child.setProcessChannelMode(QProcess::MergedChannels);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(ParentNamespaceVariable, networkNamespace());
        child.setProcessEnvironment(environment);
        const QString script = "ip link set lo up && mount --bind \"$1\" /etc/resolv.conf"
                               " && mount --bind \"$2\" /etc/nsswitch.conf && shift 2 && exec \"$@\"";
        child.start("unshare", {"--net", "--mount", "--", "sh", "-c", script, "sh", files.filePath("resolv.conf"),
                                files.filePath("nsswitch.conf"), QCoreApplication::applicationFilePath(), testName,
                                currentCase()});
        const bool ended = child.waitForFinished(2 * LookupSeconds * 1000);
        if (!ended)
            child.kill();
        child.waitForFinished(5000);
        const QString output = QString::fromLocal8Bit(child.readAll());
        if (ended && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0)
            return true;
        *reason = QStringLiteral("the test in the silent name place %1:\n%2")
                      .arg(ended ? QStringLiteral("failed") : QStringLiteral("did not end"), output);
        return false;
    }

    Entry enterInside(QString *reason)
    {
        QStringList interfaces;
        for (const QNetworkInterface &interface : QNetworkInterface::allInterfaces())
            interfaces << interface.name();
        QFile resolver("/etc/resolv.conf");
        if (networkNamespace() == qgetenv(ParentNamespaceVariable) || interfaces != QStringList{"lo"}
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

    const QString testName;
    QTemporaryDir files;
    QUdpSocket nameServer;
    int received = 0;
};

// At the top of a test function: the function runs again in the place, and there goes on.
#define ENTER_SILENT_NAME_PLACE(place)                                                                   \
    do {                                                                                                 \
        QString reason;                                                                                  \
        switch ((place).enter(&reason)) {                                                                \
        case SilentNamePlace::Entry::Unavailable:                                                        \
            QSKIP(qPrintable(reason));                                                                   \
        case SilentNamePlace::Entry::Failed:                                                             \
            QFAIL(qPrintable(reason));                                                                   \
        case SilentNamePlace::Entry::RanInChild:                                                         \
            return;                                                                                      \
        case SilentNamePlace::Entry::Inside:                                                             \
            break;                                                                                       \
        }                                                                                                \
    } while (false)

#endif
