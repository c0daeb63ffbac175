// The words the core keeps for an error code.
#pragma once

#include <string>

#include "VxTypes.h"

// For a code registered with the core, the text it was registered with.
std::wstring HostErrorText(ASErrorCode code);
