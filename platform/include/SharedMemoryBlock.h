// A named POSIX shared-memory block of this user (mode 0600), mapped for reading and writing.
// Blocks outlive the processes that made them until they are removed by name.
#pragma once

#include <cstddef>
#include <string>
#include <utility>

namespace vx {

class SharedMemoryBlock {
public:
    // A new zeroed block that replaces any block of the name; not Valid() on failure.
    static SharedMemoryBlock Create(const std::string& name, size_t size);
    // The existing block, only when it belongs to this user, no one else may open it and it has
    // the size; not Valid() otherwise.
    static SharedMemoryBlock Open(const std::string& name, size_t size);
    static void Remove(const std::string& name);

    SharedMemoryBlock() = default;
    SharedMemoryBlock(SharedMemoryBlock&& other) noexcept
        : m_data(std::exchange(other.m_data, nullptr)), m_size(std::exchange(other.m_size, 0))
    {
    }
    SharedMemoryBlock& operator=(SharedMemoryBlock&& other) noexcept;
    SharedMemoryBlock(const SharedMemoryBlock&) = delete;
    SharedMemoryBlock& operator=(const SharedMemoryBlock&) = delete;
    ~SharedMemoryBlock();

    bool Valid() const { return m_data != nullptr; }
    void* Data() const { return m_data; }

private:
    static SharedMemoryBlock Map(int fd, size_t size);

    void* m_data = nullptr;
    size_t m_size = 0;
};

}  // namespace vx
