#ifndef QUELTNETWORK_BENCH_H
#define QUELTNETWORK_BENCH_H

#include "Command.h"
#include "MissingFacility.h"
#include "QueltDevices.h"
#include "QueltFtpClient.h"
#include "QueltNetwork.h"
#include "QueltNetworkSocket.h"
#include "TestLanBench.h"
#include "appsettings.h"
#include "discovery_answer_gate.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QMutex>
#include <QTemporaryDir>
#include <QThread>
#include <QTest>
#include <QWaitCondition>
#include <atomic>
#include <cstring>
#include <memory>

// Starts the bench in a test's initTestCase, or skips the test where no test LAN can be made.
#define START_ENGINE_BENCH(bench, site)                                                                  \
    do {                                                                                                 \
        QString reason;                                                                                  \
        if (!TestLanBench::available(&reason))                                                           \
            SKIP_FOR_MISSING_FACILITY(qPrintable(reason));                                               \
        QVERIFY2((bench).start((site), &reason), qPrintable(reason));                                    \
    } while (false)

// The engine in the state a discovery leaves it: connected on a card of the PC.
class BenchEngine : public QueltNetwork
{
public:
    using QueltNetwork::QueltNetwork;
    void ConnectOnCardOf(uint32_t cardIndex) { ConnectOnCard(cardIndex); }
};

// The engine wired to the socket and FTP workers as the program wires them, on the private test
// LAN with simulated devices. Engine operations run in the engine's thread while the test's
// thread keeps its event loop going.
class EngineBench
{
public:
    static QStringList debugLines()
    {
        QMutexLocker lock(&logMutex());
        return log();
    }
    static int debugLineCount() { return debugLines().size(); }
    static QStringList debugLinesFrom(int from) { return debugLines().mid(from); }

    // Progress dialog calls as "main|options show title text min max value".
    QStringList progressCalls()
    {
        QMutexLocker lock(&progressMutex);
        return progress;
    }
    void clearProgress()
    {
        QMutexLocker lock(&progressMutex);
        progress.clear();
    }

    bool start(const QByteArray &siteJson, QString *error)
    {
        if (!TestLanBench::available(error))
            return false;
        AppSettings::Set_StoreDirectory(settingsFolder.path());
        if (!lan.start(siteJson, error))
            return false;
        qRegisterMetaType<uint32_t>("uint32_t");
        qRegisterMetaType<QByteArray *>("QByteArray*");
        qInstallMessageHandler(collectDebug);
        socket = std::make_unique<QueltNetworkSocket>(&registry, &reply, &lastSent, &condition, &mutex);
        ftp = std::make_unique<QueltFtpClient>();
        rebuildEngine();
        return true;
    }

    // A new engine, wired and connected as start() leaves it; it reads Settings.ini afresh.
    void rebuildEngine()
    {
        gate.reset();
        engine.reset();
        engine = std::make_unique<BenchEngine>(&registry, &reply, &lastSent, &mutex, &condition);
        QueltNetwork::Timings timings;
        timings.arpResetPauseMs = 5;
        timings.arpResetSettleMs = 5;
        timings.fileOpenWaitMs = 1500;
        timings.changeBroadcastPauseMs = 50;
        timings.tableChangeEchoWaitMs = 2000;
        timings.tableChangeEndPauseMs = 20;
        timings.globalParamPauseMs = 50;
        timings.dateTimePauseMs = 50;
        timings.qspiIdleTimeoutMs = 2000;
        engine->SetTimings(timings);
        engine->SetArpCacheFlush([this](const QString &interfaceName, QString *errorOutput) {
            QMutexLocker lock(&progressMutex);
            flushedInterfaces.append(interfaceName);
            *errorOutput = QStringLiteral(" counted");
            return true;
        });
        wire();
        gate = std::make_unique<DiscoveryAnswerGate>(lan, engine.get(), &registry);
        inEngine([this] { engine->ConnectOnCardOf(0); });
    }

    void stop()
    {
        gate.reset();
        engine.reset();
        ftp.reset();
        socket.reset();
        qInstallMessageHandler(nullptr);
        lan.stop();
        AppSettings::Set_StoreDirectory(QString());
    }

    QStringList flushes()
    {
        QMutexLocker lock(&progressMutex);
        return flushedInterfaces;
    }

