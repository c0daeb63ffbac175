/*
 * Reads one folder of the local disk into entries and works out paths, turning wide text into
 * filesystem paths on the way in and back on the way out. List clears both results first, so it
 * leaves either entries or a failure text. The static helpers share no state, and of them only the
 * two Is checks touch the disk.
 */
#include "LocalFolderListing.h"

#include <filesystem>
#include <system_error>

#include "NativePath.h"
#include "Utf8.h"

namespace fs = std::filesystem;

namespace {

fs::path PathOf(const std::wstring& path) { return vx::NativePath::ToPath(path); }

std::wstring WideOf(const fs::path& path) { return vx::NativePath::FromPath(path); }

}  // namespace

bool LocalFolderListing::List(const std::wstring& folder)
{
    m_entries.clear();
    m_failure.clear();
    std::error_code error;
    fs::directory_iterator members(PathOf(folder), error);
    // An error while stepping ends the loop too; the entries read so far are then dropped.
    for (; !error && members != fs::directory_iterator(); members.increment(error)) {
        const std::wstring name = WideOf(members->path().filename());
        if (name.starts_with(L".")) continue;
        std::error_code typeError;
        // Links are followed: a link to a folder counts as a folder, a broken one is listed as a
        // file.
        const bool isFolder = members->is_directory(typeError);
        m_entries.push_back({Join(folder, name), name, isFolder});
    }
    if (error) {
        m_failure = vx::Utf8::ToWide(error.message(), vx::Utf8Policy::Replace);
        m_entries.clear();
        return false;
    }
    DavFolderListing::PutInListOrder(m_entries);
    return true;
}

std::wstring LocalFolderListing::Normal(const std::wstring& path)
{
    fs::path plain = PathOf(path).lexically_normal();
    // "/a/b/" keeps its last slash when normalised and so has an empty file name; its parent is
    // "/a/b". The root has no relative part and stays "/".
    if (plain.has_relative_path() && !plain.has_filename()) plain = plain.parent_path();
    return WideOf(plain);
}

std::wstring LocalFolderListing::ParentOf(const std::wstring& folder)
{
    const fs::path path = PathOf(Normal(folder));
    return path.has_relative_path() ? WideOf(path.parent_path()) : std::wstring();
}

std::wstring LocalFolderListing::Join(const std::wstring& folder, const std::wstring& name)
{
    return WideOf(PathOf(folder) / PathOf(name));
}

bool LocalFolderListing::IsFolder(const std::wstring& path)
{
    std::error_code error;
    return !path.empty() && fs::is_directory(PathOf(path), error);
}

bool LocalFolderListing::IsFile(const std::wstring& path)
{
    std::error_code error;
    return !path.empty() && fs::is_regular_file(PathOf(path), error);
}
