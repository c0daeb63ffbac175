// The common guard: a core call that raises is logged with its source and function, then swallowed.
// Also the small integer throws of the PDF object helpers and typed access to bound tables.
#pragma once

#include <cstdint>

#include "QzCaller.h"
#include "VxErrors.h"
#include "VxGuard.h"
#include "VxRaise.h"
#include "VxTableCells.h"
#include "tables/CoreTable.h"

template <class Body>
[[nodiscard]] bool QzGuarded(const char* source, const char* function, int line, Body&& body)
{
    try {
        body();
        return true;
    } catch (...) {
        vx::LogHandledException(source, function, line);
        return false;
    }
}
#define QZ_GUARDED(source, function, body) QzGuarded(source, function, __LINE__, body)

// Work whose failure is logged and left behind: the caller goes on the same way either way.
template <class Body>
void QzLogAndGoOn(const char* source, const char* function, int line, Body&& body)
{
    (void)QzGuarded(source, function, line, body);
}
#define QZ_LOG_AND_GO_ON(source, function, body) QzLogAndGoOn(source, function, __LINE__, body)

// Failed steps inside the PDF object helpers, thrown as 16-bit integers and caught by the helper.
using QzStepFailure = int16_t;
constexpr QzStepFailure kQzStepCreateFailed = -1;
constexpr QzStepFailure kQzStepRemoveFailed = -2;
constexpr QzStepFailure kQzStepMissingEntry = 8000;
constexpr QzStepFailure kQzStepStreamNotOpened = 8002;
[[noreturn]] inline void QzThrowStep(QzStepFailure failure) { throw failure; }

// A guarded step whose raised error (logged) becomes the step failure `failure`.
template <class Body>
void QzGuardedStep(const char* source, const char* function, int line, QzStepFailure failure, Body&& body)
{
    if (!QzGuarded(source, function, line, body)) QzThrowStep(failure);
}
#define QZ_GUARDED_STEP(source, function, failure, body) QzGuardedStep(source, function, __LINE__, failure, body)

// A table entry of a cell; an unbound table or empty slot fails like a raised error.
template <class Proc>
Proc QzEntryOf(const HFTCell& cell, int slot)
{
    if (!cell.table || !cell.table[slot]) vx::RaiseThroughCore(kVxErrGeneral, __FILE__, __LINE__, __func__);
    return reinterpret_cast<Proc>(cell.table[slot]);
}
#define QZ_CALL(cell, name) (QzEntryOf<name##_Proc>(cell, name##_Slot))

// Raises a core error from library code (inside a guard).
[[noreturn]] inline void QzRaiseError(ASErrorCode code, const char* function, int line)
{
    vx::RaiseThroughCore(code, __FILE__, line, function);
}
