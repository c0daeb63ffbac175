// The four start-up exports, the library's only visible symbols (see vpdf.map).
#include "publish/CoreLifetime.h"
#include "VxGuard.h"

using vx::core::CoreLifetime;

#define VX_EXPORT extern "C" __attribute__((visibility("default")))

namespace {
constexpr const char* kSource = "CoreExports";
}

VX_EXPORT ASInt32 InitializeApp(VxCoreStartupRecord* record)
{
    // An exception must not leave a C function, so a failed start is logged and reported as 0, the
    // same result as a malformed record.
    try {
        return CoreLifetime::Start(record) ? 1 : 0;
    } catch (...) {
        vx::LogHandledException(kSource, "InitializeApp", __LINE__);
        return 0;
    }
}

VX_EXPORT HFT ProvideCoreHFT2(void)
{
    // Null until InitializeApp has succeeded in making the core.
    CoreLifetime* core = CoreLifetime::Instance();
    return core ? core->CoreTable() : nullptr;
}

VX_EXPORT HFT* ProvideCoreHFT(void)
{
    CoreLifetime* core = CoreLifetime::Instance();
    // Filling the block looks up every listed table, which may throw.
    try {
        return core ? core->Block() : nullptr;
    } catch (...) {
        vx::LogHandledException(kSource, "ProvideCoreHFT", __LINE__);
        return nullptr;
    }
}

// The argument is ignored; 0 means no core was running.
VX_EXPORT ASInt32 TerminateApp(void*)
{
    return CoreLifetime::Stop() ? 1 : 0;
}
