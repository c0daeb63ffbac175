// Where the file of a registry root lives, and the modes it is created with.
#pragma once

#include <sys/types.h>

#include <filesystem>

#include "RegistryRoot.h"

namespace vx {

class RegistryLocation {
public:
    // CurrentUser: $XDG_CONFIG_HOME/velox (else ~/.config/velox); LocalMachine: machine/ in the program folder.
    // VELOX_REGISTRY_DIR, when set, holds both. The file is empty when no folder can be found.
    static RegistryLocation For(RegistryRoot root);

    const std::filesystem::path& File() const { return m_file; }
    std::filesystem::path LockFile() const;
    mode_t FolderMode() const { return m_folderMode; }
    mode_t FileMode() const { return m_fileMode; }

private:
    RegistryLocation(std::filesystem::path file, bool sharedWithOtherUsers);

    static std::filesystem::path UserConfigFolder();
    static std::filesystem::path ProgramFolder();

    std::filesystem::path m_file;
    mode_t m_folderMode;
    mode_t m_fileMode;
};

}  // namespace vx
