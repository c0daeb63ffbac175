// wx starts the modules (wxModule) of the libraries linked into a program when the toolkit
// starts; a library opened later brings modules nobody starts. wx's HTML library keeps its tag
// handlers and page filters in such modules: without them a page shows as plain text.
#pragma once

#include <wx/module.h>

namespace vx::html {

// A wxModule only to reach the toolkit's list of modules; never made.
class WxLibraryModules : private wxModule {
public:
    // Registers and starts the modules of the library holding the address that the toolkit
    // does not know yet; they end with the toolkit's own. False when one fails to start.
    static bool Start(const void* addressInLibrary);
};

}  // namespace vx::html
