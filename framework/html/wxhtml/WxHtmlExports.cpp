// The module's factories; null when wx's HTML library cannot be started.
#include "WxHtmlHelpViewer.h"
#include "WxHtmlPane.h"
#include "WxLibraryModules.h"

namespace {

// Opened after the toolkit started, the library's own modules are started here, once.
bool HtmlLibraryStarted()
{
    static const bool started = vx::html::WxLibraryModules::Start(wxCLASSINFO(wxHtmlWindow));
    return started;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) vx::html::HtmlPane* VxCreateHtmlPane(
    wxWindow* parent, int id, int width, int height)
{
    return HtmlLibraryStarted() ? new vx::html::WxHtmlPane(parent, id, wxSize(width, height)) : nullptr;
}

extern "C" __attribute__((visibility("default"))) vx::html::HtmlHelpViewer* VxCreateHtmlHelpViewer()
{
    return HtmlLibraryStarted() ? new vx::html::WxHtmlHelpViewer : nullptr;
}
