#pragma once

#include <memory>
#include <string>

#include "VxHFT.h"

namespace vx::core {

// The entries of the core's root table.
class CoreTableEntries {
public:
    static std::unique_ptr<HFTEntry[]> NewTable();
    // "message" with its first %s replaced by `function` (%% stands for %); never a printf format.
    static std::string FormatInFunction(const char* message, const char* function);
};

}  // namespace vx::core
