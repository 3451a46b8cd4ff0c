#include "QueltCloudClient.h"

#include "genlib_codepage.h"

#include <QDebug>
#include <QEventLoop>
#include <QHttpMultiPart>
#include <QMutex>
#include <QMutexLocker>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QTimer>
#include <QXmlStreamReader>

namespace {

const char *const kServicePath = "/sites/all/modules/quelt/lib/service_installer.php";
const char *const kProductsPath = "/cordane-installer-products";
const char *const kDefaultHost = "cloud.quelt.com";
const char *const kDefaultProbeUrl = "http://www.quelt.com/";
const char *const kIndent = "     ";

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
    QList<QSslCertificate> extraCas;
    int timeoutOverrideMs = 0;
};

TestHooks &Hooks()
{
    static TestHooks hooks;
    return hooks;
}

QString ByteCount(const QByteArray &body)
{
    return QString::fromLatin1(kIndent) + QString::number(body.size()) + QStringLiteral(" bytes");
}

} // namespace

QueltCloudClient::QueltCloudClient(QObject *parent) : QObject(parent) {}

QueltCloudClient::~QueltCloudClient()
{
    delete request;
}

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

QUrl QueltCloudClient::ProbeUrl()
{
    return QUrl(qEnvironmentVariable("CORDANE_CLOUD_PROBE_URL", QString::fromLatin1(kDefaultProbeUrl)));
}

void QueltCloudClient::SetExtraCaCertificates(const QList<QSslCertificate> &certificates)
{
    QMutexLocker lock(&Hooks().mutex);
    Hooks().extraCas = certificates;
}

void QueltCloudClient::SetTimeoutOverride(int milliseconds)
{
    QMutexLocker lock(&Hooks().mutex);
    Hooks().timeoutOverrideMs = milliseconds;
}

int QueltCloudClient::Timeout(int milliseconds)
{
    QMutexLocker lock(&Hooks().mutex);
    return Hooks().timeoutOverrideMs > 0 ? Hooks().timeoutOverrideMs : milliseconds;
}

QNetworkRequest QueltCloudClient::MakeRequest(const QUrl &address)
{
    QNetworkRequest made(address);
    QMutexLocker lock(&Hooks().mutex);
    if (!Hooks().extraCas.isEmpty() && address.scheme() == QLatin1String("https")) {
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        ssl.addCaCertificates(Hooks().extraCas);
        made.setSslConfiguration(ssl);
    }
    return made;
}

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

bool QueltCloudClient::WaitFinished(QNetworkReply *pending, int timeoutMs)
{
    QTimer timer;
    timer.setSingleShot(true);
    QEventLoop loop;
    connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(pending, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    timer.start(timeoutMs);
    if (!pending->isFinished())
        loop.exec(QEventLoop::AllEvents);
    // Unfinished also when the thread quit the loop before either came.
    return pending->isFinished();
}

QueltCloudClient::Outcome QueltCloudClient::WaitForReply(QNetworkReply *pending, int timeoutMs, QByteArray *body)
{
    if (!WaitFinished(pending, timeoutMs)) {
        pending->abort();
        return Outcome::TimedOut;
    }
    if (pending->error() != QNetworkReply::NoError) {
        *body = pending->readAll();
        return Outcome::NetworkError;
    }
    const int status = pending->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status < 200 || status > 299)
        return Outcome::BadStatus;
    *body = pending->readAll();
    return Outcome::Answered;
}

void QueltCloudClient::Post(const QList<FormPart> &parts)
{
    url = ServiceUrl();
    delete request;
    request = new QNetworkRequest(MakeRequest(url));
    form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    for (const FormPart &part : parts) {
        QHttpPart formPart;
        QByteArray disposition = "form-data; name=\"" + part.name + '"';
        if (!part.fileName.isEmpty())
            disposition += "; filename=\"" + part.fileName + '"';
        formPart.setRawHeader("Content-Disposition", disposition);
        if (!part.contentType.isEmpty())
            formPart.setRawHeader("Content-Type", part.contentType);
        formPart.setBody(part.body);
        form->append(formPart);
    }
    reply = manager.post(*request, form);
    form->setParent(reply);
}

bool QueltCloudClient::CheckInternetConnection()
{
    QNetworkAccessManager probeManager;
    QNetworkReply *probe = probeManager.get(MakeRequest(ProbeUrl()));
    if (!WaitFinished(probe, Timeout(kProbeTimeoutMs))) {
        probe->abort();
        return false;
    }
    const bool reachable = probe->bytesAvailable() > 0;
    delete probe;
    return reachable;
}

