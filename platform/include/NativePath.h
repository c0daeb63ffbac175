// File-system paths and the program's wide text: the one conversion between them, for the
// program, the core, the common library, the framework and the plug-ins. Names are UTF-8 on this
// platform whatever the process locale; the bytes of a name that are not UTF-8 ride in the wide
// text as U+DC80..U+DCFF and come back as themselves, so such a file still opens and saves under
// its own name. A std::filesystem::path is never built from wide text, nor read back as wide
// text, any other way: the standard library converts through the C locale and throws on the
// first letter outside ASCII (vx_native_path keeps it so).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vx {

class NativePath {
public:
    // The bytes the system calls take for a wide path.
    static std::string ToBytes(std::wstring_view path);
    static std::wstring FromBytes(std::string_view bytes);
    static std::filesystem::path ToPath(std::wstring_view path);
    static std::wstring FromPath(const std::filesystem::path& path);
    // A path as shown to the user: a byte that is not UTF-8 shows as U+FFFD, as the desktop shows it.
    static std::wstring Shown(std::wstring_view path);
};

}  // namespace vx
