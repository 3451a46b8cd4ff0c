#ifndef LOOPBACK_FTP_SERVER_H
#define LOOPBACK_FTP_SERVER_H

#include <QDeadlineTimer>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

// A real FTP server (pyftpdlib, as the device simulator runs it) on loopback, anonymous read and
// write, serving a temporary folder; options make it refuse commands or cut downloads short.
class LoopbackFtpServer
{
public:
    bool start(const QString &root, const QStringList &options = {})
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost);
        port = probe.serverPort();
        probe.close();
        process.start("/usr/bin/python3", QStringList{CORDANE_SOURCE_DIR "/tools/devicesim/devicesim_ftp.py",
                                                      "--address", "127.0.0.1", "--port", QString::number(port),
                                                      "--folder", root}
                                              + options);
        if (!process.waitForStarted())
            return false;
        // Python and pyftpdlib may take long to start on a loaded machine.
        const QDeadlineTimer deadline(60000);
        while (!deadline.hasExpired() && process.state() == QProcess::Running) {
            QTcpSocket socket;
            socket.connectToHost(QHostAddress::LocalHost, port);
            if (socket.waitForConnected(100))
                return true;
            QThread::msleep(50);
        }
        return false;
    }
    ~LoopbackFtpServer()
    {
        process.kill();
        process.waitForFinished();
    }
    ushort port = 0;

private:
    QProcess process;
};

#endif
