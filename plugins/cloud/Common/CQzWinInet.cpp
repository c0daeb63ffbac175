/*
 * Turns the settings of a client object into one HTTP exchange and its result into 1 or 0.
 * SendHttpRequest checks the address, has BuildRequest assemble method, body, headers and
 * time-outs, and keeps the response for the getters. Settings persist between calls, while the
 * response is replaced by each one.
 */
#include "CQzWinInet.h"

#include <cerrno>

#include "CQzCookieStore.h"
#include "GUI/QzCurlApi.h"
#include "QzUrlParts.h"
#include "Utf8.h"
#include "Utilities/QzGuard.h"
#include "VxErrors.h"
#include "tables/CoreTable.h"

namespace {

constexpr const char* kUserAgent = "Mozilla/4.0 (compatible; MSIE 6.0;Windows NT 5.1)";
constexpr long kFirstServerError = 500;
constexpr long kFirstFailure = 300;

constexpr const wchar_t* kContentTypeLines[] = {
    L"Content-Type: application/x-www-form-urlencoded",
    L"Content-Type: application/pdf",
    L"Content-Type: application/vnd.fdf",
    L"Content-Type: application/timestamp-query",
    L"Content-Type: application/xdp",
    L"Content-Type: application/xfd",
    L"Content-Type: application/xml",
    L"Content-Type: application/json",
    L"Content-Type: multipart/form-data",
};

// Appends to the headers already there. A line without a colon, or with nothing before it, is
// skipped; blanks after the colon are dropped, so "a:  b" gives "a" and "b".
void AddHeaderLines(const std::string& text, QzHttpHeaders& headers)
{
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find("\r\n", start);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(start, end - start);
        start = end + 2;
        const size_t colon = line.find(':');
        if (colon == std::string::npos || colon == 0) continue;
        size_t value = colon + 1;
        while (value < line.size() && line[value] == ' ') ++value;
        headers.emplace_back(line.substr(0, colon), line.substr(value));
    }
}

}  // namespace

CQzWinInet::CQzWinInet()
{
    if (!QzCurlIsAvailable())
        QZ_CALL(gCoreHFT, Core_RaiseErrorWithMessage)("Cannot initialize WinInet functions.", kVxErrGeneral, errno,
                                                     __FILE__, __LINE__);
}

void CQzWinInet::SetTimeouts(unsigned connectMs, unsigned sendMs, unsigned receiveMs)
{
    m_connectTimeout = connectMs;
    m_sendTimeout = sendMs;
    m_receiveTimeout = receiveMs;
}

std::wstring CQzWinInet::GetContentTypeHeader() const
{
    // The table has nine lines, so kCallerContentType, 9, falls just outside it and gives no line.
    if (m_contentTypeIndex < 0 || m_contentTypeIndex >= static_cast<int>(std::size(kContentTypeLines))) return {};
    return kContentTypeLines[m_contentTypeIndex];
}

std::wstring CQzWinInet::HeaderText() const
{
    std::wstring text = m_getFlag == kGetRequest ? std::wstring() : GetContentTypeHeader();
    // The caller's lines go in whole or not at all. The form content type has 47 characters, so
    // 976 more are kept (1023 in total) and 977 are dropped (1024).
    if (!m_extraHeaders.empty() && m_extraHeaders.size() + text.size() < kMostHeaderCharacters) {
        if (!text.empty()) text += L"\r\n";
        text += m_extraHeaders;
    }
    return text;
}

QzHttpRequest CQzWinInet::BuildRequest(const std::string& url, const char* body, size_t bodyLength) const
{
    QzHttpRequest request;
    request.url = url;
    const std::string bytes = body ? std::string(body, bodyLength) : std::string();
    if (m_getFlag == kGetRequest) {
        if (!bytes.empty()) request.url += "?" + bytes;
    } else {
        request.method = "POST";
        request.body = bytes;
    }
    request.headers = {{"User-Agent", kUserAgent}, {"Accept", "*/*"}, {"Pragma", "no-cache"}, {"Cache-Control", "no-cache"}};
    AddHeaderLines(vx::Utf8::FromWide(HeaderText(), vx::Utf8Policy::Replace), request.headers);
    // Time-outs count only when all three are given; otherwise the client's own limits apply.
    if (m_connectTimeout && m_sendTimeout && m_receiveTimeout) {
        request.connectTimeoutMs = m_connectTimeout;
        // With 5000, 30000 and 30000 the whole exchange may last 65000 ms. One zero among the
        // three leaves both limits unset.
        request.totalTimeoutMs = static_cast<long>(m_connectTimeout) + m_sendTimeout + m_receiveTimeout;
    }
    request.cookies = &CQzCookieStore::Process();
    request.cancel = m_cancel;
    return request;
}

int CQzWinInet::SendHttpRequest(const std::wstring& address, const char* body, size_t bodyLength)
{
    // Emptied first, so a refused address cannot leave the previous reply to be read as this
    // one's.
    m_response = QzHttpResponse{};
    const std::string url = vx::Utf8::FromWide(address, vx::Utf8Policy::Replace);
    if (!QzSplitUrl(url)) return 0;
    // A broken transfer keeps nothing, as a server error keeps nothing.
    if (!QzHttpSend(BuildRequest(url, body, bodyLength), m_response) || m_response.status >= kFirstServerError) {
        m_response.body.clear();
        return 0;
    }
    // A 200 gives 1; a 404 gives 0 with its body still readable; a 503 has already returned above
    // without one.
    return m_response.status < kFirstFailure ? 1 : 0;
}
