#ifndef QUELTFTPCLIENT_H
#define QUELTFTPCLIENT_H

#include <QByteArray>
#include <QObject>
#include <QString>
#include <cstdint>

class QThread;

// Moves one file at a time between the program and an FTP-class device, in a thread of its own,
// through libcurl. Every slot is one blocking transfer that returns true once the transfer is
// done; a transfer that moved another number of bytes than announced or given has failed.
class QueltFtpClient : public QObject
{
    Q_OBJECT
public:
    explicit QueltFtpClient(QObject *parent = nullptr);
    ~QueltFtpClient() override;

    // A transfer fails when it makes no progress for this long (20000 ms by default).
    void SetInactivityTimeout(int milliseconds) { inactivityTimeoutMs = milliseconds; }
    // A device file name is used as a remote path only when it names a file of the device's
    // own folder: no "/", "..", "?" or "#".
    static bool IsSafeRemotePath(const QString &path);

signals:
    void Show_ProgramMainWindow_ProgressDialog(bool show, QString title, bool cancelButton, QString text,
                                               uint32_t minimum, uint32_t maximum, uint32_t value);
    void Show_DeviceSettingsWindow_ProgressDialog(bool show, QString title, QString text,
                                                  uint32_t minimum, uint32_t maximum, uint32_t value);
    void UpdateDeviceProcess_NewStatus(int, int, int, QString, bool, bool, bool, bool);

public slots:
    bool OnDownloadFile_ViaFtp(QString address, QString user, QString password, ushort port, QString remotePath,
                               QByteArray *result, uchar progressKind, bool showProgress, bool reportProgress);
    bool OnDownloadFile_ViaFtp(QString address, QString user, QString password, ushort port, QString remotePath,
                               QByteArray *result, uchar progressKind, bool showProgress);
    bool OnUploadFile_ViaFtp_FromBuffer(QString address, QString user, QString password, ushort port,
                                        QString remotePath, QByteArray data, uchar progressKind,
                                        bool showProgress, bool reportProgress);
    bool OnUploadFile_ViaFtp_FromBuffer(QString address, QString user, QString password, ushort port,
                                        QString remotePath, QByteArray data, uchar progressKind,
                                        bool showProgress);
    bool OnUploadFile_ViaFtp(QString address, QString user, QString password, ushort port, QString localFilePath,
                             uchar progressKind, bool showProgress);
    void OnDownloadProgress(qlonglong done, qlonglong total);

private:
    struct Transfer
    {
        QString address;
        QString user;
        QString password;
        ushort port;
        QString remotePath;
        const QByteArray *upload; // null for a download
        uchar progressKind;
        bool showProgress;
        bool reportProgress;
    };
    enum class ProgressStep { Open, Almost, Close };

    bool runTransfer(const Transfer &transfer, QByteArray *downloaded);
    void showProgressStep(uchar progressKind, ProgressStep step, const QString &text);
    void reportStatus(qlonglong total, qlonglong done, bool complete);

    QThread *thread;
    int inactivityTimeoutMs = 20000;
};

#endif
