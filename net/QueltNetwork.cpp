/*
 * Provides the engine's request and reply core. It sends a frame through the socket worker, waits
 * for the reply that the worker places in the shared reply record, tests that reply and retries.
 * exchange() sends, waits and tests up to MaxTries times and clears the neighbour table between
 * the later tries. The wait first pulls datagrams in the engine's thread, then falls back to the
 * shared condition. Every read of the reply record takes the shared reply mutex. The constructor
 * also lists the network cards, reads the offline-mode setting and moves the object to its own
 * high-priority thread.
 */
#include "QueltNetwork.h"

#include "ArpCacheFlusher.h"
#include "QueltDevices.h"
#include "genlib_network_adapters.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>
#include <QWaitCondition>

// The card list and card count are taken once here with the default lister. A later
// SetNetworkCardLister does not change them by itself.
QueltNetwork::QueltNetwork(QueltDevices *registry, Command *replyRecord, Command *lastSentRecord, QMutex *replyMutex,
                           QWaitCondition *replyCondition)
    : m_registry(registry), m_replyRecord(replyRecord), m_lastSentRecord(lastSentRecord), m_replyMutex(replyMutex),
      m_replyCondition(replyCondition)
{
    m_networkCardLister = [] { return GENLIB__GetNetworkAdaptersList(); };
    m_networkCards = m_networkCardLister();
    m_cardCount = uint32_t(m_networkCards.size());
    m_offlineWorkingMode = m_settings.ReadSetting(APP_SETTING__OFFLINE_WORKING_MODE_ENABLED) == QLatin1String("1");
    // The default flusher passes on the flusher's last error output whatever the result, so
    // errorOutput must not be null.
    m_arpCacheFlush = [](const QString &interfaceName, QString *errorOutput) {
        const ArpCacheFlusher flusher;
        const bool flushed = flusher.Flush(interfaceName);
        *errorOutput = flusher.LastErrorOutput();
        return flushed;
    };
    m_thread = new QThread;
    moveToThread(m_thread);
    m_thread->start(QThread::InheritPriority);
    // Set after start, because QThread::setPriority does nothing on a thread that is not yet
    // running.
    m_thread->setPriority(QThread::TimeCriticalPriority);
    m_connected = false;
}

QueltNetwork::~QueltNetwork()
{
    qDebug().noquote() << "QueltNetwork::~QueltNetwork    1";
    m_thread->quit();
    m_thread->wait();
    delete m_thread;
    qDebug().noquote() << "QueltNetwork::~QueltNetwork    2";
}

// The expected code is stored before the emit. SendCommand blocks, and the reply may already be in
// the record when it returns.
void QueltNetwork::sendFrame(const QByteArray &frame, const QString &address, ushort expectedReplyCode)
{
    m_expectedReplyCode = expectedReplyCode;
    emit SendCommand(frame, address, expectedReplyCode);
}

// The caller must hold m_replyMutex. An expected code of 0 never matches, so a frame sent with
// code 0 always waits out its timeout.
bool QueltNetwork::replyArrivedLocked() const
{
    return m_expectedReplyCode != 0 && m_replyRecord->GetCommandCode() == m_expectedReplyCode;
}

// ReplyWaitEnded follows a timeout as well as an arrival, so the socket worker always takes the
// datagrams back.
void QueltNetwork::WaitForReply(uint32_t timeoutMs)
{
    waitForReplyUntil(QDeadlineTimer(qint64(timeoutMs)));
    emit ReplyWaitEnded();
}

// While the worker agrees (WaitForDatagrams returns true), datagrams are pulled in slices of at
// most 1000 ms, and the record is checked between slices. A 2500 ms deadline gives slices of 1000,
// 1000 and 500 ms. A negative remaining time means a deadline that never expires, served in 1000
// ms slices.
void QueltNetwork::waitForReplyUntil(const QDeadlineTimer &deadline)
{
    // The engine takes the datagrams itself while the socket worker lets it.
    forever {
        {
            QMutexLocker lock(m_replyMutex);
            if (replyArrivedLocked())
                return;
        }
        const qint64 remaining = deadline.remainingTime();
        if (remaining == 0 || !emit WaitForDatagrams(remaining < 0 ? 1000 : int(qMin<qint64>(remaining, 1000))))
            break;
    }
    // Else the socket worker's thread takes them and wakes the engine.
    QMutexLocker lock(m_replyMutex);
    // A reply that came before the wait is found here, so no wake-up is lost.
    while (!replyArrivedLocked()) {
        // wait() releases the mutex while it blocks and returns false once the deadline passes.
        // The loop also absorbs wake-ups that leave a code other than the awaited one.
        if (!m_replyCondition->wait(m_replyMutex, deadline))
            break;
    }
}

bool QueltNetwork::CheckReplyMatchesCommand()
{
    QMutexLocker lock(m_replyMutex);
    return replyEchoesLastSentLocked();
}

// The caller must hold the mutex. Whole frames are compared byte for byte. On a match, the header
// bytes from position 2 up to FrameHeaderSize are zeroed in the shared record.
bool QueltNetwork::replyEchoesLastSentLocked()
{
    if (m_replyRecord->ToByteArray() != m_lastSentRecord->ToByteArray())
        return false;
    // The same echo must not satisfy a later test.
    for (uint8_t position = 2; position < Command::FrameHeaderSize; ++position)
        m_replyRecord->SetHeaderByte(position, 0);
    return true;
}

