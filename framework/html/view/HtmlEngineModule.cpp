#include "HtmlEngineModule.h"

#include "ModuleFolder.h"
#include "OnDemandLibrary.h"

namespace vx::html {

namespace {

OnDemandLibrary& Library()
{
    static OnDemandLibrary library(ModuleFolder::File(HtmlEngineModule::kFileName));
    return library;
}

}  // namespace

std::unique_ptr<HtmlEngine> HtmlEngineModule::Create(wxWindow* parent, HtmlEngineEvents& events, std::string& error)
{
    HtmlEngineFactory factory = nullptr;
    if (!Library().Resolve(kHtmlEngineFactoryName, factory)) {
        error = Library().Error().empty() ? std::string(kFileName) + " has no engine" : Library().Error();
        return nullptr;
    }
    return std::unique_ptr<HtmlEngine>(factory(parent, &events));
}

}  // namespace vx::html
