// The main window's caption: the active document's title before the program's title.
#pragma once

#include <string>

namespace vx::fw {

class FrameTitle {
public:
    static std::wstring Compose(const std::wstring& programTitle, const std::wstring& documentTitle)
    {
        return documentTitle.empty() ? programTitle : documentTitle + L" - " + programTitle;
    }
};

}  // namespace vx::fw
