// The help window over an HTML help book (a ".hhp" project); made by the same module as
// HtmlPane.
#pragma once

#include <string>

namespace vx::html {

class HtmlHelpViewer {
public:
    virtual ~HtmlHelpViewer() = default;

    // False when the book cannot be read.
    virtual bool AddBook(const std::wstring& path) = 0;
    // Shows the topic of the context number; false when the book has none.
    virtual bool Display(int context) = 0;
};

// The module's export for help windows.
using HtmlHelpViewerFactory = HtmlHelpViewer* (*)();
inline constexpr const char* kHtmlHelpViewerFactoryName = "VxCreateHtmlHelpViewer";

}  // namespace vx::html
