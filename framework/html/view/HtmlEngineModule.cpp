#include "HtmlEngineModule.h"

#include <filesystem>
#include <mutex>

#include "OnDemandLibrary.h"

namespace vx::html {

namespace {

std::mutex gFolderMutex;
std::string gFolder;

std::string ProgramFolder()
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string(".") : program.parent_path().string();
}

OnDemandLibrary& Library()
{
    static OnDemandLibrary library([] {
        std::lock_guard lock(gFolderMutex);
        return (gFolder.empty() ? ProgramFolder() : gFolder) + "/" + HtmlEngineModule::kFileName;
    }());
    return library;
}

}  // namespace

void HtmlEngineModule::SetFolder(const std::string& folder)
{
    std::lock_guard lock(gFolderMutex);
    gFolder = folder;
}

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
