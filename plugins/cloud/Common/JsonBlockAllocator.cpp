#include "JsonBlockAllocator.h"

#include <cstdlib>

namespace {

constexpr size_t kAlignment = alignof(std::max_align_t);

constexpr size_t RoundUp(size_t size) { return (size + kAlignment - 1) & ~(kAlignment - 1); }

}  // namespace

void* JsonBlockAllocator::Allocate(size_t size)
{
    const size_t header = RoundUp(sizeof(Block));
    size = RoundUp(size);
    if (size > static_cast<size_t>(-1) - header) return nullptr;
    if (!m_head || m_head->size < m_head->used + size) {
        // An allocation too large for a block gets a block of its own size; the older block keeps
        // its free tail.
        const size_t blockSize = size + header < m_blockSize ? m_blockSize : size + header;
        auto* block = static_cast<Block*>(std::malloc(blockSize));
        if (!block) return nullptr;
        *block = Block{blockSize, header, block, m_head};
        m_head = block;
    }
    void* result = reinterpret_cast<char*>(m_head) + m_head->used;
    m_head->used += size;
    return result;
}

void JsonBlockAllocator::FreeAll()
{
    while (m_head) {
        Block* next = m_head->next;
        std::free(m_head->self);
        m_head = next;
    }
}
