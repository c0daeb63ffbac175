/*
 * Plug-ins find the call log through a process-wide environment variable, so while two of these
 * folders live, calls go to the later one's log.
 */
#include "PluginTestFolder.h"
#include "TestPaths.h"

#include <dlfcn.h>

#include <cstdlib>
#include <fstream>

namespace fs = std::filesystem;

PluginTestFolder::PluginTestFolder() { setenv("VX_TEST_PLUGIN_LOG", CallLog().c_str(), 1); }

// A plug-in freed after this finds no path and logs nothing.
PluginTestFolder::~PluginTestFolder() { unsetenv("VX_TEST_PLUGIN_LOG"); }

void PluginTestFolder::Install(const std::vector<std::string>& names) const
{
    fs::create_directories(PluginFolder());
    for (const std::string& name : names) InstallAs(name, name);
}

void PluginTestFolder::InstallAs(const std::string& name, const std::string& fileName) const
{
    fs::create_directories(PluginFolder());
    // Throws when the target exists, so a name can be installed once per folder.
    fs::copy_file(fs::path(vxtest::BuildPath(TEST_PLUGIN_DIR)) / (name + ".zur"), PluginFolder() / (fileName + ".zur"));
}

std::vector<std::string> PluginTestFolder::Calls() const
{
    // Before the first logged call there is no file, and the result is empty.
    std::ifstream file(CallLog());
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
}

bool PluginTestFolder::IsLoaded(const std::string& name) const
{
    // RTLD_NOLOAD loads nothing, but a handle it finds adds a reference; without the dlclose, the
    // check itself would keep the library loaded.
    void* handle = dlopen((PluginFolder() / (name + ".zur")).c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (handle) dlclose(handle);
    return handle != nullptr;
}
