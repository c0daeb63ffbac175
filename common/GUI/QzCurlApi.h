// The libcurl entries the common library calls, as one table: linked in by default, replaceable
// as a whole by a deliverable that loads libcurl another way.
#pragma once

#include <curl/curl.h>

struct QzCurlApi {
    CURLcode (*globalInit)(long flags);
    CURL* (*easyInit)();
    CURLcode (*easySetopt)(CURL* handle, CURLoption option, ...);
    CURLcode (*easyPerform)(CURL* handle);
    CURLcode (*easyGetinfo)(CURL* handle, CURLINFO info, ...);
    void (*easyCleanup)(CURL* handle);
};

// The table in use; the first call also initialises libcurl once for the process.
const QzCurlApi& QzCurl();
// Before the first QzCurl call.
void QzSetCurl(const QzCurlApi& api);
