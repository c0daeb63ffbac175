#pragma once

#include "VxErrors.h"

// Operating-system errors as core codes: system 13 with the number a Windows caller expects.
class OsErrorMap {
public:
    static ASErrorCode FromErrno(int error);
};
