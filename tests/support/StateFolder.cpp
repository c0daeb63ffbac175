#include "StateFolder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

StateFolder::StateFolder(const std::string& prefix)
{
    std::string pattern = std::filesystem::temp_directory_path() / (prefix + "-XXXXXX");
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder: " + pattern);
    m_path = pattern;
    setenv("XDG_STATE_HOME", m_path.c_str(), 1);
}

StateFolder::~StateFolder() { std::filesystem::remove_all(m_path); }
