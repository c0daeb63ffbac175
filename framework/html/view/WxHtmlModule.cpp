#include "WxHtmlModule.h"

#include <wx/gdicmn.h>

#include "ModuleFolder.h"
#include "OnDemandLibrary.h"

namespace vx::html {

namespace {

OnDemandLibrary& Library()
{
    static OnDemandLibrary library(ModuleFolder::File(WxHtmlModule::kFileName));
    return library;
}

template <typename Factory>
Factory Resolve(const char* name, std::string& error)
{
    Factory factory = nullptr;
    if (!Library().Resolve(name, factory))
        error = Library().Error().empty() ? std::string(WxHtmlModule::kFileName) + " has no " + name : Library().Error();
    return factory;
}

}  // namespace

HtmlPane* WxHtmlModule::CreatePane(wxWindow* parent, int id, const wxSize& size, std::string& error)
{
    const HtmlPaneFactory factory = Resolve<HtmlPaneFactory>(kHtmlPaneFactoryName, error);
    return factory ? factory(parent, id, size.GetWidth(), size.GetHeight()) : nullptr;
}

std::unique_ptr<HtmlHelpViewer> WxHtmlModule::CreateHelpViewer(std::string& error)
{
    const HtmlHelpViewerFactory factory = Resolve<HtmlHelpViewerFactory>(kHtmlHelpViewerFactoryName, error);
    return std::unique_ptr<HtmlHelpViewer>(factory ? factory() : nullptr);
}

}  // namespace vx::html
