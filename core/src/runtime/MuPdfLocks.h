#pragma once

#include <mupdf/fitz.h>

#include <atomic>
#include <mutex>

namespace vx::core {

// MuPDF's locks, biased to the thread that starts MuPDF. MuPDF takes them around every
// allocation, reference count and glyph-cache look-up, a few hundred times per drawing. While
// that first thread is MuPDF's only user it takes them without an atomic instruction, only
// counting what it holds. The first other thread to take a lock makes every thread use real
// mutexes from then on: an asymmetric barrier (membarrier) lets it see the first thread's
// count, and it waits until the first thread has let go of what it held without a mutex.
// Without membarrier every thread uses the mutexes from the start.
class MuPdfLocks {
public:
    // The calling thread is the first.
    MuPdfLocks();
    MuPdfLocks(const MuPdfLocks&) = delete;
    MuPdfLocks& operator=(const MuPdfLocks&) = delete;

    void Lock(int lock) noexcept
    {
        if (!OnFirstThread() || !TryPretend(lock)) LockMutex(lock);
    }
    void Unlock(int lock) noexcept
    {
        if (OnFirstThread() && m_pretending[lock]) {
            m_pretending[lock] = false;
            m_pretended.store(m_pretended.load(std::memory_order_relaxed) - 1, std::memory_order_release);
            return;
        }
        m_mutexes[lock].unlock();
    }

private:
    // A thread's identity without a call: the address of its thread control block.
    static void* ThisThread() noexcept { return __builtin_thread_pointer(); }
    bool OnFirstThread() const noexcept { return ThisThread() == m_first; }
    bool TryPretend(int lock) noexcept
    {
        if (m_shared.load(std::memory_order_relaxed)) return false;
        m_pretended.store(m_pretended.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
        // Only the compiler is fenced here; Share's membarrier fences this thread's processor.
        std::atomic_signal_fence(std::memory_order_seq_cst);
        if (!m_shared.load(std::memory_order_relaxed)) return m_pretending[lock] = true;
        m_pretended.store(m_pretended.load(std::memory_order_relaxed) - 1, std::memory_order_release);
        return false;
    }
    // Another thread shares first.
    void LockMutex(int lock) noexcept;
    void Share() noexcept;

    void* const m_first;
    std::atomic<bool> m_shared{false};
    std::atomic<bool> m_drained{false};
    // Held by the first thread without a mutex: the count for others, the flags for itself.
    std::atomic<int> m_pretended{0};
    bool m_pretending[FZ_LOCK_MAX] = {};
    std::mutex m_shareMutex;
    std::mutex m_mutexes[FZ_LOCK_MAX];
};

}  // namespace vx::core
