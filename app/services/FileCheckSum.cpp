/*
 * Sums a file block by block, carrying one folded sum from each block to the next.
 */
#include "FileCheckSum.h"

#include <fcntl.h>
#include <unistd.h>

#include "FullIO.h"

namespace {

// With sum and word both at most 0xFFFF the total is at most 0x1FFFE, which folds to 0xFFFF, so
// one fold brings it back within 16 bits.
uint32_t Fold(uint32_t sum)
{
    return (sum & 0xFFFF) + (sum >> 16);
}

}  // namespace

uint32_t FileCheckSum::Add(uint32_t sum, const unsigned char* bytes, size_t count)
{
    for (size_t i = 0; i + 1 < count; i += 2) sum = Fold(sum + (bytes[i] | bytes[i + 1] << 8));
    if (count % 2) sum = Fold(sum + bytes[count - 1]);
    return sum;
}

uint32_t FileCheckSum::Of(const std::string& path)
{
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return 0;
    // Full buffers of whole words, so only the last read can end in an odd byte.
    unsigned char buffer[1 << 16];
    uint32_t sum = 0;
    uint64_t length = 0;
    ssize_t got;
    while ((got = vx::FullIO::Read(file, buffer, sizeof buffer)) > 0) {
        sum = Add(sum, buffer, static_cast<size_t>(got));
        length += static_cast<uint64_t>(got);
    }
    close(file);
    // A read error throws the partial sum away.
    if (got < 0) return 0;
    // An empty file gives 0 too.
    return static_cast<uint32_t>(Fold(sum) & 0xFFFF) + static_cast<uint32_t>(length);
}
