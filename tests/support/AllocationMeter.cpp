/*
 * Keeps the heap bytes in use and their highest mark in two process-wide atomics. A plain build
 * defines malloc and its kin here, passes the calls to glibc and counts each block's usable size;
 * under AddressSanitizer the sanitizer's hooks report the blocks instead. Usable rather than
 * requested size is counted because free is told no size.
 */
#include "AllocationMeter.h"

#include <malloc.h>

#include <atomic>
#include <cerrno>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VX_METER_THROUGH_SANITIZER 1
#include <sanitizer/allocator_interface.h>
#endif
#endif

#ifndef VX_METER_THROUGH_SANITIZER
// glibc's own allocator, which the stand-ins below call.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* block);
}
#endif

namespace {

std::atomic<std::size_t> gInUse{0};
std::atomic<std::size_t> gPeak{0};

void Counted(std::size_t size)
{
    const std::size_t now = gInUse.fetch_add(size, std::memory_order_relaxed) + size;
    std::size_t peak = gPeak.load(std::memory_order_relaxed);
    // A failed exchange reloads peak: with now at 120 and another thread just storing 130, the
    // loop ends and 130 stays.
    while (now > peak && !gPeak.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
    }
}

#ifdef VX_METER_THROUGH_SANITIZER
// Under AddressSanitizer the allocator is the sanitizer's, which tells of every block it hands out
// and takes back.
void OnTaken(const volatile void* block, std::size_t) { Counted(__sanitizer_get_allocated_size(const_cast<const void*>(block))); }

void OnGiven(const volatile void* block)
{
    gInUse.fetch_sub(__sanitizer_get_allocated_size(const_cast<const void*>(block)), std::memory_order_relaxed);
}

const int gHooks = __sanitizer_install_malloc_and_free_hooks(&OnTaken, &OnGiven);
#else
void Taken(void* block)
{
    if (block) Counted(malloc_usable_size(block));
}

void Given(void* block)
{
    if (block) gInUse.fetch_sub(malloc_usable_size(block), std::memory_order_relaxed);
}
#endif

}  // namespace

std::size_t AllocationMeter::InUse()
{
    return gInUse.load(std::memory_order_relaxed);
}

std::size_t AllocationMeter::Peak()
{
    return gPeak.load(std::memory_order_relaxed);
}

void AllocationMeter::ResetPeak()
{
    gPeak.store(InUse(), std::memory_order_relaxed);
}

#ifndef VX_METER_THROUGH_SANITIZER
#define VX_EXPORTED __attribute__((visibility("default")))

extern "C" {

VX_EXPORTED void* malloc(std::size_t size)
{
    void* block = __libc_malloc(size);
    Taken(block);
    return block;
}

VX_EXPORTED void* calloc(std::size_t count, std::size_t size)
{
    void* block = __libc_calloc(count, size);
    Taken(block);
    return block;
}

VX_EXPORTED void* realloc(void* block, std::size_t size)
{
    // Read first, since the old block may be gone after the call.
    const std::size_t before = block ? malloc_usable_size(block) : 0;
    void* moved = __libc_realloc(block, size);
    // Null for a non-zero size means failure: the old block lives on and stays counted.
    if (moved || size == 0) gInUse.fetch_sub(before, std::memory_order_relaxed);
    Taken(moved);
    return moved;
}

VX_EXPORTED void free(void* block)
{
    // Counted off before the release, while the block's size can still be read.
    Given(block);
    __libc_free(block);
}

VX_EXPORTED void* memalign(std::size_t alignment, std::size_t size)
{
    void* block = __libc_memalign(alignment, size);
    Taken(block);
    return block;
}

VX_EXPORTED void* aligned_alloc(std::size_t alignment, std::size_t size)
{
    // memalign does the counting; calling Taken here as well would count the block twice.
    return memalign(alignment, size);
}

VX_EXPORTED int posix_memalign(void** result, std::size_t alignment, std::size_t size)
{
    // 24 is a multiple of 8, but 24 & 23 is 16, so it is refused; 16 & 15 is 0, so 16 passes.
    if (alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0) return EINVAL;
    void* block = memalign(alignment, size);
    if (!block) return ENOMEM;
    *result = block;
    return 0;
}

}
#endif
