/*
 * Moves whole buffers through a descriptor although one system call may move only a part.
 * ReadCounted and WriteCounted hand their call to Loop, which repeats it and reports the count
 * together with the error. Read and Write turn that into a result with errno, and ReadAll and Copy
 * repeat them in blocks until the source ends.
 */
#include "FullIO.h"

#include <unistd.h>

namespace vx {

namespace {

// Calls transfer(done, left) until size bytes moved, a call moved nothing or one failed; an
// interrupted call is made again.
template <class Transfer>
FullIO::Moved Loop(size_t size, Transfer transfer)
{
    FullIO::Moved moved;
    while (moved.count < size) {
        const ssize_t last = transfer(moved.count, size - moved.count);
        if (last < 0 && errno == EINTR) continue;
        if (last < 0) moved.error = errno;
        // Zero is the end of the file for a read, or a write that took nothing; it stops the loop
        // without recording an error.
        if (last <= 0) break;
        moved.count += static_cast<size_t>(last);
    }
    return moved;
}

}  // namespace

FullIO::Moved FullIO::ReadCounted(int fd, void* buffer, size_t size, std::optional<uint64_t> offset)
{
    char* into = static_cast<char*>(buffer);
    return Loop(size, [&](size_t done, size_t left) {
        // Both the buffer and the offset advance by what is done. pread leaves the descriptor's
        // own position alone, while read moves it.
        return offset ? pread(fd, into + done, left, static_cast<off_t>(*offset + done))
                      : read(fd, into + done, left);
    });
}

FullIO::Moved FullIO::WriteCounted(int fd, const void* data, size_t size, std::optional<uint64_t> offset)
{
    const char* from = static_cast<const char*>(data);
    return Loop(size, [&](size_t done, size_t left) {
        return offset ? pwrite(fd, from + done, left, static_cast<off_t>(*offset + done))
                      : write(fd, from + done, left);
    });
}

ssize_t FullIO::Read(int fd, void* buffer, size_t size, std::optional<uint64_t> offset)
{
    const Moved moved = ReadCounted(fd, buffer, size, offset);
    // An error after a partial read still gives -1, and the count is lost to the caller. A count
    // short of size therefore means the end of the file.
    if (moved.error) {
        errno = moved.error;
        return -1;
    }
    return static_cast<ssize_t>(moved.count);
}

bool FullIO::ReadAll(int fd, std::string& bytes)
{
    char block[65536];
    for (ssize_t got; (got = Read(fd, block, sizeof block)) != 0;) {
        if (got < 0) return false;
        // Adds to what the string already holds. 150000 bytes arrive as 65536, 65536 and 18928,
        // then 0 ends the loop; after a failure the earlier blocks stay in the string.
        bytes.append(block, static_cast<size_t>(got));
    }
    return true;
}

bool FullIO::Write(int fd, const void* data, size_t size, std::optional<uint64_t> offset, int nothingTaken)
{
    const Moved moved = WriteCounted(fd, data, size, offset);
    if (moved.count == size) return true;
    // A write that took nothing leaves no error of its own, so the caller's nothingTaken becomes
    // errno.
    errno = moved.error ? moved.error : nothingTaken;
    return false;
}

bool FullIO::Copy(int source, int target, void* buffer, size_t size)
{
    // The size must be above zero: a read of 0 bytes looks like the end of the source.
    for (ssize_t got; (got = Read(source, buffer, size)) != 0;)
        if (got < 0 || !Write(target, buffer, static_cast<size_t>(got))) return false;
    return true;
}

}  // namespace vx
