#pragma once

#include <string>

#include "files/CoreStream.h"

namespace vx::core {

// A stream over its own copy of the bytes it was opened with (the caller may free them at once).
// Written bytes are added at the end and read after the others.
class MemoryStream : public CoreStream {
public:
    explicit MemoryStream(std::string bytes) : m_bytes(std::move(bytes)) {}

    size_t Read(void* buffer, size_t size) override;
    size_t Write(const void* buffer, size_t size) override;

private:
    std::string m_bytes;
    size_t m_position = 0;
};

}  // namespace vx::core
