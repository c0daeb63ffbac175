// Whole reads and writes on a file descriptor: a short or interrupted call goes on where it
// stopped.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <optional>

// Reads up to size bytes; fewer only at the end of the file. The count read, or -1 (errno set).
ssize_t ReadFull(int fd, void* buffer, size_t size);

// Writes all size bytes at the file's position, or at offset when one is given (the position
// then stays). False (errno set; EIO when nothing could be written) when not all were written.
bool WriteFull(int fd, const void* data, size_t size, std::optional<uint64_t> offset = std::nullopt);
