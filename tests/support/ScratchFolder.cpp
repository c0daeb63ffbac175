/*
 * Makes a uniquely named folder and resolves relative paths against it. Each change to an
 * environment variable first records the old value in m_moved, and the destructor replays that
 * list before it deletes the folder.
 */
#include "ScratchFolder.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "FileBytes.h"
#include "NativePath.h"

ScratchFolder::ScratchFolder(const std::string& prefix)
{
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    // mkdtemp replaces the six X's in place, so pattern holds the real name afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no scratch folder: " + pattern);
    m_path = pattern;
}

ScratchFolder::~ScratchFolder()
{
    // Backwards, because a variable changed twice has two records: going from A to B to C leaves
    // A, B in the list, and restoring B and then A ends at A.
    for (auto moved = m_moved.rbegin(); moved != m_moved.rend(); ++moved) {
        if (moved->second)
            setenv(moved->first.c_str(), moved->second->c_str(), 1);
        else
            unsetenv(moved->first.c_str());
    }
    // With an error code remove_all reports a failure here instead of throwing out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::filesystem::path ScratchFolder::Inside(const std::filesystem::path& relative) const
{
    // Joining an empty path would add a trailing slash to the folder's name.
    return relative.empty() ? m_path : m_path / relative;
}

// As the program turns a path into text.
std::wstring ScratchFolder::Wide(const std::filesystem::path& relative) const
{
    return vx::NativePath::FromBytes(Inside(relative).string());
}

void ScratchFolder::Write(const std::filesystem::path& relative, const std::string& bytes) const
{
    const std::filesystem::path file = m_path / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string ScratchFolder::Read(const std::filesystem::path& relative) const { return vxtest::FileBytes(m_path / relative); }

std::filesystem::path ScratchFolder::MoveHere(const char* variable, const std::filesystem::path& relative)
{
    const std::filesystem::path folder = Inside(relative);
    SetVariable(variable, folder.string());
    return folder;
}

void ScratchFolder::SetVariable(const char* variable, const std::string& value)
{
    KeepVariable(variable);
    setenv(variable, value.c_str(), 1);
}

void ScratchFolder::UnsetVariable(const char* variable)
{
    KeepVariable(variable);
    unsetenv(variable);
}

void ScratchFolder::KeepVariable(const char* variable)
{
    // Copied at once, since a later setenv may invalidate the pointer. An unset variable is kept
    // as nullopt, apart from one set to an empty text.
    const char* old = std::getenv(variable);
    m_moved.emplace_back(variable, old ? std::optional<std::string>(old) : std::nullopt);
}
