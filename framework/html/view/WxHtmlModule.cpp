/*
 * Resolves the pane and help window factories from one shared library object and calls them.
 */
#include "WxHtmlModule.h"

#include <wx/gdicmn.h>

#include "ModuleExport.h"
#include "ModuleFolder.h"

namespace vx::html {

namespace {

OnDemandLibrary& Library()
{
    // The path is taken once, at the first pane or help window.
    static OnDemandLibrary library(ModuleFolder::File(WxHtmlModule::kFileName));
    return library;
}

}  // namespace

HtmlPane* WxHtmlModule::CreatePane(wxWindow* parent, int id, const wxSize& size, std::string& error)
{
    const HtmlPaneFactory factory = ResolveExport<HtmlPaneFactory>(Library(), kFileName, kHtmlPaneFactoryName, error);
    // The pane belongs to its window's parent, so callers get a plain pointer and must not delete
    // it.
    return factory ? factory(parent, id, size.GetWidth(), size.GetHeight()) : nullptr;
}

std::unique_ptr<HtmlHelpViewer> WxHtmlModule::CreateHelpViewer(std::string& error)
{
    const HtmlHelpViewerFactory factory =
        ResolveExport<HtmlHelpViewerFactory>(Library(), kFileName, kHtmlHelpViewerFactoryName, error);
    return std::unique_ptr<HtmlHelpViewer>(factory ? factory() : nullptr);
}

}  // namespace vx::html
