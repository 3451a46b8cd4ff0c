#ifndef DEVICESIMSERVER_H
#define DEVICESIMSERVER_H

#include "DeviceSimDevice.h"
#include "DeviceSimFault.h"
#include "DeviceSimSite.h"

#include <QHash>
#include <QSet>
#include <QObject>
#include <QSocketNotifier>
#include <memory>
#include <vector>

class QProcess;
class QUdpSocket;

// Runs the simulated devices of a site on UDP port 1002 inside the device namespace: every
// device address becomes an address of the interface and gets a socket of its own, replies
// leave from the device's address, FTP-class devices get an FTP server per address.
// Writes a log to standard output and takes control lines on standard input.
class DeviceSimServer : public QObject
{
    Q_OBJECT
public:
    DeviceSimServer(const DeviceSimSite &site, const QString &interfaceName, const QString &workFolder);
    ~DeviceSimServer() override;

    bool start(QString *error);

private slots:
    void onDatagram();
    void onControlInput();

private:
    static constexpr quint16 Port = 1002;

    bool ensureAddress(quint32 address);
    void addInterfaceAddress(quint32 address);
    void ensureDeviceAddresses(const DeviceSimDevice &device);
    void startFtpServer(const DeviceSimDevice &device, quint32 address);
    void stopFtpServer(const QString &address);
    static int listenForFtp(quint32 address);
    bool holdsAddress(const QString &mac, quint32 address) const;
    void dispatch(const QByteArray &datagram, quint32 receivedOn, quint32 sender);
    void sendReply(const DeviceSimDevice &device, const DeviceSimReply &reply);
    void logEvents(DeviceSimDevice &device);
    void triggerLinkedRelay(quint16 deviceId, quint8 relay);
    void sendFrom(quint32 from, quint16 fromPort, const QByteArray &bytes);
    void runControl(const QString &line);
    bool pauseFtpServers(const QString &name, const QString &state);
    QList<DeviceSimDevice *> devicesNamed(const QString &name);
    void log(const QString &line);

    QString m_interface;
    QString m_workFolder;
    QList<DeviceSimFault> m_faults;
    std::vector<std::unique_ptr<DeviceSimDevice>> m_devices;
    QUdpSocket *m_broadcastSocket = nullptr;
    QHash<quint32, QUdpSocket *> m_sockets;
    // The FTP server listening on an address, and the device whose folder it serves.
    struct FtpServer
    {
        QString mac;
        QProcess *process = nullptr;
    };
    QHash<QString, FtpServer> m_ftpServers;
    QSet<QString> m_stalledFtpDevices;
    QSocketNotifier m_controlNotifier;
    QByteArray m_controlBuffer;
    quint32 m_pcAddress;
};

#endif
