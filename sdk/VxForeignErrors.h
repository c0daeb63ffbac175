// Error codes that do not come from the core's own catalogue: texts registered with the core
// (AS_RegisterErrorString), whose text is the message, and a file system's refusal of a web
// address that the user's Internet access settings block.
#pragma once

#include "VxErrors.h"

constexpr int kVxErrSysRegistered = 0x40;
constexpr ASErrorCode kVxErrUrlBlocked = 10;
