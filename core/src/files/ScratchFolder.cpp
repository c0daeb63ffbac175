/*
 * Makes a private folder under TMPDIR, or under /tmp when that is unset or empty, and removes it
 * on destruction.
 */
#include "ScratchFolder.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "errors/CoreErrors.h"
#include "errors/OsErrorMap.h"

namespace vx::core {

ScratchFolder::ScratchFolder()
{
    const char* base = std::getenv("TMPDIR");
    m_path = std::string(base && *base ? base : "/tmp") + "/vpdf-save-XXXXXX";
    // mkdtemp writes the unique letters into m_path itself, so Path() gives the real folder.
    if (!mkdtemp(m_path.data())) CoreErrors::Raise(OsErrorMap::FromErrno(errno));
}

ScratchFolder::~ScratchFolder() { rmdir(m_path.c_str()); }

}  // namespace vx::core
