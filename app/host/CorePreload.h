// The core library loaded on a thread of its own while the toolkit starts: the program's own
// load (`CoreLibrary::Load`) then finds it in place instead of mapping and binding it in turn.
#pragma once

#include <string>

class CorePreload {
public:
    // Begins loading the library from the folder, as `CoreLibrary::Load` does.
    static void Start(const std::string& folder);
    // Waits for the load and lets go of its hold: the program's own holds the library from then
    // on. Also at the program's end, for a start that never reached the core.
    static void Finish();
};
