// The libcurl entries the program and its plug-ins call, as one table. libcurl is opened with the
// first call, not linked: its chain of libraries stays out of the start of every program and
// plug-in that links this library. A deliverable that loads libcurl another way replaces the
// table as a whole.
#pragma once

#include <curl/curl.h>

struct QzCurlApi {
    CURLcode (*globalInit)(long flags);
    CURL* (*easyInit)();
    CURLcode (*easySetopt)(CURL* handle, CURLoption option, ...);
    CURLcode (*easyPerform)(CURL* handle);
    CURLcode (*easyGetinfo)(CURL* handle, CURLINFO info, ...);
    void (*easyCleanup)(CURL* handle);
    void (*easyReset)(CURL* handle);
    const char* (*easyStrerror)(CURLcode code);
    curl_slist* (*slistAppend)(curl_slist* list, const char* line);
    void (*slistFreeAll)(curl_slist* list);
    CURLM* (*multiInit)();
    CURLMcode (*multiAddHandle)(CURLM* multi, CURL* handle);
    CURLMcode (*multiRemoveHandle)(CURLM* multi, CURL* handle);
    CURLMcode (*multiPerform)(CURLM* multi, int* running);
    CURLMcode (*multiPoll)(CURLM* multi, curl_waitfd* extra, unsigned count, int timeoutMs, int* ready);
    CURLMsg* (*multiInfoRead)(CURLM* multi, int* left);
    CURLMcode (*multiCleanup)(CURLM* multi);
    const char* (*multiStrerror)(CURLMcode code);
};

// The table in use; the first call opens libcurl and initialises it once for the process. When
// libcurl cannot be opened every transfer fails at its start (easyInit and multiInit give null).
const QzCurlApi& QzCurl();
// Whether libcurl opened and initialised (opening it when it has not been asked for yet).
bool QzCurlIsAvailable();
