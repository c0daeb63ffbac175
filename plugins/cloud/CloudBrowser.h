// Opens the service's web pages in the user's browser (http and https only). Tests record the
// addresses instead.
#pragma once

#include <functional>
#include <string>

class CloudBrowser {
public:
    using Recorder = std::function<void(const std::wstring& address)>;

    static bool Open(const std::wstring& address);
    // A recorder takes every address instead of the browser; empty gives the browser back.
    static void SetRecorder(Recorder recorder);
};
