// One download of an http or https address into an open file, on the calling thread: the
// certificate and host name are always checked, a stalled transfer times out, and a transfer
// that fails or is cancelled removes what it wrote. Progress and Cancel work from any thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

class CQzFileDownload {
public:
    // The transfer's results, as the classic status codes.
    static constexpr int32_t kOk = 0;
    static constexpr int32_t kAborted = static_cast<int32_t>(0x80004004);
    static constexpr int32_t kFailed = static_cast<int32_t>(0x80004005);

    // Takes the file: it is closed when the transfer ends, and removed unless it succeeded.
    CQzFileDownload(std::string url, std::wstring path, int fd);
    ~CQzFileDownload();
    CQzFileDownload(const CQzFileDownload&) = delete;
    CQzFileDownload& operator=(const CQzFileDownload&) = delete;

    int32_t Run();
    void Cancel() { m_cancelled = true; }

    // The size the server announced (0 when unknown) and what arrived so far.
    int64_t Total() const { return m_total; }
    int64_t Received() const { return m_received; }

private:
    static size_t Write(char* data, size_t size, size_t count, void* self);
    static int Progress(void* self, int64_t total, int64_t received, int64_t, int64_t);
    int32_t Transfer();
    // Closes the file and removes it unless kept; true when it was kept.
    bool Finish(bool keep);

    std::string m_url;
    std::wstring m_path;
    int m_fd;
    bool m_writeFailed = false;
    std::atomic<bool> m_cancelled = false;
    std::atomic<int64_t> m_total = 0;
    std::atomic<int64_t> m_received = 0;
};
