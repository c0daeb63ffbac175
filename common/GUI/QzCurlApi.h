// The libcurl entries the common library calls, as one table. libcurl is opened with the first
// call, not linked: its chain of libraries stays out of the start of every program that links
// this library. A deliverable that loads libcurl another way replaces the table as a whole.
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

// The table in use; the first call opens libcurl and initialises it once for the process. When
// libcurl cannot be opened every transfer fails at its start (easyInit gives null).
const QzCurlApi& QzCurl();
// Before the first QzCurl call.
void QzSetCurl(const QzCurlApi& api);
