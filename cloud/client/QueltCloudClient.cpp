/*
 * Implements the blocking operations of the cloud service. Each operation builds its form parts
 * and sends them through Send or Post, which run one CloudHttpExchange and fold its outcome, body
 * and error text into a Reply. Most operations first probe reachability with
 * CheckInternetConnection. They then map the outcome and the body's exact text to a small result
 * code, which the two message functions turn into text. The login state and the test hooks are
 * process-wide, each behind its own mutex, so every client in every thread sees the same
 * credentials, certificate bundle and time-outs.
 */
#include "QueltCloudClient.h"

#include "genlib_codepage.h"

#include <QDebug>
#include <QMutex>
#include <QMutexLocker>
#include <QSslConfiguration>
#include <QXmlStreamReader>

namespace {

const char *const kServicePath = "/sites/all/modules/quelt/lib/service_installer.php";
const char *const kProductsPath = "/cordane-installer-products";
const char *const kDefaultHost = "cloud.quelt.com";
const char *const kDefaultProbeUrl = "http://www.quelt.com/";
const char *const kIndent = "     ";

// Per-operation time-outs in milliseconds. Each goes through Timeout, which replaces it with the
// test override whenever that is above zero; the probe's goes through ProbeTimeout instead.
const int kLoginTimeoutMs = 6000;
const int kUploadTimeoutMs = 60000;
const int kDeleteTimeoutMs = 20000;
const int kSiteInfoTimeoutMs = 6000;
const int kProductsTimeoutMs = 6000;
const int kProbeTimeoutMs = 6000;

// The login state shared by every client of the process; the password lives only while the
// login holds.
struct LoginState
{
    QMutex mutex;
    bool loggedIn = false;
    QString username;
    QString password;
};

LoginState &Login()
{
    static LoginState state;
    return state;
}

struct TestHooks
{
    QMutex mutex;
    // The system's authorities and the extra ones, in PEM; empty without extra ones.
    QByteArray caBundle;
    int timeoutOverrideMs = 0;
    int probeTimeoutOverrideMs = 0;
};

TestHooks &Hooks()
{
    static TestHooks hooks;
    return hooks;
}

// Log line for a body's size after the indent, e.g. a 120-byte body gives "     120 bytes".
QString ByteCount(const QByteArray &body)
{
    return QString::fromLatin1(kIndent) + QString::number(body.size()) + QStringLiteral(" bytes");
}

} // namespace

QueltCloudClient::QueltCloudClient(QObject *parent) : QObject(parent) {}

QueltCloudClient::~QueltCloudClient() = default;

QUrl QueltCloudClient::ServiceUrl()
{
    const QString host = qEnvironmentVariable("CORDANE_CLOUD_HOST", QString::fromLatin1(kDefaultHost));
    return QUrl(QStringLiteral("https://") + host + QString::fromLatin1(kServicePath));
}

QUrl QueltCloudClient::ProductsUrl()
{
    const QString host = qEnvironmentVariable("CORDANE_CLOUD_HOST", QString::fromLatin1(kDefaultHost));
    return QUrl(QStringLiteral("https://") + host + QString::fromLatin1(kProductsPath));
}

// Unlike the other two, the variable holds a whole address, scheme included, so the probe may use
// plain http.
QUrl QueltCloudClient::ProbeUrl()
{
    return QUrl(qEnvironmentVariable("CORDANE_CLOUD_PROBE_URL", QString::fromLatin1(kDefaultProbeUrl)));
}

// The bundle includes the system's authorities because a non-empty bundle replaces them in the
// exchange. An empty list leaves the bundle empty, which keeps the system's alone.
void QueltCloudClient::SetExtraCaCertificates(const QList<QSslCertificate> &certificates)
{
    QByteArray bundle;
    if (!certificates.isEmpty()) {
        for (const QSslCertificate &certificate : QSslConfiguration::systemCaCertificates() + certificates)
            bundle += certificate.toPem();
    }
    QMutexLocker lock(&Hooks().mutex);
    Hooks().caBundle = bundle;
}

