/*
 * Holds the one pointer through which the running core is found.
 */
#include "CoreRuntime.h"

namespace vx::core {

namespace {
CoreRuntime* gRuntime = nullptr;
}  // namespace

CoreRuntime* CoreRuntime::Instance() { return gRuntime; }

void CoreRuntime::SetInstance(CoreRuntime* runtime) { gRuntime = runtime; }

}  // namespace vx::core
