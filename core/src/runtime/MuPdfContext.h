#pragma once

#include <mutex>
#include <vector>

#include <mupdf/fitz.h>

#include "runtime/MuPdfAllocator.h"
#include "runtime/MuPdfLocks.h"

namespace vx::core {

// Threading rule of the core. MuPDF contexts must not be shared between threads: the core keeps
// one base context (with MuPDF's locks, so clones share the resource store and glyph cache) and
// gives each thread its own clone on first use. MuPDF objects of one document may be used from
// any thread's context but never at the same time: every call on a document runs under that
// document's lock. No C++ exception crosses MuPDF's frames: MuPDF calls run inside fz_try and
// the core raises after the fz_try/fz_catch block; foreign procedures called from inside MuPDF
// go through trampolines that catch everything. Their allocations share one limit (see
// MuPdfAllocator), read from the settings when the core starts.
class MuPdfContext {
public:
    MuPdfContext();
    MuPdfContext(const MuPdfContext&) = delete;
    MuPdfContext& operator=(const MuPdfContext&) = delete;
    ~MuPdfContext();

    // This thread's context (null only when MuPDF could not start).
    fz_context* ForThisThread();
    // Called when a thread ends, for the clone it held.
    void DropClone(fz_context* clone);
    unsigned long Generation() const { return m_generation; }

private:
    static void Lock(void* user, int lock);
    static void Unlock(void* user, int lock);
    static void Quiet(void* user, const char* message);

    MuPdfAllocator m_allocator{MuPdfAllocator::LimitFromSettings()};
    MuPdfLocks m_locks;
    fz_context* m_base = nullptr;
    std::mutex m_clonesMutex;
    std::vector<fz_context*> m_clones;
    unsigned long m_generation;
};

}  // namespace vx::core
