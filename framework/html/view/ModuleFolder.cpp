/*
 * Builds module paths from a folder shared by the whole program, guarded by a mutex.
 */
#include "ModuleFolder.h"

#include <filesystem>
#include <mutex>

namespace vx::html {

namespace {

std::mutex gFolderMutex;
std::string gFolder;

std::string ProgramFolder()
{
    // With an error code the lookup does not throw; on failure the current directory is used.
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string(".") : program.parent_path().string();
}

}  // namespace

void ModuleFolder::Set(const std::string& folder)
{
    std::lock_guard lock(gFolderMutex);
    gFolder = folder;
}

std::string ModuleFolder::File(const char* fileName)
{
    std::lock_guard lock(gFolderMutex);
    // An empty folder counts as not set.
    return (gFolder.empty() ? ProgramFolder() : gFolder) + "/" + fileName;
}

}  // namespace vx::html
