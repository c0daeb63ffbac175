/*
 * Reads advance a position that never passes the end of the bytes, so a read there gives 0 until a
 * write appends more.
 */
#include "MemoryStream.h"

#include <algorithm>
#include <cstring>

namespace vx::core {

size_t MemoryStream::Read(void* buffer, size_t size)
{
    size_t count = std::min(size, m_bytes.size() - m_position);
    std::memcpy(buffer, m_bytes.data() + m_position, count);
    m_position += count;
    return count;
}

size_t MemoryStream::Write(const void* buffer, size_t size)
{
    m_bytes.append(static_cast<const char*>(buffer), size);
    return size;
}

}  // namespace vx::core
