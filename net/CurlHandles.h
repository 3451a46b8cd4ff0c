#ifndef CURLHANDLES_H
#define CURLHANDLES_H

#include <curl/curl.h>
#include <memory>

// libcurl's handles owned by smart pointers, and its one-time set-up.
struct CurlEasyDeleter
{
    void operator()(CURL *easy) const { curl_easy_cleanup(easy); }
};

struct CurlMultiDeleter
{
    void operator()(CURLM *multi) const { curl_multi_cleanup(multi); }
};

using CurlEasyHandle = std::unique_ptr<CURL, CurlEasyDeleter>;
using CurlMultiHandle = std::unique_ptr<CURLM, CurlMultiDeleter>;

// Sets libcurl up on the first call of the process; libcurl's result of that, at every call.
CURLcode CurlLibrarySetUp();

// What came of the transfer that ended in the multi handle.
CURLcode CurlTransferResult(CURLM *multi);

#endif
