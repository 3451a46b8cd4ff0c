/*
 * Simulates a set of devices on one network interface over UDP. Each device address gets the
 * interface address (through "ip") and its own socket on Port, next to one broadcast socket; every
 * valid frame is handed to the devices that hold the receiving address, or to all devices on a
 * broadcast. Replies pass through the configured faults and leave from the device's address toward
 * whoever last sent a valid frame. FTP-class devices also get a server process per address serving
 * their folder. Control lines arrive on standard input, and every result goes to standard output
 * as one tagged line (RX, TX, EV, MEM, FILE, MARK, OK, ERROR).
 */
#include "DeviceSimServer.h"

#include "DeviceSimImage.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QNetworkDatagram>
#include <QProcess>
#include <QTimer>
#include <QUdpSocket>
#include <csignal>
#include <cstdio>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

// The PC address is only a starting value; the first valid frame replaces it with its sender.
DeviceSimServer::DeviceSimServer(const DeviceSimSite &site, const QString &interfaceName, const QString &workFolder)
    : m_interface(interfaceName), m_workFolder(workFolder), m_faults(site.faults()),
      m_controlNotifier(STDIN_FILENO, QSocketNotifier::Read), m_pcAddress(QHostAddress("172.20.0.1").toIPv4Address())
{
    for (const DeviceSimSpec &spec : site.devices()) {
        QString ftpFolder;
        if (DeviceSimImage::servesFilesOverFtp(spec.model)) {
            // Each FTP folder is named after the device's MAC in hex, e.g. "001122334455", and
            // exists before the device is built.
            ftpFolder = QDir(workFolder).filePath(QString::fromLatin1(spec.mac.toHex()));
            QDir().mkpath(ftpFolder);
        }
        m_devices.push_back(std::make_unique<DeviceSimDevice>(spec, ftpFolder));
    }
    connect(&m_controlNotifier, &QSocketNotifier::activated, this, &DeviceSimServer::onControlInput);
}

DeviceSimServer::~DeviceSimServer()
{
    // keys() gives a separate list, so stopFtpServer taking entries out does not disturb the loop.
    for (const QString &address : m_ftpServers.keys())
        stopFtpServer(address);
}

bool DeviceSimServer::start(QString *error)
{
    m_broadcastSocket = new QUdpSocket(this);
    // ShareAddress lets the per-address sockets bind the same port next to this one.
    if (!m_broadcastSocket->bind(QHostAddress::AnyIPv4, Port,
                                 QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint)) {
        *error = m_broadcastSocket->errorString();
        return false;
    }
    const QByteArray device = m_interface.toLatin1();
    // Ties the broadcast socket to the configured interface, so broadcasts reaching other
    // interfaces are not seen.
    if (setsockopt(int(m_broadcastSocket->socketDescriptor()), SOL_SOCKET, SO_BINDTODEVICE, device.constData(),
                   socklen_t(device.size())) != 0) {
        *error = QStringLiteral("cannot bind to interface %1").arg(m_interface);
        return false;
    }
    connect(m_broadcastSocket, &QUdpSocket::readyRead, this, &DeviceSimServer::onDatagram);
    for (const auto &simulated : m_devices) {
        for (quint32 address : simulated->addresses()) {
            // Any address that cannot be bound makes the whole start fail.
            if (!ensureAddress(address)) {
                *error = QStringLiteral("cannot use address %1").arg(QHostAddress(address).toString());
                return false;
            }
        }
        // Sockets exist by now, so this only starts the FTP servers.
        ensureDeviceAddresses(*simulated);
    }
    // "READY n" tells a reader on standard output that every device is listening.
    log(QStringLiteral("READY %1").arg(m_devices.size()));
    return true;
}

bool DeviceSimServer::ensureAddress(quint32 address)
{
    // Calling again for a bound address does nothing, so callers may repeat it freely.
    if (m_sockets.contains(address))
        return true;
    const QString text = QHostAddress(address).toString();
    // The address goes onto the interface before the bind, because binding to an address the host
    // does not have fails.
    addInterfaceAddress(address);
    auto *socket = new QUdpSocket(this);
    if (!socket->bind(QHostAddress(address), Port, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint)) {
        log(QStringLiteral("ERROR bind %1: %2").arg(text, socket->errorString()));
        delete socket;
        return false;
    }
    connect(socket, &QUdpSocket::readyRead, this, &DeviceSimServer::onDatagram);
    m_sockets.insert(address, socket);
    return true;
}

