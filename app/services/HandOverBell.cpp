/*
 * Wakes a sleeping process through a FIFO: the listener keeps a descriptor to wait on, a ring puts
 * one byte into it, and Hush drains it until it is no longer readable. The object owns its
 * descriptor, so a move leaves -1 behind.
 */
#include "HandOverBell.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr mode_t kFifoMode = 0600;

}  // namespace

HandOverBell HandOverBell::Listen(const std::filesystem::path& fifo)
{
    if (mkfifo(fifo.c_str(), kFifoMode) != 0 && errno != EEXIST) return {};
    // Open for writing too, so that the FIFO never reads as ended between two rings.
    const int fd = open(fifo.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
    struct stat status {};
    if (fd >= 0 && fstat(fd, &status) == 0 && S_ISFIFO(status.st_mode) && status.st_uid == geteuid())
        return HandOverBell(fd);
    if (fd >= 0) close(fd);
    return {};
}

void HandOverBell::Ring(const std::filesystem::path& fifo)
{
    // With no reader, a non-blocking open for writing fails at once and the ring is dropped.
    const int fd = open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return;
    struct stat status {};
    if (fstat(fd, &status) == 0 && S_ISFIFO(status.st_mode)) {
        const char ring = 1;
        // A full FIFO has rung already.
        [[maybe_unused]] const ssize_t written = write(fd, &ring, 1);
    }
    close(fd);
}

HandOverBell& HandOverBell::operator=(HandOverBell&& other) noexcept
{
    if (this != &other) {
        if (m_fd >= 0) close(m_fd);
        m_fd = std::exchange(other.m_fd, -1);
    }
    return *this;
}

HandOverBell::~HandOverBell()
{
    if (m_fd >= 0) close(m_fd);
}

void HandOverBell::Hush() const
{
    char rings[64];
    // The descriptor is non-blocking, so read fails once the FIFO is empty and the loop ends.
    while (m_fd >= 0 && read(m_fd, rings, sizeof rings) > 0) {}
}