// The probe falls back to the general value when its own is 0 or less: (500) gives 500 to both,
// (500, 2000) gives 2000 to the probe, and (0) restores every default.
void QueltCloudClient::SetTimeoutOverride(int milliseconds, int probeMilliseconds)
{
    QMutexLocker lock(&Hooks().mutex);
    Hooks().timeoutOverrideMs = milliseconds;
    Hooks().probeTimeoutOverrideMs = probeMilliseconds > 0 ? probeMilliseconds : milliseconds;
}

int QueltCloudClient::Timeout(int milliseconds)
{
    QMutexLocker lock(&Hooks().mutex);
    return Hooks().timeoutOverrideMs > 0 ? Hooks().timeoutOverrideMs : milliseconds;
}

int QueltCloudClient::ProbeTimeout()
{
    QMutexLocker lock(&Hooks().mutex);
    return Hooks().probeTimeoutOverrideMs > 0 ? Hooks().probeTimeoutOverrideMs : kProbeTimeoutMs;
}

// An empty form makes the exchange a GET. The hooks' lock is held only while the bundle is copied
// in, never during Run, so other threads are not blocked for the whole wait. The bundle is set
// only for https addresses.
QueltCloudClient::Reply QueltCloudClient::Send(const QUrl &address, const QList<FormPart> &form, int timeoutMs,
                                               qint64 bodyLimit)
{
    CloudHttpExchange exchange(address);
    exchange.SetForm(form);
    exchange.SetBodyLimit(bodyLimit);
    if (address.scheme() == QLatin1String("https")) {
        QMutexLocker lock(&Hooks().mutex);
        exchange.SetCaBundle(Hooks().caBundle);
    }
    const Outcome outcome = exchange.Run(timeoutMs);
    // After a time-out the helper thread may still be filling the body, so the reply carries none;
    // the error text is taken in every case.
    return {outcome, outcome == Outcome::TimedOut ? QByteArray() : exchange.Body(), exchange.ErrorText()};
}

// Every POST goes to the service address, read afresh on each call; url and lastReplyBody keep the
// latest values for the slots.
QueltCloudClient::Reply QueltCloudClient::Post(const QList<FormPart> &parts, int timeoutMs, qint64 bodyLimit)
{
    url = ServiceUrl();
    const Reply reply = Send(url, parts, timeoutMs, bodyLimit);
    lastReplyBody = reply.body;
    return reply;
}

// Logging out clears the flag and the password but keeps the last username, so GetLoggedUsername
// still returns it afterwards.
void QueltCloudClient::StoreLogin(bool loggedIn, const QString &username, const QString &password)
{
    QMutexLocker lock(&Login().mutex);
    Login().loggedIn = loggedIn;
    if (loggedIn)
        Login().username = username;
    Login().password = loggedIn ? password : QString();
}

bool QueltCloudClient::IsLoggedIn()
{
    QMutexLocker lock(&Login().mutex);
    return Login().loggedIn;
}

void QueltCloudClient::Logout()
{
    StoreLogin(false, QString(), QString());
}

QString QueltCloudClient::GetLoggedUsername()
{
    QMutexLocker lock(&Login().mutex);
    return Login().username;
}

bool QueltCloudClient::CheckInternetConnection()
{
    // Any byte counts, whatever the status.
    const Reply probe = Send(ProbeUrl(), {}, ProbeTimeout(), CloudHttpExchange::DefaultBodyLimit);
    // A time-out counts as unreachable, and so does a reply with no body, such as one dropped for
    // exceeding the limit.
    return probe.outcome != Outcome::TimedOut && !probe.body.isEmpty();
}

