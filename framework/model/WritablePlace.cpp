#include "model/WritablePlace.h"

#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "Utf8.h"

namespace vx::fw {

namespace {

std::string Local(const std::wstring& path)
{
    return vx::Utf8::FromWide(path, vx::Utf8Policy::Escape);
}

}  // namespace

bool WritablePlace::IsFolder(const std::wstring& folder)
{
    return !folder.empty() && access(Local(folder).c_str(), W_OK | X_OK) == 0;
}

bool WritablePlace::CanReplace(const std::wstring& file)
{
    // A folder or file that is gone is no question of permission: the save itself says what is missing.
    const std::string folder = Local(std::filesystem::path(file).parent_path().wstring());
    if (access(folder.c_str(), W_OK | X_OK) != 0 && errno != ENOENT) return false;
    return access(Local(file).c_str(), W_OK) == 0 || errno == ENOENT;
}

}  // namespace vx::fw
