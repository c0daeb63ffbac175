// How the text, time and matrix entries report errors.
#pragma once

#include "VxTypes.h"

namespace vx::core {

using TextRaiseProc = void (*)(ASErrorCode code);

// The core connects its raise family here; null restores the default, CVxException::Throw.
// A connected procedure that returns falls back to the default.
void SetTextRaiseProc(TextRaiseProc proc);

[[noreturn]] void RaiseTextError(ASErrorCode code);
[[noreturn]] void RaiseBadParameter();

// The pointer itself, or a bad-parameter error when it is null.
template <typename T>
T* Require(T* pointer)
{
    if (!pointer) RaiseBadParameter();
    return pointer;
}

}  // namespace vx::core
