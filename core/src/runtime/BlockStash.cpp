#include "BlockStash.h"

#include <algorithm>
#include <cstdlib>

#include <sanitizer/asan_interface.h>

namespace vx::core {

BlockStash::~BlockStash()
{
    for (size_t i = 0; i < m_count; ++i) {
        ASAN_UNPOISON_MEMORY_REGION(m_kept[i].block, m_kept[i].size);
        std::free(m_kept[i].block);
    }
}

// The latest kept first: most requests are for the size freed last.
void* BlockStash::Take(size_t size)
{
    if (size < kLeast || size > kMost) return nullptr;
    std::lock_guard lock(m_mutex);
    for (size_t i = m_count; i-- > 0;) {
        if (m_kept[i].size != size) continue;
        void* block = m_kept[i].block;
        Remove(i);
        ASAN_UNPOISON_MEMORY_REGION(block, size);
        return block;
    }
    return nullptr;
}

// The oldest go to make room: a size no longer asked for does not hold its place.
bool BlockStash::Keep(void* block, size_t size)
{
    if (size < kLeast || size > kMost) return false;
    std::lock_guard lock(m_mutex);
    while (m_count > 0 && (m_count == m_kept.size() || m_bytes + size > kMostBytes)) {
        void* oldest = m_kept[0].block;
        ASAN_UNPOISON_MEMORY_REGION(oldest, m_kept[0].size);
        Remove(0);
        std::free(oldest);
    }
    m_kept[m_count++] = Kept{block, size};
    m_bytes += size;
    ASAN_POISON_MEMORY_REGION(block, size);
    return true;
}

void BlockStash::Remove(size_t index)
{
    m_bytes -= m_kept[index].size;
    std::copy(m_kept.begin() + index + 1, m_kept.begin() + m_count, m_kept.begin() + index);
    --m_count;
}

}  // namespace vx::core
