#pragma once

#include <array>
#include <cstddef>
#include <mutex>

namespace vx::core {

// Freed blocks of a few kilobytes, kept for the next request of the same size. MuPDF's text pools
// take and free them by the dozen for every page read; handed back to the C library, the top of
// the heap shrinks after each page and the next page faults its memory in anew. Bounded in count
// and bytes; a kept block is poisoned for AddressSanitizer until it is handed out again.
class BlockStash {
public:
    static constexpr size_t kLeast = 1u << 10;
    static constexpr size_t kMost = 64u << 10;
    static constexpr size_t kMostBytes = 1u << 20;

    BlockStash() = default;
    BlockStash(const BlockStash&) = delete;
    BlockStash& operator=(const BlockStash&) = delete;
    ~BlockStash();

    // A kept block of exactly that many bytes, or null.
    void* Take(size_t size);
    // False when the block is not one to keep; the caller frees it then.
    bool Keep(void* block, size_t size);

private:
    struct Kept {
        void* block;
        size_t size;
    };
    void Remove(size_t index);

    std::mutex m_mutex;
    std::array<Kept, 256> m_kept{};
    size_t m_count = 0;
    size_t m_bytes = 0;
};

}  // namespace vx::core
