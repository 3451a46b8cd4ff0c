/*
 * Runs one HTTP request with libcurl's multi interface on a detached helper thread, while the
 * caller waits in a QEventLoop bounded by a timer. The Transfer is shared with the helper through
 * a shared_ptr, so a helper left behind after a timeout still has live state. Setters go before
 * Run. Run prepares the handles, starts the helper and waits, then settles under the mutex whether
 * the helper finished or is abandoned. Judge, Body and ErrorText read the result afterwards.
 */
#include "CloudHttpExchange.h"

#include "CurlCallCheck.h"
#include "CurlHandles.h"
#include "DetachedThreads.h"

#include <QEventLoop>
#include <QTimer>
#include <atomic>
#include <mutex>

struct CloudHttpExchange::Transfer
{
    // The easy handle goes before the form and header list it points to; multi, declared first, is
    // destroyed last.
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
    // Copied into CURLOPT_MAXFILESIZE_LARGE when the options are set, and read live by Receive.
    qint64 bodyLimit = DefaultBodyLimit;
    bool tooLarge = false;
    CurlCallCheck calls;
    CURLcode result = CURLE_OK;
    long status = 0;
    char errorText[CURL_ERROR_SIZE] = {};

    // Between the caller and the helper: the caller's loop while it waits, and whether the
    // helper has finished or the caller has left it.
    std::mutex mutex;
    QEventLoop *waiting = nullptr;
    bool finished = false;
    // Atomic because the helper's loop reads it without the mutex.
    std::atomic<bool> abandoned{false};
};

CloudHttpExchange::CloudHttpExchange(const QUrl &url) : m_transfer(std::make_shared<Transfer>()), m_host(url.host())
{
    m_transfer->url = url.toEncoded();
}

CloudHttpExchange::~CloudHttpExchange() = default;

void CloudHttpExchange::SetForm(const QList<FormPart> &parts)
{
    m_form = parts;
}

// Call before Run, since SetOptions copies the limit into curl's options.
void CloudHttpExchange::SetBodyLimit(qint64 bytes)
{
    m_transfer->bodyLimit = bytes;
}

void CloudHttpExchange::SetCaBundle(const QByteArray &pem)
{
    m_transfer->caBundle = pem;
}

// Returning fewer bytes than given makes curl stop the transfer with an error. Example: with a
// limit of 1000 and 900 bytes held, a chunk of 200 makes 1100, so tooLarge is set and 0 is
// returned.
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
    CurlCallCheck &check = state.calls;
    // A failed check yields false, so the chain stops there; Failed and ErrorText report it later.
    if (!check(CurlLibrarySetUp()))
        return false;
    state.multi.reset(curl_multi_init());
    state.easy.reset(curl_easy_init());
    return check(state.multi.get()) && check(state.easy.get()) && SetOptions()
           && (m_form.isEmpty() || AttachForm());
}

bool CloudHttpExchange::SetOptions()
{
    Transfer &state = *m_transfer;
    CurlCallCheck &check = state.calls;
    CURL *handle = state.easy.get();
    const bool set =
        check(curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, state.errorText))
        && check(curl_easy_setopt(handle, CURLOPT_URL, state.url.constData()))
        && check(curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https"))
        && check(curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L))
        // A connection of its own, closed after the exchange: the request can never go out again.
        && check(curl_easy_setopt(handle, CURLOPT_FRESH_CONNECT, 1L))
        && check(curl_easy_setopt(handle, CURLOPT_FORBID_REUSE, 1L))
        && check(curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 0L))
        && check(curl_easy_setopt(handle, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1)))
        // Straight to the host, as with no proxy set, whatever the environment says.
        && check(curl_easy_setopt(handle, CURLOPT_PROXY, ""))
        && check(curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L))
        && check(curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L))
        // The cleanup of a left helper leaves a name lookup still running to end by itself.
        && check(curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L))
        && check(curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(state.bodyLimit)))
        && check(curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &CloudHttpExchange::Receive))
        && check(curl_easy_setopt(handle, CURLOPT_WRITEDATA, &state));
    if (!set || state.caBundle.isEmpty())
        return set;
    // CURL_BLOB_COPY makes curl keep its own copy, so this local blob may end with the call.
    curl_blob bundle{state.caBundle.data(), size_t(state.caBundle.size()), CURL_BLOB_COPY};
    return check(curl_easy_setopt(handle, CURLOPT_CAINFO_BLOB, &bundle));
}

bool CloudHttpExchange::AttachForm()
{
    Transfer &state = *m_transfer;
    CurlCallCheck &check = state.calls;
    state.form = curl_mime_init(state.easy.get());
    if (!check(state.form))
        return false;
    for (const FormPart &part : qAsConst(m_form)) {
        if (!AddFormPart(part))
            return false;
    }
    // The body goes at once, without waiting for a "100 Continue".
    state.headers = curl_slist_append(nullptr, "Expect:");
    return check(curl_easy_setopt(state.easy.get(), CURLOPT_MIMEPOST, state.form)) && check(state.headers)
           && check(curl_easy_setopt(state.easy.get(), CURLOPT_HTTPHEADER, state.headers));
}

