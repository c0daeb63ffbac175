/*
 * Makes a uniquely named folder under the system's temporary directory, resolves relative names
 * against it and deletes the whole tree in the destructor.
 */
#include "ScratchFolder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "Utf8.h"

ScratchFolder::ScratchFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "vx-common-XXXXXX").string();
    // mkdtemp replaces the six X characters in place, so it needs a writable string.
    m_path = mkdtemp(pattern.data());
}

ScratchFolder::~ScratchFolder()
{
    // With an error code remove_all reports a failure there instead of throwing from the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::wstring ScratchFolder::Wide(const std::string& relative) const
{
    return vx::Utf8::ToWide((m_path / relative).string(), vx::Utf8Policy::Escape);
}

void ScratchFolder::WriteFile(const std::string& relative, const std::string& bytes) const
{
    std::filesystem::create_directories((m_path / relative).parent_path());
    std::ofstream(m_path / relative, std::ios::binary) << bytes;
}

std::string ScratchFolder::ReadFile(const std::string& relative) const
{
    std::ifstream file(m_path / relative, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}
