// The HTTP client of the cloud service: one request at a time to an absolute http or https
// address, a GET with the body as its query or a POST with one of ten content types, the caller's
// header lines, and three time-outs. Statuses of 300 and above fail the request; from 500 on the
// body is dropped, below it is kept for the caller (the service's JSON error text).
#pragma once

#include <cstddef>
#include <string>

#include "QzHttpExchange.h"

class CQzTransferCancel;

class CQzWinInet {
public:
    static constexpr int kGetRequest = 1;
    // The content type index that sends no line of its own: the caller's headers carry one.
    static constexpr int kCallerContentType = 9;
    // Header text beyond this many characters leaves the caller's lines out.
    static constexpr size_t kMostHeaderCharacters = 1024;

    // Raises the general error, with its message, when the HTTP library cannot be opened or
    // initialised: such a client could send nothing.
    CQzWinInet();

    void SetTimeouts(unsigned connectMs, unsigned sendMs, unsigned receiveMs);
    // 1 sends a GET, any other value a POST.
    void SetGetFlag(int flag) { m_getFlag = flag; }
    void SetContentTypeIndex(int index) { m_contentTypeIndex = index; }
    // Lines separated by "\r\n".
    void SetExtraHeaders(std::wstring headers) { m_extraHeaders = std::move(headers); }
    void SetCancel(CQzTransferCancel* cancel) { m_cancel = cancel; }

    // The Content-Type line of the current index; empty for index 9 and unknown ones.
    std::wstring GetContentTypeHeader() const;

    // 1 on success (a status below 300), 0 on any failure.
    int SendHttpRequest(const std::wstring& address, const char* body, size_t bodyLength);

    const std::string& GetResponse() const { return m_response.body; }
    size_t GetResponseLength() const { return m_response.body.size(); }
    long GetStatusCode() const { return m_response.status; }
    const std::string& GetReason() const { return m_response.reason; }
    const QzHttpHeaders& GetResponseHeaders() const { return m_response.headers; }
    // libcurl's text when no response arrived.
    const std::string& GetError() const { return m_response.error; }
    int GetTransportCode() const { return m_response.transportCode; }

private:
    QzHttpRequest BuildRequest(const std::string& url, const char* body, size_t bodyLength) const;
    std::wstring HeaderText() const;

    int m_getFlag = 0;
    int m_contentTypeIndex = 0;
    unsigned m_connectTimeout = 0;
    unsigned m_sendTimeout = 0;
    unsigned m_receiveTimeout = 0;
    std::wstring m_extraHeaders;
    CQzTransferCancel* m_cancel = nullptr;
    QzHttpResponse m_response;
};
