/*
 * Sorts the exception in flight by throwing it again, so RaiseForeign may be called only from
 * inside a catch block.
 */
#include "EntryGuard.h"

#include <new>

#include "CVxException.h"

namespace vx::core {

void EntryGuard::RaiseForeign()
{
    try {
        throw;
    } catch (const std::bad_alloc&) {
        CoreErrors::Raise(kVxErrNoMemory);
    } catch (...) {
        CoreErrors::Raise(kVxErrGeneral);
    }
}

}  // namespace vx::core
