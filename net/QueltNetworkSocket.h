#ifndef QUELTNETWORKSOCKET_H
#define QUELTNETWORKSOCKET_H

#include "Command.h"

#include <QHostAddress>
#include <QMutex>
#include <QObject>
#include <atomic>
#include <cstdint>

class QSocketNotifier;
class QThread;
class QWaitCondition;
class QueltDevices;

// The program's UDP socket on port 1002, in a thread of its own. Sends the frames it is given,
// accepts or drops every datagram that arrives, parses accepted ones into the shared reply
// record, fills the registry from discovery, address and description replies, and wakes the
// engine when the reply it waits for has come.
// Sending and taking datagrams are safe from any thread: the engine sends in its own thread and,
// while it waits for a reply, takes the datagrams itself (OnWaitForDatagrams), so that an
// exchange costs no hop between threads; at other times the worker's thread takes them. From the
// engine's first OnWaitForDatagrams of a wait to its end (OnReplyWaitEnded), the worker's thread
// leaves the datagrams to the engine and pauses its notifier.
class QueltNetworkSocket : public QObject
{
    Q_OBJECT
public:
    static constexpr quint16 DevicePort = 1002;

    QueltNetworkSocket(QueltDevices *registry, Command *replyRecord, Command *lastCommandRecord,
                       QWaitCondition *replyCondition, QMutex *replyMutex);
    // Stops the worker's thread; call it from another thread than the worker's.
    ~QueltNetworkSocket() override;

signals:
    void ViewDevicePropertiesWindow(ushort deviceId, ushort value);
    void NewRfidTagDetected(uint32_t tagNumber);
    // The same tag with the source device ID of its frame, so a dialog takes tags of its own device only.
    void NewRfidTagDetectedFromDevice(uint32_t tagNumber, ushort sourceDeviceId);
    void ViewMessageBox(QString text, uchar kind);

public slots:
    // Binds UDP port on the card that has the address: any-address bound to that card's
    // interface, so that the card's broadcasts arrive and broadcasts leave by that card only.
    // A failure is logged, shown to the installer and returned.
    bool OnStartClient(QString address, quint16 port);
    void OnStopClient();
    void OnSendCommand(QByteArray frame, QString address, unsigned short expectedCode);
    void OnDataReceived();
    // Handles, in the caller's thread, the datagrams that arrive within the time, returning after
    // the first batch, or once the worker's thread has finished taking datagrams itself (the caller
    // then looks at the reply record first). False when the caller cannot take them (no client,
    // direct mode, or the worker's thread still busy at the end of the time): the caller then
    // waits on the reply condition, and the worker's thread takes the datagrams again.
    bool OnWaitForDatagrams(int timeoutMs);
    // The engine's wait has ended: the worker's thread takes the datagrams again.
    void OnReplyWaitEnded();
    // Direct mode: between Disable and Enable the datagrams stay pending for the engine, which
    // takes them one by one; Enable handles what is left and resumes the normal handling.
    void OnEnableDataReceivedSlot();
    void OnDisableDataReceivedSlot();
    bool OnSocketDataAvailable();
    void OnGetSocketAvailableData(unsigned char *buffer, int *length);

private:
    static constexpr int ReceiveBufferSize = 65536;

    bool bindToCard(const QString &address, quint16 port, QString *error);
    // Under the read lock.
    void takePendingDatagrams();
    void handleDatagram(const QByteArray &datagram, const QHostAddress &sender, quint16 senderPort);
    bool senderAccepted(uint16_t code, const QHostAddress &sender) const;
    bool isConfigurationAddressOfRegisteredDevice(const QHostAddress &sender) const;
    void actOnReply(const unsigned char senderIp[4]);
    // Worker's thread: leaves a datagram to the engine that waits for its reply.
    bool leftToEngine();
    void resumeNotifier();

    // The descriptor is replaced only under both locks; sends hold the reply lock, readers the
    // read lock.
    int m_descriptor = -1;
    QSocketNotifier *m_notifier = nullptr;
    QMutex m_readMutex;
    QThread *m_thread;
    QueltDevices *m_registry;
    Command *m_replyRecord;
    Command *m_lastCommandRecord;
    QWaitCondition *m_replyCondition;
    QMutex *m_replyMutex;
    uint16_t m_expectedCode = 0;
    unsigned char m_descriptionBuffer[32] = {};

    // What the sender checks need: the bound card, the last destination, discovery listening.
    QHostAddress m_cardAddress;
    int m_cardPrefixLength = 32;
    QHostAddress m_lastDestination;
    bool m_discoveryListening = false;
    std::atomic<bool> m_directMode{false};
    // Set from the engine's first OnWaitForDatagrams of a wait to the end of the wait.
    std::atomic<bool> m_engineTakesReplies{false};
    std::atomic<bool> m_notifierPaused{false};
};

#endif
