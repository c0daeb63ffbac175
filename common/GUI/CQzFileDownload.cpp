#include "CQzFileDownload.h"
#include "Utf8.h"

#include <unistd.h>

#include <memory>

#include "QzCurlApi.h"
#include "Utilities/QzText.h"

namespace {

constexpr long kMostRedirects = 10;
constexpr long kConnectTimeoutSeconds = 30;
// A transfer slower than a byte a second for this long has stalled.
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
    curl.easySetopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl.easySetopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl.easySetopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl.easySetopt(h, CURLOPT_MAXREDIRS, kMostRedirects);
    curl.easySetopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl.easySetopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    curl.easySetopt(h, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    curl.easySetopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl.easySetopt(h, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
    curl.easySetopt(h, CURLOPT_NOSIGNAL, 1L);
    curl.easySetopt(h, CURLOPT_FAILONERROR, 1L);
    curl.easySetopt(h, CURLOPT_WRITEFUNCTION, &CQzFileDownload::Write);
    curl.easySetopt(h, CURLOPT_WRITEDATA, this);
    curl.easySetopt(h, CURLOPT_NOPROGRESS, 0L);
    curl.easySetopt(h, CURLOPT_XFERINFOFUNCTION, &CQzFileDownload::Progress);
    curl.easySetopt(h, CURLOPT_XFERINFODATA, this);
    const CURLcode code = curl.easyPerform(h);
    if (code == CURLE_OK && !m_writeFailed) return kOk;
    return code == CURLE_ABORTED_BY_CALLBACK && m_cancelled ? kAborted : kFailed;
}

// A short count tells libcurl to stop.
size_t CQzFileDownload::Write(char* data, size_t size, size_t count, void* self)
{
    auto* download = static_cast<CQzFileDownload*>(self);
    const size_t bytes = size * count;
    for (size_t done = 0; done < bytes;) {
        const ssize_t written = write(download->m_fd, data + done, bytes - done);
        if (written <= 0) {
            download->m_writeFailed = true;
            return 0;
        }
        done += static_cast<size_t>(written);
    }
    return bytes;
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
    m_fd = -1;
    if (keep && closed) return true;
    std::string path;
    if (vx::Utf8::Encode(m_path, vx::Utf8Policy::Escape, path)) unlink(path.c_str());
    return false;
}
