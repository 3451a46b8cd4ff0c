#ifndef QUELTCLOUDCLIENT_H
#define QUELTCLOUDCLIENT_H

#include "CloudHttpExchange.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QSslError>
#include <QString>
#include <QUrl>

class QNetworkReply;

// One cloud site as the service describes it.
struct zq_cloud_siteinfo_typedef
{
    uint32_t SiteId = 0;
    QString Id;
    QString Name;
    QString Description;
    QString Country;
    QString City;
    QString ZipCode;
    QString Street;
};

// Blocking client of the cloud web service. Each operation sends one request, once, and waits for
// its answer in a local event loop of the calling thread (CloudHttpExchange). The login state is
// shared by the process.
class QueltCloudClient : public QObject
{
    Q_OBJECT

public:
    explicit QueltCloudClient(QObject *parent = nullptr);
    ~QueltCloudClient() override;

    unsigned char LoginToServer(const QString &username, const QString &password);
    unsigned char UploadSiteReport(const QByteArray &report, QByteArray &replyBody);
    unsigned char DeleteDeviceFromCloud(const QString &uniqueCode);
    unsigned char GetSiteInfoFromSiteID(const QString &username, const QString &password, uint32_t siteId,
                                        zq_cloud_siteinfo_typedef *site);
    bool CheckUpdatedSoftwareVersions(QByteArray &productsList);

    static bool CheckInternetConnection();
    static bool IsLoggedIn();
    static void Logout();
    static QString GetLoggedUsername();

    static QString Operation__Login_EsitMessage(unsigned char code);
    static QString Operation__RemoveDevice_EsitMessage(unsigned char code);

    // Addresses: the service host ("host" or "host:port") comes from CORDANE_CLOUD_HOST and the
    // reachability page from CORDANE_CLOUD_PROBE_URL, each with the maker's address as default.
    static QUrl ServiceUrl();
    static QUrl ProductsUrl();
    static QUrl ProbeUrl();

    // Test hooks: extra certificate authorities trusted besides the system's, and one time-out
    // (ms) for every operation in place of the operation's own (0 restores them); the
    // reachability probe's own when given, else the same.
    static void SetExtraCaCertificates(const QList<QSslCertificate> &certificates);
    static void SetTimeoutOverride(int milliseconds, int probeMilliseconds = 0);

public slots:
    void OnPost_Error();
    void OnPost_UploadDone();
    void OnPost_UploadProgress(qint64 sent, qint64 total);
    void sslErrors(QNetworkReply *reply, const QList<QSslError> &errors);

private:
    using Outcome = CloudHttpExchange::Outcome;
    using FormPart = CloudHttpExchange::FormPart;

    // The outcome of one exchange with what came with it (no body after a time-out).
    struct Reply
    {
        Outcome outcome;
        QByteArray body;
        QString errorText;
    };

    Reply Post(const QList<FormPart> &parts, int timeoutMs,
               qint64 bodyLimit = CloudHttpExchange::DefaultBodyLimit);
    static Reply Send(const QUrl &address, const QList<FormPart> &form, int timeoutMs, qint64 bodyLimit);
    static int Timeout(int milliseconds);
    static int ProbeTimeout();
    static void StoreLogin(bool loggedIn, const QString &username, const QString &password);
    static unsigned char ReadSiteDocument(const QByteArray &body, zq_cloud_siteinfo_typedef *site);

    QUrl url;
    // The body of the last POST operation's reply.
    QByteArray lastReplyBody;
};

#endif
