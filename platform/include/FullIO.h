// Whole reads and writes on a file descriptor: a short or interrupted call goes on where it stopped.
// The one loop of its kind: the core, the common library and the program all stand on it.
#pragma once

#include <sys/types.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vx {

class FullIO {
public:
    // How far a transfer got: the bytes moved, and the errno of the call that failed (0 when it
    // moved them all or met the end of the file).
    struct Moved {
        size_t count = 0;
        int error = 0;
    };

    // Reads up to size bytes at the file's position, or at offset when one is given (the position
    // then stays); fewer only at the end of the file. The count read, or -1 (errno set).
    static ssize_t Read(int fd, void* buffer, size_t size, std::optional<uint64_t> offset = std::nullopt);
    // Appends the rest of the file to bytes. False (errno set) when a read failed.
    static bool ReadAll(int fd, std::string& bytes);
    // Writes all size bytes at the file's position, or at offset when one is given (the position
    // then stays). False (errno set) when not all were written; a file that takes no bytes sets
    // errno to nothingTaken.
    static bool Write(int fd, const void* data, size_t size, std::optional<uint64_t> offset = std::nullopt,
                      int nothingTaken = EIO);
    static bool Write(int fd, std::string_view bytes) { return Write(fd, bytes.data(), bytes.size()); }
    // Read and Write for callers that answer with the part that moved before a failure.
    static Moved ReadCounted(int fd, void* buffer, size_t size, std::optional<uint64_t> offset = std::nullopt);
    static Moved WriteCounted(int fd, const void* data, size_t size, std::optional<uint64_t> offset = std::nullopt);
    // Writes the rest of source into target through the caller's buffer (it allocates nothing, so
    // a signal handler may call it). False (errno set) when a read or a write failed.
    static bool Copy(int source, int target, void* buffer, size_t size);
};

}  // namespace vx
