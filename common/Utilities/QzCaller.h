// Whom a shared helper logs for: the function named by its caller and the line the call stands on,
// so that an exception-log block names the caller, not the helper. A helper takes it in place of a
// name; the caller passes the name alone.
#pragma once

struct QzCaller {
    QzCaller(const char* name, int callerLine = __builtin_LINE()) : function(name), line(callerLine) {}
    const char* function;
    int line;
};
