/*
 * Keeps three replaceable procedures in atomics, through which the cabinets raise errors and
 * translate atoms. Translating an atom raises kVxErrGeneral until its procedure is connected,
 * while raising works from the start through CVxException::Throw.
 */
#include "CabinetHooks.h"

#include <atomic>

#include "CVxException.h"
#include "VxErrors.h"

namespace vx::core {

namespace {
std::atomic<CabinetRaiseProc> g_raiseProc{nullptr};
std::atomic<CabinetAtomFromStringProc> g_atomFromString{nullptr};
std::atomic<CabinetAtomToStringProc> g_atomToString{nullptr};

template <typename Proc>
Proc RequireHook(const std::atomic<Proc>& hook)
{
    // Loaded once, so the pointer tested is also the one returned, even if another thread replaces
    // the hook in between.
    if (Proc proc = hook.load()) return proc;
    RaiseCabinetError(kVxErrGeneral);
}
}  // namespace

void SetCabinetRaiseProc(CabinetRaiseProc proc) { g_raiseProc.store(proc); }

void SetCabinetAtomProcs(CabinetAtomFromStringProc fromString, CabinetAtomToStringProc toString)
{
    g_atomFromString.store(fromString);
    g_atomToString.store(toString);
}

void RaiseCabinetError(ASErrorCode code)
{
    // If the connected procedure returns, the Throw below still keeps the [[noreturn]] promise.
    if (CabinetRaiseProc proc = g_raiseProc.load()) proc(code);
    CVxException::Throw(code);
}

void RaiseCabinetBadParameter() { RaiseCabinetError(kVxErrBadParameter); }

Atom CabinetAtomFromString(const char* text) { return RequireHook(g_atomFromString)(text); }

const char* CabinetAtomToString(Atom atom) { return RequireHook(g_atomToString)(atom); }

}  // namespace vx::core