bool CloudHttpExchange::AddFormPart(const FormPart &part)
{
    CurlCallCheck &check = m_transfer->calls;
    curl_mimepart *added = curl_mime_addpart(m_transfer->form);
    if (!check(added) || !check(curl_mime_name(added, part.name.constData()))
        || !check(curl_mime_data(added, part.body.constData(), size_t(part.body.size()))))
        return false;
    // The file name and content type are set only when given.
    if (!part.fileName.isEmpty() && !check(curl_mime_filename(added, part.fileName.constData())))
        return false;
    return part.contentType.isEmpty() || check(curl_mime_type(added, part.contentType.constData()));
}

// Runs on the helper. It loops until the transfer ends, a curl call fails or the caller abandons
// it, and each poll waits up to a second.
void CloudHttpExchange::Perform(Transfer &state)
{
    CurlCallCheck &check = state.calls;
    CURLM *multi = state.multi.get();
    CURL *easy = state.easy.get();
    if (!check(curl_multi_add_handle(multi, easy)))
        return;
    int running = 1;
    // A wake-up that comes before the poll ends the poll at once.
    while (!state.abandoned && check(curl_multi_perform(multi, &running)) && running > 0) {
        if (!check(curl_multi_poll(multi, nullptr, 0, 1000, nullptr)))
            break;
    }
    // Result and status are read only when the transfer ran to its end with no failed call;
    // otherwise they keep CURLE_OK and 0.
    if (running == 0 && !check.Failed()) {
        state.result = CurlTransferResult(multi);
        // An announced length above the limit fails before any byte of the body.
        if (state.result == CURLE_FILESIZE_EXCEEDED)
            state.tooLarge = true;
        check(curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &state.status));
    }
    // Removed on every path that added it, before the handles are freed.
    check(curl_multi_remove_handle(multi, easy));
}

void CloudHttpExchange::Finish(Transfer &state)
{
    // Under the mutex, the caller either still waits and gets a queued quit on its own thread, or
    // has already cleared waiting and is not touched.
    std::lock_guard<std::mutex> lock(state.mutex);
    state.finished = true;
    if (state.waiting)
        QMetaObject::invokeMethod(state.waiting, &QEventLoop::quit, Qt::QueuedConnection);
}

bool CloudHttpExchange::LeaveHelper()
{
    Transfer &state = *m_transfer;
    std::lock_guard<std::mutex> lock(state.mutex);
    // From here on the helper no longer touches the loop, which ends with Run.
    state.waiting = nullptr;
    if (!state.finished) {
        state.abandoned = true;
        // Were the wake-up lost, the helper would still see the flag after its poll's second.
        curl_multi_wakeup(state.multi.get());
    }
    return state.finished;
}

CloudHttpExchange::Outcome CloudHttpExchange::Run(int timeoutMs)
{
    m_timeoutMs = timeoutMs;
    if (!Prepare())
        return Outcome::NetworkError;
    QTimer timer;
    timer.setSingleShot(true);
    QEventLoop loop;
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    // Set before the helper starts, so no lock is needed here.
    m_transfer->waiting = &loop;
    // The lambda holds its own shared_ptr, so the Transfer outlives this object while the helper
    // runs.
    DetachedThreads::Start([transfer = m_transfer] {
        Perform(*transfer);
        Finish(*transfer);
    });
    timer.start(timeoutMs);
    // Ends on the timer or on the helper's quit. Example: with 5000 ms and no reply, the timer
    // quits, LeaveHelper finds the helper unfinished and sets abandoned, and Run returns TimedOut.
    loop.exec(QEventLoop::AllEvents);
    // Unfinished also when the thread quit the loop before either came.
    m_timedOut = !LeaveHelper();
    return m_timedOut ? Outcome::TimedOut : Judge();
}

CloudHttpExchange::Outcome CloudHttpExchange::Judge() const
{
    const Transfer &state = *m_transfer;
    // Examples: status 404 gives NetworkError, 302 gives BadStatus since redirects are not
    // followed, and 204 gives Answered.
    if (state.calls.Failed() || state.result != CURLE_OK || state.status >= 400)
        return Outcome::NetworkError;
    if (state.status < 200 || state.status > 299)
        return Outcome::BadStatus;
    return Outcome::Answered;
}

QByteArray CloudHttpExchange::Body() const
{
    // Empty after a timeout, when the body may still be growing, and when the reply passed the
    // limit.
    if (m_timedOut)
        return QByteArray();
    const Transfer &state = *m_transfer;
    return state.tooLarge ? QByteArray() : state.body;
}

QString CloudHttpExchange::ErrorText() const
{
    // The helper left behind may still be writing the transfer's state.
    if (m_timedOut)
        return tr("no answer from %1 within %2 ms").arg(m_host).arg(m_timeoutMs);
    const Transfer &state = *m_transfer;
    if (state.calls.Failed())
        return state.calls.ErrorText();
    // Size comes before the curl result, so a reply stopped by Receive or by its announced length
    // reads as too large.
    if (state.tooLarge)
        return QStringLiteral("reply larger than %1 bytes").arg(state.bodyLimit);
    if (state.result != CURLE_OK)
        return QString::fromLatin1(state.errorText[0] ? state.errorText : curl_easy_strerror(state.result));
    return QStringLiteral("HTTP status %1").arg(state.status);
}
