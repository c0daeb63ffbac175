#include "FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace vx {

FileLock FileLock::Shared(const std::filesystem::path& lockFile)
{
    return FileLock(open(lockFile.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW), LOCK_SH);
}

FileLock FileLock::Exclusive(const std::filesystem::path& lockFile, mode_t mode)
{
    return FileLock(open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, mode), LOCK_EX);
}

FileLock::FileLock(int fd, int operation) : m_fd(fd)
{
    if (m_fd < 0)
        return;
    int result;
    do {
        result = flock(m_fd, operation);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        close(m_fd);
        m_fd = -1;
    }
}

FileLock::~FileLock()
{
    if (m_fd >= 0)
        close(m_fd);
}

}  // namespace vx
