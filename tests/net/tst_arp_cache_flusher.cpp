/*
 * Checks that ArpCacheFlusher reports success only when its command really flushes. One network
 * namespace is made for the whole case and deleted at its end. Each row builds a flusher from a
 * program and leading arguments, then compares Flush's answer for a device name, where an empty
 * name means every card.
 */
#include <QtTest>
#include <QProcess>
#include "ArpCacheFlusher.h"
#include "MissingFacility.h"
#include "TestRegistry.h"

// Runs the real "ip" inside a throwaway network namespace, so the machine's own table is untouched.
class TestArpCacheFlusher : public QObject
{
    Q_OBJECT
    QString namespaceName;

    // QProcess::execute waits for ip to finish and returns its exit code, or a negative value when
    // the program cannot start or crashes.
    static int runIp(const QStringList &arguments)
    {
        return QProcess::execute("/usr/sbin/ip", arguments);
    }

private slots:
    void initTestCase()
    {
        // The process id in the name keeps two runs on one machine from sharing, or deleting, each
        // other's namespace.
        namespaceName = QString("cordane-arp-%1").arg(QCoreApplication::applicationPid());
        // Any nonzero answer skips the whole case, so no row runs against the machine's own table.
        if (runIp({"netns", "add", namespaceName}) != 0)
            SKIP_FOR_MISSING_FACILITY("network namespaces need root");
    }
    void cleanupTestCase()
    {
        if (!namespaceName.isEmpty())
            runIp({"netns", "delete", namespaceName});
    }

    void flushResult_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<bool>("inNamespace");
        QTest::addColumn<QString>("device");
        QTest::addColumn<bool>("expected");
        QTest::newRow("all cards") << "/usr/sbin/ip" << true << "" << true;
        QTest::newRow("one card") << "/usr/sbin/ip" << true << "lo" << true;
        // A fresh namespace holds only lo, so any other card name must fail.
        QTest::newRow("unknown card") << "/usr/sbin/ip" << true << "nosuchcard0" << false;
        QTest::newRow("command fails") << "/bin/false" << false << "" << false;
        // A program that cannot start at all must also read as a failed flush.
        QTest::newRow("command missing") << "/nonexistent/ip" << false << "" << false;
    }
    void flushResult()
    {
        QFETCH(QString, program);
        QFETCH(bool, inNamespace);
        QFETCH(QString, device);
        QFETCH(bool, expected);
        // Namespace rows run ip through "ip netns exec" with this namespace. The other rows run
        // the program as given, with no leading arguments.
        const QStringList leading = inNamespace ? QStringList{"netns", "exec", namespaceName, "/usr/sbin/ip"}
                                                : QStringList();
        const ArpCacheFlusher flusher(program, leading);
        QCOMPARE(flusher.Flush(device), expected);
    }
};

CORDANE_TEST_GUILESS_MAIN(TestArpCacheFlusher)
#include "tst_arp_cache_flusher.moc"
