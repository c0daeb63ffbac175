/*
 * Binds libcurl's functions at run time into a table of pointers. Get runs Load once, and the
 * outcome, success or failure, stands for the rest of the process; other threads that call Get
 * meanwhile wait for that first run.
 */
#include "CurlLibrary.h"

#include <dlfcn.h>

#include <optional>

namespace {

// The run-time library of libcurl4-openssl-dev's libcurl.so.
constexpr const char* kSoname = "libcurl.so.4";

// Function is deduced from the variable passed in, so the cast takes its type from curl's own
// header.
template <typename Function>
bool Resolve(void* library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

std::optional<CurlLibrary> Load()
{
    // Kept for the life of the program, as a linked library would be.
    void* library = dlopen(kSoname, RTLD_NOW | RTLD_LOCAL);
    if (!library) return std::nullopt;
    CurlLibrary curl{};
    decltype(&curl_global_init) globalInit = nullptr;
    // The chain stops at the first missing symbol, so curl_global_init runs only after all six
    // functions have been found.
    if (!Resolve(library, "curl_global_init", globalInit) || !Resolve(library, "curl_easy_init", curl.easyInit) ||
        !Resolve(library, "curl_easy_setopt", curl.easySetopt) ||
        !Resolve(library, "curl_easy_perform", curl.easyPerform) ||
        !Resolve(library, "curl_easy_getinfo", curl.easyGetinfo) ||
        !Resolve(library, "curl_easy_cleanup", curl.easyCleanup) || globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        dlclose(library);
        return std::nullopt;
    }
    return curl;
}

}  // namespace

const CurlLibrary* CurlLibrary::Get()
{
    static const std::optional<CurlLibrary> loaded = Load();
    return loaded ? &*loaded : nullptr;
}
