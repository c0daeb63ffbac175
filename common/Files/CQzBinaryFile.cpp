/*
 * Opens a binary file under an exclusive lock and writes to it, logging failures with their system
 * error. Open gives up an earlier file only after the new one is open and locked, so a failed Open
 * keeps the earlier one.
 */
#include "CQzBinaryFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "CommonStringIds.h"
#include "FullIO.h"
#include "Utilities/CQzError.h"
#include "NativePath.h"

bool CQzBinaryFile::Open(const CQzFilePath& path, int flags)
{
    const std::string file = vx::NativePath::ToBytes(path.GetPath());
    int access = (flags & kRead) && (flags & kWrite) ? O_RDWR : (flags & kWrite) ? O_WRONLY : O_RDONLY;
    if (flags & kCreateAlways) access |= O_CREAT | O_TRUNC;
    const int fd = file.empty() ? -1 : open(file.c_str(), access | O_CLOEXEC | O_NOFOLLOW, 0600);
    // LOCK_NB makes a second opener fail at once instead of waiting.
    if (fd < 0 || flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first because close may change errno.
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
    const vx::FullIO::Moved moved =
        IsOpen() ? vx::FullIO::WriteCounted(m_fd, buffer, length) : vx::FullIO::Moved{0, EBADF};
    // A closed file fails even for length 0. After a short write, length tells how many bytes were
    // written.
    const bool complete = moved.count == length && IsOpen();
    length = static_cast<uint32_t>(moved.count);
    if (!complete)
        QzReportSystemError(&QzErrorLog(), moved.error ? moved.error : EIO, CommonStringIds::kCannotWriteBinaryFile);
    return complete;
}