unsigned char QueltCloudClient::LoginToServer(const QString &username, const QString &password)
{
    StoreLogin(false, QString(), QString());
    if (!CheckInternetConnection())
        return 3;
    Post({{"operation", QByteArray(), "login", QByteArray()},
          {"username", "text", GENLIB__TextToCodePage(username), QByteArray()},
          {"password", "password", GENLIB__TextToCodePage(password), QByteArray()}});
    QByteArray body;
    const Outcome outcome = WaitForReply(reply, Timeout(kLoginTimeoutMs), &body);
    switch (outcome) {
    case Outcome::TimedOut:
        qDebug() << " QueltCloudClient::LoginToServer SERVER OFFLINE";
        break;
    case Outcome::NetworkError:
        qDebug() << " QueltCloudClient::LoginToServer ERRORE NELLA RISPOSTA";
        qDebug() << kIndent << reply->errorString();
        break;
    case Outcome::BadStatus:
        break;
    case Outcome::Answered:
        qDebug() << " QueltCloudClient::LoginToServer RISPOSTA RICEVUTA";
        break;
    }
    if (outcome != Outcome::Answered || body != "ok")
        return 2;
    StoreLogin(true, username, password);
    return 1;
}

unsigned char QueltCloudClient::UploadSiteReport(const QByteArray &report, QByteArray &replyBody)
{
    Post({{"operation", QByteArray(), "upload", QByteArray()},
          {"fileToUpload", "text/plain", report, "Report.xml"}});
    QByteArray body;
    switch (WaitForReply(reply, Timeout(kUploadTimeoutMs), &body)) {
    case Outcome::TimedOut:
        qDebug() << "SERVER OFFLINE";
        return 6;
    case Outcome::NetworkError:
        qDebug() << "ERRORE NELLA RISPOSTA";
        qDebug().noquote() << ByteCount(body);
        return 5;
    case Outcome::BadStatus:
        qDebug() << "ERRORE NELLA RISPOSTA 2";
        qDebug().noquote() << ByteCount(reply->readAll());
        return 5;
    case Outcome::Answered:
        break;
    }
    qDebug() << "RISPOSTA RICEVUTA";
    qDebug().noquote() << ByteCount(body);
    replyBody = body;
    return 4;
}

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
    Post({{"operation", QByteArray(), "delete_device", QByteArray()},
          {"unique_code", "text", GENLIB__TextToCodePage(uniqueCode), QByteArray()},
          {"username", "text", GENLIB__TextToCodePage(username), QByteArray()},
          {"password", "password", GENLIB__TextToCodePage(password), QByteArray()}});
    QByteArray body;
    switch (WaitForReply(reply, Timeout(kDeleteTimeoutMs), &body)) {
    case Outcome::TimedOut:
        qDebug() << "SERVER OFFLINE";
        break;
    case Outcome::NetworkError:
        qDebug() << "ERRORE NELLA RISPOSTA";
        qDebug().noquote() << ByteCount(body);
        break;
    case Outcome::BadStatus:
        break;
    case Outcome::Answered:
        qDebug() << "RISPOSTA RICEVUTA";
        break;
    }
    if (body == "ko\nERROR WRONG ID DEVICE")
        return 9;
    if (body == "ko\nERROR WRONG USERNAME OR PASSWORD")
        return 8;
    return body == "ok" ? 4 : 5;
}

unsigned char QueltCloudClient::GetSiteInfoFromSiteID(const QString &username, const QString &password,
                                                      uint32_t siteId, zq_cloud_siteinfo_typedef *site)
{
    if (!CheckInternetConnection())
        return 5;
    Post({{"operation", QByteArray(), "get_site_info", QByteArray()},
          {"username", "text", GENLIB__TextToCodePage(username), QByteArray()},
          {"password", "password", GENLIB__TextToCodePage(password), QByteArray()},
          {"id_installation", "text", QByteArray::number(siteId), QByteArray()}});
    QByteArray body;
    switch (WaitForReply(reply, Timeout(kSiteInfoTimeoutMs), &body)) {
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

bool QueltCloudClient::CheckUpdatedSoftwareVersions(QByteArray &productsList)
{
    QNetworkAccessManager productsManager;
    if (!CheckInternetConnection())
        return false;
    QNetworkReply *products = productsManager.get(MakeRequest(ProductsUrl()));
    QByteArray body;
    const Outcome outcome = WaitForReply(products, Timeout(kProductsTimeoutMs), &body);
    switch (outcome) {
    case Outcome::TimedOut:
        qDebug() << " QueltCloudClient::CheckUpdatedSoftwareVersions SERVER OFFLINE";
        break;
    case Outcome::NetworkError:
    case Outcome::BadStatus:
        qDebug() << " QueltCloudClient::CheckUpdatedSoftwareVersions ERRORE NELLA RISPOSTA";
        qDebug() << kIndent << products->errorString();
        break;
    case Outcome::Answered:
        qDebug() << " QueltCloudClient::CheckUpdatedSoftwareVersions RISPOSTA RICEVUTA";
        productsList = body;
        break;
    }
    delete products;
    return outcome == Outcome::Answered;
}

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
    if (reply)
        qDebug().noquote() << ByteCount(reply->peek(reply->bytesAvailable()));
}

void QueltCloudClient::OnPost_UploadProgress(qint64, qint64)
{
    qDebug() << "QueltCloudClient::OnPost_UploadProgress";
}

void QueltCloudClient::sslErrors(QNetworkReply *, const QList<QSslError> &)
{
    qDebug() << "SSL_ERROR";
}
