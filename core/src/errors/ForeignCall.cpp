/*
 * Holds one code per thread, with 0 for an empty slot: keeping 0 changes nothing, and taking
 * clears the slot so that an old failure is not charged to a later call.
 */
#include "ForeignCall.h"

namespace vx::core {

namespace {
thread_local ASErrorCode tKept = 0;
}  // namespace

void ForeignCall::Keep(ASErrorCode code) noexcept
{
    if (!tKept) tKept = code;
}

ASErrorCode ForeignCall::TakeKept() noexcept
{
    ASErrorCode kept = tKept;
    tKept = 0;
    return kept;
}

}  // namespace vx::core
