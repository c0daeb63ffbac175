// libcurl, loaded when the program first needs it: its chain of libraries stays out of start-up.
#pragma once

#include <curl/curl.h>

struct CurlLibrary {
    decltype(&curl_easy_init) easyInit;
    decltype(&curl_easy_setopt) easySetopt;
    decltype(&curl_easy_perform) easyPerform;
    decltype(&curl_easy_getinfo) easyGetinfo;
    decltype(&curl_easy_cleanup) easyCleanup;

    // The library, loaded and globally initialised once; null when it cannot be loaded.
    static const CurlLibrary* Get();
};
