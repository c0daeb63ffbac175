#include "model/WritablePlace.h"

#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "NativePath.h"

namespace vx::fw {

bool WritablePlace::IsFolder(const std::wstring& folder)
{
    return !folder.empty() && access(vx::NativePath::ToBytes(folder).c_str(), W_OK | X_OK) == 0;
}

bool WritablePlace::CanReplace(const std::wstring& file)
{
    // A folder or file that is gone is no question of permission: the save itself says what is missing.
    const std::string folder = vx::NativePath::ToPath(file).parent_path().native();
    if (access(folder.c_str(), W_OK | X_OK) != 0 && errno != ENOENT) return false;
    return access(vx::NativePath::ToBytes(file).c_str(), W_OK) == 0 || errno == ENOENT;
}

}  // namespace vx::fw