// Results: 1 logged in, 2 refused or failed, 3 unreachable. The login is cleared first, so any
// failed attempt leaves the process logged out. Only an answered reply whose body is exactly "ok"
// logs in: "ok\n", or "ok" with status 400, gives 2.
unsigned char QueltCloudClient::LoginToServer(const QString &username, const QString &password)
{
    StoreLogin(false, QString(), QString());
    if (!CheckInternetConnection())
        return 3;
    const Reply reply = Post({{"operation", QByteArray(), "login", QByteArray()},
                              {"username", "text", GENLIB__TextToCodePage(username), QByteArray()},
                              {"password", "password", GENLIB__TextToCodePage(password), QByteArray()}},
                             Timeout(kLoginTimeoutMs));
    switch (reply.outcome) {
    case Outcome::TimedOut:
        qDebug() << " QueltCloudClient::LoginToServer SERVER OFFLINE";
        break;
    case Outcome::NetworkError:
        qDebug() << " QueltCloudClient::LoginToServer ERRORE NELLA RISPOSTA";
        qDebug() << kIndent << reply.errorText;
        break;
    case Outcome::BadStatus:
        break;
    case Outcome::Answered:
        qDebug() << " QueltCloudClient::LoginToServer RISPOSTA RICEVUTA";
        break;
    }
    if (reply.outcome != Outcome::Answered || reply.body != "ok")
        return 2;
    // The password is kept only from here on, for DeleteDeviceFromCloud to send again.
    StoreLogin(true, username, password);
    return 1;
}

// Results: 4 with the answer in replyBody, 5 for an error or bad status, 6 for a time-out;
// replyBody is set only on 4. No probe comes first. For example, a 1 MiB report raises the limit
// from 16 MiB to 18 MiB.
unsigned char QueltCloudClient::UploadSiteReport(const QByteArray &report, QByteArray &replyBody)
{
    // The answer is the report with the service's values filled in: room for it twice over.
    const Reply reply = Post({{"operation", QByteArray(), "upload", QByteArray()},
                              {"fileToUpload", "text/plain", report, "Report.xml"}},
                             Timeout(kUploadTimeoutMs), CloudHttpExchange::DefaultBodyLimit + 2 * qint64(report.size()));
    switch (reply.outcome) {
    case Outcome::TimedOut:
        qDebug() << "SERVER OFFLINE";
        return 6;
    case Outcome::NetworkError:
        qDebug() << "ERRORE NELLA RISPOSTA";
        qDebug().noquote() << ByteCount(reply.body);
        return 5;
    case Outcome::BadStatus:
        qDebug() << "ERRORE NELLA RISPOSTA 2";
        qDebug().noquote() << ByteCount(reply.body);
        return 5;
    case Outcome::Answered:
        break;
    }
    qDebug() << "RISPOSTA RICEVUTA";
    qDebug().noquote() << ByteCount(reply.body);
    replyBody = reply.body;
    return 4;
}

// Results: 4 removed, 5 failed, 7 unreachable, 8 not logged in or wrong credentials, 9 unknown
// device code. The credentials are copied under the lock, which is released before any network
// wait.
unsigned char QueltCloudClient::DeleteDeviceFromCloud(const QString &uniqueCode)
{
    QString username;
    QString password;
    {
        QMutexLocker lock(&Login().mutex);
        if (!Login().loggedIn)
            return 8;
        username = Login().username;
        password = Login().password;
    }
    if (!CheckInternetConnection())
        return 7;
    const Reply reply = Post({{"operation", QByteArray(), "delete_device", QByteArray()},
                              {"unique_code", "text", GENLIB__TextToCodePage(uniqueCode), QByteArray()},
                              {"username", "text", GENLIB__TextToCodePage(username), QByteArray()},
                              {"password", "password", GENLIB__TextToCodePage(password), QByteArray()}},
                             Timeout(kDeleteTimeoutMs));
    // A reply that failed is still judged by its body.
    QByteArray body;
    switch (reply.outcome) {
    case Outcome::TimedOut:
        qDebug() << "SERVER OFFLINE";
        break;
    case Outcome::NetworkError:
        qDebug() << "ERRORE NELLA RISPOSTA";
        qDebug().noquote() << ByteCount(reply.body);
        body = reply.body;
        break;
    case Outcome::BadStatus:
        break;
    case Outcome::Answered:
        qDebug() << "RISPOSTA RICEVUTA";
        body = reply.body;
        break;
    }
    // These are exact matches only. A time-out or bad status leaves body empty and so ends in 5.
    if (body == "ko\nERROR WRONG ID DEVICE")
        return 9;
    if (body == "ko\nERROR WRONG USERNAME OR PASSWORD")
        return 8;
    return body == "ok" ? 4 : 5;
}

