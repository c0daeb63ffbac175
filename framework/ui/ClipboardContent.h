// What goes to or comes from the clipboard: Unicode text, RTF as its own format, a bitmap.
#pragma once

#include <optional>
#include <string>

#include <wx/bitmap.h>

namespace vx::fw {

struct ClipboardContent {
    std::optional<std::wstring> text;
    std::optional<std::string> rtf;
    std::optional<wxBitmap> bitmap;
};

}  // namespace vx::fw
