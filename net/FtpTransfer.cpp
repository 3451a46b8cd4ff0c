/*
 * Runs one FTP transfer as a libcurl easy handle inside a multi handle, polled in the caller's
 * thread. Download and Upload fill a Run, then run prepares the handles, transfer adds the easy
 * handle and follow polls until it ends, after which the bytes moved are checked against the
 * announced or given size. Each libcurl call goes through the Run's CurlCallCheck, so the first
 * failure stops the sequence and becomes the error text.
 */
#include "FtpTransfer.h"

#include "CurlCallCheck.h"
#include "CurlHandles.h"

#include <QElapsedTimer>
#include <QUrl>
#include <cstring>

struct FtpTransfer::Run
{
    // The easy handle goes first, out of its multi handle.
    CurlMultiHandle multi;
    CurlEasyHandle easy;
    CurlCallCheck calls;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    CURLcode result = CURLE_OK;
    bool timedOut = false;
    bool upload = false;
    QByteArray received;
    const QByteArray *sending = nullptr;
    qint64 sent = 0;
};

FtpTransfer::FtpTransfer(const QString &address, ushort port, const QString &remotePath, const QString &user,
                         const QString &password)
    : m_url("ftp://" + address.toLatin1() + ':' + QByteArray::number(port) + '/'
            + QUrl::toPercentEncoding(remotePath)),
      m_user(user.toUtf8()), m_password(password.toUtf8())
{
}

// libcurl's write callback: returning less than size*count would make libcurl abort the transfer,
// so every chunk is taken whole.
size_t FtpTransfer::receive(char *bytes, size_t size, size_t count, void *run)
{
    static_cast<Run *>(run)->received.append(bytes, int(size * count));
    return size * count;
}

// libcurl's read callback: copies at most what fits in the buffer, from where the last call
// stopped; returning 0 once all is sent ends the upload.
size_t FtpTransfer::send(char *bytes, size_t size, size_t count, void *run)
{
    Run *state = static_cast<Run *>(run);
    const qint64 left = state->sending->size() - state->sent;
    const size_t take = size_t(qMin<qint64>(left, qint64(size * count)));
    std::memcpy(bytes, state->sending->constData() + state->sent, take);
    state->sent += qint64(take);
    return take;
}

bool FtpTransfer::Download(QByteArray *result)
{
    Run state;
    curl_off_t announced = -1;
    if (!run(state) || !checked(state, curl_easy_getinfo(state.easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced)))
        return false;
    // -1 means the server announced no size, and then any length received is taken.
    if (announced >= 0 && announced != state.received.size()) {
        m_error = QStringLiteral("%1 bytes received, %2 announced").arg(state.received.size()).arg(announced);
        return false;
    }
    *result = state.received;
    reportComplete(state.received.size());
    return true;
}

bool FtpTransfer::Upload(const QByteArray &data)
{
    Run state;
    state.upload = true;
    state.sending = &data;
    curl_off_t uploaded = -1;
    if (!run(state) || !checked(state, curl_easy_getinfo(state.easy.get(), CURLINFO_SIZE_UPLOAD_T, &uploaded)))
        return false;
    // Example: 1000 bytes given but 800 reported sent fails, with both counts in the error text.
    if (uploaded != data.size()) {
        m_error = QStringLiteral("%1 bytes sent of %2").arg(uploaded).arg(data.size());
        return false;
    }
    reportComplete(data.size());
    return true;
}

void FtpTransfer::reportComplete(qint64 bytes)
{
    if (m_progress)
        m_progress(bytes, bytes);
}

bool FtpTransfer::checked(Run &state, CURLcode code)
{
    if (state.calls(code))
        return true;
    m_error = state.calls.ErrorText();
    return false;
}

bool FtpTransfer::run(Run &state)
{
    // The error text takes the first cause that holds: a failed call, then the inactivity timeout,
    // then libcurl's detailed buffer, then the generic text of the transfer's result.
    if (prepare(state) && transfer(state) && state.result == CURLE_OK)
        return true;
    if (state.calls.Failed())
        m_error = state.calls.ErrorText();
    else if (state.timedOut)
        m_error = QStringLiteral("no progress for %1 ms").arg(m_inactivityTimeoutMs);
    else
        m_error = QString::fromLatin1(state.errorBuffer[0] ? state.errorBuffer : curl_easy_strerror(state.result));
    return false;
}

