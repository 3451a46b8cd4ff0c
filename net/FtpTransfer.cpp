#include "FtpTransfer.h"

#include "CurlHandles.h"

#include <QElapsedTimer>
#include <QUrl>
#include <cstring>

struct FtpTransfer::Run
{
    CurlEasyHandle easy;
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

size_t FtpTransfer::receive(char *bytes, size_t size, size_t count, void *run)
{
    static_cast<Run *>(run)->received.append(bytes, int(size * count));
    return size * count;
}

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
    if (!run(state))
        return false;
    curl_off_t announced = -1;
    curl_easy_getinfo(state.easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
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
    if (!run(state))
        return false;
    curl_off_t uploaded = -1;
    curl_easy_getinfo(state.easy.get(), CURLINFO_SIZE_UPLOAD_T, &uploaded);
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

bool FtpTransfer::run(Run &state)
{
    state.easy.reset(CurlLibraryReady() ? curl_easy_init() : nullptr);
    CurlMultiHandle multi(curl_multi_init());
    if (!state.easy || !multi) {
        m_error = QStringLiteral("libcurl could not start");
        return false;
    }
    char errorBuffer[CURL_ERROR_SIZE] = {};
    CURL *handle = state.easy.get();
    curl_easy_setopt(handle, CURLOPT_URL, m_url.constData());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorBuffer);
    // No user: libcurl logs in as "anonymous".
    if (!m_user.isEmpty()) {
        curl_easy_setopt(handle, CURLOPT_USERNAME, m_user.constData());
        curl_easy_setopt(handle, CURLOPT_PASSWORD, m_password.constData());
    }
    if (state.upload) {
        curl_easy_setopt(handle, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(handle, CURLOPT_READFUNCTION, &FtpTransfer::send);
        curl_easy_setopt(handle, CURLOPT_READDATA, &state);
        curl_easy_setopt(handle, CURLOPT_INFILESIZE_LARGE, curl_off_t(state.sending->size()));
    } else {
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &FtpTransfer::receive);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, &state);
    }
    curl_multi_add_handle(multi.get(), handle);

    QElapsedTimer idle;
    idle.start();
    qint64 moved = -1;
    qint64 reportedDone = -1;
    int running = 1;
    CURLcode result = CURLE_OK;
    bool timedOut = false;
    while (running > 0) {
        curl_multi_perform(multi.get(), &running);
        curl_off_t done = 0;
        curl_off_t total = 0;
        curl_easy_getinfo(handle, state.upload ? CURLINFO_SIZE_UPLOAD_T : CURLINFO_SIZE_DOWNLOAD_T, &done);
        curl_easy_getinfo(handle, state.upload ? CURLINFO_CONTENT_LENGTH_UPLOAD_T : CURLINFO_CONTENT_LENGTH_DOWNLOAD_T,
                          &total);
        if (done != moved) {
            moved = done;
            idle.restart();
        }
        if (running == 0)
            break;
        // The whole size is reported once, by the end of a transfer that has been checked.
        if (m_progress && done != reportedDone && done > 0 && done != total) {
            reportedDone = done;
            m_progress(done, total);
        }
        if (idle.elapsed() >= m_inactivityTimeoutMs) {
            timedOut = true;
            break;
        }
        curl_multi_poll(multi.get(), nullptr, 0, 20, nullptr);
        if (m_idle)
            m_idle();
    }
    if (!timedOut) {
        int left = 0;
        while (CURLMsg *message = curl_multi_info_read(multi.get(), &left)) {
            if (message->msg == CURLMSG_DONE)
                result = message->data.result;
        }
    }
    curl_multi_remove_handle(multi.get(), handle);
    if (timedOut) {
        m_error = QStringLiteral("no progress for %1 ms").arg(m_inactivityTimeoutMs);
        return false;
    }
    if (result != CURLE_OK) {
        m_error = QString::fromLatin1(errorBuffer[0] ? errorBuffer : curl_easy_strerror(result));
        return false;
    }
    return true;
}
