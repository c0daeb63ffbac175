// Where the program's modules (libraries opened on first use) are found.
#pragma once

#include <string>

namespace vx::html {

class ModuleFolder {
public:
    // Before the first module is opened. The running program's own folder unless set.
    static void Set(const std::string& folder);
    // The path of the module's file.
    static std::string File(const char* fileName);
};

}  // namespace vx::html
