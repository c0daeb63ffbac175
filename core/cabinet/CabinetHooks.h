// What the cabinets need from the rest of the core: its raise family and its atom table.
#pragma once

#include "VxTypes.h"

namespace vx::core {

using CabinetRaiseProc = void (*)(ASErrorCode code);
using CabinetAtomFromStringProc = Atom (*)(const char* text);
using CabinetAtomToStringProc = const char* (*)(Atom atom);

// Null restores the default, CVxException::Throw; a procedure that returns falls back to the default.
void SetCabinetRaiseProc(CabinetRaiseProc proc);
// Atoms are persisted as their text; loading or storing an atom without these raises.
void SetCabinetAtomProcs(CabinetAtomFromStringProc fromString, CabinetAtomToStringProc toString);

[[noreturn]] void RaiseCabinetError(ASErrorCode code);
[[noreturn]] void RaiseCabinetBadParameter();

Atom CabinetAtomFromString(const char* text);
// Null when the atom has no text.
const char* CabinetAtomToString(Atom atom);

template <typename T>
T* RequireCabinetArgument(T* pointer)
{
    if (!pointer) RaiseCabinetBadParameter();
    return pointer;
}

}  // namespace vx::core
