/*
 * Sends one HTTP request with libcurl and collects the reply in memory. Run sets up a fresh handle
 * from the request, performs the transfer on the calling thread and gets the reply through two
 * callbacks: OnHeader for each header line and OnBody for pieces of the body. The Exchange object
 * owns the header lines and the certificate path that the handle is given, so it has to live until
 * the transfer ends. The certificate path is the only state that exchanges share here, and it is
 * copied under a mutex.
 */
#include "QzHttpExchange.h"

#include <strings.h>

#include <algorithm>
#include <memory>
#include <mutex>

#include "CQzCookieStore.h"
#include "CQzTransferCancel.h"
#include "GUI/QzCurlApi.h"
#include "GUI/QzCurlSetup.h"

namespace {

constexpr long kDefaultConnectMs = 60000;
// A transfer slower than a byte a second for this long has stalled.
constexpr long kStallSeconds = 60;
// Replies are read into memory; anything larger is not a reply of a service we talk to.
constexpr size_t kMostResponseBytes = 64u << 20;

std::mutex gTrustedMutex;
std::string gTrustedCertificates;

// Returns a copy, so the lock is not held during a transfer and a later change does not touch a
// running one.
std::string TrustedCertificates()
{
    std::lock_guard lock(gTrustedMutex);
    return gTrustedCertificates;
}

// Header names are compared without regard to case, as HTTP requires. The sizes are compared first
// because a view need not end in NUL.
bool SameName(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

bool HasHeader(const QzHttpHeaders& headers, std::string_view name)
{
    for (const auto& [key, value] : headers)
        if (SameName(key, name)) return true;
    return false;
}

std::string_view TrimLine(std::string_view line)
{
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n' || line.back() == ' ')) line.remove_suffix(1);
    return line;
}

class Exchange {
public:
    Exchange(const QzHttpRequest& request, QzHttpResponse& response) : m_request(request), m_response(response) {}

    bool Run()
    {
        // Drops what an earlier exchange left in the caller's object, since the callbacks append
        // to it.
        m_response = QzHttpResponse{};
        const QzCurlApi& curl = QzCurl();
        std::unique_ptr<CURL, void (*)(CURL*)> handle(curl.easyInit(), curl.easyCleanup);
        if (!handle) {
            m_response.transportCode = CURLE_FAILED_INIT;
            return false;
        }
        CURL* h = handle.get();
        char error[CURL_ERROR_SIZE] = {};
        curl.easySetopt(h, CURLOPT_ERRORBUFFER, error);
        SetTarget(curl, h);
        SetBody(curl, h);
        BuildHeaderLines();
        curl.easySetopt(h, CURLOPT_HTTPHEADER, m_headerNodes.empty() ? nullptr : m_headerNodes.data());
        SetSecurityAndTime(h);
        curl.easySetopt(h, CURLOPT_HEADERFUNCTION, &Exchange::OnHeader);
        curl.easySetopt(h, CURLOPT_HEADERDATA, this);
        curl.easySetopt(h, CURLOPT_WRITEFUNCTION, &Exchange::OnBody);
        curl.easySetopt(h, CURLOPT_WRITEDATA, this);
        if (CQzTransferCancel* cancel = m_request.cancel) {
            curl.easySetopt(h, CURLOPT_OPENSOCKETFUNCTION, &CQzTransferCancel::OpenSocket);
            curl.easySetopt(h, CURLOPT_OPENSOCKETDATA, cancel);
            curl.easySetopt(h, CURLOPT_CLOSESOCKETFUNCTION, &CQzTransferCancel::CloseSocket);
            curl.easySetopt(h, CURLOPT_CLOSESOCKETDATA, cancel);
            // libcurl calls the progress function only when NOPROGRESS is off.
            curl.easySetopt(h, CURLOPT_NOPROGRESS, 0L);
            curl.easySetopt(h, CURLOPT_XFERINFOFUNCTION, &CQzTransferCancel::Progress);
            curl.easySetopt(h, CURLOPT_XFERINFODATA, cancel);
        }
        const CURLcode code = curl.easyPerform(h);
        curl.easyGetinfo(h, CURLINFO_RESPONSE_CODE, &m_response.status);
        m_response.transportCode = code;
        // True means that the transfer was completed, not that the server agreed: a 404 also ends
        // here, and the caller has to look at the status.
        if (code == CURLE_OK) return true;
        m_response.error = error[0] ? error : "transfer failed";
        return false;
    }

private:
    void SetTarget(const QzCurlApi& curl, CURL* h)
    {
        curl.easySetopt(h, CURLOPT_URL, m_request.url.c_str());
        curl.easySetopt(h, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    }

    // A body given with GET or HEAD is not sent. For another method with a body, such as PUT, the
    // post fields make libcurl send it while CUSTOMREQUEST supplies the verb.
    void SetBody(const QzCurlApi& curl, CURL* h)
    {
        const std::string& method = m_request.method;
        if (method == "GET") {
            curl.easySetopt(h, CURLOPT_HTTPGET, 1L);
            return;
        }
        if (method == "HEAD") {
            curl.easySetopt(h, CURLOPT_NOBODY, 1L);
            return;
        }
        if (method != "POST") curl.easySetopt(h, CURLOPT_CUSTOMREQUEST, method.c_str());
        if (method == "POST" || !m_request.body.empty()) {
            // With an explicit size, a body that contains NUL bytes is sent whole. libcurl does
            // not copy the post fields, so the request must stay unchanged until the transfer
            // ends.
            curl.easySetopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_request.body.size()));
            curl.easySetopt(h, CURLOPT_POSTFIELDS, m_request.body.data());
        }
    }

    // The list libcurl reads is made of our own nodes: the request keeps it for the whole exchange.
    void BuildHeaderLines()
    {
        const QzHttpHeaders& headers = m_request.headers;
        // libcurl reads "Name;" as a header with an empty value, whereas "Name:" would remove the
        // header.
        for (const auto& [name, value] : headers) m_lines.push_back(name + (value.empty() ? ";" : ": " + value));
        // A Cookie header set by the caller takes the place of the stored cookies.
        if (m_request.cookies && !HasHeader(headers, "Cookie")) {
            const std::string cookies = m_request.cookies->GetCookieHeader(m_request.url);
            if (!cookies.empty()) m_lines.push_back("Cookie: " + cookies);
        }
        // libcurl adds neither a content type nor a wait for "100 Continue" the caller did not ask for.
        if (!HasHeader(headers, "Content-Type")) m_lines.push_back("Content-Type:");
        if (!HasHeader(headers, "Expect")) m_lines.push_back("Expect:");
        // Made only after the last line was added, and sized once: the nodes point into the
        // strings of m_lines and at one another, so growth of either vector would break the list.
        m_headerNodes.resize(m_lines.size());
        for (size_t i = 0; i < m_lines.size(); ++i)
            m_headerNodes[i] = curl_slist{m_lines[i].data(), i + 1 < m_lines.size() ? &m_headerNodes[i + 1] : nullptr};
    }

    // A redirect is not followed: it is a reply like any other, and the caller decides what it means.
    void SetSecurityAndTime(CURL* h)
    {
        // Held in a member so that the pointer passed below stays valid for the whole exchange.
        m_trusted = TrustedCertificates();
        QzCurlSetup{.connectTimeoutMs = m_request.connectTimeoutMs > 0 ? m_request.connectTimeoutMs : kDefaultConnectMs,
                    .totalTimeoutMs = std::max(m_request.totalTimeoutMs, 0L),
                    .stallSeconds = kStallSeconds,
                    .certificates = m_trusted.c_str()}
            .ApplyTo(h);
    }

    static size_t OnHeader(char* data, size_t size, size_t count, void* self)
    {
        auto* exchange = static_cast<Exchange*>(self);
        const size_t bytes = size * count;
        // The data libcurl passes is not NUL-terminated, hence the view with its length.
        exchange->TakeHeaderLine(TrimLine(std::string_view(data, bytes)));
        return bytes;
    }

    void TakeHeaderLine(std::string_view line)
    {
        if (line.starts_with("HTTP/")) {
            // A new status line: what came before belonged to an interim reply.
            const size_t code = line.find(' ');
            // In "HTTP/1.1 200 OK" the second space is at 12 and the reason is "OK"; a status line
            // without a second space gives an empty reason.
            const size_t reason = code == std::string_view::npos ? code : line.find(' ', code + 1);
            m_response.reason = reason == std::string_view::npos ? "" : std::string(line.substr(reason + 1));
            m_response.headers.clear();
            return;
        }
        const size_t colon = line.find(':');
        // This also drops the blank line that ends the headers.
        if (colon == std::string_view::npos || colon == 0) return;
        const std::string name(line.substr(0, colon));
        std::string_view value = line.substr(colon + 1);
        while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
        // Cookies are handed over line by line, before the merging below: expiry dates contain
        // commas, so joined cookies could not be split reliably.
        if (SameName(name, "Set-Cookie") && m_request.cookies) m_request.cookies->Receive(m_request.url, std::string(value));
        // A repeated header is joined to the first, so values "a" and "b" read as "a, b" under the
        // name as first written.
        for (auto& [key, existing] : m_response.headers) {
            if (!SameName(key, name)) continue;
            existing += ", ";
            existing += value;
            return;
        }
        m_response.headers.emplace_back(name, std::string(value));
    }

    // A short count tells libcurl to stop.
    static size_t OnBody(char* data, size_t size, size_t count, void* self)
    {
        auto* exchange = static_cast<Exchange*>(self);
        const size_t bytes = size * count;
        // Returning 0 makes the transfer fail with a write error; the part of the body received
        // before stays in the response.
        if (exchange->m_response.body.size() + bytes > kMostResponseBytes) return 0;
        exchange->m_response.body.append(data, bytes);
        return bytes;
    }

    const QzHttpRequest& m_request;
    QzHttpResponse& m_response;
    // Owns the text that m_headerNodes points to.
    std::vector<std::string> m_lines;
    std::vector<curl_slist> m_headerNodes;
    std::string m_trusted;
};

}  // namespace

// The pointer leads into this response and is good only until its headers change; null when there
// is no such header.
const std::string* QzHttpResponse::Header(std::string_view name) const
{
    for (const auto& [key, value] : headers)
        if (SameName(key, name)) return &value;
    return nullptr;
}

bool QzHttpSend(const QzHttpRequest& request, QzHttpResponse& response)
{
    return Exchange(request, response).Run();
}

// Takes effect for exchanges that start their setup afterwards.
void QzSetHttpTrustedCertificates(std::string pemPath)
{
    std::lock_guard lock(gTrustedMutex);
    gTrustedCertificates = std::move(pemPath);
}
