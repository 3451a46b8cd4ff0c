/*
 * Records what the engine signals to the main window and dialogs during discovery and details
 * reads: message boxes, questions, window resets, detections, enabling, connection state and each
 * options form shown. attach() connects lambdas with direct connections, so they run in whichever
 * thread emits, usually the engine's, while the test reads the results from its own thread; every
 * append and every read therefore goes through one mutex, and events() and forms() return copies.
 * The engine is the context object of each connection, so the connections end with that engine,
 * and an engine made later by the bench needs attach() again. The static helpers build a site
 * description for the simulator and move the PC card's address.
 */
#ifndef DISCOVERY_PROBE_H
#define DISCOVERY_PROBE_H

#include "queltnetwork_bench.h"

#include <QProcess>

// What the engine tells the main window and the dialogs during discovery and the details reads,
// recorded in the engine's thread; the new-device question gets the answer set beforehand.
class DiscoveryProbe
{
public:
    // One options form the engine asked to show; the ip and image pointers are kept as the engine
    // passed them, and pcIpText stays empty for every form but "tarm".
    struct ShownForm
    {
        QString signal;
        ushort deviceId = 0;
        unsigned char *ip = nullptr;
        QString ipText;
        QString pcIpText;
        unsigned char *image = nullptr;
    };

    // The lambdas capture this, so the probe must stay alive as long as the attached engine can
    // emit these signals.
    explicit DiscoveryProbe(EngineBench *bench) : m_bench(bench) {}

    // Short broadcast windows and set-up waits; the tests that measure them keep the defaults.
    void useShortWaits()
    {
        // Starting from the engine's current timings keeps every value this method does not set,
        // such as those rebuildEngine() chose.
        QueltNetwork::Timings timings = m_bench->engine->GetTimings();
        timings.macAnnouncePauseMs = 80;
        timings.discoverListenMs = 300;
        // Waits that end at the reply: long enough for a loaded machine.
        timings.discoveryReplyWaitMs = 1000;
        timings.setupEchoWaitMs = 1000;
        timings.setupMemoryWriteWaitMs = 1000;
        timings.setupLongWaitMs = 1000;
        m_bench->engine->SetTimings(timings);
    }

    void attach()
    {
        QueltNetwork *engine = m_bench->engine.get();
        const auto direct = Qt::DirectConnection;
        QObject::connect(engine, &QueltNetwork::ViewMessageBox, engine,
                         [this](QString text, uchar kind) { record(QStringLiteral("%1 %2").arg(kind).arg(text)); },
                         direct);
        QObject::connect(engine, &QueltNetwork::ViewMessageBox_YesOrNo, engine,
                         [this](QString title, QString text, uchar kind) {
                             record(QStringLiteral("question %1 %2 %3").arg(kind).arg(title, text));
                             // With a direct connection the lambda's return value is what the emit
                             // returns to the engine, so the engine receives the preset answer; it
                             // is No unless answerNewDeviceQuestion(true) was called.
                             return m_answerYes ? QuestionAnswer::Yes : QuestionAnswer::No;
                         },
                         direct);
        QObject::connect(engine, &QueltNetwork::ResetMainWindow, engine, [this] { record("reset main window"); },
                         direct);
        QObject::connect(engine, &QueltNetwork::DevicesDetected, engine,
                         [this](int card) { record(QStringLiteral("detected %1").arg(card)); }, direct);
        QObject::connect(engine, &QueltNetwork::EnableDisableMainWindow, engine,
                         [this](bool enable) { record(QStringLiteral("enable %1").arg(int(enable))); }, direct);
        QObject::connect(engine, &QueltNetwork::QueltNetworkConnected, engine,
                         [this](bool connected) { record(QStringLiteral("connected %1").arg(int(connected))); },
                         direct);
        // These signals share one four-argument shape and go through connectForm; the tarm form's
        // signal also carries the PC's address text, so it is connected separately below.
        connectForm(&QueltNetwork::Show_IntercomOptionsForm, "intercom");
        connectForm(&QueltNetwork::Show_AudioIntercom_OptionsForm, "audio intercom");
        connectForm(&QueltNetwork::Show_Intercom_Kenu_OptionsForm, "kenu");
        connectForm(&QueltNetwork::Show_Intercom_Kebo_OptionsForm, "kebo");
        connectForm(&QueltNetwork::Show_Pdc_Pado_OptionsForm, "pado");
        connectForm(&QueltNetwork::Show_Pdc_Pemo_OptionsForm, "pemo");
        connectForm(&QueltNetwork::Show_Pdc_Pafe_OptionsForm, "pafe");
        connectForm(&QueltNetwork::Show_Pdc_Pava_OptionsForm, "pava");
        connectForm(&QueltNetwork::Show_Io_Module_Bilo_OptionsForm, "bilo");
        QObject::connect(engine, &QueltNetwork::Show_Ip_Interface_Tarm_OptionsForm, engine,
                         [this](ushort id, unsigned char *ip, QString ipText, QString pcIpText, unsigned char *image) {
                             QMutexLocker lock(&m_mutex);
                             m_forms.append({QStringLiteral("tarm"), id, ip, ipText, pcIpText, image});
                         },
                         direct);
    }

