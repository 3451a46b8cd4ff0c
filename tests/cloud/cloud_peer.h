#ifndef CLOUD_PEER_H
#define CLOUD_PEER_H

#include "QueltCloudClient.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSslCertificate>
#include <QTemporaryDir>
#include <QtTest>

// One part of a form as the peer parsed it.
struct PeerPart
{
    QString name;
    QString fileName;
    QString contentType;
    QString disposition;
    QByteArray body;
};

// One request the peer received.
struct PeerRequest
{
    QString operation;
    QString method;
    QString path;
    QList<PeerPart> parts;
    int port;
};

// Our local stand-in of the cloud service (tools/cloudpeer) on loopback, with a throw-away CA and
// server certificate. The client is pointed at it and trusts that CA through the test hook only.
class CloudPeer
{
public:
    // The client's wait for the peer: long enough for the sanitizers' slow TLS hand-shake with
    // five such tests at once on a loaded machine, where 30 s was seen to run out.
    static constexpr int AnswerTimeoutMs = 60000;
    // The wait of a case that waits for the client's time-out after its request has reached the
    // peer, which holds its answer for ten minutes: no shorter, or a slow hand-shake ends it
    // before the request is sent.
    static constexpr int TimeOutCaseMs = AnswerTimeoutMs;
    // The wait for the mute port, which never answers: any length gives the time-out.
    static constexpr int MutedTimeoutMs = 1000;

    ~CloudPeer()
    {
        if (process.state() != QProcess::NotRunning) {
            process.write("quit\n");
            if (!process.waitForFinished(3000))
                process.kill();
            process.waitForFinished(3000);
        }
        QueltCloudClient::SetExtraCaCertificates({});
        QueltCloudClient::SetTimeoutOverride(0);
    }

    // Starts the peer; false (with a message) when it could not.
    bool start()
    {
        if (!dir.isValid() || !makeCertificates())
            return fail("could not make the certificates");
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QStringLiteral(CORDANE_PYTHON), {QStringLiteral(CORDANE_SOURCE_DIR "/tools/cloudpeer/cloudpeer.py"), "--bind",
                                  "127.0.0.1", "--cert", path("server.pem"), "--key", path("server.key")});
        if (!takePorts())
            return false;
        trustPeerCa();
        QueltCloudClient::SetTimeoutOverride(AnswerTimeoutMs);
        return true;
    }

    // Moves the peer to new ports, with the probe reachable: a request that reaches the earlier
    // ones later, such as one a case before gave up on, is not taken with this case's requests.
    bool listenAnew()
    {
        process.write("listen\n");
        return takePorts();
    }

    // Points the probe at the peer, or at a closed loopback port.
    void reachInternet(bool reachable)
    {
        qputenv("CORDANE_CLOUD_HOST", QByteArray("127.0.0.1:") + QByteArray::number(httpsPort));
        qputenv("CORDANE_CLOUD_PROBE_URL",
                reachable ? QByteArray("http://127.0.0.1:") + QByteArray::number(httpPort) + "/"
                          : QByteArray("http://127.0.0.1:1/"));
    }

    // Points the service at the mute port, with a short time-out for its operations; the probe
    // keeps the time-out of a normal exchange.
    void muteService()
    {
        qputenv("CORDANE_CLOUD_HOST", QByteArray("127.0.0.1:") + QByteArray::number(mutePort));
        QueltCloudClient::SetTimeoutOverride(MutedTimeoutMs, AnswerTimeoutMs);
    }

    // Points the probe at the mute port, with a short time-out for the probe alone.
    void muteProbe()
    {
        qputenv("CORDANE_CLOUD_PROBE_URL", QByteArray("http://127.0.0.1:") + QByteArray::number(mutePort) + "/");
        QueltCloudClient::SetTimeoutOverride(AnswerTimeoutMs, MutedTimeoutMs);
    }

    void trustPeerCa() { QueltCloudClient::SetExtraCaCertificates(QSslCertificate::fromPath(path("ca.pem"))); }

    // Trusts a CA other than the one that signed the server's certificate.
    void trustOtherCa() { QueltCloudClient::SetExtraCaCertificates(QSslCertificate::fromPath(path("other.pem"))); }

    // Sends one control line and waits for its acknowledgement.
    bool control(const QByteArray &line)
    {
        process.write(line + "\n");
        const QByteArray answer = nextLine();
        if (answer != "OK")
            qWarning() << "peer refused" << line << answer;
        return answer == "OK";
    }

    bool script(const QByteArray &operation, int status, const QByteArray &body, const QByteArray &action)
    {
        QByteArray line = "script " + operation + " action=" + (action.isEmpty() ? "answer" : action);
        if (status)
            line += " status=" + QByteArray::number(status);
        if (!body.isNull())
            line += " body=" + body.toBase64();
        return control(line);
    }

    // Every request received on the present ports since the last call.
    QList<PeerRequest> takeRequests()
    {
        while (process.waitForReadyRead(100)) {
        }
        readLines();
        QList<PeerRequest> taken;
        for (const PeerRequest &request : qAsConst(requests))
            if (request.port == httpsPort || request.port == httpPort)
                taken.append(request);
        requests.clear();
        return taken;
    }

    static QByteArray partBody(const PeerRequest &request, const QString &name)
    {
        for (const PeerPart &part : request.parts)
            if (part.name == name)
                return part.body;
        return QByteArray();
    }

