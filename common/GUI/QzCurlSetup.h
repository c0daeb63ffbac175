// How a transfer reaches its server, set the same way by every client of libcurl: the protocols it
// may use, TLS with the peer and its name verified, time-outs, redirects. A client chooses the
// values that are its own (a longer wait, redirects followed or handed back, certificates of its
// own); the proxy stays libcurl's, taken from the environment, for all of them.
#pragma once

#include <curl/curl.h>

struct QzCurlSetup {
    // The protocols of the transfer, and of its redirects when they are followed.
    const char* protocols = "http,https";
    // Redirects followed, at most this many; 0 hands a redirect back as the reply.
    long redirects = 0;
    // 0 leaves libcurl's: its own connect time-out, no limit on the whole transfer, no stall check.
    long connectTimeoutMs = 0;
    long totalTimeoutMs = 0;
    // A transfer slower than a byte a second for this long has stalled.
    long stallSeconds = 0;
    // A file of trusted certificates in place of the system's bundle; empty keeps the system's.
    const char* certificates = "";
    // With certificates: the system's certificate folder is not trusted either.
    bool certificatesOnly = false;

    void ApplyTo(CURL* handle) const;
};
