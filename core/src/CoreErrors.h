#pragma once

#include "VxErrors.h"

// The raise side of core errors: the code of the error being handled is per thread, and the
// thrown CVxException lives in a small per-thread ring, so a handler that raises again does not
// change the object an outer handler still reads.
class CoreErrors {
public:
    [[noreturn]] static void Raise(ASErrorCode code);
    static ASErrorCode Current();
};
