/*
 * Looks up the engine factory in the browser module and calls it with the parent window and the
 * event receiver.
 */
#include "HtmlEngineModule.h"

#include "ModuleExport.h"
#include "ModuleFolder.h"

namespace vx::html {

namespace {

OnDemandLibrary& Library()
{
    // Built on the first call; a later ModuleFolder::Set no longer changes this path.
    static OnDemandLibrary library(ModuleFolder::File(HtmlEngineModule::kFileName));
    return library;
}

}  // namespace

std::unique_ptr<HtmlEngine> HtmlEngineModule::Create(wxWindow* parent, HtmlEngineEvents& events, std::string& error)
{
    const auto factory = ResolveExport<HtmlEngineFactory>(Library(), kFileName, kHtmlEngineFactoryName, error);
    return std::unique_ptr<HtmlEngine>(factory ? factory(parent, &events) : nullptr);
}

}  // namespace vx::html
