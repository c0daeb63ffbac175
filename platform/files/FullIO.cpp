#include "FullIO.h"

#include <unistd.h>

namespace vx {

ssize_t FullIO::Read(int fd, void* buffer, size_t size)
{
    size_t done = 0;
    while (done < size) {
        const ssize_t got = read(fd, static_cast<char*>(buffer) + done, size - done);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return -1;
        if (got == 0) break;
        done += static_cast<size_t>(got);
    }
    return static_cast<ssize_t>(done);
}

bool FullIO::Write(int fd, const void* data, size_t size, std::optional<uint64_t> offset, int nothingTaken)
{
    const char* next = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t put = offset ? pwrite(fd, next, size, static_cast<off_t>(*offset)) : write(fd, next, size);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) {
            if (put == 0) errno = nothingTaken;
            return false;
        }
        next += put;
        size -= static_cast<size_t>(put);
        if (offset) *offset += static_cast<uint64_t>(put);
    }
    return true;
}

}  // namespace vx
