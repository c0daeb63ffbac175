#include "PluginTestFolder.h"

#include <dlfcn.h>
#include <stdlib.h>

#include <fstream>
#include <stdexcept>

namespace fs = std::filesystem;

PluginTestFolder::PluginTestFolder()
{
    char folder[] = "/tmp/vx-plugin-loader-XXXXXX";
    if (!mkdtemp(folder)) throw std::runtime_error("no temporary folder");
    m_path = folder;
    setenv("VX_TEST_PLUGIN_LOG", (m_path / "calls.log").c_str(), 1);
    setenv("VELOX_REGISTRY_DIR", (m_path / "registry").c_str(), 1);
}

PluginTestFolder::~PluginTestFolder()
{
    unsetenv("VX_TEST_PLUGIN_LOG");
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

void PluginTestFolder::Install(const std::vector<std::string>& names) const
{
    fs::create_directories(m_path / "plug_ins");
    for (const std::string& name : names)
        fs::copy_file(fs::path(TEST_PLUGIN_DIR) / (name + ".zur"), m_path / "plug_ins" / (name + ".zur"));
}

std::vector<std::string> PluginTestFolder::Calls() const
{
    std::ifstream file(m_path / "calls.log");
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
}

bool PluginTestFolder::IsLoaded(const std::string& name) const
{
    void* handle = dlopen((m_path / "plug_ins" / (name + ".zur")).c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (handle) dlclose(handle);
    return handle != nullptr;
}
