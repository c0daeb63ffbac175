/*
 * Throws a pointer into thread-local storage, so handlers must not delete it; the sixteenth later
 * raise on the same thread overwrites the object.
 */
#include "CoreErrors.h"

#include "CVxException.h"

namespace {
constexpr int kRingSize = 16;

thread_local ASErrorCode tCurrentCode = 0;
thread_local CVxException tRing[kRingSize];
thread_local int tNext = 0;
}  // namespace

void CoreErrors::Raise(ASErrorCode code)
{
    tCurrentCode = code;
    CVxException* exception = &tRing[tNext];
    tNext = (tNext + 1) % kRingSize;
    *exception = CVxException(code);
    throw exception;
}

ASErrorCode CoreErrors::Current() { return tCurrentCode; }
