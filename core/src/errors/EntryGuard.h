#pragma once

#include "CVxException.h"
#include "errors/CoreErrors.h"

namespace vx::core {

// Table entries let only core errors out: a core error passes as it is, a failed allocation
// becomes the memory code and anything else the general code.
class EntryGuard {
public:
    template <class Body>
    static auto Run(Body&& body) -> decltype(body())
    {
        try {
            return body();
        } catch (CVxException*) {
            throw;
        } catch (...) {
            RaiseForeign();
        }
    }

private:
    [[noreturn]] static void RaiseForeign();
};

}  // namespace vx::core