// The test runs on the shared record under the lock. The accepted reply is copied out before the
// worker can overwrite the record.
bool QueltNetwork::replyPasses(const ReplyTest &accept, Command *acceptedReply)
{
    QMutexLocker lock(m_replyMutex);
    if (!accept(*m_replyRecord))
        return false;
    if (acceptedReply)
        *acceptedReply = *m_replyRecord;
    return true;
}

bool QueltNetwork::isReplyFrom(const Command &reply, quint16 deviceId, uint16_t code)
{
    return reply.GetSourceID() == deviceId && reply.GetCommandCode() == code;
}

// Each try resends the same frame and waits waitMs, and no retry follows the last try. With the
// default timings, an address that never answers costs 5 waits of waitMs, plus 4 pauses of 100 ms,
// plus two neighbour-table resets of 600 ms each.
bool QueltNetwork::exchange(const QByteArray &frame, const QString &address, ushort expectedReplyCode,
                            uint32_t waitMs, const ReplyTest &accept, Command *acceptedReply,
                            const QString &retryText)
{
    for (int attempt = 1; attempt <= MaxTries; ++attempt) {
        sendFrame(frame, address, expectedReplyCode);
        WaitForReply(waitMs);
        if (replyPasses(accept, acceptedReply))
            return true;
        if (attempt == MaxTries)
            break;
        prepareRetry(attempt, retryText);
    }
    return false;
}

// failedAttempt counts from 1. The debug line ends with that number, for example "RITRASMISSIONE
// COMANDO (2)".
void QueltNetwork::prepareRetry(int failedAttempt, const QString &retryText)
{
    if (failedAttempt == 3 || failedAttempt == 4)
        ResetArpTable();
    sleepMs(100);
    debugLine((retryText.isEmpty() ? QStringLiteral("RITRASMISSIONE COMANDO (") : retryText)
              + QString::number(failedAttempt) + QLatin1Char(')'));
}

// m_cardIndex is unsigned, so only the upper bound is checked. An empty card list makes every
// index invalid.
bool QueltNetwork::cardIndexValid() const
{
    return m_cardIndex < uint32_t(m_networkCards.size());
}

QString QueltNetwork::cardInterfaceName() const
{
    // An invalid index gives an empty name, which the flusher takes to mean all cards.
    return cardIndexValid() ? m_networkCards.at(int(m_cardIndex)).InterfaceName : QString();
}

void QueltNetwork::ResetArpTable()
{
    QString errorOutput;
    // The flush's result changes nothing that follows: the error output is logged and both pauses
    // run.
    m_arpCacheFlush(cardInterfaceName(), &errorOutput);
    debugLine(QStringLiteral("RESET ARP TABLE **********************") + errorOutput);
    sleepMs(m_timings.arpResetPauseMs);
    sleepMs(m_timings.arpResetSettleMs);
}

bool QueltNetwork::FlushArpCache()
{
    QString errorOutput;
    // The empty name clears the tables of all cards. Only the result is returned, and the error
    // output is dropped.
    return m_arpCacheFlush(QString(), &errorOutput);
}

void QueltNetwork::Set_DevicesDetected_EventHandler(const QObject *receiver, const char *member)
{
    // member must name a slot or signal that takes an int. Qt's default connection type applies,
    // so a receiver in another thread is called queued.
    connect(this, SIGNAL(DevicesDetected(int)), receiver, member);
}

bool QueltNetwork::onShow_ProgramMainWindow_ProgressDialog(bool show, QString title, bool cancelButton, QString text,
                                                           uint32_t minimum, uint32_t maximum, uint32_t value)
{
    // The bool from an emit carries the receiver's answer only through a direct or blocking
    // connection.
    return emit Show_ProgramMainWindow_ProgressDialog(show, title, cancelButton, text, minimum, maximum, value);
}

void QueltNetwork::updateProgress(uchar window, const QString &text, uint32_t minimum, uint32_t maximum,
                                uint32_t value)
{
    const QString title = QStringLiteral("Quelt Cordane");
    if (window == 1)
        emit Show_ProgramMainWindow_ProgressDialog(true, title, true, text, minimum, maximum, value);
    else if (window == 2)
        emit Show_DeviceSettingsWindow_ProgressDialog(true, title, text, minimum, maximum, value);
}

// Hides the window's dialog by sending show false with empty texts and a zero range. Other windows
// emit nothing.
void QueltNetwork::hideProgress(uchar window)
{
    if (window == 1)
        emit Show_ProgramMainWindow_ProgressDialog(false, QString(), true, QString(), 0, 0, 0);
    else if (window == 2)
        emit Show_DeviceSettingsWindow_ProgressDialog(false, QString(), QString(), 0, 0, 0);
}

void QueltNetwork::sleepMs(uint32_t milliseconds)
{
    // Blocks the calling thread, normally the engine's. A value of zero skips the call.
    if (milliseconds > 0)
        QThread::msleep(milliseconds);
}

void QueltNetwork::debugLine(const QString &line)
{
    qDebug().noquote() << line;
}
