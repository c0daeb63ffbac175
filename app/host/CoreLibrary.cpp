/*
 * Opens the core with dlopen and owns the one handle, so a Load first drops whatever an earlier
 * Load held.
 */
#include "CoreLibrary.h"

#include <dlfcn.h>

#include <filesystem>

std::string CoreLibrary::ProgramFolder()
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string(".") : program.parent_path().string();
}

bool CoreLibrary::Load(const std::string& folder)
{
    Unload();
    m_handle = dlopen(PathIn(folder).c_str(), kOpenFlags);
    // Asked only after a failure; a null reason must become an empty text, as std::string cannot
    // take null.
    const char* reason = m_handle ? nullptr : dlerror();
    m_error = reason ? reason : "";
    return m_handle != nullptr;
}

void CoreLibrary::Unload()
{
    if (m_handle) dlclose(m_handle);
    m_handle = nullptr;
}