    // Set before discover(); the value is read only when the engine asks its question.
    void answerNewDeviceQuestion(bool yes) { m_answerYes = yes; }

    QStringList events()
    {
        QMutexLocker lock(&m_mutex);
        return m_events;
    }
    QList<ShownForm> forms()
    {
        QMutexLocker lock(&m_mutex);
        return m_forms;
    }
    // Called between steps of a test so that events() and forms() hold only what came after.
    void clear()
    {
        QMutexLocker lock(&m_mutex);
        m_events.clear();
        m_forms.clear();
    }

    // Runs a discovery in the engine's thread.
    bool discover(uint8_t mode, const QVector<quint16> &ids, bool interactive, QString *errorText)
    {
        bool result = false;
        // inEngine returns only after the lambda has run in the engine's thread, so the references
        // to result and errorText are still valid while it runs.
        m_bench->inEngine([&] { result = m_bench->engine->DiscoverDevices(mode, ids, interactive, true, errorText); });
        return result;
    }

    // A site of initialised devices of every model in turn, IDs from 1, addresses 172.20.1.ID.
    static QByteArray largeSite(int count)
    {
        // The models and firmware arrays run in parallel, twelve entries each; with count 14, ID
        // 13 gets kind 0, model 16, firmware "2.5.0", MAC ending "05:0d" and address 172.20.1.13.
        static const int models[] = {16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 27, 28};
        static const char *const firmware[] = {"2.5.0", "2.1.0", "2.5.0", "2.1.0", "1.2.0", "1.0.0",
                                               "1.2.0", "1.0.0", "1.4.0", "1.1.0", "1.0.0", "1.1.0"};
        QStringList devices;
        for (int id = 1; id <= count; ++id) {
            const int kind = (id - 1) % 12;
            devices << QStringLiteral(R"({"model": %1, "mac": "02:00:00:00:05:%2", "id": %3, "ip": "172.20.1.%3",
                                         "firmware": "%4", "description": "Device %3"})")
                           .arg(models[kind])
                           .arg(id, 2, 16, QLatin1Char('0'))
                           .arg(id)
                           .arg(QLatin1String(firmware[kind]));
        }
        return QStringLiteral(R"({"devices": [%1]})").arg(devices.join(", ")).toLatin1();
    }

    // The PC's card in the test LAN's PC namespace takes another address (prefix length included).
    static bool setPcAddress(const TestLanBench &lan, const QString &from, const QString &to)
    {
        // The namespace name is "cdn-pc-" followed by the PC interface's name without its first
        // four characters.
        const QString pcNamespace = QStringLiteral("cdn-pc-") + lan.pcInterface().mid(4);
        const auto ip = [&pcNamespace](const QStringList &arguments) {
            return QProcess::execute(QStringLiteral("ip"), QStringList{"-n", pcNamespace} + arguments) == 0;
        };
        // The add runs only if the delete succeeded, and each step counts only when ip exits with
        // status 0, so any failed step returns false.
        return ip({"addr", "del", from, "dev", lan.pcInterface()}) && ip({"addr", "add", to, "dev", lan.pcInterface()});
    }

private:
    using FormSignal = void (QueltNetwork::*)(ushort, unsigned char *, QString, unsigned char *);

    // One lambda shape serves every form whose signal matches FormSignal; the name is copied into
    // a QString captured by value, so the char pointer need not outlive the call.
    void connectForm(FormSignal signal, const char *name)
    {
        const QString form = QLatin1String(name);
        QObject::connect(m_bench->engine.get(), signal, m_bench->engine.get(),
                         [this, form](ushort id, unsigned char *ip, QString ipText, unsigned char *image) {
                             QMutexLocker lock(&m_mutex);
                             m_forms.append({form, id, ip, ipText, QString(), image});
                         },
                         Qt::DirectConnection);
    }

    // Events keep the order in which the engine emitted them, since each append happens under the
    // mutex at the moment of emission.
    void record(const QString &event)
    {
        QMutexLocker lock(&m_mutex);
        m_events.append(event);
    }

    EngineBench *m_bench;
    QMutex m_mutex;
    QStringList m_events;
    QList<ShownForm> m_forms;
    bool m_answerYes = false;
};

#endif
