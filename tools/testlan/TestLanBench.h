#ifndef TESTLANBENCH_H
#define TESTLANBENCH_H

#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

// The private test LAN of one test run. start() creates the two namespaces with testlan.sh,
// moves the calling thread (and so every thread it starts afterwards) into the PC side,
// checks that nothing but the veth and loopback is visible there, and starts the device side
// in the device namespace: $CORDANE_DEVICE_SIM (default: our devicesim) with
// "--site FILE --interface IFNAME --workdir DIR". The device side's output lines are the log;
// control() writes a line to its input. stop() (also run by the destructor) ends the device
// side, returns the thread to its own namespace and removes the namespaces.
class TestLanBench
{
public:
    TestLanBench();
    ~TestLanBench();
    TestLanBench(const TestLanBench &) = delete;
    TestLanBench &operator=(const TestLanBench &) = delete;

    // False with the reason when this machine cannot host the bench (not root, no "ip").
    static bool available(QString *reason);
    static QString pcAddress() { return QStringLiteral("172.20.0.1"); }
    // The started bench whose PC namespace the calling thread is in; null when there is none.
    static TestLanBench *current();

    bool start(const QByteArray &siteJson, QString *error);
    void stop();

    QString pcInterface() const { return QStringLiteral("cdp-") + m_suffix; }
    QString deviceInterface() const { return QStringLiteral("cdd-") + m_suffix; }
    QString deviceNamespace() const { return QStringLiteral("cdn-dev-") + m_suffix; }

    void control(const QString &line);
    // Log lines so far; waitForLine() keeps the event loop of the calling thread running.
    const QStringList &lines();
    QRegularExpressionMatch waitForLine(const QRegularExpression &pattern, int timeoutMs, int fromLine = 0);

private:
    // Generous waits: a loaded two-core machine may take long to start a large site.
    static constexpr int ProcessStartWaitMs = 30000;
    static constexpr int DeviceSideReadyWaitMs = 60000;
    static constexpr int DeviceSideQuitWaitMs = 10000;
    static constexpr int ControlWriteWaitMs = 10000;
    static constexpr int ScriptWaitMs = 60000;

    bool enterPcNamespace(QString *error);
    bool onlyBenchInterfacesVisible() const;
    void readOutput();
    static bool runScript(const QStringList &arguments, QString *error);

    QString m_suffix;
    int m_ownNamespace = -1;
    bool m_inPcNamespace = false;
    bool m_created = false;
    QTemporaryDir m_folder;
    QProcess m_deviceSide;
    QStringList m_lines;
    QByteArray m_partialLine;
};

#endif
