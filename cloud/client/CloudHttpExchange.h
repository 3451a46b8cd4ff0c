#ifndef CLOUDHTTPEXCHANGE_H
#define CLOUDHTTPEXCHANGE_H

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QUrl>
#include <memory>

// One HTTP request of the cloud client through libcurl, sent exactly once: on a connection of its
// own that is never reused, without redirects, so nothing sends it again (libcurl repeats a
// request only on a reused connection). The transfer runs in a helper thread while the caller
// waits in a local event loop, so the caller's thread goes on handling its events. At the
// time-out the caller returns at once and leaves the helper behind; the helper ends by itself,
// without waiting for a name lookup still running. The peer's certificate and name are checked;
// a reply body above the limit fails the exchange, and so does any failed libcurl call.
class CloudHttpExchange
{
    Q_DECLARE_TR_FUNCTIONS(CloudHttpExchange)

public:
    enum class Outcome { TimedOut, NetworkError, BadStatus, Answered };

    struct FormPart
    {
        QByteArray name;
        QByteArray contentType;
        QByteArray body;
        QByteArray fileName;
    };

    static constexpr qint64 DefaultBodyLimit = 16 * 1024 * 1024;

    explicit CloudHttpExchange(const QUrl &url);
    ~CloudHttpExchange();
    CloudHttpExchange(const CloudHttpExchange &) = delete;
    CloudHttpExchange &operator=(const CloudHttpExchange &) = delete;

    // Makes the request a multipart/form-data POST of these parts, in this order; else a GET.
    void SetForm(const QList<FormPart> &parts);
    void SetBodyLimit(qint64 bytes);
    // The authorities trusted, in PEM, in place of the system's; empty keeps the system's.
    void SetCaBundle(const QByteArray &pem);

    // Sends the request and waits at most the time given. An HTTP status of 400 or more counts
    // as a network error, other statuses outside 200 to 299 as a bad status.
    Outcome Run(int timeoutMs);
    // What came of the body: all of it, except after a failure midway; empty when it was too large.
    QByteArray Body() const;
    QString ErrorText() const;

private:
    struct Transfer;
    bool Prepare();
    bool SetOptions();
    bool AttachForm();
    bool AddFormPart(const FormPart &part);
    bool LeaveHelper();
    Outcome Judge() const;
    static void Perform(Transfer &state);
    static void Finish(Transfer &state);
    static size_t Receive(char *bytes, size_t size, size_t count, void *transfer);

    // Shared with the helper thread, which may outlive the exchange.
    std::shared_ptr<Transfer> m_transfer;
    QList<FormPart> m_form;
    QString m_host;
    int m_timeoutMs = 0;
    bool m_timedOut = false;
};

#endif
