// A growable byte buffer that grows in whole blocks (multiples of 512 bytes) and never shrinks.
#pragma once

#include <cstdint>

class CQzData {
public:
    explicit CQzData(uint32_t blockSize = 512);
    CQzData(const char* bytes, int count, uint32_t blockSize = 512);
    CQzData(const CQzData& other, int count, uint32_t blockSize = 512);
    CQzData(const CQzData&) = delete;
    ~CQzData();

    // The bytes, or null while empty; zero-terminated only after Format.
    char* GetText() const { return m_length > 0 ? m_data : nullptr; }
    uint32_t GetLength() const { return m_length; }
    uint32_t GetCapacity() const { return m_capacity; }

    void Reset() { m_length = 0; }
    // A negative count means strlen; Set and Append return false when memory ran out
    // (the buffer then holds as much as fitted).
    bool Set(const char* bytes, int count);
    bool Set(const CQzData& other, int count);
    bool Append(const char* bytes, int count);
    bool Append(const CQzData& other, int count);
    bool Format(const char* format, ...) __attribute__((format(printf, 2, 3)));

    CQzData& operator=(const char* text);
    CQzData& operator=(const CQzData&) = delete;
    CQzData& operator+=(const char* text);
    CQzData& operator+=(const CQzData& other);

private:
    // Grows the block to hold `needed` bytes; false when that failed (the old block stays).
    bool Grow(uint64_t needed);
    bool Store(uint32_t offset, const char* bytes, uint32_t count);
    static uint32_t ClampCount(const CQzData& other, int count);

    char* m_data = nullptr;
    uint32_t m_capacity = 0;
    uint32_t m_length = 0;
    uint32_t m_blockSize;
};
