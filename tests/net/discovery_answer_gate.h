#ifndef DISCOVERY_ANSWER_GATE_H
#define DISCOVERY_ANSWER_GATE_H

#include "Command.h"
#include "QueltDevices.h"
#include "QueltNetwork.h"
#include "TestLanBench.h"

#include <QHostAddress>
#include <QNetworkInterface>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QVector>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

// Holds each discovery broadcast of the engine, in the engine's thread, until the simulator has
// answered it and every answer is in the registry; the engine's listening window starts after
// that. A short window then costs no more than before on a quiet machine, and an answer that a
// loaded machine delivers late is still listed. Answers the simulator drops, delays or spoils on
// a test's fault are not waited for: the window alone decides about those; nor are broadcasts
// on a card that is not the test LAN's (a made-up card of a test), which reach no device. A wait
// that runs out fails the running test (a program that lists fewer devices than answered), and the
// later broadcasts are not held, so that the test ends without a minute's wait for each.
class DiscoveryAnswerGate : public QObject
{
public:
    static constexpr const char *Name = "discoveryAnswerGate";
    // The wait for one broadcast's answers, past which the engine goes on with what it has and the
    // test fails.
    static constexpr std::chrono::seconds AnswersWait{60};

    // Made while the engine is idle, in the test's thread; it must end before `lan`.
    DiscoveryAnswerGate(TestLanBench &lan, QueltNetwork *engine, QueltDevices *registry, QObject *parent = nullptr)
        : QObject(parent), m_lan(lan), m_read(lan.lines().size())
    {
        setObjectName(QLatin1String(Name));
        const std::shared_ptr<Answers> answers = m_answers;
        QObject::connect(
            engine, &QueltNetwork::StartClient, engine,
            [answers](const QString &cardAddress) {
                answers->useCard(QNetworkInterface::allAddresses().contains(QHostAddress(cardAddress)));
            },
            Qt::DirectConnection);
        QObject::connect(
            engine, &QueltNetwork::SendCommand, engine,
            [answers, registry, reader = thread()](const QByteArray &frame) {
                Command sent;
                if (sent.ParseByteArray(frame) && sent.GetCommandCode() == Command::DISCOVER)
                    answers->waitUntilListed(*registry, QThread::currentThread() != reader);
            },
            Qt::DirectConnection);
        connect(&m_reader, &QTimer::timeout, this, &DiscoveryAnswerGate::readLog);
        m_reader.start(5);
    }
    // A wait that ran out after the last look at the log is reported here.
    ~DiscoveryAnswerGate() override
    {
        m_answers->close();
        failOnTimeOut();
    }

private:
    // What the simulator answered to each broadcast since the gate was made; shared with the
    // engine's thread, which may outlive the gate.
    class Answers
    {
    public:
        void broadcastReceived()
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_macs.append(QStringList());
        }
        void answered(const QString &mac)
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            if (!m_macs.isEmpty())
                m_macs.last().append(mac);
        }
        // Every broadcast up to `count` has all of its answers logged.
        void logged(int count)
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_logged = std::max(m_logged, count);
        }
        int broadcasts()
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            return m_macs.size();
        }
        // The engine's client is on a card of the test LAN's PC side (the only cards its thread sees).
        void useCard(bool onTestLan)
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_onTestLan = onTestLan;
        }
        void close()
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_closed = true;
        }
        QString fault()
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            return m_fault;
        }

        // Just after the engine sent a broadcast; only counted when sent in the thread that reads
        // the log, which cannot wait for itself.
        void waitUntilListed(QueltDevices &registry, bool waits)
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            if (!m_onTestLan)
                return;
            const int broadcast = m_sent++;
            if (!waits || !m_fault.isEmpty())
                return;
            const auto deadline = std::chrono::steady_clock::now() + AnswersWait;
            while (!m_closed && !(broadcast < m_logged && unlisted(registry, m_macs.at(broadcast)).isEmpty())) {
                if (std::chrono::steady_clock::now() > deadline) {
                    m_fault = timeOutFault(registry, broadcast);
                    return;
                }
                // The registry and the log change without telling: look again shortly.
                m_poll.wait_for(lock, std::chrono::milliseconds(5));
            }
        }

    private:
        static QStringList unlisted(QueltDevices &registry, const QStringList &macs)
        {
            const std::lock_guard<std::recursive_mutex> lock(registry.GetMutex());
            const QHash<QString, QueltDevice> *devices = registry.GetDevicesHash();
            QStringList missing;
            for (const QString &mac : macs)
                if (!devices->contains(mac))
                    missing << mac;
            return missing;
        }
        // Under the lock.
        QString timeOutFault(QueltDevices &registry, int broadcast)
        {
            const QString what = broadcast < m_logged
                                     ? QStringLiteral("these answers were not listed: ")
                                           + unlisted(registry, m_macs.at(broadcast)).join(QLatin1String(", "))
                                     : QStringLiteral("the simulator's answers were not all logged");
            return QStringLiteral("DiscoveryAnswerGate: %1 s after discovery broadcast %2, %3; later broadcasts are not held")
                .arg(AnswersWait.count())
                .arg(broadcast)
                .arg(what);
        }

        std::mutex m_mutex;
        std::condition_variable m_poll;
        QVector<QStringList> m_macs;
        int m_logged = 0;
        int m_sent = 0;
        bool m_closed = false;
        bool m_onTestLan = true;
        QString m_fault;
    };

    // Follows the simulator's log; once a broadcast shows, asks for a mark that comes after all of
    // its answers.
    void readLog()
    {
        failOnTimeOut();
        static const QRegularExpression broadcast(QStringLiteral("^RX \\d+ \\S+ \\S+ code=500 "));
        static const QRegularExpression answer(QStringLiteral("^TX \\d+ (\\S+) \\S+ code=501 A=\\S+ B=\\S+ len=\\d+$"));
        static const QRegularExpression mark(QStringLiteral("^MARK %1 (\\d+)$").arg(QLatin1String(Name)));
        const QStringList &lines = m_lan.lines();
        for (; m_read < lines.size(); ++m_read) {
            const QString &line = lines.at(m_read);
            QRegularExpressionMatch match;
            if (broadcast.match(line).hasMatch())
                m_answers->broadcastReceived();
            else if ((match = answer.match(line)).hasMatch())
                m_answers->answered(match.captured(1));
            else if ((match = mark.match(line)).hasMatch())
                m_answers->logged(match.captured(1).toInt());
        }
        const int received = m_answers->broadcasts();
        if (received > m_marked) {
            m_marked = received;
            m_lan.control(QStringLiteral("mark %1 %2").arg(QLatin1String(Name)).arg(received));
        }
    }

    // Fails the running test once a wait has run out, in the test's thread: the engine's cannot.
    void failOnTimeOut()
    {
        const QString why = m_answers->fault();
        if (m_failed || why.isEmpty())
            return;
        m_failed = true;
        QTest::qFail(qPrintable(why), __FILE__, __LINE__);
    }

    TestLanBench &m_lan;
    const std::shared_ptr<Answers> m_answers = std::make_shared<Answers>();
    QTimer m_reader;
    int m_read;
    int m_marked = 0;
    bool m_failed = false;
};

#endif
