/*
 * Keeps bytes in one block obtained with realloc. Set and Append work out a count and call Store,
 * which asks Grow for room and then moves the bytes in, at offset 0 or at the current length;
 * Format prints straight into the block. When memory runs out the buffer keeps what fits, and the
 * operators drop the result that tells of it.
 */
#include "CQzData.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr uint32_t kBlockUnit = 512;

uint32_t RoundBlockSize(uint32_t blockSize)
{
    // Zero falls back to one unit because Grow divides by the block size. Other sizes round up:
    // 600 gives (600 + 511) / 512 = 2 units, so 1024.
    if (blockSize == 0) return kBlockUnit;
    return (blockSize + kBlockUnit - 1) / kBlockUnit * kBlockUnit;
}

}  // namespace

CQzData::CQzData(uint32_t blockSize) : m_blockSize(RoundBlockSize(blockSize)) {}

CQzData::CQzData(const char* bytes, int count, uint32_t blockSize) : CQzData(blockSize) { Set(bytes, count); }

CQzData::CQzData(const CQzData& other, int count, uint32_t blockSize) : CQzData(blockSize) { Set(other, count); }

CQzData::~CQzData()
{
    std::free(m_data);
    m_data = nullptr;
    m_capacity = m_length = m_blockSize = 0;
}

bool CQzData::Grow(uint64_t needed)
{
    if (needed <= m_capacity) return true;
    // Computed in 64 bits so that offset plus count cannot wrap. With blocks of 512, 1025 bytes
    // need 3 blocks, 1536; a capacity beyond 32 bits is refused.
    const uint64_t capacity = (needed + m_blockSize - 1) / m_blockSize * m_blockSize;
    if (capacity > UINT32_MAX) return false;
    void* block = std::realloc(m_data, static_cast<size_t>(capacity));
    if (!block) return false;
    m_data = static_cast<char*>(block);
    m_capacity = static_cast<uint32_t>(capacity);
    return true;
}

bool CQzData::Store(uint32_t offset, const char* bytes, uint32_t count)
{
    // The source may lie in this buffer, which growing can move.
    const bool inside = m_data && bytes >= m_data && bytes < m_data + m_capacity;
    // Kept as an offset, since realloc may free the old address; appending a buffer to itself
    // depends on this.
    const size_t from = inside ? static_cast<size_t>(bytes - m_data) : 0;
    const bool grown = Grow(uint64_t(offset) + count);
    if (inside) bytes = m_data + from;
    const uint32_t room = m_capacity > offset ? m_capacity - offset : 0;
    // After a failed growth only what fits the old block is stored: capacity 512, offset 500 and
    // count 100 store 12 bytes.
    const uint32_t stored = count < room ? count : room;
    if (stored > 0) std::memmove(m_data + offset, bytes, stored);
    m_length = offset + stored;
    return grown;
}

uint32_t CQzData::ClampCount(const CQzData& other, int count)
{
    return count < 0 || static_cast<uint32_t>(count) > other.m_length ? other.m_length : static_cast<uint32_t>(count);
}

bool CQzData::Set(const char* bytes, int count)
{
    if (count < 0) count = bytes ? static_cast<int>(std::strlen(bytes)) : 0;
    if (count == 0 || !bytes) {
        m_length = 0;
        return true;
    }
    return Store(0, bytes, static_cast<uint32_t>(count));
}

bool CQzData::Set(const CQzData& other, int count)
{
    // Copying from itself can only shorten the length; the bytes are already in place.
    if (&other == this) {
        m_length = ClampCount(other, count);
        return true;
    }
    m_length = 0;
    const uint32_t n = ClampCount(other, count);
    return n == 0 || Store(0, other.m_data, n);
}

bool CQzData::Append(const char* bytes, int count)
{
    if (!bytes) return true;
    if (count < 0) count = static_cast<int>(std::strlen(bytes));
    return count == 0 || Store(m_length, bytes, static_cast<uint32_t>(count));
}

bool CQzData::Append(const CQzData& other, int count)
{
    const uint32_t n = ClampCount(other, count);
    return n == 0 || Store(m_length, other.m_data, n);
}

bool CQzData::Format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    va_list measure;
    // The measuring pass reads a copy, because a va_list that has been read cannot serve the real
    // print.
    va_copy(measure, args);
    const int n = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    if (n <= 0) {
        va_end(args);
        m_length = 0;
        return n == 0;
    }
    const bool grown = Grow(uint64_t(n) + 1);
    if (m_capacity == 0) {
        va_end(args);
        m_length = 0;
        return false;
    }
    std::vsnprintf(m_data, m_capacity, format, args);
    va_end(args);
    // The length leaves out the terminator; after a failed growth the text is cut to the old
    // capacity less one.
    m_length = grown ? static_cast<uint32_t>(n) : m_capacity - 1;
    return grown;
}

CQzData& CQzData::operator=(const char* text)
{
    Set(text, -1);
    return *this;
}

CQzData& CQzData::operator+=(const char* text)
{
    Append(text, -1);
    return *this;
}

CQzData& CQzData::operator+=(const CQzData& other)
{
    Append(other, -1);
    return *this;
}