// Results: 1 site filled, 2 time-out, bad status or wrong credentials, 3 unknown site id, 4
// unreadable document, 5 unreachable, 6 network error. The credentials are the caller's, not the
// stored login.
unsigned char QueltCloudClient::GetSiteInfoFromSiteID(const QString &username, const QString &password,
                                                      uint32_t siteId, zq_cloud_siteinfo_typedef *site)
{
    if (!CheckInternetConnection())
        return 5;
    const Reply reply = Post({{"operation", QByteArray(), "get_site_info", QByteArray()},
                              {"username", "text", GENLIB__TextToCodePage(username), QByteArray()},
                              {"password", "password", GENLIB__TextToCodePage(password), QByteArray()},
                              {"id_installation", "text", QByteArray::number(siteId), QByteArray()}},
                             Timeout(kSiteInfoTimeoutMs));
    const QByteArray &body = reply.body;
    switch (reply.outcome) {
    case Outcome::TimedOut:
        qDebug() << "SERVER OFFLINE";
        return 2;
    case Outcome::BadStatus:
        return 2;
    case Outcome::NetworkError:
        qDebug() << " QueltCloudClient::GetSiteInfoFromSiteID ERRORE NELLA RISPOSTA";
        qDebug().noquote() << ByteCount(body);
        return 6;
    case Outcome::Answered:
        break;
    }
    qDebug() << " QueltCloudClient::GetSiteInfoFromSiteID RISPOSTA RICEVUTA";
    // These are substring tests: "ko" anywhere together with the error text matches, whatever else
    // the body holds.
    if (body.contains("ko") && body.contains("ERROR WRONG ID INSTALLATION")) {
        qDebug() << " QueltCloudClient::GetSiteInfoFromSiteID ERROR WRONG ID INSTALLATION";
        return 3;
    }
    if (body.contains("ko") && body.contains("ERROR WRONG USERNAME OR PASSWORD")) {
        qDebug() << " QueltCloudClient::GetSiteInfoFromSiteID ERROR WRONG USERNAME OR PASSWORD";
        return 2;
    }
    return ReadSiteDocument(body, site);
}

// Reads strictly in order. SiteReport, GeneralInfo and Site must each be the next start element,
// and Site's children must be Id and then Name through Street. Any other element, or markup inside
// one of these texts, returns 4. Fields are stored as they are read, so a 4 can leave site partly
// filled.
unsigned char QueltCloudClient::ReadSiteDocument(const QByteArray &body, zq_cloud_siteinfo_typedef *site)
{
    QXmlStreamReader xml(body);
    for (const char *outer : {"SiteReport", "GeneralInfo", "Site"}) {
        if (!xml.readNextStartElement() || xml.name() != QLatin1String(outer))
            return 4;
    }
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("Id"))
        return 4;
    const QString id = xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
    if (xml.hasError())
        return 4;
    // A non-decimal or overflowing id keeps its text in Id but gives SiteId 0: "12a" and
    // "4294967296" both give 0, while "42" gives 42.
    bool decimal = false;
    const uint32_t number = id.toUInt(&decimal, 10);
    site->Id = id;
    site->SiteId = decimal ? number : 0;
    const QList<QPair<const char *, QString *>> fields = {
        {"Name", &site->Name},       {"Description", &site->Description}, {"Country", &site->Country},
        {"City", &site->City},       {"ZipCode", &site->ZipCode},         {"Street", &site->Street}};
    for (const auto &field : fields) {
        if (!xml.readNextStartElement() || xml.name() != QLatin1String(field.first))
            return 4;
        const QString text = xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
        if (xml.hasError())
            return 4;
        *field.second = text;
    }
    return 1;
}

