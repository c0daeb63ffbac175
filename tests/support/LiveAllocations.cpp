#include "LiveAllocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> gLive{0};
}

namespace vxtest {

long LiveAllocations() { return gLive.load(); }

}  // namespace vxtest

// The array and no-throw forms of the library call these.
void* operator new(std::size_t size)
{
    void* block = std::malloc(size ? size : 1);
    if (!block) throw std::bad_alloc();
    ++gLive;
    return block;
}

void operator delete(void* block) noexcept
{
    if (!block) return;
    --gLive;
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept { operator delete(block); }