// The device's UDP sockets and, for a device with an FTP folder, a server of that folder on each
// of its addresses. An address that changed hands gets a server of its new device's folder.
void DeviceSimServer::ensureDeviceAddresses(const DeviceSimDevice &device)
{
    for (quint32 address : device.addresses()) {
        // An FTP server is only started for an address whose UDP socket could be bound.
        if (ensureAddress(address) && !device.ftpFolder().isEmpty())
            startFtpServer(device, address);
    }
}

// An address that is already there makes "ip" fail quietly; the bind that follows tells the truth.
void DeviceSimServer::addInterfaceAddress(quint32 address)
{
    QProcess ip;
    ip.setStandardOutputFile(QProcess::nullDevice());
    ip.setStandardErrorFile(QProcess::nullDevice());
    ip.start(QStringLiteral("ip"), {"addr", "add", QHostAddress(address).toString() + "/32", "dev", m_interface});
    // The exit status is not checked; the wait is at most 5 s.
    ip.waitForFinished(5000);
}

void DeviceSimServer::startFtpServer(const DeviceSimDevice &device, quint32 address)
{
    const QString text = QHostAddress(address).toString();
    const QString mac = device.macText();
    if (m_ftpServers.contains(text)) {
        // Two devices may hold one address for a while: the first server stays.
        const QString owner = m_ftpServers.value(text).mac;
        // The running server stays if it already belongs to this device or its owner still holds
        // the address; otherwise it is replaced.
        if (owner == mac || holdsAddress(owner, address))
            return;
        stopFtpServer(text);
    }
    // The listening socket is made here, before the process starts, so that no connection is
    // refused while the process comes up.
    const int listening = listenForFtp(address);
    if (listening < 0) {
        log(QStringLiteral("ERROR ftp listen %1").arg(text));
        return;
    }
    auto *server = new QProcess(this);
    server->setStandardOutputFile(QProcess::nullDevice());
    server->setStandardErrorFile(QProcess::nullDevice());
    // The server gets the descriptor's number, the folder, the file names to refuse joined by
    // commas, and the point after which to cut transfers.
    server->start(QStringLiteral(CORDANE_PYTHON), {QStringLiteral(DEVICESIM_FTP_SCRIPT), "--listen-fd", QString::number(listening),
                           "--folder", device.ftpFolder(), "--refuse", device.ftpRefused().join(','),
                           "--cut-after", QString::number(device.ftpCutAfter())});
    // The process has its own copy of the socket.
    ::close(listening);
    // Keyed by address text, and holding the owner's MAC so that later calls can check who owns
    // the address.
    m_ftpServers.insert(text, {mac, server});
    // A server started while its device stalls takes connections and stalls too.
    if (m_stalledFtpDevices.contains(mac) && server->processId() > 0)
        ::kill(pid_t(server->processId()), SIGSTOP);
    // Logged as an event of the device so that a reader can tell when the server on that address
    // is there.
    log(QStringLiteral("EV %1 %2 ftp-server %3").arg(QDateTime::currentMSecsSinceEpoch()).arg(mac, text));
}

