// Whether the user may write where a save would write. A save writes a new file beside its target
// and puts it in the target's place, so the folder must take new files; a file marked read-only is
// kept as the user marked it.
#pragma once

#include <string>

namespace vx::fw {

class WritablePlace {
public:
    // A folder this user may create files in.
    static bool IsFolder(const std::wstring& folder);
    // The file may be written in its place: its folder takes new files and the file, when it is
    // there, is not read-only to this user. A folder or file that is gone counts as writable: the
    // save then says what is missing.
    static bool CanReplace(const std::wstring& file);
};

}  // namespace vx::fw
