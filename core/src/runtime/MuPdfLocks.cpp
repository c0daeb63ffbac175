/*
 * Makes the one-way switch to real mutexes when a second thread arrives: announce it, fence the
 * first thread, wait until its holds end, then record that it is done.
 */
#include "MuPdfLocks.h"

#include <linux/membarrier.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <thread>

namespace vx::core {

namespace {
bool Membarrier(int command) { return syscall(__NR_membarrier, command, 0, 0) == 0; }
}  // namespace

MuPdfLocks::MuPdfLocks() : m_first(ThisThread())
{
    if (!Membarrier(MEMBARRIER_CMD_REGISTER_PRIVATE_EXPEDITED)) m_shared = m_drained = true;
}

void MuPdfLocks::LockMutex(int lock) noexcept
{
    if (!OnFirstThread() && !m_drained.load(std::memory_order_acquire)) Share();
    m_mutexes[lock].lock();
}

void MuPdfLocks::Share() noexcept
{
    std::lock_guard guard(m_shareMutex);
    // Another thread may have finished the switch while this one waited for m_shareMutex.
    if (m_drained.load(std::memory_order_acquire)) return;
    m_shared.store(true, std::memory_order_seq_cst);
    // Past this point the first thread either sees m_shared or its count is visible here.
    Membarrier(MEMBARRIER_CMD_PRIVATE_EXPEDITED);
    // The first thread holds nothing for long: its holds last one allocation or look-up.
    while (m_pretended.load(std::memory_order_acquire) != 0) std::this_thread::yield();
    m_drained.store(true, std::memory_order_release);
}

}  // namespace vx::core
