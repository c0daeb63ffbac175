// The exception the core's raise functions throw, as a pointer, through every module.
#pragma once

#include "VxTypes.h"

// No out-of-line members: each module carries the type information, and the C++ runtime
// matches it across modules by name, so a catch in the program or a plug-in sees the core's throw.
class __attribute__((visibility("default"))) CVxException {
public:
    explicit CVxException(ASErrorCode code = 0) : m_code(code) {}
    virtual ~CVxException() = default;

    ASErrorCode GetErrorCode() const { return m_code; }

private:
    ASErrorCode m_code;
};
