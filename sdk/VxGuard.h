// The guard convention: log a block through the core's exception log, then rethrow a core
// error as it is and any other exception as the integer 0; outermost guards swallow instead.
#pragma once

#include <cstdio>

#include "CVxException.h"

namespace vx {

typedef void (*ExceptionLogWriter)(const char* text);

// Where this module's guard blocks go (the core's log function once the core is bound).
// Each deliverable links its own copy, so each has its own sink.
inline ExceptionLogWriter& ExceptionLogSink()
{
    static ExceptionLogWriter sink = nullptr;
    return sink;
}

inline void WriteGuardBlock(const char* codeText, const char* source, const char* function, int line)
{
    char block[1024];
    std::snprintf(block, sizeof block,
                  "==============================\nException handled: %s\nFile: %s\nFunction: %s\nLine: %d\n",
                  codeText, source, function, line);
    if (ExceptionLogWriter sink = ExceptionLogSink()) sink(block);
}

// Logs the exception being handled; returns its core code, or 0 for an exception of another kind.
inline ASErrorCode LogHandledException(const char* source, const char* function, int line)
{
    try {
        throw;
    } catch (CVxException* e) {
        char code[16];
        std::snprintf(code, sizeof code, "0x%08X", static_cast<unsigned>(e ? e->GetErrorCode() : 0));
        WriteGuardBlock(code, source, function, line);
        return e ? e->GetErrorCode() : 0;
    } catch (...) {
        WriteGuardBlock("system", source, function, line);
        return 0;
    }
}

// Call inside a catch (...) block of a guard that passes the error on.
[[noreturn]] inline void RethrowGuarded(const char* source, const char* function, int line)
{
    try {
        throw;
    } catch (CVxException*) {
        LogHandledException(source, function, line);
        throw;
    } catch (...) {
        LogHandledException(source, function, line);
        throw 0;
    }
}

}  // namespace vx

// VX_GUARD_TRY ... VX_GUARD_RETHROW("Utilities\\CQzArray"): logs and passes the error on.
#define VX_GUARD_TRY try {
#define VX_GUARD_RETHROW(source) \
    }                            \
    catch (...) { vx::RethrowGuarded(source, __func__, __LINE__); }
// VX_GUARD_TRY ... VX_GUARD_SWALLOW("CVxAVApp", statement): logs, swallows, then runs statement.
#define VX_GUARD_SWALLOW(source, onFailure)                  \
    }                                                        \
    catch (...)                                              \
    {                                                        \
        vx::LogHandledException(source, __func__, __LINE__); \
        onFailure;                                           \
    }
