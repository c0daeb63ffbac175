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
    const std::filesystem::path path(file);
    if (!IsFolder(path.parent_path().wstring())) return false;
    const std::string local = Local(file);
    return access(local.c_str(), W_OK) == 0 || errno == ENOENT;
}

}  // namespace vx::fw
