#include "ScratchHome.h"

ScratchHome::ScratchHome()
{
    m_folder.MoveHere("VELOX_REGISTRY_DIR", "registry");
    m_folder.MoveHere("XDG_DATA_HOME", "data");
    m_folder.MoveHere("XDG_DOCUMENTS_DIR", "documents");
    m_folder.MoveHere("TMPDIR", "tmp");
    std::filesystem::create_directories(Temp());
    // The common folder first, the system's after it.
    m_folder.SetVariable("XDG_DATA_DIRS", CommonData().string() + ":/usr/share");
}
