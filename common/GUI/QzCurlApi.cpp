#include "QzCurlApi.h"

#include <dlfcn.h>

#include <optional>

namespace {

// The run-time library behind libcurl4-openssl-dev's libcurl.so.
constexpr const char* kSoname = "libcurl.so.4";

CURLcode NoInit(long) { return CURLE_FAILED_INIT; }
CURL* NoHandle() { return nullptr; }
CURLcode NoOption(CURL*, CURLoption, ...) { return CURLE_FAILED_INIT; }
CURLcode NoTransfer(CURL*) { return CURLE_FAILED_INIT; }
CURLcode NoInfo(CURL*, CURLINFO, ...) { return CURLE_FAILED_INIT; }
void NoCleanup(CURL*) {}

constexpr QzCurlApi kUnavailable{&NoInit, &NoHandle, &NoOption, &NoTransfer, &NoInfo, &NoCleanup};

template <typename Function>
bool Resolve(void* library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

QzCurlApi Open()
{
    // Kept open for the life of the process, as a linked library would be.
    void* library = dlopen(kSoname, RTLD_NOW | RTLD_LOCAL);
    if (!library) return kUnavailable;
    QzCurlApi api{};
    if (Resolve(library, "curl_global_init", api.globalInit) && Resolve(library, "curl_easy_init", api.easyInit) &&
        Resolve(library, "curl_easy_setopt", api.easySetopt) &&
        Resolve(library, "curl_easy_perform", api.easyPerform) &&
        Resolve(library, "curl_easy_getinfo", api.easyGetinfo) &&
        Resolve(library, "curl_easy_cleanup", api.easyCleanup))
        return api;
    dlclose(library);
    return kUnavailable;
}

std::optional<QzCurlApi>& Replacement()
{
    static std::optional<QzCurlApi> replacement;
    return replacement;
}

}  // namespace

const QzCurlApi& QzCurl()
{
    static const QzCurlApi table = [] {
        const QzCurlApi api = Replacement() ? *Replacement() : Open();
        if (api.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) return kUnavailable;
        return api;
    }();
    return table;
}

void QzSetCurl(const QzCurlApi& api) { Replacement() = api; }
