/*
 * libcurl's one-time set-up, and the outcome of the transfer that finished in a multi handle.
 */
#include "CurlHandles.h"

CURLcode CurlLibrarySetUp()
{
    static const CURLcode result = curl_global_init(CURL_GLOBAL_DEFAULT);
    return result;
}

CURLcode CurlTransferResult(CURLM *multi)
{
    CURLcode result = CURLE_OK;
    int left = 0;
    // Drains every queued message; the last DONE result wins, and CURLE_OK stands when none came.
    while (CURLMsg *message = curl_multi_info_read(multi, &left)) {
        if (message->msg == CURLMSG_DONE)
            result = message->data.result;
    }
    return result;
}
