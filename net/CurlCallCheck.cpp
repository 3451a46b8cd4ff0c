/*
 * Each overload answers true on success, or hands libcurl's text for the failure to keep, which
 * stores only the first text and always answers false.
 */
#include "CurlCallCheck.h"

bool CurlCallCheck::operator()(CURLcode code)
{
    return code == CURLE_OK || keep(curl_easy_strerror(code));
}

bool CurlCallCheck::operator()(CURLMcode code)
{
    return code == CURLM_OK || keep(curl_multi_strerror(code));
}

bool CurlCallCheck::operator()(const void *made)
{
    return made || keep(curl_easy_strerror(CURLE_OUT_OF_MEMORY));
}

bool CurlCallCheck::keep(const char *text)
{
    if (m_error.isEmpty())
        m_error = QString::fromLatin1(text);
    return false;
}
