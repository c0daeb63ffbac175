// A plain HTML page shown in a window of a dialog (wx's own HTML window, no browser engine).
// It lives in a module opened with the first pane (WxHtmlModule), so wx's HTML library loads
// only when a pane or the help is shown.
#pragma once

#include <functional>
#include <string>

class wxWindow;

namespace vx::html {

class HtmlPane {
public:
    using LinkHandler = std::function<void(const std::wstring& href)>;

    virtual wxWindow* Window() = 0;
    // False when the file cannot be read.
    virtual bool ShowFile(const std::wstring& path) = 0;
    // A link the user clicks goes to the handler; the pane itself never navigates.
    virtual void SetLinkHandler(LinkHandler handler) = 0;

protected:
    // The window's parent owns the pane.
    ~HtmlPane() = default;
};

// The module's export for panes: a new pane whose window is a child of parent.
using HtmlPaneFactory = HtmlPane* (*)(wxWindow* parent, int id, int width, int height);
inline constexpr const char* kHtmlPaneFactoryName = "VxCreateHtmlPane";

}  // namespace vx::html
