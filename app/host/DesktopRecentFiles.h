// The desktop's list of recently used files, GTK's "recently-used.xbel" in the user's data folder,
// which file choosers and launchers offer again. GTK is the toolkit's own, found in the running
// program; without it nothing is recorded.
#pragma once

#include <filesystem>
#include <string>

class DesktopRecentFiles {
public:
    // Records a file of this computer that exists; anything else is left out.
    static void Add(const std::wstring& path);
    // The list in the user's data folder, as the special folders find it; empty without one.
    static std::filesystem::path ListFile();
};
