#include "QueltFtpClient.h"

#include <QDebug>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThread>
#include <QTimer>
#include <QUrl>

QueltFtpClient::QueltFtpClient(QObject *parent) : QObject(parent), thread(new QThread)
{
    moveToThread(thread);
    thread->start(QThread::InheritPriority);
    thread->setPriority(QThread::TimeCriticalPriority);
}

QueltFtpClient::~QueltFtpClient()
{
    thread->quit();
    thread->wait();
    delete thread;
}

bool QueltFtpClient::IsSafeRemotePath(const QString &path)
{
    return !path.isEmpty() && !path.contains('/') && !path.contains(QLatin1String(".."))
        && !path.contains('?') && !path.contains('#');
}

bool QueltFtpClient::OnDownloadFile_ViaFtp(QString address, QString user, QString password, ushort port,
                                           QString remotePath, QByteArray *result, uchar progressKind,
                                           bool showProgress, bool reportProgress)
{
    qDebug() << "QueltFtpClient::OnDownloadFile_ViaFtp";
    QByteArray downloaded;
    const Transfer transfer{address, user, password, port, remotePath, nullptr,
                            progressKind, showProgress, reportProgress};
    if (!runTransfer(transfer, &downloaded))
        return false;
    *result = downloaded;
    return true;
}

bool QueltFtpClient::OnDownloadFile_ViaFtp(QString address, QString user, QString password, ushort port,
                                           QString remotePath, QByteArray *result, uchar progressKind,
                                           bool showProgress)
{
    return OnDownloadFile_ViaFtp(address, user, password, port, remotePath, result, progressKind,
                                 showProgress, false);
}

bool QueltFtpClient::OnUploadFile_ViaFtp_FromBuffer(QString address, QString user, QString password,
                                                    ushort port, QString remotePath, QByteArray data,
                                                    uchar progressKind, bool showProgress, bool reportProgress)
{
    qDebug() << "QueltFtpClient::OnUploadFile_ViaFtp_FromBuffer";
    const Transfer transfer{address, user, password, port, remotePath, &data,
                            progressKind, showProgress, reportProgress};
    return runTransfer(transfer, nullptr);
}

bool QueltFtpClient::OnUploadFile_ViaFtp_FromBuffer(QString address, QString user, QString password,
                                                    ushort port, QString remotePath, QByteArray data,
                                                    uchar progressKind, bool showProgress)
{
    return OnUploadFile_ViaFtp_FromBuffer(address, user, password, port, remotePath, data, progressKind,
                                          showProgress, false);
}

bool QueltFtpClient::OnUploadFile_ViaFtp(QString address, QString user, QString password, ushort port,
                                         QString localFilePath, uchar progressKind, bool showProgress)
{
    QFile file(localFilePath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = file.readAll();
    file.close();
    return OnUploadFile_ViaFtp_FromBuffer(address, user, password, port, QFileInfo(localFilePath).fileName(),
                                          data, progressKind, showProgress, false);
}

bool QueltFtpClient::runTransfer(const Transfer &transfer, QByteArray *downloaded)
{
    if (!IsSafeRemotePath(transfer.remotePath)) {
        qDebug() << "QueltFtpClient: refused remote path" << transfer.remotePath;
        return false;
    }
    const bool isUpload = transfer.upload != nullptr;
    QEventLoop loop;
    QTimer inactivity;
    inactivity.setSingleShot(true);
    auto *manager = new QNetworkAccessManager(this);

    QUrl url;
    url.setScheme(QStringLiteral("ftp"));
    url.setHost(transfer.address);
    url.setPath(QLatin1Char('/') + transfer.remotePath);
    // An empty user leaves the URL without user info, so the login is anonymous.
    if (!transfer.user.isEmpty())
        url.setUserName(transfer.user, QUrl::DecodedMode);
    if (!transfer.password.isEmpty())
        url.setPassword(transfer.password, QUrl::DecodedMode);
    url.setPort(transfer.port);

    if (transfer.showProgress)
        showProgressStep(transfer.progressKind, ProgressStep::Open,
                         isUpload ? tr("Writing Settings..") : tr("Reading Settings.."));

    QNetworkRequest request(url);
    QNetworkReply *reply = isUpload ? manager->put(request, *transfer.upload) : manager->get(request);

    QList<QMetaObject::Connection> connections;
    connections << connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    connections << connect(&inactivity, &QTimer::timeout, &loop, &QEventLoop::quit);
    // Progress of either direction restarts the inactivity timer.
    auto restart = [&inactivity, this]() { inactivity.start(inactivityTimeoutMs); };
    connections << connect(reply, &QNetworkReply::downloadProgress, &inactivity, restart);
    connections << connect(reply, &QNetworkReply::uploadProgress, &inactivity, restart);
    if (transfer.reportProgress)
        connections << (isUpload ? connect(reply, &QNetworkReply::uploadProgress, this,
                                           &QueltFtpClient::OnDownloadProgress)
                                 : connect(reply, &QNetworkReply::downloadProgress, this,
                                           &QueltFtpClient::OnDownloadProgress));
    inactivity.start(inactivityTimeoutMs);
    if (!reply->isFinished())
        loop.exec();
    for (const auto &connection : connections)
        disconnect(connection);

    bool done = false;
    if (!inactivity.isActive()) {
        qDebug() << "QueltFtpClient: transfer timed out" << transfer.remotePath;
    } else {
        inactivity.stop();
        if (reply->error() != QNetworkReply::NoError) {
            qDebug() << "QueltFtpClient: transfer failed" << reply->errorString();
        } else {
            if (transfer.showProgress)
                showProgressStep(transfer.progressKind, ProgressStep::Almost, tr("Writing Settings.."));
            if (downloaded)
                *downloaded = reply->readAll();
            done = true;
        }
    }
    reply->abort();
    reply->deleteLater();
    manager->deleteLater();
    if (transfer.showProgress)
        showProgressStep(transfer.progressKind, ProgressStep::Close, QString());
    return done;
}

void QueltFtpClient::showProgressStep(uchar progressKind, ProgressStep step, const QString &text)
{
    const QString title = QStringLiteral("Quelt Cordane");
    const bool show = step != ProgressStep::Close;
    const uint32_t value = step == ProgressStep::Open ? 10 : 90;
    if (progressKind == 1)
        emit Show_ProgramMainWindow_ProgressDialog(show, title, true, text, 0, 100, value);
    else if (progressKind == 2)
        emit Show_DeviceSettingsWindow_ProgressDialog(show, title, text, 0, 100, value);
}

void QueltFtpClient::OnDownloadProgress(qlonglong done, qlonglong total)
{
    const bool sizeUnknown = total == -1;
    if ((sizeUnknown && done == -1) || (!sizeUnknown && done == total)) {
        QTimer::singleShot(500, this, [this, total, done]() { reportStatus(total, done, true); });
    } else if (sizeUnknown) {
        reportStatus(0, 0, false);
    } else {
        reportStatus(total, done, false);
    }
}

void QueltFtpClient::reportStatus(qlonglong total, qlonglong done, bool complete)
{
    emit UpdateDeviceProcess_NewStatus(0, int(uint32_t(total)), int(uint32_t(done)), QString(), false, false,
                                       complete, complete);
}
