/*
 * Carries out single FTP downloads and uploads for the engine on a worker thread that the object
 * moves itself to. Each public slot builds a Transfer and hands it to runTransfer. runTransfer
 * refuses unsafe remote paths, runs an FtpTransfer to its end and brackets it with progress-dialog
 * steps at 10 and 90 out of 100. Byte progress from the transfer becomes
 * UpdateDeviceProcess_NewStatus signals, and the final report is delayed by 500 ms through the
 * worker's event loop.
 */
#include "QueltFtpClient.h"

#include "FtpTransfer.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QTimer>

// The thread is started before its priority is raised, because QThread::setPriority does nothing
// on a thread that is not running.
QueltFtpClient::QueltFtpClient(QObject *parent) : QObject(parent), thread(new QThread)
{
    moveToThread(thread);
    thread->start(QThread::InheritPriority);
    thread->setPriority(QThread::TimeCriticalPriority);
}

// quit takes effect only once the worker returns to its event loop, so destruction waits for a
// transfer in progress to end.
QueltFtpClient::~QueltFtpClient()
{
    thread->quit();
    thread->wait();
    delete thread;
}

// For example, "settings.bin" passes, while "", "a/b", "x..y", "f?x" and "f#x" are refused.
bool QueltFtpClient::IsSafeRemotePath(const QString &path)
{
    return !path.isEmpty() && !path.contains('/') && !path.contains(QLatin1String(".."))
        && !path.contains('?') && !path.contains('#');
}

// result must not be null. It is written only on success, so a failed download leaves the caller's
// array as it was.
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

// The shorter overloads report no byte progress.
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

// Reads the whole local file into memory and uploads it under its bare file name, so the remote
// path never carries local folders. A file that cannot be opened fails before any progress is
// shown.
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

// downloaded may be null, as it is for uploads, and receives the bytes only when the transfer
// succeeds.
bool QueltFtpClient::runTransfer(const Transfer &transfer, QByteArray *downloaded)
{
    if (!IsSafeRemotePath(transfer.remotePath)) {
        qDebug() << "QueltFtpClient: refused remote path" << transfer.remotePath;
        return false;
    }
    const bool isUpload = transfer.upload != nullptr;
    if (transfer.showProgress)
        showProgressStep(transfer.progressKind, ProgressStep::Open,
                         isUpload ? tr("Writing Settings..") : tr("Reading Settings.."));

    // An empty user logs in anonymously.
    FtpTransfer ftp(transfer.address, transfer.port, transfer.remotePath, transfer.user, transfer.password);
    // The limit is read at each transfer, so a change made through SetInactivityTimeout applies
    // from the next one.
    ftp.SetInactivityTimeout(inactivityTimeoutMs);
    // The worker's own queued calls (delayed progress reports) are delivered during the transfer.
    ftp.SetIdleHandler([] { QCoreApplication::processEvents(); });
    // The handler calls OnDownloadProgress directly in this thread, for uploads as well as
    // downloads.
    if (transfer.reportProgress)
        ftp.SetProgressHandler([this](qlonglong done, qlonglong total) { OnDownloadProgress(done, total); });
    QByteArray received;
    const bool done = isUpload ? ftp.Upload(*transfer.upload) : ftp.Download(&received);
    if (!done) {
        qDebug() << "QueltFtpClient: transfer failed" << transfer.remotePath << ftp.ErrorText();
    } else {
        if (transfer.showProgress)
            showProgressStep(transfer.progressKind, ProgressStep::Almost, tr("Writing Settings.."));
        if (downloaded)
            *downloaded = received;
    }
    // The Close step runs after success and failure alike, so the dialog is hidden whatever the
    // outcome.
    if (transfer.showProgress)
        showProgressStep(transfer.progressKind, ProgressStep::Close, QString());
    return done;
}

// progressKind 1 selects the main window's dialog, which has a cancel button, and 2 the settings
// window's. Any other value shows nothing. Open sends the value 10, while Almost and Close send
// 90, and Close sends it with show false to hide the dialog.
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

// The end of a transfer is done equal to total, or both values -1 when the size is unknown. The
// end is reported as complete after 500 ms. An unknown size in progress reports 0 of 0, and
// anything else reports done of total. For example, 512 of 1024 is reported at once, while 1024 of
// 1024 is reported as complete half a second later. The idle handler's processEvents delivers the
// delayed call during a transfer.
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

// Both sizes are cut to their low 32 bits before they become int arguments. complete sets both the
// finished flag and the ok flag.
void QueltFtpClient::reportStatus(qlonglong total, qlonglong done, bool complete)
{
    emit UpdateDeviceProcess_NewStatus(0, int(uint32_t(total)), int(uint32_t(done)), QString(), false, false,
                                       complete, complete);
}
