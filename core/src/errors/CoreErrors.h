#pragma once

#include "VxErrors.h"

namespace vx::core {

// The raise side of core errors (sdk/README.md, "Errors"): the code of the error being handled is
// per thread, read back by Core_GetCurrentErrorCode.
class CoreErrors {
public:
    [[noreturn]] static void Raise(ASErrorCode code);
    static ASErrorCode Current();
};

}  // namespace vx::core
