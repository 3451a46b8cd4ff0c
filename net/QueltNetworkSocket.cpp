/*
 * Runs one UDP socket, bound to the network card that owns a given IPv4 address, on a worker
 * thread of its own; it sends command frames to port 1002 and decides which incoming datagrams to
 * accept. Incoming datagrams are taken in one of three ways. The worker thread takes them when its
 * notifier fires. The engine takes them inside OnWaitForDatagrams while it waits for a reply. In
 * direct mode the engine takes them one at a time through OnSocketDataAvailable and
 * OnGetSocketAvailableData. Accepted frames are parsed into the shared reply record under the
 * reply mutex, registry entries are updated from them, and the reply condition is woken when the
 * awaited code arrives. m_readMutex lets only one reader at a time take datagrams, and the
 * descriptor is swapped under the read lock and then the reply lock, always in that order.
 */
#include "QueltNetworkSocket.h"

#include "QueltDevices.h"
#include "genlib_codepage.h"

#include <QDebug>
#include <QMutexLocker>
#include <QNetworkInterface>
#include <QSocketNotifier>
#include <QThread>
#include <QWaitCondition>
#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

QueltNetworkSocket::QueltNetworkSocket(QueltDevices *registry, Command *replyRecord, Command *lastCommandRecord,
                                       QWaitCondition *replyCondition, QMutex *replyMutex)
    : m_thread(new QThread), m_registry(registry), m_replyRecord(replyRecord),
      m_lastCommandRecord(lastCommandRecord), m_replyCondition(replyCondition), m_replyMutex(replyMutex)
{
    // The object is moved before the thread starts, so queued slot calls and the notifier created
    // in bindToCard belong to the worker thread.
    moveToThread(m_thread);
    m_thread->start(QThread::InheritPriority);
    // The priority is set after start because QThread::setPriority does nothing on a thread that
    // is not running.
    m_thread->setPriority(QThread::TimeCriticalPriority);
}

