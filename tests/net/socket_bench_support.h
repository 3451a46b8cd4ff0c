#ifndef SOCKET_BENCH_SUPPORT_H
#define SOCKET_BENCH_SUPPORT_H

#include "Command.h"
#include "QueltDevices.h"
#include "QueltNetworkSocket.h"

#include <QHostAddress>
#include <QMetaObject>

// The socket worker on the test LAN as the engine drives it.
namespace SocketBench {

inline bool StartClient(QueltNetworkSocket *socket, const QString &address)
{
    bool bound = false;
    QMetaObject::invokeMethod(socket, "OnStartClient", Qt::BlockingQueuedConnection, Q_RETURN_ARG(bool, bound),
                              Q_ARG(QString, address), Q_ARG(quint16, quint16(QueltNetworkSocket::DevicePort)));
    return bound;
}

inline bool Send(QueltNetworkSocket *socket, const QByteArray &frame, const QString &address, ushort expected)
{
    return QMetaObject::invokeMethod(socket, "OnSendCommand", Qt::BlockingQueuedConnection, Q_ARG(QByteArray, frame),
                                     Q_ARG(QString, address), Q_ARG(unsigned short, expected));
}

// Records the configuration address of the device with the MAC and broadcasts it to the device;
// returns the frame sent (the device echoes it).
inline Command GiveConfigurationAddress(QueltDevices &registry, QueltNetworkSocket *socket, const char *mac,
                                        const char *address)
{
    const QByteArray macBytes = QByteArray::fromHex(QByteArray(mac).replace(':', ""));
    const quint32 ip = QHostAddress(QString::fromLatin1(address)).toIPv4Address();
    const unsigned char ipBytes[4] = {uchar(ip >> 24), uchar(ip >> 16), uchar(ip >> 8), uchar(ip)};
    const auto *macData = reinterpret_cast<const unsigned char *>(macBytes.constData());
    registry.SetDeviceConfigurationIpAddress(macData, ipBytes);
    Command command;
    command.Build_SetConfigurationIpByMac(ipBytes, macData);
    Send(socket, command.ToByteArray(), QStringLiteral("255.255.255.255"), Command::SET_DEVICE_CONF_IP);
    return command;
}

} // namespace SocketBench

#endif
