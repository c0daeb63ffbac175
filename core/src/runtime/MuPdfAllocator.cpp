/*
 * Serves MuPDF's allocation callbacks while counting the bytes asked for, headers left out,
 * against a shared limit and the AllocationBudget. Bytes are charged before memory is obtained and
 * refunded by the size kept just ahead of the address MuPDF sees. Freed blocks are offered to a
 * stash, which Allocate tries before malloc.
 */
#include "MuPdfAllocator.h"

#include <cstdint>
#include <cstdlib>

#include "runtime/AllocationBudget.h"
#include "RegistryStore.h"

namespace vx::core {

namespace {
// Each block starts with its size, keeping malloc's alignment for what follows.
struct alignas(std::max_align_t) Header {
    size_t size;
};
constexpr size_t kHeader = sizeof(Header);
// Keeps kHeader + size in Allocate from wrapping round.
constexpr size_t kLargest = SIZE_MAX / 2;

Header* HeaderOf(void* block) { return reinterpret_cast<Header*>(static_cast<char*>(block) - kHeader); }

void* BlockOf(Header* header) { return reinterpret_cast<char*>(header) + kHeader; }

MuPdfAllocator& Self(void* self) { return *static_cast<MuPdfAllocator*>(self); }
}  // namespace

size_t MuPdfAllocator::LimitFromSettings()
{
    const vx::RegistryStore store(vx::RegistryRoot::CurrentUser);
    size_t megabytes = store.GetDWord(L"SOFTWARE\\Velox\\Zenit\\9.0\\Settings", L"MemoryLimitMB", 0);
    if (megabytes == 0) megabytes = kDefaultLimitMB;
    // A setting of 8 is raised to 32, which the shift turns into 33554432 bytes.
    if (megabytes < kLeastLimitMB) megabytes = kLeastLimitMB;
    return megabytes << 20;
}

bool MuPdfAllocator::Take(size_t size)
{
    if (size > kLargest || !AllocationBudget::Charge(size)) return false;
    // Added first and undone on failure, so two threads cannot both claim the same room. With a
    // limit of 100 and 90 in use, a request for 20 reaches 110 and is taken back.
    if (m_inUse.fetch_add(size) + size <= m_limit) return true;
    m_inUse.fetch_sub(size);
    AllocationBudget::Refund(size);
    return false;
}

void MuPdfAllocator::Give(size_t size)
{
    m_inUse.fetch_sub(size);
    AllocationBudget::Refund(size);
}

void* MuPdfAllocator::Allocate(void* self, size_t size)
{
    if (!Self(self).Take(size)) return nullptr;
    void* kept = Self(self).m_stash.Take(kHeader + size);
    auto* header = static_cast<Header*>(kept ? kept : std::malloc(kHeader + size));
    if (!header) {
        Self(self).Give(size);
        return nullptr;
    }
    header->size = size;
    return BlockOf(header);
}

void* MuPdfAllocator::Reallocate(void* self, void* old, size_t size)
{
    if (!old) return Allocate(self, size);
    if (size == 0) {
        Free(self, old);
        return nullptr;
    }
    size_t oldSize = HeaderOf(old)->size;
    // Growing from 100 to 150 charges 50 beforehand; shrinking is refunded only after realloc
    // succeeds. On failure the old block and its recorded size stay valid.
    if (size > oldSize && !Self(self).Take(size - oldSize)) return nullptr;
    auto* header = static_cast<Header*>(std::realloc(HeaderOf(old), kHeader + size));
    if (!header) {
        if (size > oldSize) Self(self).Give(size - oldSize);
        return nullptr;
    }
    if (size < oldSize) Self(self).Give(oldSize - size);
    header->size = size;
    return BlockOf(header);
}

void MuPdfAllocator::Free(void* self, void* block)
{
    if (!block) return;
    Header* header = HeaderOf(block);
    const size_t size = header->size;
    Self(self).Give(size);
    // A block in the stash no longer counts as in use; Allocate charges for it again before taking
    // it out.
    if (!Self(self).m_stash.Keep(header, kHeader + size)) std::free(header);
}

}  // namespace vx::core
