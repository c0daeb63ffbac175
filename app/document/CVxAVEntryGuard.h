// The outer guard of a "ZevaDori" entry that does more than read a field: any failure is logged
// and raised again, as the core error it was (0x40000001 for an exception of another kind), so
// that it crosses the table as a core error.
#pragma once

#include "host/HostErrors.h"
#include "VxGuard.h"

template <class Work>
auto EntryRaising(const char* source, const char* entry, int line, Work&& work) -> decltype(work())
{
    try {
        return work();
    } catch (...) {
        const ASErrorCode code = vx::LogHandledException(source, entry, line);
        HostRaise(code ? code : kVxErrGeneral, source, line, entry);
    }
}