// The listening socket of a device's FTP server, made before the device answers on the address
// (a real device listens on every address it has), so connections wait in its backlog until the
// server process accepts them. Left inheritable for that process; -1 when the address is not free.
int DeviceSimServer::listenForFtp(quint32 address)
{
    const int listening = ::socket(AF_INET, SOCK_STREAM, 0);
    if (listening < 0)
        return -1;
    const int reuse = 1;
    // SO_REUSEADDR lets the port be bound again right after a killed server on the same address.
    setsockopt(listening, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
    sockaddr_in where = {};
    where.sin_family = AF_INET;
    where.sin_port = htons(Port);
    where.sin_addr.s_addr = htonl(address);
    if (::bind(listening, reinterpret_cast<const sockaddr *>(&where), sizeof where) != 0
        || ::listen(listening, 16) != 0) {
        ::close(listening);
        return -1;
    }
    return listening;
}

bool DeviceSimServer::holdsAddress(const QString &mac, quint32 address) const
{
    for (const auto &simulated : m_devices) {
        // The first device with that MAC decides; a MAC that no device has gives false.
        if (simulated->macText() == mac)
            return simulated->addresses().contains(address);
    }
    return false;
}

void DeviceSimServer::stopFtpServer(const QString &address)
{
    // Callers only pass addresses present in the map; take removes the entry along with returning
    // it.
    QProcess *server = m_ftpServers.take(address).process;
    server->kill();
    server->waitForFinished(2000);
    // deleteLater, since the process object is a child of this server and may still have queued
    // signals.
    server->deleteLater();
}

void DeviceSimServer::onDatagram()
{
    auto *socket = qobject_cast<QUdpSocket *>(sender());
    while (socket->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = socket->receiveDatagram();
        // The broadcast socket is reported as 0; any other socket is looked up to find the address
        // it was bound to.
        const quint32 receivedOn = socket == m_broadcastSocket ? 0 : m_sockets.key(socket);
        dispatch(datagram.data(), receivedOn, datagram.senderAddress().toIPv4Address());
    }
}

void DeviceSimServer::dispatch(const QByteArray &datagram, quint32 receivedOn, quint32 sender)
{
    DeviceSimFrame frame;
    const bool valid = DeviceSimFrame::parse(datagram, &frame);
    // Invalid datagrams are logged too, with zero fields and " invalid", but go no further.
    log(QStringLiteral("RX %1 %2 %3 code=%4 dst=%5 A=%6 B=%7 len=%8%9")
            .arg(QDateTime::currentMSecsSinceEpoch())
            .arg(QHostAddress(sender).toString(), receivedOn ? QHostAddress(receivedOn).toString() : "broadcast")
            .arg(valid ? frame.code() : 0)
            .arg(valid ? frame.destination() : 0)
            .arg(valid ? frame.paramA() : 0, 8, 16, QChar('0'))
            .arg(valid ? frame.paramB() : 0, 8, 16, QChar('0'))
            .arg(datagram.size())
            .arg(valid ? "" : " invalid"));
    if (!valid)
        return;
    // Replies and unsolicited frames go to the sender of the latest valid frame.
    m_pcAddress = sender;
    for (const auto &simulated : m_devices) {
        // A unicast frame reaches only the devices holding that address, which can be several; a
        // broadcast reaches every device.
        if (receivedOn != 0 && !simulated->addresses().contains(receivedOn))
            continue;
        const QList<DeviceSimReply> replies = simulated->handle(frame, receivedOn);
        logEvents(*simulated);
        for (const auto &linked : simulated->takeLinkedRelays())
            triggerLinkedRelay(linked.first, linked.second);
        // Run before the replies are sent, so that an address the device just took already has its
        // socket and FTP server when the PC hears from it.
        ensureDeviceAddresses(*simulated);
        for (const DeviceSimReply &reply : replies)
            sendReply(*simulated, reply);
    }
}

void DeviceSimServer::logEvents(DeviceSimDevice &device)
{
    for (const QString &event : device.takeEvents())
        log(QStringLiteral("EV %1 %2 %3").arg(QDateTime::currentMSecsSinceEpoch()).arg(device.macText(), event));
}

// A door panel's relay linked to another device's relay: that device's relay follows.
void DeviceSimServer::triggerLinkedRelay(quint16 deviceId, quint8 relay)
{
    // Every device with that ID follows, not only the first one.
    for (const auto &simulated : m_devices) {
        if (simulated->id() != deviceId)
            continue;
        simulated->triggerRelay(relay);
        // A relay triggered from afar does not pass the trigger on: no loops between devices.
        simulated->takeLinkedRelays();
        logEvents(*simulated);
    }
}

void DeviceSimServer::sendReply(const DeviceSimDevice &device, const DeviceSimReply &reply)
{
    QByteArray bytes = reply.frame.toBytes();
    QString note;
    int delayMs = 0;
    // Only the first matching fault acts on a reply; a positive count goes down once for each
    // reply it affects.
    for (DeviceSimFault &fault : m_faults) {
        if (!fault.matches(reply.frame.code(), reply.frame.paramB()) || !device.matchesName(fault.device))
            continue;
        if (fault.remaining > 0)
            --fault.remaining;
        if (fault.action == DeviceSimFault::Drop) {
            note = QStringLiteral(" dropped");
        } else if (fault.action == DeviceSimFault::Corrupt) {
            // Byte 9 is inside the header (second byte of param A) and the CRC is left as it was,
            // so the header check fails.
            bytes[9] = char(bytes.at(9) ^ 0x01);
            note = QStringLiteral(" corrupted");
        } else if (fault.action == DeviceSimFault::SpoilData) {
            // Only when the reply has a data area; a header-only reply passes unchanged but is
            // still noted.
            if (bytes.size() > 18)
                bytes[bytes.size() - 1] = char(bytes.at(bytes.size() - 1) ^ 0x01);
            note = QStringLiteral(" data-spoiled");
        } else if (fault.action == DeviceSimFault::Refuse) {
            DeviceSimFrame refused = reply.frame;
            // Byte 12 is the low byte of param B; toBytes gives a fresh CRC, so 0x2DF4 arrives as
            // a valid 0x2D0B.
            refused.setHeaderByte(12, quint8(~reply.frame.headerByte(12)));
            bytes = refused.toBytes();
            note = QStringLiteral(" refused");
        } else if (fault.action == DeviceSimFault::TrimData) {
            if (bytes.size() > 18)
                bytes.chop(1);
            note = QStringLiteral(" data-trimmed");
        } else {
            // Delay is the one action left at this point.
            delayMs = fault.delayMs;
            note = QStringLiteral(" delayed=%1").arg(delayMs);
        }
        break;
    }
    // The TX line is written even for a dropped reply, with the length after any fault.
    log(QStringLiteral("TX %1 %2 %3 code=%4 A=%5 B=%6 len=%7%8")
            .arg(QDateTime::currentMSecsSinceEpoch())
            .arg(device.macText(), QHostAddress(reply.from).toString())
            .arg(reply.frame.code())
            .arg(reply.frame.paramA(), 8, 16, QChar('0'))
            .arg(reply.frame.paramB(), 8, 16, QChar('0'))
            .arg(bytes.size())
            .arg(note));
    if (note == QLatin1String(" dropped"))
        return;
    // from and bytes are captured by value, so the delayed send does not depend on the reply
    // outliving this call.
    const quint32 from = reply.from;
    // A precise timer: a coarse one may fire up to 5 % early.
    if (delayMs > 0)
        QTimer::singleShot(delayMs, Qt::PreciseTimer, this, [this, from, bytes] { sendFrom(from, Port, bytes); });
    else
        sendFrom(from, Port, bytes);
}

void DeviceSimServer::sendFrom(quint32 from, quint16 fromPort, const QByteArray &bytes)
{
    // Replies from the device port use the device's bound socket; any other port falls back to a
    // temporary socket.
    if (fromPort == Port && ensureAddress(from)) {
        m_sockets.value(from)->writeDatagram(bytes, QHostAddress(m_pcAddress), Port);
        return;
    }
    QUdpSocket socket;
    addInterfaceAddress(from);
    if (!socket.bind(QHostAddress(from), fromPort, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint)) {
        log(QStringLiteral("ERROR bind %1:%2").arg(QHostAddress(from).toString()).arg(fromPort));
        return;
    }
    // Whatever the source port, the datagram goes to the PC's address on Port.
    socket.writeDatagram(bytes, QHostAddress(m_pcAddress), Port);
}

void DeviceSimServer::onControlInput()
{
    char buffer[4096];
    const ssize_t count = ::read(STDIN_FILENO, buffer, sizeof(buffer));
    // End of input or a read error turns the notifier off so that it stops firing.
    if (count <= 0) {
        m_controlNotifier.setEnabled(false);
        return;
    }
    m_controlBuffer.append(buffer, int(count));
    int end;
    // Only complete lines are run; a partial line waits in the buffer for the next read.
    while ((end = m_controlBuffer.indexOf('\n')) >= 0) {
        // trimmed also drops a trailing carriage return.
        const QString line = QString::fromLatin1(m_controlBuffer.left(end)).trimmed();
        m_controlBuffer.remove(0, end + 1);
        if (!line.isEmpty())
            runControl(line);
    }
}

// Control lines:
//   fault DEVICE CODE|CODE@PARAM_B|* drop|corrupt|spoil-data|trim-data|refuse|delay=MS [COUNT]
//   clear-faults
//   reset DEVICE                    back to the site description's state
//   send DEVICE CODE PARAM_A        an unsolicited frame from the device to the PC
//   raw FROM_ADDRESS FROM_PORT HEX  any bytes, from any address and port, to the PC
//   dump DEVICE OFFSET LENGTH       "MEM" line with image bytes
//   file DEVICE NAME                "FILE" line with the file's bytes
//   ftp DEVICE stall|resume         stop or continue all the device's FTP servers (SIGSTOP/SIGCONT)
//   sync                            nothing: its "OK" comes after every line logged before it
//   mark TEXT                       "MARK TEXT" after every line logged before it, and no "OK"
//   quit
void DeviceSimServer::runControl(const QString &line)
{
    // Runs of spaces count as one separator, so word counts ignore extra spaces.
    const QStringList words = line.split(' ', Qt::SkipEmptyParts);
    const QString command = words.value(0);
    if (command == QLatin1String("mark")) {
        // mark takes the rest of the raw line, keeping its inner spaces, and logs no OK.
        log(QStringLiteral("MARK ") + line.mid(command.size()).trimmed());
        return;
    }
    bool ok = true;
    if (command == QLatin1String("fault") && words.size() >= 4) {
        DeviceSimFault fault;
        fault.device = words.at(1);
        fault.remaining = words.value(4, QStringLiteral("-1")).toInt();
        // setAction is not tried when setCode already failed; a fault that fails to parse is not
        // kept.
        ok = fault.setCode(words.at(2)) && fault.setAction(words.at(3));
        if (ok)
            m_faults.append(fault);
    } else if (command == QLatin1String("clear-faults")) {
        m_faults.clear();
    } else if (command == QLatin1String("reset") && words.size() == 2) {
        // A name matching no device still answers OK.
        for (DeviceSimDevice *device : devicesNamed(words.at(1)))
            device->reset();
    } else if (command == QLatin1String("send") && words.size() == 4) {
        for (DeviceSimDevice *device : devicesNamed(words.at(1))) {
            // The frame goes from the device's ID to destination 0 with param B 0, leaving from
            // the address the device uses for broadcast replies.
            const DeviceSimFrame frame = DeviceSimFrame::make(device->id(), 0, quint16(words.at(2).toUInt()),
                                                              words.at(3).toUInt(), 0);
            sendFrom(device->replyAddress(0), Port, frame.toBytes());
        }
    } else if (command == QLatin1String("raw") && words.size() == 4) {
        sendFrom(QHostAddress(words.at(1)).toIPv4Address(), quint16(words.at(2).toUInt()),
                 QByteArray::fromHex(words.at(3).toLatin1()));
    } else if (command == QLatin1String("dump") && words.size() == 4) {
        for (DeviceSimDevice *device : devicesNamed(words.at(1)))
            log(QStringLiteral("MEM %1 %2 %3").arg(device->macText(), words.at(2),
                    QString::fromLatin1(device->image().mid(words.at(2).toInt(), words.at(3).toInt()).toHex())));
    } else if (command == QLatin1String("file") && words.size() == 3) {
        for (DeviceSimDevice *device : devicesNamed(words.at(1)))
            log(QStringLiteral("FILE %1 %2 %3").arg(device->macText(), words.at(2),
                    QString::fromLatin1(device->fileContents(words.at(2)).toHex())));
    } else if (command == QLatin1String("ftp") && words.size() == 3) {
        ok = pauseFtpServers(words.at(1), words.at(2));
    } else if (command == QLatin1String("sync")) {
    } else if (command == QLatin1String("quit")) {
        // The event loop ends after this call returns, so the OK line is still written.
        QCoreApplication::quit();
    } else {
        ok = false;
    }
    // Each command other than mark writes exactly one OK or ERROR line; an unknown command or a
    // wrong word count gives ERROR with the whole line.
    log(ok ? QStringLiteral("OK %1").arg(command) : QStringLiteral("ERROR control: %1").arg(line));
}

bool DeviceSimServer::pauseFtpServers(const QString &name, const QString &state)
{
    if (state != QLatin1String("stall") && state != QLatin1String("resume"))
        return false;
    const bool stall = state == QLatin1String("stall");
    const int signalNumber = stall ? SIGSTOP : SIGCONT;
    // Every server of the device, also on addresses it had before: a stalled one would otherwise
    // stay stopped until the device takes that address again.
    for (DeviceSimDevice *device : devicesNamed(name)) {
        if (stall)
            m_stalledFtpDevices.insert(device->macText());
        else
            m_stalledFtpDevices.remove(device->macText());
        for (const FtpServer &server : qAsConst(m_ftpServers)) {
            // processId() above 0 means the process is running.
            if (server.mac == device->macText() && server.process->processId() > 0)
                ::kill(pid_t(server.process->processId()), signalNumber);
        }
    }
    return true;
}

QList<DeviceSimDevice *> DeviceSimServer::devicesNamed(const QString &name)
{
    QList<DeviceSimDevice *> found;
    for (const auto &simulated : m_devices) {
        if (simulated->matchesName(name))
            found.append(simulated.get());
    }
    return found;
}

void DeviceSimServer::log(const QString &line)
{
    std::fputs(qPrintable(line + '\n'), stdout);
    // Flushed after each line so that a reader sees every line at once and in order.
    std::fflush(stdout);
}
