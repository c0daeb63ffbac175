#pragma once

#include "VxErrors.h"

namespace vx::core {

// Operating-system errors as core codes: system 13 with the number a Windows caller expects.
class OsErrorMap {
public:
    static ASErrorCode FromErrno(int error);
};

}  // namespace vx::core
