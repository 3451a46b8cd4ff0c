/*
 * Builds a test LAN of two network namespaces through an external script, moves the calling thread
 * into the PC namespace and runs the device simulator inside the device namespace as a child
 * process. start must come first: it checks for root and the ip command, runs the script's "up",
 * enters the namespace, writes the site description, launches the simulator through "ip netns
 * exec" and waits for its READY line. control writes lines to the simulator's standard input,
 * while lines and waitForLine read its standard output split into lines. stop, also run by the
 * destructor, undoes each step that was reached, so it works after a partial start.
 */
#include "TestLanBench.h"

#include "TestWait.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QNetworkInterface>
#include <QStandardPaths>
#include <QThread>
#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

namespace {
// Thread-local because setns moves only the calling thread; current returns the bench whose
// namespace this thread is in.
thread_local TestLanBench *benchOfThisThread = nullptr;
}

TestLanBench::TestLanBench()
{
    static int runs = 0;
    // Process id and a per-process counter, both in base 36, keep names apart across processes and
    // benches: pid 1000 gives "rs0", then "rs1".
    m_suffix = QString::number(getpid(), 36) + QString::number(runs++, 36);
}

TestLanBench::~TestLanBench()
{
    stop();
}

bool TestLanBench::available(QString *reason)
{
    if (geteuid() != 0) {
        *reason = QStringLiteral("the test LAN needs root (network namespaces)");
        return false;
    }
    if (QStandardPaths::findExecutable(QStringLiteral("ip")).isEmpty()) {
        *reason = QStringLiteral("the test LAN needs the ip command (iproute2)");
        return false;
    }
    return true;
}

TestLanBench *TestLanBench::current()
{
    return benchOfThisThread;
}

bool TestLanBench::start(const QByteArray &siteJson, QString *error)
{
    if (!available(error) || !m_folder.isValid())
        return false;
    if (!runScript({"up", m_suffix, QString::number(getpid())}, error))
        return false;
    // Set only after "up" succeeds, so stop runs "down" just for a LAN that exists, including when
    // a later step fails.
    m_created = true;
    if (!enterPcNamespace(error))
        return false;

    const QString sitePath = m_folder.filePath(QStringLiteral("site.json"));
    QFile site(sitePath);
    // A short write counts as failure as well as a failed open.
    if (!site.open(QIODevice::WriteOnly) || site.write(siteJson) != siteJson.size()) {
        *error = QStringLiteral("cannot write the site description");
        return false;
    }
    site.close();
    const QString workFolder = m_folder.filePath(QStringLiteral("devices"));
    QDir().mkpath(workFolder);

    // The environment variable overrides the built-in path, and splitting lets it carry extra
    // arguments.
    QStringList command = QProcess::splitCommand(qEnvironmentVariable("CORDANE_DEVICE_SIM", CORDANE_DEVICESIM_PATH));
    QStringList arguments{"netns", "exec", deviceNamespace()};
    arguments << command << "--site" << sitePath << "--interface" << deviceInterface() << "--workdir" << workFolder;
    // The simulator's errors pass through to this process; its standard output is kept for lines.
    m_deviceSide.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_deviceSide.start(QStringLiteral("ip"), arguments);
    if (!m_deviceSide.waitForStarted(ProcessStartWaitMs)) {
        *error = QStringLiteral("cannot start the device side: %1").arg(m_deviceSide.errorString());
        return false;
    }
    if (!waitForLine(QRegularExpression(QStringLiteral("^READY")), DeviceSideReadyWaitMs).hasMatch()) {
        *error = QStringLiteral("the device side did not get ready");
        return false;
    }
    return true;
}

bool TestLanBench::enterPcNamespace(QString *error)
{
    // The thread's own namespace is held open first so stop can return to it; thread-self, since
    // setns acts on this thread only.
    m_ownNamespace = open("/proc/thread-self/ns/net", O_RDONLY | O_CLOEXEC);
    const QByteArray path = QStringLiteral("/run/netns/cdn-pc-%1").arg(m_suffix).toLocal8Bit();
    const int pcNamespace = open(path.constData(), O_RDONLY | O_CLOEXEC);
    // setns is tried only when both descriptors opened; the PC descriptor is closed either way, as
    // entering does not need it kept.
    const bool entered = m_ownNamespace >= 0 && pcNamespace >= 0 && setns(pcNamespace, CLONE_NEWNET) == 0;
    if (pcNamespace >= 0)
        close(pcNamespace);
    if (!entered) {
        *error = QStringLiteral("cannot enter the PC namespace");
        return false;
    }
    // Marked before the interface check, so a refusal below still lets stop switch the thread
    // back.
    m_inPcNamespace = true;
    benchOfThisThread = this;
    // Nothing may be sent unless the machine's real interfaces are out of sight.
    if (!onlyBenchInterfacesVisible()) {
        *error = QStringLiteral("interfaces other than the bench's are visible; refusing to go on");
        return false;
    }
    return true;
}

