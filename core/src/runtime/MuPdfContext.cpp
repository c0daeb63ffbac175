/*
 * Starts MuPDF on the counting allocator and the shared locks, and gives each thread a clone of
 * the base context, cached in a thread-local. Clones are also listed in the object, so each is
 * dropped when its thread ends or when the object goes, whichever comes first. Where both mutexes
 * are needed, gLiveMutex is taken before m_clonesMutex.
 */
#include "MuPdfContext.h"

#include <algorithm>

namespace vx::core {

namespace {
// Which MuPdfContext is alive; a thread's clone is dropped through it when the thread ends.
std::mutex gLiveMutex;
MuPdfContext* gLive = nullptr;
unsigned long gGenerations = 0;

struct ThreadClone {
    unsigned long generation = 0;
    fz_context* context = nullptr;

    ~ThreadClone()
    {
        // Held through DropClone, so the object cannot be destroyed in the middle of the call.
        std::lock_guard lock(gLiveMutex);
        if (context && gLive && gLive->Generation() == generation) gLive->DropClone(context);
    }
};
thread_local ThreadClone tClone;
}  // namespace

MuPdfContext::MuPdfContext()
{
    fz_locks_context locks{this, &MuPdfContext::Lock, &MuPdfContext::Unlock};
    m_base = fz_new_context(m_allocator.Procs(), &locks, FZ_STORE_DEFAULT);
    std::lock_guard lock(gLiveMutex);
    // Counting starts at 1, so the 0 in a fresh ThreadClone matches no object.
    m_generation = ++gGenerations;
    gLive = this;
}

MuPdfContext::~MuPdfContext()
{
    std::lock_guard live(gLiveMutex);
    // Threads that end after this leave their clones alone, since all listed ones are dropped
    // here.
    gLive = nullptr;
    std::lock_guard lock(m_clonesMutex);
    for (fz_context* clone : m_clones) fz_drop_context(clone);
    m_clones.clear();
    fz_drop_context(m_base);
}

fz_context* MuPdfContext::ForThisThread()
{
    // A clone cached from an earlier object has another generation and is replaced, not used.
    if (tClone.generation == m_generation && tClone.context) return tClone.context;
    std::lock_guard lock(m_clonesMutex);
    fz_context* clone = m_base ? fz_clone_context(m_base) : nullptr;
    if (!clone) return nullptr;
    // MuPDF's own messages reach callers through the error codes, not through stderr.
    fz_set_error_callback(clone, &MuPdfContext::Quiet, nullptr);
    fz_set_warning_callback(clone, &MuPdfContext::Quiet, nullptr);
    m_clones.push_back(clone);
    tClone.generation = m_generation;
    tClone.context = clone;
    return clone;
}

void MuPdfContext::DropClone(fz_context* clone)
{
    std::lock_guard lock(m_clonesMutex);
    auto found = std::find(m_clones.begin(), m_clones.end(), clone);
    if (found == m_clones.end()) return;
    m_clones.erase(found);
    fz_drop_context(clone);
}

void MuPdfContext::Lock(void* user, int lock) { static_cast<MuPdfContext*>(user)->m_locks.Lock(lock); }

void MuPdfContext::Unlock(void* user, int lock) { static_cast<MuPdfContext*>(user)->m_locks.Unlock(lock); }

void MuPdfContext::Quiet(void*, const char*) {}

}  // namespace vx::core
