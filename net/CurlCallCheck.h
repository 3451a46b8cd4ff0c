#ifndef CURLCALLCHECK_H
#define CURLCALLCHECK_H

#include <QString>
#include <curl/curl.h>

// Takes the results of a transfer's libcurl calls and keeps libcurl's own text for the first
// that failed. Each check answers whether every call so far succeeded, so a sequence of calls
// stops at the first failure.
class CurlCallCheck
{
public:
    bool operator()(CURLcode code);
    bool operator()(CURLMcode code);
    // What a call made (a handle, a form, a part, a header list): null is a failure of memory.
    bool operator()(const void *made);

    bool Failed() const { return !m_error.isEmpty(); }
    QString ErrorText() const { return m_error; }

private:
    bool keep(const char *text);

    QString m_error;
};

#endif
