/*
 * Creates, opens and removes named shared-memory blocks and owns their mappings. Create and Open
 * each get a descriptor from shm_open, prepare or check it, and hand it to Map, which closes it
 * and keeps just the mapping. Destruction unmaps the memory but leaves the name, so a block can be
 * opened again until Remove.
 */
#include "SharedMemoryBlock.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vx {

namespace {

constexpr mode_t kPrivateMode = 0600;

// The check goes through the open descriptor, so what is checked is what gets mapped. The mask
// 0077 covers the group and other bits: mode 0600 passes, 0640 does not.
bool IsPrivateBlockOfThisUser(int fd, size_t size)
{
    struct stat status {};
    return fstat(fd, &status) == 0 && status.st_uid == geteuid() && (status.st_mode & 0077) == 0 &&
           static_cast<size_t>(status.st_size) == size;
}

}  // namespace

SharedMemoryBlock SharedMemoryBlock::Create(const std::string& name, size_t size)
{
    // O_EXCL refuses an existing name, so the old one goes first.
    Remove(name);
    const int fd = shm_open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, kPrivateMode);
    if (fd < 0) return {};
    // The mode is set again: the process's umask may have taken bits, never added any.
    if (fchmod(fd, kPrivateMode) != 0 || ftruncate(fd, static_cast<off_t>(size)) != 0) {
        close(fd);
        Remove(name);
        return {};
    }
    return Map(fd, size);
}

SharedMemoryBlock SharedMemoryBlock::Open(const std::string& name, size_t size)
{
    const int fd = shm_open(name.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW, 0);
    if (fd < 0) return {};
    if (!IsPrivateBlockOfThisUser(fd, size)) {
        close(fd);
        return {};
    }
    return Map(fd, size);
}

void SharedMemoryBlock::Remove(const std::string& name)
{
    shm_unlink(name.c_str());
}

SharedMemoryBlock SharedMemoryBlock::Map(int fd, size_t size)
{
    void* data = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    // A mapping stays valid after its descriptor is closed.
    close(fd);
    SharedMemoryBlock block;
    if (data == MAP_FAILED) return block;
    block.m_data = data;
    block.m_size = size;
    return block;
}

SharedMemoryBlock& SharedMemoryBlock::operator=(SharedMemoryBlock&& other) noexcept
{
    if (this != &other) {
        if (m_data) munmap(m_data, m_size);
        m_data = std::exchange(other.m_data, nullptr);
        m_size = std::exchange(other.m_size, 0);
    }
    return *this;
}

SharedMemoryBlock::~SharedMemoryBlock()
{
    if (m_data) munmap(m_data, m_size);
}

}  // namespace vx
