// A core error, thrown by pointer. Who makes it, who owns it and how it is caught: sdk/README.md, "Errors".
#pragma once

#include "VxTypes.h"

// Only Throw makes one, so `new` and `delete` do not compile anywhere else. No virtual members:
// each module carries the type's information, and the C++ runtime matches `catch (CVxException*)`
// across the program, the core and the plug-ins by the type's name.
class __attribute__((visibility("default"))) CVxException {
public:
    CVxException(const CVxException&) = delete;
    CVxException& operator=(const CVxException&) = delete;

    ASErrorCode GetErrorCode() const { return m_code; }

    // Throws a pointer to this thread's next slot of a ring the throwing module owns (hidden: each
    // module has its own, and a plug-in stays unloadable); the slot is reused after kRingSize
    // further throws on the thread, so a handler that raises again leaves the object an outer
    // handler reads alone.
    [[noreturn]] __attribute__((visibility("hidden"))) static void Throw(ASErrorCode code)
    {
        static thread_local CVxException ring[kRingSize];
        static thread_local int next = 0;
        CVxException* slot = &ring[next];
        next = (next + 1) % kRingSize;
        slot->m_code = code;
        throw slot;
    }

private:
    static constexpr int kRingSize = 16;

    CVxException() = default;
    ~CVxException() = default;

    ASErrorCode m_code = 0;
};