bool TestLanBench::onlyBenchInterfacesVisible() const
{
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &networkInterface : interfaces) {
        // Every interface must be loopback or the PC side's own; an empty list also fails below.
        if (networkInterface.type() != QNetworkInterface::Loopback && networkInterface.name() != pcInterface())
            return false;
    }
    return !interfaces.isEmpty();
}

void TestLanBench::stop()
{
    if (m_deviceSide.state() != QProcess::NotRunning) {
        // The simulator is first asked to quit over its control input, and killed only if it has
        // not finished in time.
        m_deviceSide.write("quit\n");
        if (!m_deviceSide.waitForFinished(DeviceSideQuitWaitMs)) {
            m_deviceSide.kill();
            m_deviceSide.waitForFinished(DeviceSideQuitWaitMs);
        }
    }
    if (m_inPcNamespace) {
        // Back to the namespace saved by enterPcNamespace.
        setns(m_ownNamespace, CLONE_NEWNET);
        m_inPcNamespace = false;
        benchOfThisThread = nullptr;
    }
    if (m_ownNamespace >= 0) {
        close(m_ownNamespace);
        m_ownNamespace = -1;
    }
    if (m_created) {
        QString ignored;
        // Errors from "down" are dropped, since stop has no way to report them.
        runScript({"down", m_suffix}, &ignored);
        m_created = false;
    }
}

void TestLanBench::control(const QString &line)
{
    m_deviceSide.write((line + '\n').toLatin1());
    m_deviceSide.waitForBytesWritten(ControlWriteWaitMs);
}

const QStringList &TestLanBench::lines()
{
    readOutput();
    return m_lines;
}

QRegularExpressionMatch TestLanBench::waitForLine(const QRegularExpression &pattern, int timeoutMs, int fromLine)
{
    const TestWait wait(
        QStringLiteral("the device side's line matching \"%1\" (up to %2 ms)").arg(pattern.pattern()).arg(timeoutMs));
    QElapsedTimer clock;
    clock.start();
    int next = fromLine;
    // Lines already scanned are not scanned again; the wait ends on timeout or when the simulator
    // stops, and between rounds events run and output is awaited for up to 5 ms each.
    forever {
        readOutput();
        for (; next < m_lines.size(); ++next) {
            const QRegularExpressionMatch match = pattern.match(m_lines.at(next));
            if (match.hasMatch())
                return match;
        }
        if (clock.elapsed() > timeoutMs || m_deviceSide.state() == QProcess::NotRunning)
            return QRegularExpressionMatch();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        m_deviceSide.waitForReadyRead(5);
    }
}

void TestLanBench::readOutput()
{
    // Bytes after the last newline stay in m_partialLine until completed: "READY\nlo" yields the
    // line "READY" and keeps "lo".
    m_partialLine += m_deviceSide.readAllStandardOutput();
    int end;
    while ((end = m_partialLine.indexOf('\n')) >= 0) {
        m_lines.append(QString::fromLatin1(m_partialLine.left(end)));
        m_partialLine.remove(0, end + 1);
    }
}

bool TestLanBench::runScript(const QStringList &arguments, QString *error)
{
    QProcess script;
    script.setProcessChannelMode(QProcess::MergedChannels);
    script.start(QStringLiteral(CORDANE_TESTLAN_SCRIPT), arguments);
    // A timeout, a crash and a non-zero exit code all fail, and the script's merged output goes
    // into the error text.
    if (!script.waitForFinished(ScriptWaitMs) || script.exitStatus() != QProcess::NormalExit || script.exitCode() != 0) {
        *error = QStringLiteral("testlan.sh %1 failed: %2").arg(arguments.join(' '), QString::fromLocal8Bit(script.readAll()));
        return false;
    }
    return true;
}
