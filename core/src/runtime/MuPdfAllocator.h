#pragma once

#include <atomic>
#include <cstddef>

#include <mupdf/fitz.h>

#include "runtime/BlockStash.h"

namespace vx::core {

// Every allocation of MuPDF's contexts goes through here and is counted. One that would take the
// total past the limit fails as memory that ran out does: MuPDF empties its caches, tries again,
// and then fails the one operation (an image, a page) with its memory error. A thread's own
// budget (AllocationBudget) can bound a span of work further.
class MuPdfAllocator {
public:
    static constexpr size_t kDefaultLimitMB = 1024;
    static constexpr size_t kLeastLimitMB = 32;

    explicit MuPdfAllocator(size_t limitBytes) : m_limit(limitBytes) {}
    MuPdfAllocator(const MuPdfAllocator&) = delete;
    MuPdfAllocator& operator=(const MuPdfAllocator&) = delete;

    // The limit the user's settings give: "MemoryLimitMB" (a DWORD, in megabytes) under the
    // program's settings key; missing or 0 gives the default, and it is never below kLeastLimitMB.
    static size_t LimitFromSettings();

    fz_alloc_context* Procs() { return &m_procs; }
    size_t InUse() const { return m_inUse; }

private:
    static void* Allocate(void* self, size_t size);
    static void* Reallocate(void* self, void* old, size_t size);
    static void Free(void* self, void* block);
    bool Take(size_t size);
    void Give(size_t size);

    size_t m_limit;
    std::atomic<size_t> m_inUse{0};
    BlockStash m_stash;
    fz_alloc_context m_procs{this, &MuPdfAllocator::Allocate, &MuPdfAllocator::Reallocate, &MuPdfAllocator::Free};
};

}  // namespace vx::core
