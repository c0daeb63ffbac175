/*
 * Loads libcurl at run time and offers its functions as a table of pointers. The first QzCurl call
 * runs Open, initialises the library and keeps the resulting table for the life of the process. If
 * a symbol is absent or initialisation fails, the table holds local functions that report failure,
 * so callers can call through it without testing pointers.
 */
#include "QzCurlApi.h"


#include "OnDemandLibrary.h"

namespace {

// The run-time library behind libcurl4-openssl-dev's libcurl.so.
constexpr const char* kSoname = "libcurl.so.4";

CURLcode NoInit(long) { return CURLE_FAILED_INIT; }
CURL* NoHandle() { return nullptr; }
// Variadic like the real function, because calling through a pointer of a different function type
// is undefined.
CURLcode NoOption(CURL*, CURLoption, ...) { return CURLE_FAILED_INIT; }
CURLcode NoTransfer(CURL*) { return CURLE_FAILED_INIT; }
CURLcode NoInfo(CURL*, CURLINFO, ...) { return CURLE_FAILED_INIT; }
void NoCleanup(CURL*) {}
const char* NoText(CURLcode) { return "libcurl is not available"; }
// Returns the list it was given, so a caller that assigns the result back does not lose it; an
// empty list stays null.
curl_slist* NoList(curl_slist* list, const char*) { return list; }
void NoListCleanup(curl_slist*) {}
CURLM* NoMulti() { return nullptr; }
CURLMcode NoMultiHandle(CURLM*, CURL*) { return CURLM_BAD_HANDLE; }
CURLMcode NoMultiPerform(CURLM*, int* running)
{
    // Zero running transfers lets a loop that waits for this count to drop come to an end.
    if (running) *running = 0;
    return CURLM_BAD_HANDLE;
}
CURLMcode NoMultiPoll(CURLM*, curl_waitfd*, unsigned, int, int*) { return CURLM_BAD_HANDLE; }
CURLMsg* NoMessage(CURLM*, int* left)
{
    if (left) *left = 0;
    return nullptr;
}
// Succeeds, since no multi handle was ever created and there is nothing to release.
CURLMcode NoMultiCleanup(CURLM*) { return CURLM_OK; }
const char* NoMultiText(CURLMcode) { return "libcurl is not available"; }

// The initialisers are positional and must follow the field order of QzCurlApi. NoCleanup serves
// both easyCleanup and easyReset, NoMultiHandle both adding and removing; swapping entries of
// equal type would compile unnoticed.
constexpr QzCurlApi kUnavailable{&NoInit,        &NoHandle,     &NoOption,       &NoTransfer,     &NoInfo,
                                 &NoCleanup,     &NoCleanup,    &NoText,         &NoList,         &NoListCleanup,
                                 &NoMulti,       &NoMultiHandle, &NoMultiHandle, &NoMultiPerform, &NoMultiPoll,
                                 &NoMessage,     &NoMultiCleanup, &NoMultiText};

QzCurlApi Open()
{
    // Static, so the library object outlives this function and the resolved pointers stay usable.
    static vx::OnDemandLibrary library(kSoname);
    QzCurlApi api{};
    // All or nothing: the chain stops at the first name that does not resolve, and the partly
    // filled table is discarded, so no null pointer reaches a caller.
    const bool complete =
        library.Resolve("curl_global_init", api.globalInit) && library.Resolve("curl_easy_init", api.easyInit) &&
        library.Resolve("curl_easy_setopt", api.easySetopt) && library.Resolve("curl_easy_perform", api.easyPerform) &&
        library.Resolve("curl_easy_getinfo", api.easyGetinfo) && library.Resolve("curl_easy_cleanup", api.easyCleanup) &&
        library.Resolve("curl_easy_reset", api.easyReset) && library.Resolve("curl_easy_strerror", api.easyStrerror) &&
        library.Resolve("curl_slist_append", api.slistAppend) &&
        library.Resolve("curl_slist_free_all", api.slistFreeAll) && library.Resolve("curl_multi_init", api.multiInit) &&
        library.Resolve("curl_multi_add_handle", api.multiAddHandle) &&
        library.Resolve("curl_multi_remove_handle", api.multiRemoveHandle) &&
        library.Resolve("curl_multi_perform", api.multiPerform) && library.Resolve("curl_multi_poll", api.multiPoll) &&
        library.Resolve("curl_multi_info_read", api.multiInfoRead) &&
        library.Resolve("curl_multi_cleanup", api.multiCleanup) &&
        library.Resolve("curl_multi_strerror", api.multiStrerror);
    return complete ? api : kUnavailable;
}

}  // namespace

const QzCurlApi& QzCurl()
{
    // Initialisation of a local static runs once even when several threads arrive together, which
    // keeps the global initialisation to a single call.
    static const QzCurlApi table = [] {
        const QzCurlApi api = Open();
        // When Open already fell back, globalInit is NoInit, which fails, so this test covers that
        // case as well.
        if (api.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) return kUnavailable;
        return api;
    }();
    return table;
}

// Comparing one entry is enough, because the table is either wholly libcurl's or wholly
// kUnavailable.
bool QzCurlIsAvailable() { return QzCurl().easyInit != kUnavailable.easyInit; }