private:
    bool fail(const QByteArray &why)
    {
        qWarning() << why;
        return false;
    }

    QString path(const QString &name) const { return dir.filePath(name); }

    // Reads the peer's READY line and points the client at its ports.
    bool takePorts()
    {
        const QByteArray ready = nextLine();
        QRegularExpressionMatch match =
            QRegularExpression("^READY https=(\\d+) http=(\\d+) mute=(\\d+)$").match(ready);
        if (!match.hasMatch())
            return fail("no ports from the peer: " + ready);
        httpsPort = match.captured(1).toInt();
        httpPort = match.captured(2).toInt();
        mutePort = match.captured(3).toInt();
        reachInternet(true);
        return true;
    }

    bool openssl(const QStringList &arguments)
    {
        QProcess tool;
        tool.setWorkingDirectory(dir.path());
        tool.start("openssl", arguments);
        return tool.waitForFinished(30000) && tool.exitCode() == 0;
    }

    bool makeCertificates()
    {
        QFile ext(path("server.ext"));
        if (!ext.open(QIODevice::WriteOnly))
            return false;
        ext.write("subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\n");
        ext.close();
        const QStringList ca = {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2"};
        return openssl(ca + QStringList{"-keyout", "ca.key", "-out", "ca.pem", "-subj", "/CN=Cordane test CA"}) &&
               openssl(ca + QStringList{"-keyout", "other.key", "-out", "other.pem", "-subj", "/CN=Other CA"}) &&
               openssl({"req", "-newkey", "rsa:2048", "-nodes", "-keyout", "server.key", "-out", "server.csr",
                        "-subj", "/CN=127.0.0.1"}) &&
               openssl({"x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key",
                        "-CAcreateserial", "-out", "server.pem", "-days", "2", "-extfile", "server.ext"});
    }

    // The next line that is not a request record; request records are kept. A loaded machine
    // may take long to start the peer.
    QByteArray nextLine()
    {
        const QDeadlineTimer deadline(60000);
        while (!deadline.hasExpired()) {
            const QByteArray line = readLines();
            if (!line.isNull())
                return line;
            process.waitForReadyRead(100);
        }
        return QByteArray();
    }

    // Reads the complete lines present; returns the oldest one that is not a request record.
    QByteArray readLines()
    {
        while (process.canReadLine()) {
            const QByteArray line = process.readLine().trimmed();
            if (line.startsWith("REQUEST "))
                requests.append(parseRequest(line.mid(8)));
            else
                pending.append(line);
        }
        return pending.isEmpty() ? QByteArray() : pending.takeFirst();
    }

    static PeerRequest parseRequest(const QByteArray &json)
    {
        const QJsonObject object = QJsonDocument::fromJson(json).object();
        PeerRequest request{object["operation"].toString(), object["method"].toString(), object["path"].toString(), {},
                            object["port"].toInt()};
        for (const QJsonValue &value : object["parts"].toArray()) {
            const QJsonObject part = value.toObject();
            request.parts.append({part["name"].toString(), part["filename"].toString(),
                                  part["contentType"].toString(), part["disposition"].toString(),
                                  QByteArray::fromBase64(part["body"].toString().toLatin1())});
        }
        return request;
    }

    QTemporaryDir dir;
    QProcess process;
    QList<PeerRequest> requests;
    QList<QByteArray> pending;
    int httpsPort = 0;
    int httpPort = 0;
    int mutePort = 0;
};

#endif
