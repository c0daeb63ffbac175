/*
 * Takes flock locks and ties each to a descriptor, so closing it is what lets the lock go. Shared
 * and Exclusive wait in the private constructor until the lock is granted, while TryExclusive
 * polls up to a deadline. A failed open or lock leaves the descriptor at -1, which is the state
 * Held() tests.
 */
#include "FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

namespace vx {

FileLock FileLock::Shared(const std::filesystem::path& lockFile)
{
    return FileLock(open(lockFile.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW), LOCK_SH);
}

FileLock FileLock::Exclusive(const std::filesystem::path& lockFile, mode_t mode)
{
    return FileLock(open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, mode), LOCK_EX);
}

FileLock FileLock::TryExclusive(const std::filesystem::path& lockFile, mode_t mode, std::chrono::milliseconds wait)
{
    constexpr std::chrono::milliseconds kPoll(10);
    const int fd = open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, mode);
    if (fd < 0) return FileLock(-1);
    const auto deadline = std::chrono::steady_clock::now() + wait;
    // The lock is tried before the clock is read, so a wait of 0 still makes one attempt. With a
    // wait of 25 ms, tries fall at about 0, 10, 20 and 30 ms.
    while (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() >= deadline) {
            close(fd);
            return FileLock(-1);
        }
        if (errno == EWOULDBLOCK) std::this_thread::sleep_for(kPoll);
    }
    return FileLock(fd);
}

FileLock& FileLock::operator=(FileLock&& other) noexcept
{
    if (this != &other) {
        if (m_fd >= 0) close(m_fd);
        m_fd = std::exchange(other.m_fd, -1);
    }
    return *this;
}

FileLock::FileLock(int fd, int operation) : m_fd(fd)
{
    if (m_fd < 0)
        return;
    int result;
    // A signal can interrupt the blocking wait, which then starts again.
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
