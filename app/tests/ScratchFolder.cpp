/*
 * Creates a uniquely named folder and points environment variables into it while the object lives,
 * so that programs started meanwhile inherit them.
 */
#include "ScratchFolder.h"

#include <cstdlib>
#include <stdexcept>

namespace {

// Has to list each variable the constructor sets, because the destructor unsets just these.
const char* const kMovedVariables[] = {"VELOX_REGISTRY_DIR", "XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_DOCUMENTS_DIR",
                                       "TMPDIR"};

}  // namespace

ScratchFolder::ScratchFolder()
{
    // mkdtemp writes the final name over the X's in place.
    std::string name = (std::filesystem::temp_directory_path() / "vx-host-XXXXXX").string();
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot create a scratch folder");
    m_path = name;
    std::filesystem::create_directories(Temp());
    setenv("VELOX_REGISTRY_DIR", (m_path / "registry").c_str(), 1);
    setenv("XDG_DATA_HOME", UserData().c_str(), 1);
    setenv("XDG_DATA_DIRS", (CommonData().string() + ":/usr/share").c_str(), 1);
    setenv("XDG_DOCUMENTS_DIR", Documents().c_str(), 1);
    setenv("TMPDIR", Temp().c_str(), 1);
}

ScratchFolder::~ScratchFolder()
{
    for (const char* name : kMovedVariables) unsetenv(name);
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}
