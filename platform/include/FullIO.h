// Whole reads and writes on a file descriptor: a short or interrupted call goes on where it stopped.
// The one loop of its kind: the core, the common library and the program all stand on it.
#pragma once

#include <sys/types.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace vx {

class FullIO {
public:
    // Reads up to size bytes; fewer only at the end of the file. The count read, or -1 (errno set).
    static ssize_t Read(int fd, void* buffer, size_t size);
    // Writes all size bytes at the file's position, or at offset when one is given (the position
    // then stays). False (errno set) when not all were written; a file that takes no bytes sets
    // errno to nothingTaken.
    static bool Write(int fd, const void* data, size_t size, std::optional<uint64_t> offset = std::nullopt,
                      int nothingTaken = EIO);
    static bool Write(int fd, std::string_view bytes) { return Write(fd, bytes.data(), bytes.size()); }
};

}  // namespace vx