    template <typename Operation>
    void inEngine(Operation operation)
    {
        std::atomic<bool> done{false};
        QMetaObject::invokeMethod(
            engine.get(),
            [&operation, &done] {
                operation();
                done = true;
            },
            Qt::QueuedConnection);
        while (!done)
            QTest::qWait(2);
    }

    // Runs the operation with the engine in a thread of its own, as the program runs it, so that a
    // shut-down the operation's signals ask for (QThread::requestInterruption) ends with that thread.
    template <typename Operation>
    void inEngineThreadOfItsOwn(Operation operation)
    {
        QThread engineThread;
        engineThread.start();
        engine->moveToThread(&engineThread);
        inEngine(operation);
        inEngine([this] { engine->moveToThread(QCoreApplication::instance()->thread()); });
        engineThread.quit();
        engineThread.wait();
    }

    // A registry record for a simulated device, reached at its own address.
    void addDevice(const QString &macText, quint16 id, quint16 model, quint8 type, const QString &address)
    {
        QueltDevice device;
        const QByteArray mac = QByteArray::fromHex(macText.toLatin1().replace(':', ""));
        std::memcpy(device.MacAddress, mac.constData(), 6);
        ipBytes(address, device.IpAddress);
        device.DeviceID = id;
        device.ModelID = model;
        device.TypeOfDevice = type;
        registry.AddDevice(device);
        registry.SetDeviceParameter_DeviceModel(macText, model);
        registry.SetDeviceConfigurationIpAddress(device.MacAddress, device.IpAddress);
    }

    // The FTP servers of the FTP-class devices take a moment to start; the device side tells.
    bool waitForFtpServer(const QString &address)
    {
        const QString pattern = QStringLiteral(" ftp-server %1$").arg(QRegularExpression::escape(address));
        return lan.waitForLine(QRegularExpression(pattern), 30000).hasMatch();
    }

    static void ipBytes(const QString &address, unsigned char *bytes)
    {
        const quint32 value = QHostAddress(address).toIPv4Address();
        for (int i = 0; i < 4; ++i)
            bytes[i] = uchar(value >> (24 - 8 * i));
    }

    // The simulator's image bytes and file contents, as it reports them.
    QByteArray simulatorImage(const QString &device, int offset, int length)
    {
        return simulatorLine(QStringLiteral("dump %1 %2 %3").arg(device).arg(offset).arg(length), "MEM");
    }
    QByteArray simulatorFile(const QString &device, const QString &name)
    {
        return simulatorLine(QStringLiteral("file %1 %2").arg(device, name), "FILE");
    }

    // A control line for the device side; true once it has been carried out.
    bool control(const QString &line)
    {
        const int from = lan.lines().size();
        lan.control(line);
        return lan.waitForLine(QRegularExpression(QStringLiteral("^OK ")), 30000, from).hasMatch();
    }

    // Once true, every line the simulator logged before the call has come through.
    bool syncLog() { return control(QStringLiteral("sync")); }

    // The log readers below see every line of every frame the simulator has handled so far: its
    // lines come through a pipe, so a frame's answer may reach the engine before them. A frame the
    // simulator has not handled yet (one that has no answer) still needs a wait.
    // Lines "RX ..." of frames the devices received since line `from`, with the given code.
    QStringList received(int from, int code)
    {
        return loggedLines(from).filter(QRegularExpression(QStringLiteral("^RX .* code=%1 ").arg(code)));
    }
    QStringList events(int from, const QString &text) { return loggedLines(from).filter(text); }
    int lineCount() { return loggedLines(0).size(); }

    TestLanBench lan;
    QueltDevices registry;
    Command reply;
    Command lastSent;
    QMutex mutex;
    QWaitCondition condition;
    std::unique_ptr<QueltNetworkSocket> socket;
    std::unique_ptr<QueltFtpClient> ftp;
    std::unique_ptr<BenchEngine> engine;
    // Discovery answers are listed before the engine's window starts, however loaded the machine.
    std::unique_ptr<DiscoveryAnswerGate> gate;

private:
    QStringList loggedLines(int from)
    {
        syncLog();
        return lan.lines().mid(from);
    }

