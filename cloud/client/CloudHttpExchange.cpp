#include "CloudHttpExchange.h"

#include "CurlHandles.h"

#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <atomic>

struct CloudHttpExchange::Transfer
{
    ~Transfer()
    {
        easy.reset();
        curl_mime_free(form);
        curl_slist_free_all(headers);
    }

    CurlMultiHandle multi;
    CurlEasyHandle easy;
    curl_mime *form = nullptr;
    curl_slist *headers = nullptr;
    QByteArray url;
    QByteArray caBundle;
    QByteArray body;
    qint64 bodyLimit = DefaultBodyLimit;
    bool tooLarge = false;
    std::atomic<bool> abandoned{false};
    CURLcode result = CURLE_OK;
    long status = 0;
    char errorText[CURL_ERROR_SIZE] = {};
};

CloudHttpExchange::CloudHttpExchange(const QUrl &url) : m_transfer(new Transfer)
{
    m_transfer->url = url.toEncoded();
}

CloudHttpExchange::~CloudHttpExchange() = default;

void CloudHttpExchange::SetForm(const QList<FormPart> &parts)
{
    m_form = parts;
}

void CloudHttpExchange::SetBodyLimit(qint64 bytes)
{
    m_transfer->bodyLimit = bytes;
}

void CloudHttpExchange::SetCaBundle(const QByteArray &pem)
{
    m_transfer->caBundle = pem;
}

size_t CloudHttpExchange::Receive(char *bytes, size_t size, size_t count, void *transfer)
{
    Transfer *state = static_cast<Transfer *>(transfer);
    const qint64 length = qint64(size * count);
    if (state->body.size() + length > state->bodyLimit) {
        state->tooLarge = true;
        return 0;
    }
    state->body.append(bytes, int(length));
    return size_t(length);
}

bool CloudHttpExchange::Prepare()
{
    Transfer &state = *m_transfer;
    state.multi.reset(CurlLibraryReady() ? curl_multi_init() : nullptr);
    state.easy.reset(state.multi ? curl_easy_init() : nullptr);
    if (!state.easy)
        return false;
    CURL *handle = state.easy.get();
    curl_easy_setopt(handle, CURLOPT_URL, state.url.constData());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, state.errorText);
    // A connection of its own, closed after the exchange: the request can never go out again.
    curl_easy_setopt(handle, CURLOPT_FRESH_CONNECT, 1L);
    curl_easy_setopt(handle, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(handle, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1));
    // Straight to the host, as with no proxy set, whatever the environment says.
    curl_easy_setopt(handle, CURLOPT_PROXY, "");
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!state.caBundle.isEmpty()) {
        curl_blob bundle{state.caBundle.data(), size_t(state.caBundle.size()), CURL_BLOB_COPY};
        curl_easy_setopt(handle, CURLOPT_CAINFO_BLOB, &bundle);
    }
    curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(state.bodyLimit));
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &CloudHttpExchange::Receive);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &state);
    if (!m_form.isEmpty()) {
        state.form = curl_mime_init(handle);
        for (const FormPart &part : qAsConst(m_form)) {
            curl_mimepart *added = curl_mime_addpart(state.form);
            curl_mime_name(added, part.name.constData());
            curl_mime_data(added, part.body.constData(), size_t(part.body.size()));
            if (!part.fileName.isEmpty())
                curl_mime_filename(added, part.fileName.constData());
            if (!part.contentType.isEmpty())
                curl_mime_type(added, part.contentType.constData());
        }
        curl_easy_setopt(handle, CURLOPT_MIMEPOST, state.form);
        // The body goes at once, without waiting for a "100 Continue".
        state.headers = curl_slist_append(nullptr, "Expect:");
        curl_easy_setopt(handle, CURLOPT_HTTPHEADER, state.headers);
    }
    return true;
}

void CloudHttpExchange::Perform()
{
    Transfer &state = *m_transfer;
    CURLM *multi = state.multi.get();
    curl_multi_add_handle(multi, state.easy.get());
    int running = 1;
    while (running > 0 && !state.abandoned) {
        curl_multi_perform(multi, &running);
        if (running > 0 && !state.abandoned)
            curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    int left = 0;
    while (CURLMsg *message = curl_multi_info_read(multi, &left)) {
        if (message->msg == CURLMSG_DONE)
            state.result = message->data.result;
    }
    // An announced length above the limit fails before any byte of the body.
    if (state.result == CURLE_FILESIZE_EXCEEDED)
        state.tooLarge = true;
    curl_easy_getinfo(state.easy.get(), CURLINFO_RESPONSE_CODE, &state.status);
    curl_multi_remove_handle(multi, state.easy.get());
}

CloudHttpExchange::Outcome CloudHttpExchange::Run(int timeoutMs)
{
    if (!Prepare()) {
        qstrncpy(m_transfer->errorText, "libcurl could not start", CURL_ERROR_SIZE);
        m_transfer->result = CURLE_FAILED_INIT;
        return Outcome::NetworkError;
    }
    std::unique_ptr<QThread> worker(QThread::create([this] { Perform(); }));
    QTimer timer;
    timer.setSingleShot(true);
    QEventLoop loop;
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    timer.start(timeoutMs);
    worker->start();
    loop.exec(QEventLoop::AllEvents);
    // Unfinished also when the thread quit the loop before either came.
    const bool finished = worker->isFinished();
    if (!finished) {
        m_transfer->abandoned = true;
        curl_multi_wakeup(m_transfer->multi.get());
    }
    worker->wait();
    return finished ? Judge() : Outcome::TimedOut;
}

CloudHttpExchange::Outcome CloudHttpExchange::Judge() const
{
    const Transfer &state = *m_transfer;
    if (state.result != CURLE_OK || state.status >= 400)
        return Outcome::NetworkError;
    if (state.status < 200 || state.status > 299)
        return Outcome::BadStatus;
    return Outcome::Answered;
}

QByteArray CloudHttpExchange::Body() const
{
    const Transfer &state = *m_transfer;
    return state.tooLarge ? QByteArray() : state.body;
}

QString CloudHttpExchange::ErrorText() const
{
    const Transfer &state = *m_transfer;
    if (state.tooLarge)
        return QStringLiteral("reply larger than %1 bytes").arg(state.bodyLimit);
    if (state.result != CURLE_OK)
        return QString::fromLatin1(state.errorText[0] ? state.errorText : curl_easy_strerror(state.result));
    return QStringLiteral("HTTP status %1").arg(state.status);
}
