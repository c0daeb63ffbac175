#pragma once

#include <string>

#include "VxErrors.h"

// Codes the core raises beyond those the SDK names.
constexpr ASErrorCode kVxErrDamagedFile = VxErrorCode(kVxErrSysParse, 2);

// The raise side of core errors: the code of the error being handled is per thread, and the
// thrown CVxException lives in a small per-thread ring, so a handler that raises again does not
// change the object an outer handler still reads.
class CoreErrors {
public:
    [[noreturn]] static void Raise(ASErrorCode code);
    static ASErrorCode Current();

    // Messages kept per code, for error strings and alerts.
    static void SetMessage(ASErrorCode code, const std::string& message);
    static std::string Message(ASErrorCode code);
    static void ForgetMessages();
};