QueltNetworkSocket::~QueltNetworkSocket()
{
    // The stop runs blocking-queued so the notifier is deleted in its own thread; called from the
    // worker thread itself, this blocking call would deadlock.
    if (m_thread->isRunning())
        QMetaObject::invokeMethod(this, &QueltNetworkSocket::OnStopClient, Qt::BlockingQueuedConnection);
    m_thread->quit();
    m_thread->wait();
    delete m_thread;
    // This covers a descriptor still open when the thread had already stopped, so OnStopClient
    // never ran.
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

bool QueltNetworkSocket::OnStartClient(QString address, quint16 port)
{
    qDebug() << "QueltNetworkSocket:OnStartClient     BIND:" << address;
    QString error;
    if (bindToCard(address, port, &error))
        return true;
    const QString text = QStringLiteral("I cannot bind socket with IP: ") + address + QStringLiteral(" and port: ")
                         + QString::number(port);
    qDebug() << text;
    qDebug() << error;
    emit ViewMessageBox(text + QStringLiteral("\n") + error, 3);
    return false;
}

bool QueltNetworkSocket::bindToCard(const QString &address, quint16 port, QString *error)
{
    const QHostAddress card(address);
    QString interfaceName;
    int prefixLength = 32;
    for (const QNetworkInterface &networkInterface : QNetworkInterface::allInterfaces()) {
        for (const QNetworkAddressEntry &entry : networkInterface.addressEntries()) {
            if (entry.ip() == card) {
                interfaceName = networkInterface.name();
                prefixLength = entry.prefixLength();
            }
        }
    }
    // Only IPv4 is handled, because the socket is built on sockaddr_in.
    if (interfaceName.isEmpty() || card.protocol() != QAbstractSocket::IPv4Protocol) {
        *error = QStringLiteral("No network card has this address");
        return false;
    }

    // The socket is non-blocking, so a drain loop ends as soon as the queue is empty. Binding to
    // the interface with the any-address lets the card's broadcasts arrive. SO_BROADCAST is what
    // allows sending to a broadcast address.
    const int descriptor = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const QByteArray device = interfaceName.toLocal8Bit();
    const int on = 1;
    const int receiveBuffer = 8000000;
    sockaddr_in any = {};
    any.sin_family = AF_INET;
    any.sin_port = htons(port);
    any.sin_addr.s_addr = htonl(INADDR_ANY);
    if (descriptor < 0
        || ::setsockopt(descriptor, SOL_SOCKET, SO_BINDTODEVICE, device.constData(), socklen_t(device.size())) != 0
        || ::setsockopt(descriptor, SOL_SOCKET, SO_BROADCAST, &on, sizeof(on)) != 0
        || ::bind(descriptor, reinterpret_cast<const sockaddr *>(&any), sizeof(any)) != 0) {
        *error = QString::fromLocal8Bit(std::strerror(errno));
        // errno is read right after whichever call failed, before close can change it.
        if (descriptor >= 0)
            ::close(descriptor);
        return false;
    }
    ::setsockopt(descriptor, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof(receiveBuffer));
    {
        // The read lock is taken before the reply lock here, the same order OnStopClient uses.
        QMutexLocker reading(&m_readMutex);
        QMutexLocker lock(m_replyMutex);
        m_descriptor = descriptor;
        m_cardAddress = card;
        m_cardPrefixLength = prefixLength;
    }
    m_notifier = new QSocketNotifier(descriptor, QSocketNotifier::Read, this);
    // In direct mode the notifier starts disabled, so pending datagrams stay for the engine.
    m_notifier->setEnabled(!m_directMode);
    connect(m_notifier, &QSocketNotifier::activated, this, &QueltNetworkSocket::OnDataReceived);
    return true;
}

void QueltNetworkSocket::OnStopClient()
{
    // The notifier goes before the descriptor closes, so it never watches a closed descriptor.
    // Discovery listening also ends with the client.
    delete m_notifier;
    m_notifier = nullptr;
    QMutexLocker reading(&m_readMutex);
    QMutexLocker lock(m_replyMutex);
    m_discoveryListening = false;
    if (m_descriptor >= 0)
        ::close(m_descriptor);
    m_descriptor = -1;
}

void QueltNetworkSocket::OnEnableDataReceivedSlot()
{
    qDebug() << "QueltNetworkSocket::OnEnableDataReceivedSlot()";
    m_directMode = false;
    if (m_notifier)
        m_notifier->setEnabled(true);
    // What came while the engine read directly and is still pending.
    OnDataReceived();
}

void QueltNetworkSocket::OnDisableDataReceivedSlot()
{
    qDebug() << "QueltNetworkSocket::OnDisableDataReceivedSlot()";
    // The flag is set before the notifier is disabled, so an activation already queued returns at
    // the m_directMode check in OnDataReceived.
    m_directMode = true;
    if (m_notifier)
        m_notifier->setEnabled(false);
}

bool QueltNetworkSocket::OnSocketDataAvailable()
{
    QMutexLocker reading(&m_readMutex);
    // A zero timeout makes this an instant check. When the descriptor is -1, the && stops before
    // poll is called.
    pollfd waiting{m_descriptor, POLLIN, 0};
    return m_descriptor >= 0 && ::poll(&waiting, 1, 0) > 0 && (waiting.revents & POLLIN);
}

// The buffer holds one frame of the largest size; a larger datagram, or one that does not come
// from the device last addressed, is taken off the socket and dropped (length 0).
void QueltNetworkSocket::OnGetSocketAvailableData(unsigned char *buffer, int *length)
{
    *length = 0;
    QMutexLocker reading(&m_readMutex);
    if (m_descriptor < 0)
        return;
    // With MSG_PEEK and MSG_TRUNC, a zero-length receive returns the datagram's real size without
    // removing it. The plain receive below then discards an oversized one. The buffer must hold
    // FrameHeaderSize plus MaxDataSize bytes.
    const ssize_t size = ::recv(m_descriptor, nullptr, 0, MSG_PEEK | MSG_TRUNC | MSG_DONTWAIT);
    if (size < 0)
        return;
    if (size > Command::FrameHeaderSize + Command::MaxDataSize) {
        ::recv(m_descriptor, nullptr, 0, MSG_DONTWAIT);
        qDebug() << "QueltNetworkSocket::OnGetSocketAvailableData: DATAGRAM TOO LARGE" << size;
        return;
    }
    sockaddr_in from = {};
    socklen_t fromLength = sizeof(from);
    const ssize_t read = ::recvfrom(m_descriptor, buffer, size_t(size), MSG_DONTWAIT,
                                    reinterpret_cast<sockaddr *>(&from), &fromLength);
    const QHostAddress sender(ntohl(from.sin_addr.s_addr));
    QMutexLocker lock(m_replyMutex);
    // The sender must be port 1002 and the exact last destination. Here a broadcast destination
    // gets no subnet rule, unlike in senderAccepted.
    if (read < 0 || ntohs(from.sin_port) != DevicePort || sender != m_lastDestination) {
        qDebug() << "QueltNetworkSocket::OnGetSocketAvailableData: SENDER NOT ACCEPTED" << sender.toString();
        return;
    }
    *length = int(read);
}

void QueltNetworkSocket::OnSendCommand(QByteArray frame, QString address, unsigned short expectedCode)
{
    // Only frames starting with "CO" are parsed or sent.
    if (!frame.startsWith("CO"))
        return;
    Command scratch;
    scratch.ParseByteArray(frame);
    const uint16_t code = scratch.GetCommandCode();
    const QHostAddress destination(address);
    QMutexLocker lock(m_replyMutex);
    // A keep-alive leaves the reply state alone, so one sent during an exchange neither clears the
    // awaited reply nor changes which sender is accepted. Other commands reset the state before
    // sendto, so even a very fast reply is checked against the new destination and expected code.
    if (code != Command::KEEP_ALIVE) {
        m_lastCommandRecord->ParseByteArray(frame);
        m_expectedCode = expectedCode;
        m_replyRecord->ClearHeader();
        m_lastDestination = destination;
        // Discovery answers are awaited from the first DISCOVER until another command goes out.
        if (code == Command::DISCOVER)
            m_discoveryListening = true;
        else if (code != Command::ANNOUNCE_PC_MAC)
            m_discoveryListening = false;
    }
    if (m_descriptor < 0)
        return;
    sockaddr_in to = {};
    to.sin_family = AF_INET;
    to.sin_port = htons(DevicePort);
    to.sin_addr.s_addr = htonl(destination.toIPv4Address());
    ::sendto(m_descriptor, frame.constData(), size_t(frame.size()), MSG_DONTWAIT, reinterpret_cast<sockaddr *>(&to),
             sizeof(to));
}

void QueltNetworkSocket::OnDataReceived()
{
    if (m_directMode || leftToEngine())
        return;
    // tryLock keeps the worker thread from blocking while the engine holds the read lock.
    if (!m_readMutex.tryLock()) {
        // The engine is taking the datagrams and is about to take this one.
        QThread::yieldCurrentThread();
        return;
    }
    takePendingDatagrams();
    m_readMutex.unlock();
}

bool QueltNetworkSocket::OnWaitForDatagrams(int timeoutMs)
{
    if (m_directMode)
        return false;
    // From now to the end of the wait the worker's thread leaves the datagrams to the caller.
    m_engineTakesReplies = true;
    if (!m_readMutex.tryLock()) {
        // The worker's thread is taking datagrams, maybe the awaited reply: the caller looks first.
        const bool freed = m_readMutex.tryLock(timeoutMs);
        if (freed)
            m_readMutex.unlock();
        else
            OnReplyWaitEnded(); // the caller waits on the reply condition instead
        return freed;
    }
    const bool open = m_descriptor >= 0;
    if (open) {
        pollfd waiting{m_descriptor, POLLIN, 0};
        // A negative timeout becomes 0, which means a single immediate check. Only the batch
        // present when poll returns is drained.
        if (::poll(&waiting, 1, qMax(timeoutMs, 0)) > 0)
            takePendingDatagrams();
    }
    m_readMutex.unlock();
    // Without a socket the wait is ended here, so the worker's notifier is not left paused.
    if (!open)
        OnReplyWaitEnded();
    return open;
}

void QueltNetworkSocket::OnReplyWaitEnded()
{
    m_engineTakesReplies = false;
    // The exchange makes sure only one resume is queued. It is queued because this may run in the
    // engine thread, while the notifier belongs to the worker thread.
    if (m_notifierPaused.exchange(false))
        QMetaObject::invokeMethod(this, &QueltNetworkSocket::resumeNotifier, Qt::QueuedConnection);
}

bool QueltNetworkSocket::leftToEngine()
{
    if (!m_engineTakesReplies || !m_notifier)
        return false;
    // The pause flag is set before disabling. If OnReplyWaitEnded ran before this, it saw no pause
    // and queued nothing, so the recheck below resumes instead. The exchange lets exactly one of
    // the two sides resume.
    m_notifierPaused = true;
    m_notifier->setEnabled(false);
    // The wait may have ended meanwhile, without seeing the pause.
    if (!m_engineTakesReplies && m_notifierPaused.exchange(false))
        resumeNotifier();
    return true;
}

void QueltNetworkSocket::resumeNotifier()
{
    // A resume never re-enables the notifier while direct mode is on.
    if (m_notifier)
        m_notifier->setEnabled(!m_directMode);
}

void QueltNetworkSocket::takePendingDatagrams()
{
    // 65536 bytes holds any UDP payload, so nothing is cut off; oversized frames are rejected in
    // handleDatagram. The loop ends on the first failed receive, which includes an empty queue.
    QByteArray datagram(ReceiveBufferSize, Qt::Uninitialized);
    forever {
        sockaddr_in from = {};
        socklen_t fromLength = sizeof(from);
        const ssize_t size = ::recvfrom(m_descriptor, datagram.data(), size_t(datagram.size()), MSG_DONTWAIT,
                                        reinterpret_cast<sockaddr *>(&from), &fromLength);
        if (size < 0)
            return;
        handleDatagram(datagram.left(int(size)), QHostAddress(ntohl(from.sin_addr.s_addr)), ntohs(from.sin_port));
    }
}

void QueltNetworkSocket::handleDatagram(const QByteArray &datagram, const QHostAddress &sender, quint16 senderPort)
{
    // Cheap checks run before any lock. Parsing into a scratch record rejects bad frames without
    // touching the shared reply record.
    if (datagram.size() < Command::FrameHeaderSize || datagram.size() > Command::FrameHeaderSize + Command::MaxDataSize)
        return;
    if (senderPort != DevicePort || !datagram.startsWith("CO"))
        return;
    Command scratch;
    if (!scratch.ParseByteArray(datagram)) {
        qDebug() << "QueltNetworkSocket:OnDataReceived: CHECKSUM NOT VALID";
        return;
    }
    const quint32 senderValue = sender.toIPv4Address();
    const unsigned char senderIp[4] = {uchar(senderValue >> 24), uchar(senderValue >> 16), uchar(senderValue >> 8),
                                       uchar(senderValue)};
    uint16_t code;
    ushort sourceId;
    uint32_t paramA;
    {
        QMutexLocker lock(m_replyMutex);
        // The card's own broadcasts come back to it and are dropped here.
        if (sender == m_cardAddress)
            return;
        if (!senderAccepted(scratch.GetCommandCode(), sender)) {
            qDebug() << "QueltNetworkSocket:OnDataReceived: SENDER NOT ACCEPTED" << sender.toString()
                     << scratch.GetCommandCode();
            return;
        }
        m_replyRecord->ParseByteArray(datagram);
        // The values are copied out under the lock, so the signals below are emitted after it is
        // released.
        code = m_replyRecord->GetCommandCode();
        sourceId = m_replyRecord->GetSourceID();
        paramA = m_replyRecord->GetParamA();
        actOnReply(senderIp);
        // Only a nonzero expected code that matches wakes the waiting engine.
        if (m_expectedCode != 0 && m_expectedCode == code)
            m_replyCondition->wakeAll();
    }
    if (code == Command::DEVICE_PROPERTIES_REQUEST)
        emit ViewDevicePropertiesWindow(sourceId, ushort(paramA & 0xFFFF));
    else if (code == Command::RFID_TAG_DETECTED) {
        emit NewRfidTagDetected(paramA);
        emit NewRfidTagDetectedFromDevice(paramA, sourceId);
    }
}

bool QueltNetworkSocket::senderAccepted(uint16_t code, const QHostAddress &sender) const
{
    if (code == Command::DISCOVER_REPLY)
        return m_discoveryListening;
    if (code == Command::DEVICE_PROPERTIES_REQUEST || code == Command::RFID_TAG_DETECTED)
        return isConfigurationAddressOfRegisteredDevice(sender);
    if (m_lastDestination == QHostAddress::Broadcast)
        return sender.isInSubnet(m_cardAddress, m_cardPrefixLength);
    return !m_lastDestination.isNull() && QHostAddress(sender.toIPv4Address()) == m_lastDestination;
}

bool QueltNetworkSocket::isConfigurationAddressOfRegisteredDevice(const QHostAddress &sender) const
{
    const quint32 address = sender.toIPv4Address();
    std::lock_guard<std::recursive_mutex> lock(m_registry->GetMutex());
    for (const QueltDevice &device : qAsConst(*m_registry->GetDevicesHash())) {
        const unsigned char *ip = device.ConfigurationIpAddress;
        // The four stored bytes are joined big-endian to compare with the sender. A zero sender
        // address is never accepted.
        if ((quint32(ip[0]) << 24 | quint32(ip[1]) << 16 | quint32(ip[2]) << 8 | ip[3]) == address && address != 0)
            return true;
    }
    return false;
}

// Runs under the reply mutex with the datagram parsed into the reply record; the registry
// takes its own lock in each call.
void QueltNetworkSocket::actOnReply(const unsigned char senderIp[4])
{
    const Command &reply = *m_replyRecord;
    unsigned char bytes[8];
    // The replies handled below carry their payload in frame bytes 8 to 15.
    for (int i = 0; i < 8; ++i)
        bytes[i] = reply.GetCommandArraySingleByte(uint8_t(8 + i));
    switch (reply.GetCommandCode()) {
    case Command::DISCOVER_REPLY: {
        QueltDevice device;
        device.DeviceID = reply.GetSourceID();
        // In a discovery reply, the first six bytes are the MAC, the seventh is the device type,
        // and the device IP is the sender.
        std::memcpy(device.MacAddress, bytes, 6);
        device.TypeOfDevice = bytes[6];
        std::memcpy(device.IpAddress, senderIp, 4);
        m_registry->AddDevice(device);
        return;
    }
    case Command::GET_DEVICE_IP_REPLY:
        m_registry->SetDeviceIpAddressByConfigurationIpAddress(senderIp, bytes);
        return;
    case Command::GET_DEVICE_DESCRIPTION_1_REPLY:
        // Part 1 clears the 32-byte buffer, so nothing from an earlier description remains.
        std::memset(m_descriptionBuffer, 0, sizeof(m_descriptionBuffer));
        std::memcpy(m_descriptionBuffer, bytes, 8);
        return;
    case Command::GET_DEVICE_DESCRIPTION_2_REPLY:
    case Command::GET_DEVICE_DESCRIPTION_3_REPLY:
        // The offset is 8 times the code's distance from part 1's code.
        std::memcpy(m_descriptionBuffer + 8 * (reply.GetCommandCode() - Command::GET_DEVICE_DESCRIPTION_1_REPLY), bytes, 8);
        return;
    case Command::GET_DEVICE_DESCRIPTION_4_REPLY: {
        // Part 4 fills bytes 24 to 31 and then hands the whole 32-byte field to the registry for
        // the sending device.
        std::memcpy(m_descriptionBuffer + 24, bytes, 8);
        const char *text = reinterpret_cast<const char *>(m_descriptionBuffer);
        m_registry->SetDeviceDescriptionByConfigurationIpAddress(
            senderIp, GENLIB__CodePageFieldToText(text, int(sizeof(m_descriptionBuffer))));
        return;
    }
    default:
        return;
    }
}
