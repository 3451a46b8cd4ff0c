#ifndef FTPTRANSFER_H
#define FTPTRANSFER_H

#include <QByteArray>
#include <QString>
#include <curl/curl.h>
#include <functional>

// One FTP download or upload through libcurl, run to its end in the caller's thread. The
// transfer fails when no byte moves for the inactivity time, and when the bytes moved differ from
// what the server announced (download) or what was given (upload).
class FtpTransfer
{
public:
    // Bytes done and in all (-1 while the size is unknown), each time they change.
    using ProgressHandler = std::function<void(qlonglong done, qlonglong total)>;
    // Run between polls of the transfer, about every 20 ms.
    using IdleHandler = std::function<void()>;

    FtpTransfer(const QString &address, ushort port, const QString &remotePath, const QString &user,
                const QString &password);

    void SetInactivityTimeout(int milliseconds) { m_inactivityTimeoutMs = milliseconds; }
    void SetProgressHandler(ProgressHandler handler) { m_progress = std::move(handler); }
    void SetIdleHandler(IdleHandler handler) { m_idle = std::move(handler); }

    bool Download(QByteArray *result);
    bool Upload(const QByteArray &data);
    QString ErrorText() const { return m_error; }

private:
    struct Run;
    bool run(Run &state);
    bool prepare(Run &state);
    bool transfer(Run &state);
    bool follow(Run &state);
    bool checked(Run &state, CURLcode code);
    void reportComplete(qint64 bytes);
    static size_t receive(char *bytes, size_t size, size_t count, void *run);
    static size_t send(char *bytes, size_t size, size_t count, void *run);

    QByteArray m_url;
    QByteArray m_user;
    QByteArray m_password;
    int m_inactivityTimeoutMs = 20000;
    ProgressHandler m_progress;
    IdleHandler m_idle;
    QString m_error;
};

#endif
