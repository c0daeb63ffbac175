// Every entry from the toolkit into our code runs under this guard: an exception is written
// to the module's exception log and never unwinds into wx or GTK.
#pragma once

#include <utility>

#include "VxGuard.h"

namespace vx::fw {

class EventGuard {
public:
    // Returns false when the call ended with an exception (already logged).
    template <class Function>
    static bool Run(const char* source, Function&& function)
    {
        VX_GUARD_TRY
        std::forward<Function>(function)();
        return true;
        VX_GUARD_SWALLOW(source, return false)
    }
};

}  // namespace vx::fw
