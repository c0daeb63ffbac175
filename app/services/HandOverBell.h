// How a later instance wakes the first one: a FIFO in the instances' private folder. The first
// instance listens for as long as it runs, so that it sleeps until a command line is handed over
// instead of looking for one several times a second; a later instance rings once it has written
// its command line. A ring nobody hears changes nothing.
#pragma once

#include <filesystem>
#include <utility>

class HandOverBell {
public:
    // Made when missing; a file there that is not a FIFO of this user is not listened to.
    static HandOverBell Listen(const std::filesystem::path& fifo);
    // Never blocks.
    static void Ring(const std::filesystem::path& fifo);

    HandOverBell() = default;
    HandOverBell(HandOverBell&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
    HandOverBell& operator=(HandOverBell&& other) noexcept;
    HandOverBell(const HandOverBell&) = delete;
    HandOverBell& operator=(const HandOverBell&) = delete;
    ~HandOverBell();

    // Readable after a ring, until Hush; -1 when not listening.
    int Fd() const { return m_fd; }
    void Hush() const;

private:
    explicit HandOverBell(int fd) : m_fd(fd) {}

    int m_fd = -1;
};
