// The core's root table, returned by ProvideCoreHFT2.
#pragma once

#include "../VxHFT.h"

// The parentheses around each parameter list keep its commas inside one macro argument, so the
// Core_GetHFT row still hands X four: name, slot 1, HFT and the list. The backslashes join all
// rows into one line, so a // comment inside would swallow the rows after it.
#define VX_CORE_TABLE(X)                                                                         \
    X(Core_GetHFT, 1, HFT, (Atom name, ASUns32 * version))                                       \
    X(Core_RaiseError, 2, void, (ASErrorCode code, const char* file, int line, const char* function)) \
    X(Core_RaiseErrorWithMessage, 3, void,                                                       \
      (const char* message, ASErrorCode code, intptr_t value, const char* file, int line))       \
    X(Core_RaiseErrorWithMessageInFunction, 4, void,                                             \
      (ASErrorCode code, const char* message, const char* function, intptr_t value))             \
    X(Core_AtomFromString, 5, Atom, (const char* text))                                          \
    X(Core_AtomToString, 6, const char*, (Atom atom))                                            \
    X(Core_GetCurrentErrorCode, 7, ASErrorCode, ())                                              \
    X(Core_WriteExceptionLog, 8, void, (const char* text))

// Both expansions read the same rows, so an entry added or renumbered above changes its
// declaration and kCoreTableSlots together.
VX_CORE_TABLE(VX_DECLARE_ENTRY)
inline constexpr int kCoreTableSlots[] = {VX_CORE_TABLE(VX_SLOT_OF)};