bool FtpTransfer::prepare(Run &state)
{
    CurlCallCheck &check = state.calls;
    if (!check(CurlLibrarySetUp()))
        return false;
    state.multi.reset(curl_multi_init());
    state.easy.reset(curl_easy_init());
    CURL *handle = state.easy.get();
    // The error buffer is set first so that libcurl's detail is caught for every later failure;
    // only ftp is allowed, and NOSIGNAL keeps libcurl from using signals in this thread.
    bool set = check(state.multi.get()) && check(handle)
               && check(curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, state.errorBuffer))
               && check(curl_easy_setopt(handle, CURLOPT_URL, m_url.constData()))
               && check(curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "ftp"))
               && check(curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L));
    // No user: libcurl logs in as "anonymous".
    if (set && !m_user.isEmpty())
        set = check(curl_easy_setopt(handle, CURLOPT_USERNAME, m_user.constData()))
              && check(curl_easy_setopt(handle, CURLOPT_PASSWORD, m_password.constData()));
    if (set && state.upload)
        return check(curl_easy_setopt(handle, CURLOPT_UPLOAD, 1L))
               && check(curl_easy_setopt(handle, CURLOPT_READFUNCTION, &FtpTransfer::send))
               && check(curl_easy_setopt(handle, CURLOPT_READDATA, &state))
               && check(curl_easy_setopt(handle, CURLOPT_INFILESIZE_LARGE, curl_off_t(state.sending->size())));
    return set && check(curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &FtpTransfer::receive))
           && check(curl_easy_setopt(handle, CURLOPT_WRITEDATA, &state));
}

bool FtpTransfer::transfer(Run &state)
{
    CURLM *multi = state.multi.get();
    CURL *handle = state.easy.get();
    if (!state.calls(curl_multi_add_handle(multi, handle)))
        return false;
    // The easy handle is taken out of the multi handle even when following failed, and a failed
    // removal fails the transfer too.
    const bool ended = follow(state);
    if (ended)
        state.result = CurlTransferResult(multi);
    return state.calls(curl_multi_remove_handle(multi, handle)) && ended;
}

bool FtpTransfer::follow(Run &state)
{
    CurlCallCheck &check = state.calls;
    CURLM *multi = state.multi.get();
    CURL *handle = state.easy.get();
    QElapsedTimer idle;
    idle.start();
    qint64 moved = -1;
    qint64 reportedDone = -1;
    int running = 1;
    // Each pass lets libcurl work, reads the bytes done and the total, and restarts the idle timer
    // whenever the count changed.
    while (check(curl_multi_perform(multi, &running))) {
        curl_off_t done = 0;
        curl_off_t total = 0;
        if (!check(curl_easy_getinfo(handle, state.upload ? CURLINFO_SIZE_UPLOAD_T : CURLINFO_SIZE_DOWNLOAD_T, &done))
            || !check(curl_easy_getinfo(handle, state.upload ? CURLINFO_CONTENT_LENGTH_UPLOAD_T
                                                              : CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total)))
            return false;
        if (done != moved) {
            moved = done;
            idle.restart();
        }
        if (running == 0)
            return true;
        // The whole size is reported once, by the end of a transfer that has been checked.
        if (m_progress && done != reportedDone && done > 0 && done != total) {
            reportedDone = done;
            m_progress(done, total);
        }
        // Example: with the default 20000 ms, twenty seconds without a changed byte count stop the
        // transfer as timed out.
        if (idle.elapsed() >= m_inactivityTimeoutMs) {
            state.timedOut = true;
            return false;
        }
        // Waits up to 20 ms for socket activity, so the loop neither spins nor overshoots the
        // timeout by much.
        if (!check(curl_multi_poll(multi, nullptr, 0, 20, nullptr)))
            return false;
        if (m_idle)
            m_idle();
    }
    return false;
}
