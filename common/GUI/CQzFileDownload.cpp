/*
 * Fetches an address into an already open file with libcurl. Run lets Transfer do the work and
 * then has Finish close the file and keep or remove it. libcurl calls Write and Progress on the
 * transferring thread; the atomic counters and cancel flag are what other threads share with it.
 */
#include "CQzFileDownload.h"

#include <unistd.h>

#include <memory>

#include "FullIO.h"
#include "NativePath.h"
#include "QzCurlApi.h"
#include "QzCurlSetup.h"
#include "Converters/QzText.h"

namespace {

constexpr long kMostRedirects = 10;
constexpr long kConnectTimeoutMs = 30000;
constexpr long kStallSeconds = 60;

}  // namespace

CQzFileDownload::CQzFileDownload(std::string url, std::wstring path, int fd)
    : m_url(std::move(url)), m_path(std::move(path)), m_fd(fd)
{
}

CQzFileDownload::~CQzFileDownload() { Finish(false); }

int32_t CQzFileDownload::Run()
{
    const int32_t result = Transfer();
    const bool kept = Finish(result == kOk);
    // A failed close can mean that data was lost, so it turns a success into kFailed.
    return result == kOk && !kept ? kFailed : result;
}

int32_t CQzFileDownload::Transfer()
{
    if (m_fd < 0) return kFailed;
    const QzCurlApi& curl = QzCurl();
    std::unique_ptr<CURL, void (*)(CURL*)> handle(curl.easyInit(), curl.easyCleanup);
    if (!handle) return kFailed;
    CURL* h = handle.get();
    curl.easySetopt(h, CURLOPT_URL, m_url.c_str());
    QzCurlSetup{.redirects = kMostRedirects, .connectTimeoutMs = kConnectTimeoutMs, .stallSeconds = kStallSeconds}
        .ApplyTo(h);
    // Makes an HTTP status of 400 or above an error, so that an error page is not saved as the
    // file.
    curl.easySetopt(h, CURLOPT_FAILONERROR, 1L);
    curl.easySetopt(h, CURLOPT_WRITEFUNCTION, &CQzFileDownload::Write);
    curl.easySetopt(h, CURLOPT_WRITEDATA, this);
    // libcurl calls the progress function only with NOPROGRESS off, and cancelling depends on that
    // call.
    curl.easySetopt(h, CURLOPT_NOPROGRESS, 0L);
    curl.easySetopt(h, CURLOPT_XFERINFOFUNCTION, &CQzFileDownload::Progress);
    curl.easySetopt(h, CURLOPT_XFERINFODATA, this);
    const CURLcode code = curl.easyPerform(h);
    if (code == CURLE_OK && !m_writeFailed) return kOk;
    // Both are needed: a transfer that broke down by itself is kFailed even if Cancel was called.
    return code == CURLE_ABORTED_BY_CALLBACK && m_cancelled ? kAborted : kFailed;
}

// A short count tells libcurl to stop.
size_t CQzFileDownload::Write(char* data, size_t size, size_t count, void* self)
{
    auto* download = static_cast<CQzFileDownload*>(self);
    const size_t bytes = size * count;
    if (vx::FullIO::Write(download->m_fd, data, bytes)) return bytes;
    download->m_writeFailed = true;
    return 0;
}

int CQzFileDownload::Progress(void* self, int64_t total, int64_t received, int64_t, int64_t)
{
    auto* download = static_cast<CQzFileDownload*>(self);
    download->m_total = total;
    download->m_received = received;
    return download->m_cancelled ? 1 : 0;
}

bool CQzFileDownload::Finish(bool keep)
{
    if (m_fd < 0) return false;
    const bool closed = close(m_fd) == 0;
    // Marks the file as dealt with, so the destructor's Finish does nothing after Run.
    m_fd = -1;
    if (keep && closed) return true;
    unlink(vx::NativePath::ToBytes(m_path).c_str());
    return false;
}