// Returns true only on a 2xx answer from the products address, and only then sets productsList.
bool QueltCloudClient::CheckUpdatedSoftwareVersions(QByteArray &productsList)
{
    if (!CheckInternetConnection())
        return false;
    const Reply products = Send(ProductsUrl(), {}, Timeout(kProductsTimeoutMs), CloudHttpExchange::DefaultBodyLimit);
    switch (products.outcome) {
    case Outcome::TimedOut:
        qDebug() << " QueltCloudClient::CheckUpdatedSoftwareVersions SERVER OFFLINE";
        break;
    case Outcome::NetworkError:
    case Outcome::BadStatus:
        qDebug() << " QueltCloudClient::CheckUpdatedSoftwareVersions ERRORE NELLA RISPOSTA";
        qDebug() << kIndent << products.errorText;
        break;
    case Outcome::Answered:
        qDebug() << " QueltCloudClient::CheckUpdatedSoftwareVersions RISPOSTA RICEVUTA";
        productsList = products.body;
        break;
    }
    return products.outcome == Outcome::Answered;
}

// Maps LoginToServer's results to text; any code outside 1 to 4 gives a fixed untranslated text.
QString QueltCloudClient::Operation__Login_EsitMessage(unsigned char code)
{
    switch (code) {
    case 1:
        return tr("Verified Credentials!");
    case 2:
        return tr("Wrong Username Or Password!");
    case 3:
        return tr("No Internet Connection!");
    case 4:
        return tr("Quelt Cloud Login General Error!");
    default:
        return QStringLiteral("Operation__Login_EsitMessage ERROR");
    }
}

// Covers the result codes of DeleteDeviceFromCloud and UploadSiteReport; 3, and any code not
// listed, give a fixed untranslated text.
QString QueltCloudClient::Operation__RemoveDevice_EsitMessage(unsigned char code)
{
    switch (code) {
    case 1:
        return tr("Quelt Cloud Client: Idle");
    case 2:
        return tr("Quelt Cloud Client: Upload Started!");
    case 4:
        return tr("Quelt Cloud Client: Operation Done!");
    case 5:
        return tr("Quelt Cloud Client: General Error");
    case 6:
        return tr("Quelt Cloud Client: Timeout Error");
    case 7:
        return tr("Quelt Cloud Client: No Internet Error");
    case 8:
        return tr("Quelt Cloud Client: Wrong Credentials Error");
    case 9:
        return tr("Quelt Cloud Client: Wrong Device Code Error");
    default:
        return QStringLiteral("Operation__RemoveDevice_EsitMessage ERROR");
    }
}

void QueltCloudClient::OnPost_Error()
{
    qDebug() << "QueltCloudClient::OnPost_Error";
}

void QueltCloudClient::OnPost_UploadDone()
{
    qDebug() << "QueltCloudClient::OnPost_UploadDone";
    // url stays empty until the first Post, so before then only the name is logged.
    if (!url.isEmpty())
        qDebug().noquote() << ByteCount(lastReplyBody);
}

void QueltCloudClient::OnPost_UploadProgress(qint64, qint64)
{
    qDebug() << "QueltCloudClient::OnPost_UploadProgress";
}

void QueltCloudClient::sslErrors(QNetworkReply *, const QList<QSslError> &)
{
    qDebug() << "SSL_ERROR";
}