    static QMutex &logMutex()
    {
        static QMutex instance;
        return instance;
    }
    static QStringList &log()
    {
        static QStringList lines;
        return lines;
    }
    static void collectDebug(QtMsgType, const QMessageLogContext &, const QString &message)
    {
        QMutexLocker lock(&logMutex());
        log().append(message);
    }

    void wire()
    {
        const auto blocking = Qt::BlockingQueuedConnection;
        QObject::connect(engine.get(), &QueltNetwork::SendCommand, socket.get(), &QueltNetworkSocket::OnSendCommand,
                         Qt::DirectConnection);
        QObject::connect(engine.get(), &QueltNetwork::WaitForDatagrams, socket.get(),
                         &QueltNetworkSocket::OnWaitForDatagrams, Qt::DirectConnection);
        QObject::connect(engine.get(), &QueltNetwork::ReplyWaitEnded, socket.get(),
                         &QueltNetworkSocket::OnReplyWaitEnded, Qt::DirectConnection);
        QObject::connect(engine.get(), &QueltNetwork::StartClient, socket.get(), &QueltNetworkSocket::OnStartClient,
                         blocking);
        QObject::connect(engine.get(), &QueltNetwork::StopClient, socket.get(), &QueltNetworkSocket::OnStopClient,
                         blocking);
        QObject::connect(engine.get(), &QueltNetwork::EnableSocketDataReceivedSlot, socket.get(),
                         &QueltNetworkSocket::OnEnableDataReceivedSlot, blocking);
        QObject::connect(engine.get(), &QueltNetwork::DisableSocketDataReceivedSlot, socket.get(),
                         &QueltNetworkSocket::OnDisableDataReceivedSlot, blocking);
        QObject::connect(engine.get(), &QueltNetwork::SocketDataAvailable, socket.get(),
                         &QueltNetworkSocket::OnSocketDataAvailable, blocking);
        QObject::connect(engine.get(), &QueltNetwork::GetSocketAvailableData, socket.get(),
                         &QueltNetworkSocket::OnGetSocketAvailableData, blocking);
        QObject::connect(engine.get(), &QueltNetwork::DownloadFile_ViaFtp, ftp.get(),
                         qOverload<QString, QString, QString, ushort, QString, QByteArray *, uchar, bool, bool>(
                             &QueltFtpClient::OnDownloadFile_ViaFtp),
                         blocking);
        QObject::connect(engine.get(), &QueltNetwork::UploadFile_ViaFtp_FromBuffer, ftp.get(),
                         qOverload<QString, QString, QString, ushort, QString, QByteArray, uchar, bool, bool>(
                             &QueltFtpClient::OnUploadFile_ViaFtp_FromBuffer),
                         blocking);
        QObject::connect(
            engine.get(), &QueltNetwork::Show_ProgramMainWindow_ProgressDialog, engine.get(),
            [this](bool show, QString title, bool, QString text, uint32_t minimum, uint32_t maximum, uint32_t value) {
                recordProgress("main", show, title, text, minimum, maximum, value);
                return false;
            },
            Qt::DirectConnection);
        QObject::connect(
            engine.get(), &QueltNetwork::Show_DeviceSettingsWindow_ProgressDialog, engine.get(),
            [this](bool show, QString title, QString text, uint32_t minimum, uint32_t maximum, uint32_t value) {
                recordProgress("options", show, title, text, minimum, maximum, value);
            },
            Qt::DirectConnection);
    }

    void recordProgress(const char *window, bool show, const QString &title, const QString &text, uint32_t minimum,
                        uint32_t maximum, uint32_t value)
    {
        QMutexLocker lock(&progressMutex);
        progress.append(QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                            .arg(QLatin1String(window))
                            .arg(int(show))
                            .arg(title, text)
                            .arg(minimum)
                            .arg(maximum)
                            .arg(value));
    }

    QByteArray simulatorLine(const QString &control, const char *tag)
    {
        const int from = lan.lines().size();
        lan.control(control);
        const QRegularExpressionMatch match = lan.waitForLine(
            QRegularExpression(QStringLiteral("^%1 \\S+ \\S+ ?([0-9a-f]*)$").arg(QLatin1String(tag))), 30000, from);
        return QByteArray::fromHex(match.captured(1).toLatin1());
    }

    QTemporaryDir settingsFolder;
    QMutex progressMutex;
    QStringList progress;
    QStringList flushedInterfaces;
};

#endif
