// An advisory lock (flock) on a lock file, held while the object lives.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <utility>

namespace vx {

class FileLock {
public:
    // Readers share the lock; a missing lock file is not created for them, and then nothing is held
    // (readers still see whole files, since writers replace files by renaming).
    static FileLock Shared(const std::filesystem::path& lockFile);
    // Writers exclude each other and readers; the lock file is created when missing.
    static FileLock Exclusive(const std::filesystem::path& lockFile, mode_t mode);
    // The same, but only while no one else holds the lock within `wait`; not Held() otherwise.
    static FileLock TryExclusive(const std::filesystem::path& lockFile, mode_t mode, std::chrono::milliseconds wait);

    // Holds nothing.
    FileLock() = default;
    FileLock(FileLock&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
    FileLock& operator=(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

    bool Held() const { return m_fd >= 0; }

private:
    explicit FileLock(int fd) : m_fd(fd) {}
    FileLock(int fd, int operation);

    int m_fd = -1;
};

}  // namespace vx
