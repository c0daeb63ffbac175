// One HTTP exchange over libcurl on the calling thread: any method, headers in the order given,
// a body of bytes; the status with its reason, the headers with repeated names joined, the body.
// Certificates and host names are always verified, and no exchange can hang: it has a connect
// time-out, and a total time-out or else a limit on how long it may stall.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CQzCookieStore;
class CQzTransferCancel;

using QzHttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct QzHttpRequest {
    std::string method = "GET";
    std::string url;  // http or https only
    QzHttpHeaders headers;
    std::string body;
    long connectTimeoutMs = 0;  // 0: a minute
    long totalTimeoutMs = 0;    // 0: none, but a transfer that moves no byte for a minute ends
    CQzCookieStore* cookies = nullptr;  // sends its cookies and keeps what the reply sets
    CQzTransferCancel* cancel = nullptr;
};

struct QzHttpResponse {
    long status = 0;
    std::string reason;
    QzHttpHeaders headers;
    std::string body;
    int transportCode = 0;  // libcurl's result: 0 when a response arrived
    std::string error;      // libcurl's text for a failed exchange

    // The value of a header (names compare without regard to case); null when absent.
    const std::string* Header(std::string_view name) const;
};

// True when a response arrived, whatever its status.
bool QzHttpSend(const QzHttpRequest& request, QzHttpResponse& response);

// The certificate authorities to trust instead of the system's: a PEM file. For tests, which
// run their servers on certificates of their own; empty restores the system's.
void QzSetHttpTrustedCertificates(std::string pemPath);
