// One synchronous HTTP request at a time over libcurl, as the WebDAV client makes them: a method,
// headers in the caller's order, a text body or a file's bytes, the reply's status number and
// reason phrase, its headers and its body as text (bounded) or written into a file. Every request
// is bounded in time: a connection not made in time, or a transfer that moves fewer bytes than
// the minimum rate asks within any period of the stall time (a server that sends nothing, or one
// byte now and then), fails the request instead of blocking its thread. A request made in a job
// the user cancelled (CQzProgressBarCtrl) ends at once. A server that answers 401 is asked again
// with the name and password kept for it (DavSignIn) or, failing those, the user's, in the way
// (Basic or Digest) its challenge names; once it took them, requests below the same folder send
// them at once. Credentials never go into the URL.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <curl/curl.h>

#include "DavSignIn.h"

class DavHttpRequest {
public:
    struct Timeouts {
        std::chrono::milliseconds connect{30000};
        std::chrono::milliseconds stall{60000};
        // Bytes a second, both ways together, over each period of the stall time.
        uint64_t minimumRate = 512;
    };
    // Process-wide; tests shorten them. The program starts with a stall time of
    // $VX_WEBDAV_STALL_MS milliseconds when that is set.
    static void SetTimeouts(const Timeouts& timeouts);
    static Timeouts GetTimeouts();
    // The URL as it is sent: spaces, controls and bytes outside ASCII percent-encoded.
    static std::string EncodeUrl(const std::string& url);

    // A text reply larger than this fails its request, unless the request allows more.
    static constexpr size_t kMaxResponseText = 8u << 20;

    DavHttpRequest();
    ~DavHttpRequest();
    DavHttpRequest(const DavHttpRequest&) = delete;
    DavHttpRequest& operator=(const DavHttpRequest&) = delete;

    // Starts a request; what the previous one left is forgotten.
    void Open(const std::string& method, const std::string& url);
    void SetRequestHeader(const std::string& name, const std::string& value);
    // The reply body of a 2xx status goes into the file from its first byte, without moving the
    // file's position; other replies keep their body as text.
    void SetResponseFile(int file);
    void SetMaxResponseText(size_t bytes) { m_maxResponseText = bytes; }
    // A 2xx reply ends the request once its headers are in (an upload's once all of it went):
    // a body it sends after them is not read.
    void EndAtSuccessHeaders() { m_endAtSuccessHeaders = true; }

    // False when no reply could be read: ErrorCode() and ErrorText() say why.
    bool Send();
    bool Send(const std::string& body);
    // The body is the file's first `size` bytes; the file's position does not move.
    bool SendFile(int file, uint64_t size);

    int Status() const { return m_status; }
    // Empty when the status line had none.
    const std::string& StatusText() const { return m_statusText; }
    // The header's value, several headers of the name joined by ", "; nothing when absent.
    std::optional<std::string> ResponseHeader(const std::string& name) const;
    const std::string& ResponseText() const { return m_responseText; }

    int ErrorCode() const { return m_errorCode; }
    // The request failed because its text reply went beyond the size allowed.
    bool TextTooLarge() const { return m_textTooLarge; }
    const std::string& ErrorText() const { return m_errorText; }
    // The system's error code when the failure was the file's (the body's or the upload's), else 0.
    int FileError() const { return m_fileError; }

private:
    static size_t OnHeader(char* data, size_t size, size_t count, void* self);
    static size_t OnBody(char* data, size_t size, size_t count, void* self);
    static size_t OnUpload(char* data, size_t size, size_t count, void* self);
    static int OnUploadSeek(void* self, curl_off_t offset, int origin);

    void ReadHeaderLine(std::string line);
    // Whether the line ends the headers of a reply that ends the request.
    bool EndsRequest(const std::string& line) const;
    size_t TakeBody(const char* data, size_t length);
    bool Perform();
    bool Transfer();
    // After a 401: again with credentials until the server takes them or none are given; `tried`
    // were sent with the first request. A way of signing in that is not Basic or Digest fails.
    bool SignIn(std::optional<DavSignIn::Credentials> tried);
    void UseCredentials(const std::string& scheme, const DavSignIn::Credentials& credentials);
    bool Fail(int code, std::string text);
    // Body and header bytes both ways, so far.
    curl_off_t BytesMoved() const;

    CURL* m_curl;
    std::string m_url;
    curl_slist* m_headers = nullptr;
    std::vector<char> m_curlError;

    int m_uploadFile = -1;
    uint64_t m_uploadSize = 0;
    uint64_t m_uploaded = 0;

    int m_responseFile = -1;
    uint64_t m_fileBytes = 0;
    int m_fileError = 0;
    bool m_textTooLarge = false;
    size_t m_maxResponseText = kMaxResponseText;
    bool m_endAtSuccessHeaders = false;
    bool m_endedAtHeaders = false;

    int m_status = 0;
    std::string m_statusText;
    std::vector<std::pair<std::string, std::string>> m_responseHeaders;
    std::string m_responseText;
    int m_errorCode = 0;
    std::string m_errorText;
};
