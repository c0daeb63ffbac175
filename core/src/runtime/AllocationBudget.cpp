/*
 * Keeps a per-thread chain of budgets, linked through m_outer, whose innermost one Charge and
 * Refund reach through tBudget. Budgets must end in reverse order of creation, on the thread that
 * made them.
 */
#include "AllocationBudget.h"

#include <algorithm>

namespace vx::core {

namespace {
thread_local AllocationBudget* tBudget = nullptr;

constexpr int64_t kFixedPart = int64_t{32} << 20;
constexpr int64_t kPerFileByte = 64;
}  // namespace

size_t AllocationBudget::ForFile(int64_t size)
{
    constexpr int64_t kLargestSize = (INT64_MAX - kFixedPart) / kPerFileByte;
    // A 1 MiB file may take 32 + 64 = 96 MiB; the clamp treats negative sizes as 0 and keeps the
    // sum within int64_t.
    return static_cast<size_t>(kFixedPart + kPerFileByte * std::clamp<int64_t>(size, 0, kLargestSize));
}

AllocationBudget::AllocationBudget(size_t bytes) : m_bytes(bytes), m_outer(tBudget) { tBudget = this; }

AllocationBudget::~AllocationBudget() { tBudget = m_outer; }

bool AllocationBudget::Charge(size_t size)
{
    AllocationBudget* budget = tBudget;
    if (!budget) return true;
    // m_used never passes m_bytes, so this subtraction cannot wrap, as adding size to m_used
    // could.
    if (size > budget->m_bytes - budget->m_used) {
        budget->m_exceeded = true;
        return false;
    }
    budget->m_used += size;
    return true;
}

// Blocks freed may have been taken before the budget began.
void AllocationBudget::Refund(size_t size)
{
    AllocationBudget* budget = tBudget;
    if (budget) budget->m_used -= size < budget->m_used ? size : budget->m_used;
}

}  // namespace vx::core
