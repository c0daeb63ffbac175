/*
 * Gives a test a fresh temporary folder, points VELOX_REGISTRY_DIR at its "roots" subfolder until
 * destruction, and reads and writes whole files there as raw bytes.
 */
#include "ScratchRegistry.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

ScratchRegistry::ScratchRegistry()
{
    // mkdtemp replaces the six X's in place, so the template must be a writable string.
    std::string name = (std::filesystem::temp_directory_path() / "vx-registry-XXXXXX").string();
    if (!mkdtemp(name.data()))
        throw std::runtime_error("cannot create a scratch folder");
    m_folder = name;
    setenv("VELOX_REGISTRY_DIR", (m_folder / "roots").c_str(), 1);
}

ScratchRegistry::~ScratchRegistry()
{
    unsetenv("VELOX_REGISTRY_DIR");
    // Passing an error code keeps remove_all from throwing a filesystem error out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
}

std::string ScratchRegistry::ReadFile(const std::filesystem::path& file) const
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void ScratchRegistry::WriteFile(const std::filesystem::path& file, const std::string& bytes) const
{
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}
