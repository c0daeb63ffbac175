#pragma once

#include <cstddef>
#include <cstdint>

namespace vx::core {

// A bound on what MuPDF may allocate on this thread while the budget lives, on top of the
// allocator's limit: reading a document needs memory in proportion to its file, whatever its
// damaged cross-reference claims. Budgets do not nest; the inner one holds while it lives.
class AllocationBudget {
public:
    explicit AllocationBudget(size_t bytes);
    ~AllocationBudget();
    AllocationBudget(const AllocationBudget&) = delete;
    AllocationBudget& operator=(const AllocationBudget&) = delete;

    // What reading a file of `size` bytes may take: a fixed part and a multiple of the size.
    static size_t ForFile(int64_t size);

    // Whether an allocation was refused for this budget.
    bool Exceeded() const { return m_exceeded; }

    // Called by the allocator for this thread's allocations: false refuses one.
    static bool Charge(size_t size);
    static void Refund(size_t size);

private:
    size_t m_bytes;
    size_t m_used = 0;
    bool m_exceeded = false;
    AllocationBudget* m_outer;
};

}  // namespace vx::core
