#ifndef LOOPBACK_FTP_SERVER_H
#define LOOPBACK_FTP_SERVER_H

#include <QDeadlineTimer>
#include <QHostAddress>
#include <QProcess>
#include <QTcpSocket>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

// A real FTP server (pyftpdlib, as the device simulator runs it) on loopback, anonymous read and
// write, serving a temporary folder; options make it refuse commands or cut downloads short.
class LoopbackFtpServer
{
public:
    bool start(const QString &root, const QStringList &options = {})
    {
        // The test makes the listening socket, on a port the system picks, and hands it to the
        // server (as the simulator does): no other program can take the port before the server has it.
        const int listening = listenOnLoopback();
        if (listening < 0)
            return false;
        process.start(QStringLiteral(CORDANE_PYTHON), QStringList{CORDANE_SOURCE_DIR "/tools/devicesim/devicesim_ftp.py",
                                                      "--listen-fd", QString::number(listening), "--folder", root}
                                              + options);
        const bool started = process.waitForStarted();
        ::close(listening);
        return started && greets();
    }
    ~LoopbackFtpServer()
    {
        process.kill();
        process.waitForFinished();
    }
    ushort port = 0;

private:
    // Left inheritable for the server process; -1 when it cannot be made.
    int listenOnLoopback()
    {
        const int listening = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in where = {};
        where.sin_family = AF_INET;
        where.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof where;
        if (listening < 0 || ::bind(listening, reinterpret_cast<const sockaddr *>(&where), sizeof where) != 0
            || ::listen(listening, 16) != 0
            || ::getsockname(listening, reinterpret_cast<sockaddr *>(&where), &length) != 0) {
            if (listening >= 0)
                ::close(listening);
            return -1;
        }
        port = ntohs(where.sin_port);
        return listening;
    }

    // Python and pyftpdlib may take long to start on a loaded machine: the server is ready once
    // it greets a connection.
    bool greets()
    {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, port);
        const QDeadlineTimer deadline(60000);
        while (!socket.canReadLine() && !deadline.hasExpired() && process.state() == QProcess::Running)
            socket.waitForReadyRead(100);
        return socket.canReadLine() && socket.readLine().startsWith("220");
    }

    QProcess process;
};

#endif
