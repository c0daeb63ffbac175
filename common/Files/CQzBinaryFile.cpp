#include "CQzBinaryFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "CommonStringIds.h"
#include "Utilities/CQzError.h"
#include "Utf8.h"

bool CQzBinaryFile::Open(const CQzFilePath& path, int flags)
{
    const std::string file = vx::Utf8::FromWide(path.GetPath(), vx::Utf8Policy::Escape);
    int access = (flags & kRead) && (flags & kWrite) ? O_RDWR : (flags & kWrite) ? O_WRONLY : O_RDONLY;
    if (flags & kCreateAlways) access |= O_CREAT | O_TRUNC;
    const int fd = file.empty() ? -1 : open(file.c_str(), access | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0 || flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        if (fd >= 0) close(fd);
        QzReportSystemError(&QzErrorLog(), error, CommonStringIds::kCannotOpenFile, file.c_str());
        return false;
    }
    // Nobody else may open it, so removing the name now equals removing it at close, even after a crash.
    if (flags & kDeleteOnClose) unlink(file.c_str());
    if (IsOpen()) Close();
    m_fd = fd;
    return true;
}

bool CQzBinaryFile::Write(const void* buffer, uint32_t& length)
{
    const auto* bytes = static_cast<const char*>(buffer);
    uint32_t written = 0;
    while (IsOpen() && written < length) {
        const ssize_t put = write(m_fd, bytes + written, length - written);
        if (put <= 0) break;
        written += static_cast<uint32_t>(put);
    }
    const bool complete = written == length && IsOpen();
    const int error = IsOpen() ? errno : EBADF;
    length = written;
    if (!complete) QzReportSystemError(&QzErrorLog(), error, CommonStringIds::kCannotWriteBinaryFile);
    return complete;
}
